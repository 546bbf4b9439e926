// SPDX-License-Identifier: GPL-3.0-or-later
// Building the task list: clearing, storing in build order, the count, the
// initial protocol lines and the random order.

#include "auswahlweg.h"
#include "selection/aufgabenliste.h"
#include "state/programmfehler.h"
#include "state/programmzustand.h"
#include "state/zufall.h"

#include <QTest>

#include <algorithm>

using namespace rk;

namespace {

const katalog::Satz& satz(Rechenart art, int feld, int index)
{
    return katalog::fuer(art).felder.at(std::size_t(feld)).saetze.at(std::size_t(index));
}

// Every set of a screen in build order: its full selection.
std::vector<const katalog::Satz*> alleSaetze(Rechenart art)
{
    std::vector<const katalog::Satz*> saetze;
    for (const katalog::Feld& f : katalog::fuer(art).felder)
        for (const katalog::Satz& s : f.saetze)
            saetze.push_back(&s);
    return saetze;
}

} // namespace

class TstAufgabenliste : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aufgabenzahlText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("weiter");
        // The count of a choice without a minimum (the class round).
        QTest::addColumn<QString>("ohneMindestzahl");
        QTest::newRow("0") << 0 << "keine Aufgabe ausgewählt" << false << "keine Aufgabe ausgewählt";
        QTest::newRow("1") << 1 << "noch zu wenig Aufgaben ausgewählt (mind. 10)" << false << "1 Aufgabe ausgewählt";
        QTest::newRow("2") << 2 << "noch zu wenig Aufgaben ausgewählt (mind. 10)" << false << "2 Aufgaben ausgewählt";
        QTest::newRow("9") << 9 << "noch zu wenig Aufgaben ausgewählt (mind. 10)" << false << "9 Aufgaben ausgewählt";
        QTest::newRow("10") << 10 << "10 Aufgaben ausgewählt" << true << "10 Aufgaben ausgewählt";
        QTest::newRow("13") << 13 << "13 Aufgaben ausgewählt" << true << "13 Aufgaben ausgewählt";
        QTest::newRow("340") << 340 << "340 Aufgaben ausgewählt" << true << "340 Aufgaben ausgewählt";
    }
    void aufgabenzahlText()
    {
        QFETCH(int, n);
        QTEST(rk::aufgabenzahlText(n), "text");
        QTEST(genugAufgaben(n), "weiter");
        QTEST(rk::aufgabenAusgewaehlt(n), "ohneMindestzahl");
    }

    // What a screen reader hears when the count changes: the count without
    // brackets, and while there are too few, what is lacking.
    void aufgabenzahlAnsage_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("ansage");
        QTest::newRow("0") << 0 << "keine Aufgabe ausgewählt. Noch mindestens 10 Aufgaben auswählen.";
        QTest::newRow("1") << 1 << "noch zu wenig Aufgaben ausgewählt, mindestens 10. Noch mindestens 9 Aufgaben auswählen.";
        QTest::newRow("9") << 9 << "noch zu wenig Aufgaben ausgewählt, mindestens 10. Noch mindestens 1 Aufgabe auswählen.";
        QTest::newRow("10") << 10 << "10 Aufgaben ausgewählt";
        QTest::newRow("340") << 340 << "340 Aufgaben ausgewählt";
    }
    void aufgabenzahlAnsage()
    {
        QFETCH(int, n);
        QTEST(rk::aufgabenzahlAnsage(n), "ansage");
    }

    // The sets are stored in the order given: "+ 3 (8 Aufgaben)" of the left
    // array before "+ 3 (2 Aufgaben)" of the right one.
    void speichertInBauordnung()
    {
        Programmzustand z;
        Zufall zufall;
        zufall.festlegen(1);
        const int n = aufgabenlisteErstellen(z, zufall, 30000.0,
                                             {&satz(Rechenart::Addition, 0, 1), &satz(Rechenart::Addition, 1, 1)});
        QCOMPARE(n, 10);
        QCOMPARE(int(z.Aufgabenanzahl), 10);
        const QStringList erwartet{"0 + 3", "1 + 3", "2 + 3", "3 + 3", "4 + 3", "5 + 3", "6 + 3", "7 + 3", "8 + 3", "9 + 3"};
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(z.Aufgaben(r, 0), erwartet[r - 1]);
            QCOMPARE(z.Aufgaben(r, 1), QString::number(r + 2));
            QCOMPARE(z.Protokoll(r), erwartet[r - 1] + QStringLiteral(" = ") + QString::number(r + 2));
        }
        QVERIFY(z.Aufgaben(0, 0).isEmpty() && z.Aufgaben(11, 0).isEmpty());
        QVERIFY(test::istPermutation(z, 10));
    }

    // A second, smaller build leaves no trace of the first beyond its own
    // rows; the order is drawn afresh and leaves positions 0 and above N alone.
    void zweiterBauLeertDenRest()
    {
        Programmzustand z;
        Zufall zufall;
        zufall.festlegen(2);
        z.Aufgaben(0, 0) = QStringLiteral("alt");
        z.Protokoll(0) = QStringLiteral("alt");
        z.Reihenfolge(0) = 7;
        aufgabenlisteErstellen(z, zufall, 100.0, alleSaetze(Rechenart::Addition));
        z.Protokoll(5) += QStringLiteral(" (F:3 - 2s)");
        const int n = aufgabenlisteErstellen(z, zufall, 100.0,
                                             {&satz(Rechenart::Multiplikation, 0, 5), &satz(Rechenart::Multiplikation, 0, 6)});
        QCOMPARE(n, 20);
        QCOMPARE(z.Aufgaben(1, 0), QStringLiteral("1 \u00b7 7"));
        QCOMPARE(z.Protokoll(5), QStringLiteral("5 \u00b7 7 = 35"));
        QCOMPARE(z.Protokoll(20), QStringLiteral("10 \u00b7 8 = 80"));
        for (int r = 21; r <= kLetzteZeile; ++r)
            QVERIFY(z.Aufgaben(r, 0).isEmpty() && z.Aufgaben(r, 1).isEmpty() && z.Protokoll(r).isEmpty());
        QVERIFY(z.Aufgaben(0, 0).isEmpty() && z.Protokoll(0).isEmpty());
        QCOMPARE(int(z.Reihenfolge(0)), 7);
        QVERIFY(test::istPermutation(z, 20));
        // Positions 21 to 80 keep what the first build drew.
        for (int c = 21; c <= 80; ++c)
            QVERIFY(int(z.Reihenfolge(c)) >= 1 && int(z.Reihenfolge(c)) <= 80);
    }

    // The full mixed selection fills the whole table; one set more does not fit.
    void tabellengrenze()
    {
        Programmzustand z;
        Zufall zufall;
        zufall.festlegen(3);
        auto saetze = alleSaetze(Rechenart::Alle);
        QCOMPARE(aufgabenlisteErstellen(z, zufall, 0.0, saetze), 340);
        QCOMPARE(z.Aufgaben(340, 0), QStringLiteral("100 : 10"));
        QVERIFY(test::istPermutation(z, 340));
        saetze.push_back(&satz(Rechenart::Division, 0, 0));
        QVERIFY_THROWS_EXCEPTION(Programmfehler, aufgabenlisteErstellen(z, zufall, 0.0, saetze));
    }

    // Every build gives a permutation of 1..N, and the first task of the
    // order is each row about equally often.
    void reihenfolgeGleichverteilt_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("10") << 10;
        QTest::newRow("37") << 37;
        QTest::newRow("340") << 340;
    }
    void reihenfolgeGleichverteilt()
    {
        QFETCH(int, n);
        Programmzustand z;
        Zufall zufall;
        zufall.festlegen(4711);
        const int builds = 40 * n; // about 40 per row
        std::vector<int> zuerst(std::size_t(n) + 1, 0);
        for (int i = 0; i < builds; ++i) {
            zufall.saeen(1234.0); // the same clock reading each time: still a new order
            reihenfolgeZiehen(z, zufall, n);
            QVERIFY(test::istPermutation(z, n));
            ++zuerst[std::size_t(int(z.Reihenfolge(1)))];
        }
        // Loose bounds (expected 40; a fixed seed keeps the test repeatable).
        for (int r = 1; r <= n; ++r)
            QVERIFY2(zuerst[std::size_t(r)] >= 10 && zuerst[std::size_t(r)] <= 80, qPrintable(QString::number(r)));
    }

    // Two builds from the same clock reading give different orders.
    void gleicheSekundeNeueReihenfolge()
    {
        Programmzustand z;
        Zufall zufall;
        zufall.festlegen(99);
        aufgabenlisteErstellen(z, zufall, 5000.0, alleSaetze(Rechenart::Multiplikation));
        QList<int> erste;
        for (int c = 1; c <= 90; ++c)
            erste << int(z.Reihenfolge(c));
        aufgabenlisteErstellen(z, zufall, 5000.0, alleSaetze(Rechenart::Multiplikation));
        QList<int> zweite;
        for (int c = 1; c <= 90; ++c)
            zweite << int(z.Reihenfolge(c));
        QVERIFY(erste != zweite);
    }
};

QTEST_MAIN(TstAufgabenliste)
#include "tst_aufgabenliste.moc"
