// SPDX-License-Identifier: GPL-3.0-or-later
// The practice flow without any screen, on the fake clock: runs and the
// question at their end, the time limit, answers with their protocol lines,
// and cancelling.

#include "exercise/uebungsablauf.h"
#include "state/programmzustand.h"
#include "state/zufall.h"
#include "ui/test_plattform.h"

#include <QTest>

#include <set>

using namespace rk;
using Art = Uebungsablauf::Darbietung::Art;
using Bewertung = Uebungsablauf::Bewertung;

namespace {

// A practice of `anzahl` tasks "1 + 1", "2 + 1", … in their natural order.
struct Uebung {
    Programmzustand z;
    Zufall zufall;
    ui::TestPlattform uhr;
    Uebungsablauf ablauf{z, zufall, uhr};

    Uebung(int anzahl, int zeitvorgabe)
    {
        zufall.festlegen(11);
        for (int r = 1; r <= anzahl; ++r) {
            z.Aufgaben(r, 0) = QStringLiteral("%1 + 1").arg(r);
            z.Aufgaben(r, 1) = QString::number(r + 1);
            z.Protokoll(r) = z.Aufgaben(r, 0) + QStringLiteral(" = ") + z.Aufgaben(r, 1);
            z.Reihenfolge(r) = r;
        }
        z.Aufgabenanzahl = anzahl;
        z.Zeitvorgabe = zeitvorgabe;
        ablauf.laden();
    }

    QString ergebnis() const { return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1); }

    bool reihenfolgeIstPermutation() const
    {
        std::set<int> gesehen;
        for (int b = 1; b <= z.Aufgabenanzahl; ++b)
            gesehen.insert(z.Reihenfolge(b));
        return int(gesehen.size()) == z.Aufgabenanzahl && *gesehen.begin() == 1
               && *gesehen.rbegin() == z.Aufgabenanzahl;
    }
};

// "number|run|what": what a presentation showed; "Ende" when it ended the practice.
QString spur(const Uebungsablauf::Darbietung& d)
{
    if (d.art == Art::Uebungsende)
        return QStringLiteral("Ende");
    return d.aufgabennummer + QLatin1Char('|') + QString::number(d.durchlauf) + QLatin1Char('|')
           + (d.art == Art::Aufgabe ? QStringLiteral("Aufgabe") : QStringLiteral("Frage"));
}

} // namespace

class TstAblauf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Run after run, every task answered right: the question at the end of
    // each run without a time limit, none with one; the run number from the
    // second run on; a fresh order for every run.
    void durchlaeufe_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<QList<bool>>("fortsetzen");  // answers to the questions
        QTest::addColumn<QStringList>("spuren");
        QTest::newRow("drei Aufgaben, Ja, dann Nein")
            << 3 << 0 << QList<bool>{true, false}
            << QStringList{"1. Aufgabe|0|Aufgabe", "2. Aufgabe|0|Aufgabe", "3. Aufgabe|0|Aufgabe",
                           "4. Aufgabe|2|Frage", "5. Aufgabe|2|Aufgabe", "6. Aufgabe|2|Aufgabe",
                           "7. Aufgabe|3|Frage", "Ende"};
        QTest::newRow("drei Aufgaben mit Zeitvorgabe")
            << 3 << 60 << QList<bool>{}
            << QStringList{"1. Aufgabe|0|Aufgabe", "2. Aufgabe|0|Aufgabe", "3. Aufgabe|0|Aufgabe",
                           "4. Aufgabe|2|Aufgabe", "5. Aufgabe|2|Aufgabe", "6. Aufgabe|2|Aufgabe",
                           "7. Aufgabe|3|Aufgabe"};
        QTest::newRow("eine Aufgabe") << 1 << 0 << QList<bool>{true, false}
                                      << QStringList{"1. Aufgabe|0|Aufgabe", "2. Aufgabe|2|Frage",
                                                     "3. Aufgabe|3|Frage", "Ende"};
    }
    void durchlaeufe()
    {
        QFETCH(int, anzahl);
        QFETCH(int, zeitvorgabe);
        QFETCH(QList<bool>, fortsetzen);
        QFETCH(QStringList, spuren);
        Uebung u(anzahl, zeitvorgabe);
        QStringList gesehen;
        Uebungsablauf::Darbietung d = u.ablauf.starten();
        int aufgaben = 0;
        while (gesehen.size() < spuren.size()) {
            gesehen << spur(d);
            if (d.art == Art::Durchlaufende) {
                QVERIFY(!fortsetzen.isEmpty());
                d = u.ablauf.durchlaufende(fortsetzen.takeFirst());
                if (d.art == Art::Uebungsende)
                    gesehen << spur(d);
            }
            if (d.art == Art::Uebungsende)
                break;
            QCOMPARE(d.tafel, u.z.Aufgaben(u.z.Reihenfolge(u.z.Aufgabenzeiger), 0) + QStringLiteral(" = "));
            QVERIFY(u.reihenfolgeIstPermutation());
            u.ablauf.aufgabeOffen();
            QCOMPARE(u.ablauf.antworten(u.ergebnis()), Bewertung::Richtig);
            ++aufgaben;
            d = u.ablauf.aufgabenstellung();
        }
        QCOMPARE(gesehen, spuren);
        QVERIFY(fortsetzen.isEmpty());
        // The task count handed to the protocol: the tasks answered.
        if (spuren.constLast() == QLatin1String("Ende"))
            QCOMPARE(int(u.z.Aufgabennummer), aufgaben);
    }

    // The time limit is looked at only when a task is presented; the
    // remaining time is brought up to date there too.
    void zeitvorgabe_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("spaeter");  // seconds until the second presentation
        QTest::addColumn<QString>("restzeitAmStart");
        QTest::addColumn<QString>("danach");   // remaining time then, or "Ende"
        QTest::newRow("4:59") << 36000.3 << 299.6 << "noch 5 Minuten" << "noch eine Minute";
        QTest::newRow("5:00") << 36000.3 << 299.7 << "noch 5 Minuten" << "Ende";
        QTest::newRow("2:00") << 36000.0 << 120.0 << "noch 5 Minuten" << "noch 3 Minuten";
        QTest::newRow("über Mitternacht, 4:59") << 86200.0 << 299.0 << "noch 5 Minuten" << "noch eine Minute";
        QTest::newRow("über Mitternacht, 5:00") << 86200.0 << 300.0 << "noch 5 Minuten" << "Ende";
    }
    void zeitvorgabe()
    {
        QFETCH(double, start);
        QFETCH(double, spaeter);
        QFETCH(QString, restzeitAmStart);
        QFETCH(QString, danach);
        Uebung u(10, 5);
        u.uhr.setzeZeit(start);
        const Uebungsablauf::Darbietung erste = u.ablauf.starten();
        QCOMPARE(u.z.Startzeit, std::floor(float(start)));
        QCOMPARE(erste.restzeit, restzeitAmStart);
        u.ablauf.aufgabeOffen();
        u.uhr.vorstellen(spaeter);
        // An answer after the limit still counts.
        QCOMPARE(u.ablauf.antworten(u.ergebnis()), Bewertung::Richtig);
        QVERIFY(u.z.Protokoll(1).endsWith(QStringLiteral("s)")));
        const Uebungsablauf::Darbietung zweite = u.ablauf.aufgabenstellung();
        QCOMPARE(zweite.art == Art::Uebungsende ? QStringLiteral("Ende") : zweite.restzeit, danach);
        QCOMPARE(int(u.z.Aufgabennummer), zweite.art == Art::Uebungsende ? 1 : 2);
    }

    // Answers to one task, each "number:seconds after the pad opened". The
    // fifth wrong answer is written only once the solution has been shown,
    // with the time taken at the answer.
    void antworten_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("bewertungen");  // R right, F wrong, A given up
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("richtig") << QStringList{"2:4.4"} << "R" << 0 << "1 + 1 = 2 (4s)";
        QTest::newRow("falsch, richtig") << QStringList{"3:2.5", "2:3.5"} << "FR" << 0
                                         << "1 + 1 = 2 (F:3 - 2s) (4s)";
        QTest::newRow("viermal falsch") << QStringList{"3:1", "4:1", "5:1", "6:1"} << "FFFF" << 4
                                        << "1 + 1 = 2 (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) (F:6 - 1s)";
        QTest::newRow("fünfmal falsch")
            << QStringList{"3:1", "4:1", "5:1", "6:1", "7:2"} << "FFFFA" << 0
            << "1 + 1 = 2 (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) (F:6 - 1s) (F:7 - 2s) nicht gelöst ";
    }
    void antworten()
    {
        QFETCH(QStringList, antworten);
        QFETCH(QString, bewertungen);
        QFETCH(int, fehlversuche);
        QFETCH(QString, zeile);
        Uebung u(3, 0);
        u.uhr.setzeZeit(36000.2);
        u.ablauf.starten();
        QString gesehen;
        for (const QString& antwort : std::as_const(antworten)) {
            const QStringList teile = antwort.split(QLatin1Char(':'));
            u.uhr.setzeZeit(36100.2);
            u.ablauf.aufgabeOffen();
            u.uhr.vorstellen(teile[1].toDouble() - 0.2);
            const Bewertung b = u.ablauf.antworten(teile[0]);
            gesehen += b == Bewertung::Richtig ? QLatin1Char('R')
                       : b == Bewertung::Falsch ? QLatin1Char('F')
                                                : QLatin1Char('A');
            QCOMPARE(u.ablauf.letzteAntwortRichtig(), b == Bewertung::Richtig);
            if (b == Bewertung::Richtig)
                QVERIFY(u.z.Bildnummer >= 0 && u.z.Bildnummer <= 4);
            if (b == Bewertung::Aufgegeben) {
                // The notice is open meanwhile: its time does not count.
                QVERIFY(!u.z.Protokoll(1).contains(QStringLiteral("F:") + teile[0]));
                u.uhr.vorstellen(30.0);
                u.ablauf.aufgegeben();
            }
        }
        QCOMPARE(gesehen, bewertungen);
        QCOMPARE(u.ablauf.fehlversuche(), fehlversuche);
        QCOMPARE(u.z.Protokoll(1), zeile);
    }

    // Cancelling leads to the protocol only once a task has been finished;
    // the task on the board does not count.
    void abbrechen_data()
    {
        QTest::addColumn<int>("darbietungen");
        QTest::addColumn<bool>("protokoll");
        QTest::addColumn<int>("aufgabennummer");
        QTest::newRow("vor dem Start") << 0 << false << 0;
        QTest::newRow("erste Aufgabe") << 1 << false << 1;
        QTest::newRow("zweite Aufgabe") << 2 << true << 1;
        QTest::newRow("fünfte Aufgabe") << 5 << true << 4;
    }
    void abbrechen()
    {
        QFETCH(int, darbietungen);
        QFETCH(bool, protokoll);
        QFETCH(int, aufgabennummer);
        Uebung u(10, 0);
        for (int n = 0; n < darbietungen; ++n)
            QCOMPARE((n == 0 ? u.ablauf.starten() : u.ablauf.aufgabenstellung()).art, Art::Aufgabe);
        QCOMPARE(u.ablauf.abbrechen() == Uebungsablauf::Abbruch::ZumProtokoll, protokoll);
        QCOMPARE(int(u.z.Aufgabennummer), aufgabennummer);
    }
};

QTEST_GUILESS_MAIN(TstAblauf)
#include "tst_ablauf.moc"
