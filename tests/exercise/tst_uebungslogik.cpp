// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the exercise without any screen: answer times, elapsed
// minutes across midnight, the time limit, protocol annotations, run labels,
// the partial wipe and the new order of a run.

#include "englische_worte.h"
#include "exercise/uebungslogik.h"
#include "state/zeitrechnung.h"
#include "state/zufall.h"

#include <QTest>

#include <set>

using namespace rk;
using uebung::Bildschirmart;

// Registering the screen kind as a metatype lets QTest::addColumn<Bildschirmart> and QFETCH carry
// it through the data table of teilwischen.
Q_DECLARE_METATYPE(uebung::Bildschirmart)

class TstUebungslogik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows show that the difference is rounded half to even (0.5 to 0, 1.5 to 2, 2.5 to 2, 3.5
    // to 4). The times past 86400 show that the clock keeps counting past midnight instead of
    // wrapping. Near 7812000 a 32-bit float is spaced 0.5 apart, so 7812002.5 and 7812003.5 are
    // still exact and must still round to even.
    void antwortsekunden_data()
    {
        QTest::addColumn<float>("beginn");
        QTest::addColumn<float>("antwort");
        QTest::addColumn<int>("sekunden");
        QTest::newRow("in derselben Sekunde") << 36000.f << 36000.4f << 0;
        QTest::newRow("genau zur vollen Sekunde") << 36000.f << 36000.f << 0;
        QTest::newRow("0,5 geht zur geraden 0") << 36000.f << 36000.5f << 0;
        QTest::newRow("1,5 geht zur geraden 2") << 36000.f << 36001.5f << 2;
        QTest::newRow("2,5 geht zur geraden 2") << 36000.f << 36002.5f << 2;
        QTest::newRow("3,5 geht zur geraden 4") << 36000.f << 36003.5f << 4;
        QTest::newRow("3,6") << 36000.f << 36003.6f << 4;
        QTest::newRow("4 Sekunden") << 36000.f << 36004.f << 4;
        QTest::newRow("über Mitternacht") << 86399.f << 86402.5f << 4;
        QTest::newRow("über Mitternacht, 2,5") << 86398.f << 86400.5f << 2;
        QTest::newRow("nach 90 Tagen Laufzeit, 2,5") << 7812000.f << 7812002.5f << 2;
        QTest::newRow("nach 90 Tagen Laufzeit, 3,5") << 7812000.f << 7812003.5f << 4;
    }
    void antwortsekunden()
    {
        QFETCH(float, beginn);
        QFETCH(float, antwort);
        QFETCH(int, sekunden);
        QCOMPARE(rk::antwortsekunden(beginn, antwort), sekunden);
    }

    // The middle dot U+00B7 becomes "mal" and ":" becomes "geteilt durch". A sign with no word
    // ("x") passes through unchanged, and a null string stays null.
    void aufgabeInWorten_data()
    {
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("worte");
        QTest::newRow("plus") << QStringLiteral("9 + 7") << QStringLiteral("9 plus 7");
        QTest::newRow("minus") << QStringLiteral("13 - 8") << QStringLiteral("13 minus 8");
        QTest::newRow("mal") << QStringLiteral("7 \u00B7 8") << QStringLiteral("7 mal 8");
        QTest::newRow("geteilt durch") << QStringLiteral("42 : 7") << QStringLiteral("42 geteilt durch 7");
        QTest::newRow("größte Division") << QStringLiteral("100 : 10") << QStringLiteral("100 geteilt durch 10");
        QTest::newRow("kein Zeichen") << QStringLiteral("7 x 8") << QStringLiteral("7 x 8");
        QTest::newRow("leer") << QString() << QString();
    }
    void aufgabeInWorten()
    {
        QFETCH(QString, aufgabe);
        QFETCH(QString, worte);
        QCOMPARE(uebung::aufgabeInWorten(aufgabe), worte);
    }

    // In another language the pupil hears a task in its words; the German
    // words (of the protocol, of the class round) stay German.
    void inEinerAnderenSprache_data()
    {
        QTest::addColumn<bool>("deutsch");
        QTest::addColumn<QString>("tafel");
        QTest::addColumn<QString>("worte");
        QTest::newRow("mal") << false << QStringLiteral("7 \u00B7 8") << QStringLiteral("7 times 8");
        QTest::newRow("geteilt durch, ohne Antwort")
            << false << QStringLiteral("42 : 7 = ") << QStringLiteral("42 divided by 7 equals");
        QTest::newRow("mit Antwort") << false << QStringLiteral("9 + 7 = 16") << QStringLiteral("9 plus 7 equals 16");
        QTest::newRow("deutsch: mal") << true << QStringLiteral("7 \u00B7 8") << QStringLiteral("7 mal 8");
        QTest::newRow("deutsch: geteilt durch, ohne Antwort")
            << true << QStringLiteral("42 : 7 = ") << QStringLiteral("42 geteilt durch 7 gleich");
        QTest::newRow("deutsch: mit Antwort")
            << true << QStringLiteral("13 - 8 = 5") << QStringLiteral("13 minus 8 gleich 5");
    }
    void inEinerAnderenSprache()
    {
        QFETCH(bool, deutsch);
        QFETCH(QString, tafel);
        QFETCH(QString, worte);
        // The English word set lives for the whole test. While it exists, Worte::Schueler yields
        // the English rows, and Worte::Deutsch still yields German.
        const EnglischeWorte englisch;
        const Worte wie = deutsch ? Worte::Deutsch : Worte::Schueler;
        QCOMPARE(uebung::tafelInWorten(tafel, wie), worte);
        // What the class round announces of a new task.
        uebung::Neuigkeiten neu;
        // The number text follows the same Worte choice, so the English announcement begins "Task
        // 11" and the German one "11. Aufgabe".
        neu.aufgabennummer = uebung::aufgabennummerText(11, wie);
        QCOMPARE(uebung::aufgabenansage(neu, tafel, wie),
                 (deutsch ? QStringLiteral("11. Aufgabe, ") : QStringLiteral("Task 11, ")) + worte);
    }

    // The board and the news of the exercise as a screen reader says them:
    // signs as words, no colon.
    void tafelInWorten_data()
    {
        QTest::addColumn<QString>("tafel");
        QTest::addColumn<QString>("worte");
        // An unanswered board ending in " = " is read as "gleich" with no trailing space. A
        // half-wiped answer such as "1" is read as it stands.
        QTest::newRow("Aufgabe") << QStringLiteral("7 \u00B7 8 = ") << QStringLiteral("7 mal 8 gleich");
        QTest::newRow("mit Antwort") << QStringLiteral("7 \u00B7 8 = 56") << QStringLiteral("7 mal 8 gleich 56");
        QTest::newRow("halb gewischt") << QStringLiteral("13 - 8 = 1") << QStringLiteral("13 minus 8 gleich 1");
        QTest::newRow("größte") << QStringLiteral("100 : 10 = 100") << QStringLiteral("100 geteilt durch 10 gleich 100");
        QTest::newRow("leer") << QString() << QString();
    }
    void tafelInWorten()
    {
        QFETCH(QString, tafel);
        QTEST(uebung::tafelInWorten(tafel), "worte");
    }

    // The announcement joins only the non-empty parts, in this order: the run label and ". ", the
    // remaining time and ". ", the task number and ", ", then the task. Run 0 gives no run label,
    // and an empty number gives no comma.
    void aufgabenansage_data()
    {
        QTest::addColumn<int>("durchlauf");
        QTest::addColumn<QString>("restzeit");
        QTest::addColumn<QString>("aufgabennummer");
        QTest::addColumn<QString>("ansage");
        QTest::newRow("nur die Aufgabe") << 0 << QString() << QString() << "7 mal 8 gleich";
        QTest::newRow("neue Nummer") << 0 << QString() << "2. Aufgabe" << "2. Aufgabe, 7 mal 8 gleich";
        QTest::newRow("erste mit Zeit") << 0 << "noch 15 Minuten" << "1. Aufgabe"
                                        << "noch 15 Minuten. 1. Aufgabe, 7 mal 8 gleich";
        QTest::newRow("neuer Durchlauf") << 2 << QString() << "11. Aufgabe"
                                         << "2. Aufgabendurchlauf. 11. Aufgabe, 7 mal 8 gleich";
        QTest::newRow("alles neu") << 3 << "noch eine Minute" << "31. Aufgabe"
                                   << "3. Aufgabendurchlauf. noch eine Minute. 31. Aufgabe, 7 mal 8 gleich";
        QTest::newRow("ohne Nummer") << 0 << "noch 4 Minuten" << QString() << "noch 4 Minuten. 7 mal 8 gleich";
    }
    void aufgabenansage()
    {
        QFETCH(int, durchlauf);
        QFETCH(QString, restzeit);
        QFETCH(QString, aufgabennummer);
        // The aggregate order is run, remaining time, task number, so it must match the member
        // order of Neuigkeiten.
        const uebung::Neuigkeiten neu{durchlauf, restzeit, aufgabennummer};
        QTEST(uebung::aufgabenansage(neu, QStringLiteral("7 \u00B7 8 = ")), "ansage");
    }

    // One failed try takes the singular "Fehlversuch"; three and five take "Fehlversuche".
    void falschansage_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<QString>("ansage");
        QTest::newRow("erster") << "15" << 1 << "15 ist leider falsch. 1 Fehlversuch.";
        QTest::newRow("dritter") << "54" << 3 << "54 ist leider falsch. 3 Fehlversuche.";
        QTest::newRow("fünfter") << "0" << 5 << "0 ist leider falsch. 5 Fehlversuche.";
    }
    void falschansage()
    {
        QFETCH(QString, antwort);
        QFETCH(int, fehlversuche);
        QTEST(uebung::falschansage(antwort, fehlversuche), "ansage");
    }

    void loesungsansage()
    {
        QCOMPARE(uebung::loesungsansage(QStringLiteral("42 : 7 = 6")),
                 QStringLiteral("Die richtige Lösung ist 42 geteilt durch 7 gleich 6. Gut merken!"));
    }

    // A limit of 0 means no limit, so even 500 minutes never expire it. Otherwise the remaining
    // time is limit minus minutes (15 and 1 give "noch 14 Minuten"), one remaining minute is
    // worded "noch eine Minute", and time expires once minutes reach the limit.
    void zeitvorgabe_data()
    {
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("abgelaufen");
        QTest::addColumn<QString>("restzeit");
        QTest::newRow("ohne Zeitvorgabe") << 0 << 500 << false << QString();
        QTest::newRow("15 min am Anfang") << 15 << 0 << false << QStringLiteral("noch 15 Minuten");
        QTest::newRow("15 min, 1 vergangen") << 15 << 1 << false << QStringLiteral("noch 14 Minuten");
        QTest::newRow("5 min, 3 vergangen") << 5 << 3 << false << QStringLiteral("noch 2 Minuten");
        QTest::newRow("5 min, letzte Minute") << 5 << 4 << false << QStringLiteral("noch eine Minute");
        QTest::newRow("1 min am Anfang") << 1 << 0 << false << QStringLiteral("noch eine Minute");
        QTest::newRow("5 min erreicht") << 5 << 5 << true << QString();
        QTest::newRow("5 min überschritten") << 5 << 7 << true << QString();
    }
    void zeitvorgabe()
    {
        QFETCH(int, zeitvorgabe);
        QFETCH(int, minuten);
        QFETCH(bool, abgelaufen);
        QFETCH(QString, restzeit);
        QCOMPARE(uebung::zeitAbgelaufen(zeitvorgabe, minuten), abgelaufen);
        // The remaining-time text is only checked on rows that expect one, so restzeitText is
        // never called for expired rows or rows without a limit.
        if (!restzeit.isEmpty())
            QCOMPARE(uebung::restzeitText(zeitvorgabe, minuten), restzeit);
    }

    // The protocol notes put a leading space before the bracket, so they can be appended straight
    // after a protocol line. The not-solved marker has a space on both sides.
    void texte()
    {
        QCOMPARE(uebung::anmerkungRichtig(4), QStringLiteral(" (4s)"));
        QCOMPARE(uebung::anmerkungRichtig(0), QStringLiteral(" (0s)"));
        QCOMPARE(uebung::anmerkungFalsch(QStringLiteral("13"), 3), QStringLiteral(" (F:13 - 3s)"));
        QCOMPARE(uebung::anmerkungFalsch(QStringLiteral("100"), 12), QStringLiteral(" (F:100 - 12s)"));
        QCOMPARE(uebung::kNichtGeloest, QStringLiteral(" nicht gel\u00f6st "));
        QCOMPARE(uebung::tafeltext(QStringLiteral("7 + 5")), QStringLiteral("7 + 5 = "));
        QCOMPARE(uebung::aufgabennummerText(7), QStringLiteral("7. Aufgabe"));
        // The large screen splits the run label over two lines, with a hyphen and an indented
        // second line; the small screen keeps it on one.
        QCOMPARE(uebung::durchlaufTexte(Bildschirmart::Klein, 2), QStringList{QStringLiteral("2. Aufgabendurchlauf")});
        QCOMPARE(uebung::durchlaufTexte(Bildschirmart::Gross, 3),
                 (QStringList{QStringLiteral("3. Aufgaben-"), QStringLiteral("    durchlauf")}));
    }

    // Boards of 9 to 14 characters, tick by tick: the sponge stands at its
    // rest position minus 800 per tick; the last board ends in " = ".
    void teilwischen_data()
    {
        // Each row lists the board after each tick, and the list length is the number of ticks
        // until only " = " is left. Longer boards are cut earlier. With the same 13 characters,
        // Klein ends after one tick, while Gross first keeps one digit ("90 : 10 = 1") and ends on
        // the second tick.
        QTest::addColumn<Bildschirmart>("art");
        QTest::addColumn<QString>("tafel");
        QTest::addColumn<QStringList>("nachTick");
        const auto K = Bildschirmart::Klein;
        const auto G = Bildschirmart::Gross;
        // frmUebungen1: 7600, 6800, 6000 exactly.
        QTest::newRow("1: 9 Zeichen") << K << "7 + 5 = 4" << QStringList{"7 + 5 = 4", "7 + 5 = 4", "7 + 5 = "};
        QTest::newRow("1: 10 Zeichen") << K << "7 + 5 = 13" << QStringList{"7 + 5 = 13", "7 + 5 = 13", "7 + 5 = "};
        QTest::newRow("1: 11 Zeichen") << K << "12 - 5 = 17" << QStringList{"12 - 5 = 17", "12 - 5 = 1", "12 - 5 = "};
        QTest::newRow("1: 12 Zeichen") << K << "90 : 10 = 19" << QStringList{"90 : 10 = 1", "90 : 10 = "};
        QTest::newRow("1: 13 Zeichen") << K << "100 : 10 = 19" << QStringList{"100 : 10 = "};
        QTest::newRow("1: 14 Zeichen") << K << "100 : 10 = 100" << QStringList{"100 : 10 = "};
        // frmUebungen2: below 8000, 7200, 6400 (the sponge at 7800, 7000, 6200).
        QTest::newRow("2: 9 Zeichen") << G << "2 · 3 = 5" << QStringList{"2 · 3 = 5", "2 · 3 = 5", "2 · 3 = "};
        QTest::newRow("2: 10 Zeichen") << G << "7 · 8 = 54" << QStringList{"7 · 8 = 54", "7 · 8 = 54", "7 · 8 = "};
        QTest::newRow("2: 11 Zeichen") << G << "7 · 8 = 100" << QStringList{"7 · 8 = 100", "7 · 8 = 10", "7 · 8 = "};
        QTest::newRow("2: 11 Zeichen, Aufgabe 6") << G << "12 - 5 = 17"
                                                  << QStringList{"12 - 5 = 17", "12 - 5 = 1", "12 - 5 = "};
        QTest::newRow("2: 12 Zeichen") << G << "10 · 10 = 99" << QStringList{"10 · 10 = 9", "10 · 10 = "};
        QTest::newRow("2: 13 Zeichen") << G << "90 : 10 = 100" << QStringList{"90 : 10 = 1", "90 : 10 = "};
        QTest::newRow("2: 14 Zeichen") << G << "100 : 10 = 100" << QStringList{"100 : 10 = "};
    }
    void teilwischen()
    {
        QFETCH(Bildschirmart, art);
        QFETCH(QString, tafel);
        QFETCH(QStringList, nachTick);
        // The sponge restarts at its rest position for every row and moves before the first call,
        // so the first wipe already sees the rest position minus one step.
        int schwamm = uebung::schwammRuhe(art);
        for (int tick = 0; tick < nachTick.size(); ++tick) {
            schwamm -= uebung::kSchwammschritt;
            tafel = uebung::teilwischen(tafel, art, schwamm);
            QCOMPARE(tafel, nachTick[tick]);
            // The finished check must be false on every earlier tick and true exactly on the last
            // one. A caller that stops at the first true therefore shows the final board.
            QCOMPARE(uebung::teilwischenFertig(tafel), tick == nachTick.size() - 1);
        }
    }

    // A board no row covers still ends once the sponge has passed the board.
    void teilwischenEndetImmer()
    {
        for (auto art : {Bildschirmart::Klein, Bildschirmart::Gross}) {
            // Sixteen characters is longer than any board in teilwischen_data, so no
            // length-specific cut applies.
            QString tafel = QStringLiteral("1000 : 10 = 1000");
            int schwamm = uebung::schwammRuhe(art);
            int ticks = 0;
            // The cap of 20 ticks keeps a wipe that never ends from looping forever; the
            // comparisons below then fail instead.
            while (!uebung::teilwischenFertig(tafel) && ticks < 20) {
                schwamm -= uebung::kSchwammschritt;
                tafel = uebung::teilwischen(tafel, art, schwamm);
                ++ticks;
            }
            QCOMPARE(tafel, QStringLiteral("1000 : 10 = "));
            // Both screen kinds need the same seven steps, so the end here comes from how far the
            // sponge has moved, not from the board's length.
            QCOMPARE(ticks, 7);
        }
    }

    // The drawing rule: a number already in positions 0..b is drawn again;
    // positions after b, still holding the last run, are not looked at.
    void neueReihenfolgeZiehtBeiKollisionNeu()
    {
        // Positions 1 to 3 start with an old order (3, 1, 2) to show which leftovers the drawing
        // rule ignores. Position 0 is never written.
        Tabelle<Zaehler> reihenfolge("Reihenfolge");
        reihenfolge(1) = 3;
        reihenfolge(2) = 1;
        reihenfolge(3) = 2;
        const QList<double> zuege{0.99, 0.4, 0.7, 0.0};
        // Counting the calls lets the test check exactly how many draws the collision rule needed.
        qsizetype gezogen = 0;
        uebung::neueReihenfolge(reihenfolge, 3, [&] { return zuege.at(gezogen++); });
        // b=1 draws 3 (its old 3 was cleared first); b=2 draws 2, which the
        // old order still holds at position 3, not looked at; b=3 draws 3,
        // taken, and then 1.
        QCOMPARE(gezogen, qsizetype(4));
        // Position 0 and position 4, past the count of 3, must stay 0. A new order only writes
        // positions 1 to anzahl.
        QCOMPARE(int(reihenfolge(0)), 0);
        QCOMPARE(int(reihenfolge(1)), 3);
        QCOMPARE(int(reihenfolge(2)), 2);
        QCOMPARE(int(reihenfolge(3)), 1);
        QCOMPARE(int(reihenfolge(4)), 0);
    }

    void neueReihenfolgeIstPermutation_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("10") << 10;
        QTest::newRow("37") << 37;
        QTest::newRow("340") << 340;
    }
    void neueReihenfolgeIstPermutation()
    {
        QFETCH(int, anzahl);
        Zufall zufall;
        // A fixed seed and a fixed seeding time make the random sequence the same on every run, so
        // a failing size fails every time.
        zufall.festlegen(4711);
        zufall.saeen(36000.5);
        Tabelle<Zaehler> reihenfolge("Reihenfolge");
        // Three runs on one table make each later run start with the previous order still stored,
        // which is the case the collision rule must handle.
        for (int lauf = 0; lauf < 3; ++lauf) {
            uebung::neueReihenfolge(reihenfolge, anzahl, [&] { return zufall.naechste(); });
            std::set<int> zahlen;
            for (int b = 1; b <= anzahl; ++b)
                zahlen.insert(reihenfolge(b));
            // A set of anzahl distinct values with smallest value 1 and largest value anzahl can
            // only be every number from 1 to anzahl exactly once.
            QCOMPARE(int(zahlen.size()), anzahl);
            QCOMPARE(*zahlen.begin(), 1);
            QCOMPARE(*zahlen.rbegin(), anzahl);
            QCOMPARE(int(reihenfolge(0)), 0);
        }
    }
};

// QTEST_MAIN supplies main(). The moc include that follows is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_MAIN(TstUebungslogik)
#include "tst_uebungslogik.moc"
