// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fehlerfalle.h"
#include "shell/texte.h"
#include "state/programmzustand.h"
#include "testumgebung.h"

#include <QTest>

using namespace rk;

// Checks the bounds that Programmzustand keeps: the row range 0 to 340, the columns 0 and 1 of
// Aufgaben, and the 16-bit range of Zaehler.
class TstProgrammzustand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anfangswerte()
    {
        Programmzustand z;
        QCOMPARE(int(z.Aufgabenanzahl), 0);
        QCOMPARE(int(z.Zeitvorgabe), 0);
        QCOMPARE(z.Startzeit, 0.0f);
        QCOMPARE(z.Zeitstempel, 0.0f);
        QVERIFY(z.Schuelername.isEmpty());
        QVERIFY(z.Klasse.isEmpty());
        // Rows 0 and 340 are the two ends of the valid range and 170 lies in between.
        for (int r : {0, 1, 170, 340}) {
            QVERIFY(z.Aufgaben(r, 0).isEmpty());
            QVERIFY(z.Aufgaben(r, 1).isEmpty());
            QVERIFY(z.Protokoll(r).isEmpty());
            QCOMPARE(int(z.Reihenfolge(r)), 0);
        }
    }

    // Rows 0 to 340 and columns 0 to 1 are allowed. Any index outside these ranges must throw
    // Programmfehler instead of writing.
    void tabellengrenzen_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("erste Zeile") << 0 << 0 << true;
        QTest::newRow("letzte Zeile") << 340 << 1 << true;
        QTest::newRow("Zeile 341") << 341 << 0 << false;
        QTest::newRow("Zeile -1") << -1 << 0 << false;
        QTest::newRow("Spalte 2") << 5 << 2 << false;
        QTest::newRow("Spalte -1") << 5 << -1 << false;
    }
    void tabellengrenzen()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(bool, erlaubt);
        Programmzustand z;
        auto zugriffAufgaben = [&] { z.Aufgaben(zeile, spalte) = QStringLiteral("x"); };
        auto zugriffProtokoll = [&] { z.Protokoll(zeile) = QStringLiteral("x"); };
        auto zugriffReihenfolge = [&] { z.Reihenfolge(zeile) = 1; };
        if (erlaubt) {
            zugriffAufgaben();
            zugriffProtokoll();
            zugriffReihenfolge();
        } else {
            QVERIFY_THROWS_EXCEPTION(Programmfehler, zugriffAufgaben());
            // Protokoll and Reihenfolge take only a row. In the column rows, row 5 is valid for
            // them, so they are checked only when the row is the bad index.
            if (spalte >= 0 && spalte <= 1) {
                QVERIFY_THROWS_EXCEPTION(Programmfehler, zugriffProtokoll());
                QVERIFY_THROWS_EXCEPTION(Programmfehler, zugriffReihenfolge());
            }
        }
    }

    // Zaehler holds -32768 to 32767. Stepping or assigning past either end throws, and 40000 is
    // out of range as well.
    void zaehlerUeberlauf()
    {
        Zaehler z = 32766;
        ++z;
        QCOMPARE(int(z), 32767);
        QVERIFY_THROWS_EXCEPTION(Programmfehler, ++z);
        QCOMPARE(int(z), 32767); // unchanged after the failed step
        Zaehler n = -32768;
        QVERIFY_THROWS_EXCEPTION(Programmfehler, --n);
        QVERIFY_THROWS_EXCEPTION(Programmfehler, n = 40000);
    }

    // A bad index and an overflow in a handler reach its error trap: the
    // message with the handler's text, then the end of the program.
    void fehlerErreichtFalle_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("Index 341") << 0;
        QTest::newRow("Zaehlerueberlauf") << 1;
    }
    // Aufgabennummer starts at 32767, so the ++ in case 1 overflows. Case 0 writes to row 341, one
    // past the last row.
    void fehlerErreichtFalle()
    {
        QFETCH(int, fall);
        test::Umgebung u;
        auto& z = u.programm.zustand;
        z.Aufgabennummer = 32767;
        bool weiter = false;
        const bool ok = mitFehlerfalle(u.programm, nullptr, texte::fehlerSystem(), [&] {
            if (fall == 0)
                z.Protokoll(341) += QStringLiteral(" (3s)");
            else
                ++z.Aufgabennummer;
            // weiter stays false only if the handler stopped at the failing line.
            weiter = true;
        });
        // A false result from mitFehlerfalle marks the failed handler. The trap then shows one
        // "meldung" call and ends both the platform and the program.
        QVERIFY(!ok);
        QVERIFY(!weiter);
        QCOMPARE(u.plattform.aufrufe.size(), 1);
        QCOMPARE(u.plattform.aufrufe[0].art, QStringLiteral("meldung"));
        QCOMPARE(u.plattform.aufrufe[0].text,
                 QStringLiteral("Es ist ein Systemfehler aufgetreten. Bitte starten Sie das Programm neu!"));
        QCOMPARE(u.plattform.aufrufe[0].titel, QStringLiteral("Fehlermeldung"));
        QVERIFY(u.plattform.beendet);
        QVERIFY(u.programm.beendet());
    }
};

QTEST_MAIN(TstProgrammzustand)
#include "tst_programmzustand.moc"
