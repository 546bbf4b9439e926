// SPDX-License-Identifier: GPL-3.0-or-later
// Answers and their feedback: the protocol lines with the answer times, the
// praise picture and full wipe, the failure meter and partial wipe tick by
// tick, the solution notice after the fifth failure, and the error trap of
// the answer handler.

#include "exercise/frm_ergebnisinfo.h"
#include "uebungsumgebung.h"

using namespace rk;
using test::klick;

namespace {

const test::Aufgabe kSiebenPlusFuenf{QStringLiteral("7 + 5"), QStringLiteral("12")};

// Counts failure meter bars whose own hidden flag is clear; isHidden, unlike isVisible, does not
// depend on whether the screen around the bar is shown.
int sichtbareBalken(const FrmUebungen& f)
{
    int n = 0;
    for (const QLabel* balken : f.fehlermeterBalken)
        n += balken->isHidden() ? 0 : 1;
    return n;
}

// Counts praise pictures not hidden; after a right answer exactly one is expected, the one
// Bildnummer selects.
int sichtbareFuechse(const FrmUebungen& f)
{
    int n = 0;
    for (const QLabel* fuchs : f.lobbilder)
        n += fuchs->isHidden() ? 0 : 1;
    return n;
}

// True while any of the pause, partial wipe, return or full wipe timers runs; false means the
// feedback is over and the screen waits for an answer.
bool rueckmeldungLaeuft(FrmUebungen& f)
{
    const Tafel& t = *f.tafel;
    for (ui::Zeitgeber* z : {t.pausentakt, t.teilwischtakt, t.rueckkehrtakt, t.ganzwischtakt})
        if (z->laeuft())
            return true;
    return false;
}

} // namespace

class TstRueckmeldung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function and after every data row of it.
    void cleanup() { test::aufraeumen(); }

    // The protocol line of 7 + 5 after the answers given, each "number:seconds"
    // after the task (or the wipe) was finished; a one-task list runs again
    // at once, so the second run comes back to the same task.
    void protokollzeile_data()
    {
        // startzeit is the platform clock in seconds when the run starts; 86398 lies two seconds
        // before a day of 86400 seconds is over.
        QTest::addColumn<double>("startzeit");
        // Each entry is "number:seconds": the pad button clicked and how long after the task began
        // it is clicked.
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("keine") << 36000.0 << QStringList{} << "7 + 5 = 12";
        QTest::newRow("richtig nach 4 s") << 36000.0 << QStringList{"12:4"} << "7 + 5 = 12 (4s)";
        QTest::newRow("falsch, dann richtig") << 36000.0 << QStringList{"13:3", "12:2"}
                                              << "7 + 5 = 12 (F:13 - 3s) (2s)";
        // After the fifth failure the line ends in " nicht gelöst ", spaces included, and no right
        // answer follows it.
        QTest::newRow("fünfmal falsch") << 36000.0 << QStringList{"13:3", "11:1", "14:2", "10:1", "15:2"}
                                        << "7 + 5 = 12 (F:13 - 3s) (F:11 - 1s) (F:14 - 2s) (F:10 - 1s) "
                                           "(F:15 - 2s) nicht gelöst ";
        QTest::newRow("zwei Durchläufe") << 36000.0 << QStringList{"12:4", "12:2"} << "7 + 5 = 12 (4s) (2s)";
        QTest::newRow("sofort") << 36000.0 << QStringList{"12:0.4"} << "7 + 5 = 12 (0s)";
        // The rounding rows expect halves to go to the even second: 2.5 s gives (2s), 3.5 s gives
        // (4s), 1.5 s before a wrong 3 gives (F:3 - 2s), and 0.4 s gives (0s).
        QTest::newRow("2,5 s") << 36000.0 << QStringList{"12:2.5"} << "7 + 5 = 12 (2s)";
        QTest::newRow("3,5 s") << 36000.0 << QStringList{"12:3.5"} << "7 + 5 = 12 (4s)";
        QTest::newRow("falsch nach 1,5 s") << 36000.0 << QStringList{"3:1.5", "12:0.5"}
                                           << "7 + 5 = 12 (F:3 - 2s) (0s)";
        // Answering 3.5 s after a start at 86398 crosses the end of the day, yet the line must
        // show the same (4s) as at 36000.
        QTest::newRow("über Mitternacht") << 86398.0 << QStringList{"12:3.5"} << "7 + 5 = 12 (4s)";
    }
    void protokollzeile()
    {
        QFETCH(double, startzeit);
        QFETCH(QStringList, antworten);
        QFETCH(QString, zeile);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, {kSiebenPlusFuenf});
        // The clock is set before the start so that the task's start time, from which the seconds
        // are counted, comes from startzeit.
        u.plattform.zeit = startzeit;
        klick(f.cmdStart);
        for (const QString& antwort : antworten) {
            const QStringList teile = antwort.split(QLatin1Char(':'));
            // Puts the clock the given seconds past the current task's start, then clicks the
            // number before the colon.
            test::uhrNachAufgabenbeginn(u, f, teile[1].toDouble());
            QVERIFY(test::antworten(u, f, teile[0].toInt()));
        }
        QCOMPARE(u.programm.zustand.Protokoll(1), zeile);
        QCOMPARE(u.programm.zustand.Protokoll(1).count(QLatin1Char('F')), zeile.count(QLatin1Char('F')));
    }

    // A right answer: praise, a pause of two ticks, the full wipe with the
    // cover widening, the return, then the next task.
    void richtigeAntwort_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QList<int>>("wischen");
        // Sponge left positions after each Timer3 tick, 800 apart; the large screen starts 200
        // further right, and seven ticks clear the board.
        QTest::newRow("frmUebungen1") << false << QList<int>{7600, 6800, 6000, 5200, 4400, 3600, 2800};
        QTest::newRow("frmUebungen2") << true << QList<int>{7800, 7000, 6200, 5400, 4600, 3800, 3000};
    }
    void richtigeAntwort()
    {
        QFETCH(bool, gross);
        QFETCH(QList<int>, wischen);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen());
        auto& z = u.programm.zustand;
        // The sponge's rest position for this screen kind, where every return must end.
        const int ruhe = uebung::schwammRuhe(f.art());
        klick(f.cmdStart);
        // The first task of zehnAdditionen is 0 + 2, so button 2 is the right answer.
        klick(f.cmdErgebnis[2]);
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("0 + 2 = 2"));
        QVERIFY(f.ablauf().letzteAntwortRichtig());
        QVERIFY(f.padGesperrt());
        QVERIFY(!f.cmdUebungsabbruch->isEnabled());
        QCOMPARE(sichtbareFuechse(f), 1);
        QVERIFY(!f.lobbilder[static_cast<std::size_t>(int(z.Bildnummer))]->isHidden());
        if (gross)
            QVERIFY(!static_cast<FrmUebungen2&>(f).padAbdeckung->isHidden());
        // A click that reaches the blocked pad (through the cover by keyboard
        // or screen reader) is no answer.
        f.cmdErgebnis[7]->click();
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("0 + 2 = 2"));
        // No clock time has passed since the start, so the single answer is logged as (0s) and the
        // blocked click adds nothing.
        QCOMPARE(z.Protokoll(1), QStringLiteral("0 + 2 = 2 (0s)"));

        auto* pause = test::zeitgeber(f, "tmrPause");
        // The pause runs two ticks of 500 ms; Hilfsindex goes 1 then 0, and the second tick stops
        // the pause so Timer3 takes over.
        QCOMPARE(pause->intervall(), 500);
        QVERIFY(pause->ausloesen());
        QCOMPARE(int(z.Hilfsindex), 1);
        QVERIFY(pause->ausloesen());
        QCOMPARE(int(z.Hilfsindex), 0);
        QVERIFY(!pause->laeuft());
        auto* timer3 = test::zeitgeber(f, "Timer3");
        QCOMPARE(timer3->intervall(), 50);
        QVERIFY(f.tafel->abdeckung->isHidden());
        // Per tick the cover's left edge moves 800 left while its right edge stays at
        // kAbdeckungErstesLinks + 255, so its width grows by 800; after the second tick the left
        // edge is kAbdeckungErstesLinks - 1600.
        int abdeckung = uebung::kAbdeckungErstesLinks;
        for (int k = 0; k < wischen.size(); ++k) {
            QVERIFY(timer3->ausloesen());
            QCOMPARE(f.tafel->schwammLinks(), wischen[k]);
            // The last tick clears the board and hides and resets the cover, so the moving-cover
            // checks apply only to the ticks before it.
            const bool letzter = k == wischen.size() - 1;
            abdeckung -= 800;
            if (!letzter) {
                QVERIFY(!f.tafel->abdeckung->isHidden());
                QCOMPARE(f.tafel->abdeckungLinks(), abdeckung);
                QCOMPARE(f.tafel->abdeckungLinks() + f.tafel->abdeckungBreite(), uebung::kAbdeckungErstesLinks + 255);
                // Cover positions are kept in twips; ui::twips gives the pixel position on the
                // screen.
                QCOMPARE(f.tafel->abdeckung->mapTo(&f, QPoint()).x(), ui::twips(abdeckung));
                QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("0 + 2 = 2"));
            }
        }
        QVERIFY(!timer3->laeuft());
        QVERIFY(f.tafel->lblAufgabe->text().isEmpty());
        QVERIFY(f.tafel->abdeckung->isHidden());
        QCOMPARE(f.tafel->abdeckungLinks(), uebung::kAbdeckungLinks);
        QCOMPARE(f.tafel->abdeckungBreite(), uebung::kAbdeckungBreite);
        auto* timer2 = test::zeitgeber(f, "Timer2");
        // Set just before the return so the next task's start, checked below, becomes 36010: the
        // .6 is dropped to whole seconds.
        u.plattform.zeit = 36010.6;
        // The return walks the wipe positions backwards from the second to last, for frmUebungen1
        // 3600 up to 7600, and the tick at k = -1 puts the sponge at rest: seven ticks in all.
        for (int k = wischen.size() - 2; k >= -1; --k) {
            QVERIFY(f.padGesperrt());
            QVERIFY(timer2->ausloesen());
            QCOMPARE(f.tafel->schwammLinks(), k >= 0 ? wischen[k] : ruhe);
        }
        QVERIFY(!timer2->laeuft());
        QVERIFY(!rueckmeldungLaeuft(f));
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("1 + 2 = "));
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("2. Aufgabe"));
        QCOMPARE(sichtbareFuechse(f), 0);
        QVERIFY(!f.padGesperrt());
        QVERIFY(f.cmdUebungsabbruch->isEnabled());
        QCOMPARE(f.ablauf().aufgabenbeginn(), 36010.f);
        // The cover widens from its rest place from the second wipe on.
        klick(f.cmdErgebnis[3]);
        // One second lets both 500 ms pause ticks run so that Timer3 is due; this second wipe
        // starts the cover from kAbdeckungLinks, where the first wipe left it.
        u.plattform.laufen(1.0);
        QVERIFY(timer3->ausloesen());
        QCOMPARE(f.tafel->abdeckungLinks(), uebung::kAbdeckungLinks - 800);
        QCOMPARE(f.tafel->abdeckungBreite(), uebung::kAbdeckungBreite + 800);
    }

    // A wrong answer: the meter lights one more bar, the sponge wipes the
    // wrong number character by character, returns, and the same task is
    // open again.
    void falscheAntwort_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("antwort");
        // Board text after each Timer1 tick; the list length is the tick count, and the rows show
        // longer lines taking fewer ticks, three for nine or ten characters, one for thirteen on
        // the small screen.
        QTest::addColumn<QStringList>("nachTick");
        QTest::newRow("1: 9 Zeichen") << false << "7 + 5" << "12" << 4
                                      << QStringList{"7 + 5 = 4", "7 + 5 = 4", "7 + 5 = "};
        QTest::newRow("1: 10 Zeichen") << false << "7 + 5" << "12" << 13
                                       << QStringList{"7 + 5 = 13", "7 + 5 = 13", "7 + 5 = "};
        // Example: "12 - 5 = 17" has 11 characters; the first tick leaves it whole, the second
        // removes the 7, the third the 1, then Timer1 stops.
        QTest::newRow("1: 11 Zeichen") << false << "12 - 5" << "7" << 17
                                       << QStringList{"12 - 5 = 17", "12 - 5 = 1", "12 - 5 = "};
        QTest::newRow("1: 12 Zeichen") << false << "90 : 10" << "9" << 19 << QStringList{"90 : 10 = 1", "90 : 10 = "};
        QTest::newRow("1: 13 Zeichen") << false << "100 : 10" << "10" << 19 << QStringList{"100 : 10 = "};
        QTest::newRow("2: 9 Zeichen") << true << "2 · 3" << "6" << 5
                                      << QStringList{"2 · 3 = 5", "2 · 3 = 5", "2 · 3 = "};
        QTest::newRow("2: 10 Zeichen") << true << "7 · 8" << "56" << 54
                                       << QStringList{"7 · 8 = 54", "7 · 8 = 54", "7 · 8 = "};
        QTest::newRow("2: 11 Zeichen") << true << "7 · 8" << "56" << 100
                                       << QStringList{"7 · 8 = 100", "7 · 8 = 10", "7 · 8 = "};
        QTest::newRow("2: 12 Zeichen") << true << "10 · 10" << "100" << 99 << QStringList{"10 · 10 = 9", "10 · 10 = "};
        QTest::newRow("2: 13 Zeichen") << true << "90 : 10" << "9" << 100 << QStringList{"90 : 10 = 1", "90 : 10 = "};
        QTest::newRow("2: 14 Zeichen") << true << "100 : 10" << "10" << 100 << QStringList{"100 : 10 = "};
    }
    void falscheAntwort()
    {
        QFETCH(bool, gross);
        QFETCH(QString, aufgabe);
        QFETCH(QString, ergebnis);
        QFETCH(int, antwort);
        QFETCH(QStringList, nachTick);
        test::Umgebung u;
        // The tested task comes first, with the ten additions behind it as further tasks of the
        // run.
        QList<test::Aufgabe> liste{{aufgabe, ergebnis}};
        liste += test::zehnAdditionen();
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), liste);
        const int ruhe = uebung::schwammRuhe(f.art());
        klick(f.cmdStart);
        // Two wrong answers in a row show the meter adding up: visible bars equal failures so far,
        // and the same task comes back each time.
        for (int versuch = 1; versuch <= 2; ++versuch) {
            klick(f.cmdErgebnis[antwort]);
            QCOMPARE(f.tafel->lblAufgabe->text(), aufgabe + QStringLiteral(" = ") + QString::number(antwort));
            QVERIFY(!f.ablauf().letzteAntwortRichtig());
            QCOMPARE(int(f.ablauf().fehlversuche()), versuch);
            QCOMPARE(sichtbareBalken(f), versuch);
            QVERIFY(!f.lblFehlversuche->isHidden());
            QVERIFY(!f.fehlermeterRahmen->isHidden());
            QCOMPARE(sichtbareFuechse(f), 0);
            QVERIFY(test::zeitgeber(f, "tmrPause")->ausloesen());
            QVERIFY(test::zeitgeber(f, "tmrPause")->ausloesen());
            auto* timer1 = test::zeitgeber(f, "Timer1");
            QVERIFY(timer1->laeuft());
            for (int k = 0; k < nachTick.size(); ++k) {
                QVERIFY(timer1->ausloesen());
                // Each tick moves the sponge 800 further left of rest; Timer1 stops after the tick
                // that leaves the last text of nachTick.
                QCOMPARE(f.tafel->schwammLinks(), ruhe - 800 * (k + 1));
                QCOMPARE(f.tafel->lblAufgabe->text(), nachTick[k]);
                QCOMPARE(timer1->laeuft(), k < nachTick.size() - 1);
            }
            QVERIFY(f.tafel->abdeckung->isHidden());
            auto* timer2 = test::zeitgeber(f, "Timer2");
            // The return takes as many Timer2 ticks as the wipe, each 800 back to the right, the
            // last at rest; the pad stays blocked throughout.
            for (int k = nachTick.size() - 1; k >= 0; --k) {
                QVERIFY(f.padGesperrt());
                QVERIFY(timer2->ausloesen());
                QCOMPARE(f.tafel->schwammLinks(), ruhe - 800 * k);
            }
            QVERIFY(!rueckmeldungLaeuft(f));
            QCOMPARE(f.tafel->lblAufgabe->text(), aufgabe + QStringLiteral(" = "));
            QVERIFY(!f.padGesperrt());
            QVERIFY(f.cmdUebungsabbruch->isEnabled());
            QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("1. Aufgabe"));
        }
        // The right answer clears the meter.
        QVERIFY(test::antworten(u, f, ergebnis.toInt()));
        QCOMPARE(sichtbareBalken(f), 0);
        QVERIFY(f.lblFehlversuche->isHidden());
        QVERIFY(f.fehlermeterRahmen->isHidden());
        QCOMPARE(int(f.ablauf().fehlversuche()), 0);
    }

    // The fifth failure: the notice shows the failed task while the board
    // still shows the wrong answer and all five bars; then the next task
    // stands on the board at once, without pause and wipe.
    void fuenfterFehlversuch_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::newRow("frmUebungen1") << false;
        QTest::newRow("frmUebungen2") << true;
    }
    void fuenfterFehlversuch()
    {
        QFETCH(bool, gross);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen());
        auto& z = u.programm.zustand;
        // Filled by the beiModal callback while each notice is shown, since the board has moved on
        // once klick returns.
        QStringList hinweise;
        QString tafelBeimHinweis;
        int balkenBeimHinweis = 0;
        // Runs for each modal window: checks the notice texts, records board and bar count while
        // it is up, and closes it by OK so the answer handler goes on.
        u.plattform.beiModal = [&](QWidget& fenster) {
            auto& hinweis = static_cast<FrmErgebnisInfo&>(fenster);
            QCOMPARE(hinweis.windowModality(), Qt::ApplicationModal);
            hinweise << hinweis.lblErgebnis->text();
            QCOMPARE(hinweis.lblNichtGeloest->text(),
                     QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst!"));
            QCOMPARE(hinweis.lblRichtigeLoesung->text(), QStringLiteral("Die richtige Lösung ist:"));
            QCOMPARE(hinweis.lblGutMerken->text(), QStringLiteral("Gut merken!"));
            tafelBeimHinweis = f.tafel->lblAufgabe->text();
            balkenBeimHinweis = sichtbareBalken(f);
            QVERIFY(!rueckmeldungLaeuft(f));
            klick(hinweis.cmdOK);
        };
        klick(f.cmdStart);
        // Four failures, then a right answer: the meter shows four bars until then.
        for (int n = 0; n < 4; ++n) {
            // 0.2 s after the task began rounds to 0s in each protocol entry.
            test::uhrNachAufgabenbeginn(u, f, 0.2);
            QVERIFY(test::antworten(u, f, 9));
        }
        QCOMPARE(sichtbareBalken(f), 4);
        test::uhrNachAufgabenbeginn(u, f, 0.2);
        QVERIFY(test::richtigAntworten(u, f));
        QCOMPARE(sichtbareBalken(f), 0);
        QCOMPARE(z.Protokoll(1), QStringLiteral("0 + 2 = 2 (F:9 - 0s) (F:9 - 0s) (F:9 - 0s) (F:9 - 0s) (0s)"));
        // Task 2 (1 + 2) five times wrong, then task 3 (2 + 2) as well.
        for (int aufgabe = 2; aufgabe <= 3; ++aufgabe) {
            for (int n = 0; n < 4; ++n)
                QVERIFY(test::antworten(u, f, 9));
            // The fifth answer comes 3.2 s after the task began, logged as 3s.
            u.plattform.zeit = f.ablauf().aufgabenbeginn() + 3.2;
            klick(f.cmdErgebnis[9]);
            QCOMPARE(hinweise.size(), aufgabe - 1);
            // Task n of zehnAdditionen is (n-1) + 2; the notice shows it with its result, e.g. 1 +
            // 2 = 3 for task 2.
            QCOMPARE(hinweise.constLast(), QStringLiteral("%1 + 2 = %2").arg(aufgabe - 1).arg(aufgabe + 1));
            QCOMPARE(tafelBeimHinweis, QStringLiteral("%1 + 2 = 9").arg(aufgabe - 1));
            QCOMPARE(balkenBeimHinweis, 5);
            QVERIFY(!u.geladen(BildschirmId::frmErgebnisInfo));
            QVERIFY(z.Protokoll(aufgabe).endsWith(QStringLiteral(" (F:9 - 3s) nicht gelöst ")));
            QCOMPARE(z.Protokoll(aufgabe).count(QLatin1Char('F')), 5);
            // The next task at once: no feedback runs, the meter is gone.
            QVERIFY(!rueckmeldungLaeuft(f));
            QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("%1 + 2 = ").arg(aufgabe));
            QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("%1. Aufgabe").arg(aufgabe + 1));
            QCOMPARE(sichtbareBalken(f), 0);
            QVERIFY(f.lblFehlversuche->isHidden());
            QVERIFY(f.fehlermeterRahmen->isHidden());
            QCOMPARE(int(f.ablauf().fehlversuche()), 0);
            QVERIFY(!f.padGesperrt());
            QVERIFY(f.cmdUebungsabbruch->isEnabled());
            // No time passes between the notice and the next task, so its start is the current
            // clock cut to whole seconds.
            QCOMPARE(f.ablauf().aufgabenbeginn(), std::floor(float(u.plattform.zeit)));
        }
        // Two notices over the whole test: task 1 was solved at its fifth try and gave none.
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("modal")).size(), 2);
    }

    // The fifth failure at the last task of a run leads straight to the
    // question at its end; closing the notice by the window works like OK.
    void fuenfterFehlversuchAmEndeDesDurchlaufs()
    {
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        klick(f.cmdStart);
        // Nine right answers bring the run to task 10, 9 + 2, where 1 is wrong.
        for (int n = 0; n < 9; ++n)
            QVERIFY(test::richtigAntworten(u, f));
        for (int n = 0; n < 4; ++n)
            QVERIFY(test::antworten(u, f, 1));
        // Queued answer to the end-of-run question; Nein leads to the protocol screen.
        u.plattform.antworten.push_back(ui::Antwort::Nein);
        klick(f.cmdErgebnis[1]); // the default double closes the notice by the window
        QCOMPARE(u.plattform.fragen(),
                 QStringList{QStringLiteral("Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?")});
        QVERIFY(!u.geladen(BildschirmId::frmUebungen1));
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmAuswertung")});
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), 10);
        QVERIFY(u.programm.zustand.Protokoll(10).endsWith(QStringLiteral(" nicht gelöst ")));
    }

    // The notice's OK reacts to the Return key and to the keypad's Enter,
    // which a pupil typing the answers on the keypad presses.
    void hinweisMitDerEingabetaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("ziffernblock");
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter des Ziffernblocks") << int(Qt::Key_Enter) << true;
    }
    void hinweisMitDerEingabetaste()
    {
        QFETCH(int, taste);
        QFETCH(bool, ziffernblock);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        bool geschlossen = false;
        u.plattform.beiModal = [&](QWidget& fenster) {
            // QPointer turns null if the notice is deleted on closing, so the wait below holds for
            // a deleted as well as a hidden window.
            QPointer<QWidget> hinweis(&fenster);
            // The notice is made the active window so that the key click goes to it.
            fenster.activateWindow();
            QApplication::setActiveWindow(&fenster);
            QTest::keyClick(&fenster, Qt::Key(taste), ziffernblock ? Qt::KeypadModifier : Qt::NoModifier);
            // QTRY_VERIFY keeps processing events until the notice is gone or hidden, or its
            // timeout ends.
            QTRY_VERIFY(!hinweis || !hinweis->isVisible());
            geschlossen = true;
        };
        klick(f.cmdStart);
        // Five wrong answers of 9 on task 1, 0 + 2, bring up the notice.
        for (int n = 0; n < 5; ++n)
            test::antworten(u, f, 9);
        QVERIFY(geschlossen);
        QVERIFY(!u.geladen(BildschirmId::frmErgebnisInfo));
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("1 + 2 = "));
    }

    // Any error in the answer handler or what it runs: the system error
    // message, then the program ends.
    void fehlerfalle_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("Reihenfolge außerhalb der Tabelle") << 0;
        QTest::newRow("Aufgabennummer übergelaufen") << 1;
        QTest::newRow("Bildnummer außerhalb") << 2;
    }
    void fehlerfalle()
    {
        QFETCH(int, fall);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        auto& z = u.programm.zustand;
        klick(f.cmdStart);
        if (fall == 0) {
            // 999 lies outside the task table, so looking up the task for the answer fails.
            z.Reihenfolge(1) = 999;
            klick(f.cmdErgebnis[2]);
        } else if (fall == 1) {
            for (int n = 0; n < 4; ++n)
                QVERIFY(test::antworten(u, f, 9));
            // 32767 is the largest 16-bit signed value; the four failures before make the next
            // click the fifth, which moves on to the next task number.
            z.Aufgabennummer = 32767;
            klick(f.cmdErgebnis[9]);
        } else {
            // A picture number outside 0..4 can only come from a corrupt
            // state; the return of the sponge has no trap, so the program's
            // last trap reports it.
            klick(f.cmdErgebnis[2]);
            z.Bildnummer = 7;
            QVERIFY_THROWS_EXCEPTION(Programmfehler, test::rueckmeldungAbwarten(u, f));
            return;
        }
        // In the trapped cases the only message is the system error, titled Fehlermeldung, and the
        // program ends with no screen left visible.
        QCOMPARE(u.plattform.meldungen(),
                 QStringList{QStringLiteral("Es ist ein Systemfehler aufgetreten. Bitte starten Sie das Programm neu!")});
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("meldung")).constFirst().titel,
                 QStringLiteral("Fehlermeldung"));
        QVERIFY(u.programm.beendet());
        QVERIFY(u.sichtbare().isEmpty());
    }
};

// Expands to a main that creates the application object and runs every private slot of
// TstRueckmeldung as a test function.
QTEST_MAIN(TstRueckmeldung)
#include "tst_rueckmeldung.moc"
