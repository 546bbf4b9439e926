// SPDX-License-Identifier: GPL-3.0-or-later
// The practice on the exercise screens: load and start, the blink of the
// start button, run after run, the time limit (also across midnight), the
// end-of-run question, cancelling and the close check.

#include "evaluation/frm_auswertung.h"
#include "uebungsumgebung.h"

using namespace rk;
using test::klick;

class TstUebungsablauf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // The answer pads: 0 to 19 in two rows without tab stop; 0 to 100 on
    // the frame with 0 alone at the top left and 100 at the bottom right.
    void antwortfelder()
    {
        test::Umgebung u;
        auto& f1 = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        QCOMPARE(f1.cmdErgebnis.size(), 20);
        for (int i = 0; i < 20; ++i) {
            QPushButton* k = f1.cmdErgebnis[i];
            QCOMPARE(k->text(), QString::number(i));
            QCOMPARE(k->accessibleName(), QString::number(i));
            QCOMPARE(k->parentWidget(), &f1);
            QCOMPARE(k->geometry(), ui::twipsRect(1800 + 840 * (i % 10), 5640 + 840 * (i / 10), 735, 735));
            QVERIFY(!(k->focusPolicy() & Qt::TabFocus));
            QVERIFY(!k->isEnabled());
            QCOMPARE(ui::hintergrund(k), ui::kKnopfgruen);
        }
        QCOMPARE(f1.tafel->lblAufgabe->font().family(), QStringLiteral("Courier New"));
        QVERIFY(QFontInfo(f1.tafel->lblAufgabe->font()).fixedPitch());

        test::Umgebung v;
        auto& f2 = static_cast<FrmUebungen2&>(
            test::uebungVorbereiten(v, BildschirmId::frmUebungen2, test::zehnAdditionen()));
        QCOMPARE(f2.cmdErgebnis.size(), 101);
        QCOMPARE(ui::hintergrund(f2.fraErgebnis), ui::kHellgruen);
        const QRect feld = f2.fraErgebnis->rect();
        for (int i = 0; i <= 100; ++i) {
            QPushButton* k = f2.cmdErgebnis[i];
            QCOMPARE(k->text(), QString::number(i));
            QCOMPARE(k->accessibleName(), QString::number(i));
            QCOMPARE(k->parentWidget(), f2.fraErgebnis);
            QVERIFY(feld.contains(k->geometry()));
            QVERIFY(k->focusPolicy() & Qt::TabFocus);
        }
        QCOMPARE(f2.cmdErgebnis[0]->geometry(), ui::twipsRect(120, 240, 495, 465));
        // 0 alone in its column and its row's start; 1 to 10 in the top row.
        for (int i = 1; i <= 100; ++i) {
            QVERIFY(f2.cmdErgebnis[i]->x() > f2.cmdErgebnis[0]->x());
            QVERIFY(f2.cmdErgebnis[i]->y() >= f2.cmdErgebnis[0]->y());
            QVERIFY(f2.cmdErgebnis[i]->x() <= f2.cmdErgebnis[100]->x());
            QVERIFY(f2.cmdErgebnis[i]->y() <= f2.cmdErgebnis[100]->y());
        }
        QCOMPARE(f2.cmdErgebnis[10]->y(), f2.cmdErgebnis[1]->y());
        QVERIFY(f2.cmdErgebnis[51]->x() > f2.cmdErgebnis[10]->x());
        QCOMPARE(f2.cmdErgebnis[51]->y(), f2.cmdErgebnis[1]->y());
        QCOMPARE(f2.cmdErgebnis[50]->y(), f2.cmdErgebnis[100]->y());
        // The cover picture lies over the pad.
        QVERIFY(f2.padAbdeckung->isHidden());
        QCOMPARE(f2.padAbdeckung->geometry(), ui::twipsRect(920, 5700, 10380, 2430));
    }

    // Load step and blink: green "Übung starten!" first on frmUebungen1,
    // orange "Klick!" first on frmUebungen2, then alternating every second.
    void blinken_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("frmUebungen1") << false << QStringList{"Übung starten!", "Klick!", "Übung starten!", "Klick!"};
        QTest::newRow("frmUebungen2") << true << QStringList{"Klick!", "Übung starten!", "Klick!", "Übung starten!"};
    }
    void blinken()
    {
        QFETCH(bool, gross);
        QFETCH(QStringList, texte);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen());
        QCOMPARE(f.cmdStart->text(), QStringLiteral("Übung starten"));
        QCOMPARE(ui::hintergrund(f.cmdStart), ui::kKnopfgruen);
        QCOMPARE(f.blinktakt->intervall(), 1000);
        QCOMPARE(f.lblFusszeile->text(), texte::fusszeile());
        QVERIFY(f.lblAufgabennummer->text().isEmpty());
        QCOMPARE(ui::textfarbe(f.lblAufgabennummer), ui::kRotbraun);
        for (const QString& text : texte) {
            QCOMPARE(u.plattform.laufen(1.0), 1);
            QCOMPARE(f.cmdStart->text(), text);
            QCOMPARE(ui::hintergrund(f.cmdStart),
                     text == QLatin1String("Klick!") ? QColor(255, 102, 0) : ui::kKnopfgruen);
        }
        // The start step: the first task on the board, the pad open, no blink.
        u.plattform.zeit = 40000.7;
        klick(f.cmdStart);
        QVERIFY(f.cmdStart->isHidden());
        QVERIFY(!f.blinktakt->laeuft());
        QVERIFY(!f.padGesperrt());
        QCOMPARE(u.programm.zustand.Startzeit, 40000.f);
        QCOMPARE(f.ablauf().aufgabenbeginn(), 40000.f);
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("0 + 2 = "));
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("1. Aufgabe"));
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), 1);
        QCOMPARE(int(u.programm.zustand.Aufgabenzeiger), 1);
    }

    // Ten tasks without a time limit: the question after the tenth; Ja goes
    // on with task 11 in run 2, Nein ends with the task count 10.
    void zehnAufgabenOhneZeitvorgabe_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("frmUebungen1, Ja") << false << true;
        QTest::newRow("frmUebungen1, Nein") << false << false;
        QTest::newRow("frmUebungen2, Ja") << true << true;
        QTest::newRow("frmUebungen2, Nein") << true << false;
    }
    void zehnAufgabenOhneZeitvorgabe()
    {
        QFETCH(bool, gross);
        QFETCH(bool, weiter);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen());
        auto& z = u.programm.zustand;
        klick(f.cmdStart);
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("%1. Aufgabe").arg(n));
            QVERIFY(test::richtigAntworten(u, f));
            QVERIFY(f.lblRestzeit->text().isEmpty());
            for (QLabel* label : std::as_const(f.lblDurchlauf))
                QVERIFY(label->text().isEmpty());
        }
        QVERIFY(u.plattform.fragen().isEmpty());
        u.plattform.antworten.push_back(weiter ? ui::Antwort::Ja : ui::Antwort::Nein);
        QPointer<FrmUebungen> bildschirm(&f);
        const bool offen = test::richtigAntworten(u, f);
        QCOMPARE(u.plattform.fragen(),
                 QStringList{QStringLiteral("Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?")});
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("frage")).constFirst().titel, QStringLiteral("Abfrage"));
        QCOMPARE(offen, weiter);
        if (weiter) {
            QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("11. Aufgabe"));
            QCOMPARE(int(z.Aufgabennummer), 11);
            QCOMPARE(int(z.Aufgabenzeiger), 1);
            QCOMPARE(f.tafel->lblAufgabe->text(), z.Aufgaben(z.Reihenfolge(1), 0) + QStringLiteral(" = "));
            if (gross) {
                QCOMPARE(f.lblDurchlauf[0]->text(), QStringLiteral("2. Aufgaben-"));
                QCOMPARE(f.lblDurchlauf[1]->text(), QStringLiteral("    durchlauf"));
            } else {
                QCOMPARE(f.lblDurchlauf[0]->text(), QStringLiteral("2. Aufgabendurchlauf"));
            }
            QVERIFY(!f.padGesperrt());
            QVERIFY(f.cmdUebungsabbruch->isEnabled());
            QVERIFY(f.lblRestzeit->text().isEmpty());
        } else {
            QCOMPARE(int(z.Aufgabennummer), 10);
            test::aufraeumen();
            QVERIFY(!bildschirm);
            QCOMPARE(u.sichtbare(), QStringList{"frmAuswertung"});
            QCOMPARE(int(z.Fehlerzahl), 0);
        }
    }

    // The time limit is checked only when a task is presented: the first
    // presentation at or after the limit ends the practice, also across
    // midnight.
    void zeitvorgabe_data()
    {
        QTest::addColumn<double>("startzeit");
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<QString>("restzeitAmStart");
        QTest::addColumn<double>("warten");   // seconds before the first answer
        QTest::addColumn<bool>("endet");
        QTest::addColumn<QString>("restzeit"); // on the second task
        // The right-answer feedback adds 1.7 s before the next presentation.
        QTest::newRow("5 min, bei 4:59 noch gezeigt") << 36000.0 << 5 << "noch 5 Minuten" << 297.5 << false
                                                     << "noch eine Minute";
        QTest::newRow("5 min, bei 5:00 Ende") << 36000.0 << 5 << "noch 5 Minuten" << 298.5 << true << "";
        QTest::newRow("1 min") << 36000.0 << 1 << "noch eine Minute" << 10.0 << false << "noch eine Minute";
        QTest::newRow("15 min") << 36000.0 << 15 << "noch 15 Minuten" << 70.0 << false << "noch 14 Minuten";
        QTest::newRow("über Mitternacht, 6 min") << 86100.0 << 10 << "noch 10 Minuten" << 400.0 << false
                                                << "noch 4 Minuten";
        QTest::newRow("über Mitternacht, 9:59") << 86100.0 << 10 << "noch 10 Minuten" << 597.5 << false
                                               << "noch eine Minute";
        QTest::newRow("über Mitternacht, 10:00 Ende") << 86100.0 << 10 << "noch 10 Minuten" << 598.5 << true << "";
    }
    void zeitvorgabe()
    {
        QFETCH(double, startzeit);
        QFETCH(int, zeitvorgabe);
        QFETCH(QString, restzeitAmStart);
        QFETCH(double, warten);
        QFETCH(bool, endet);
        QFETCH(QString, restzeit);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen(), zeitvorgabe);
        u.plattform.zeit = startzeit;
        klick(f.cmdStart);
        QCOMPARE(f.lblRestzeit->text(), restzeitAmStart);
        u.plattform.vorstellen(warten);
        const bool offen = test::richtigAntworten(u, f);
        QCOMPARE(offen, !endet);
        if (endet) {
            QCOMPARE(int(u.programm.zustand.Aufgabennummer), 1);
            QCOMPARE(u.sichtbare(), QStringList{"frmAuswertung"});
            QVERIFY(u.plattform.fragen().isEmpty());
        } else {
            QCOMPARE(f.lblRestzeit->text(), restzeit);
            QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("2. Aufgabe"));
        }
    }

    // With a time limit the runs follow one another without a question; the
    // limit ends the practice in the middle of a run.
    void zeitvorgabeUeberDurchlaeufe_data()
    {
        QTest::addColumn<int>("antworten"); // right answers before the limit passes
        QTest::addColumn<QString>("durchlauf");
        QTest::newRow("im ersten Durchlauf") << 4 << "";
        QTest::newRow("im zweiten Durchlauf") << 12 << "2. Aufgabendurchlauf";
        QTest::newRow("im dritten Durchlauf") << 25 << "3. Aufgabendurchlauf";
    }
    void zeitvorgabeUeberDurchlaeufe()
    {
        QFETCH(int, antworten);
        QFETCH(QString, durchlauf);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen(), 60);
        klick(f.cmdStart);
        for (int n = 0; n < antworten; ++n)
            QVERIFY(test::richtigAntworten(u, f));
        QCOMPARE(f.lblDurchlauf[0]->text(), durchlauf);
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("%1. Aufgabe").arg(antworten + 1));
        QVERIFY(u.plattform.fragen().isEmpty());
        u.plattform.vorstellen(3600);
        QVERIFY(!test::richtigAntworten(u, f));
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), antworten + 1);
        QCOMPARE(u.sichtbare(), QStringList{"frmAuswertung"});
        QVERIFY(u.plattform.fragen().isEmpty());
    }

    // The system clock set during a practice (by a time service at the start
    // of a lesson, or by hand) changes no answer time, no remaining time and
    // no practice time, and neither does midnight: they count the time that
    // passed. The protocol carries the date of the system clock.
    void uhrGestellt_data()
    {
        QTest::addColumn<double>("beginn");  // time of day at the start
        QTest::addColumn<double>("schritt"); // the clock set on (back when negative) during the first task
        QTest::addColumn<QString>("datum");  // in the protocol, about two minutes later
        QTest::newRow("5 s zurück") << 36000.0 << -5.0 << "12.12.26";
        QTest::newRow("eine Stunde vor") << 36000.0 << 3600.0 << "12.12.26";
        QTest::newRow("über Mitternacht") << 86340.0 << 0.0 << "13.12.26";
        QTest::newRow("5 s zurück kurz vor Mitternacht") << 86340.0 << -5.0 << "13.12.26";
        QTest::newRow("5 s zurück über Mitternacht") << 2.0 << -5.0 << "12.12.26";
        QTest::newRow("eine Stunde vor in den nächsten Tag") << 84600.0 << 3600.0 << "13.12.26";
    }
    void uhrGestellt()
    {
        QFETCH(double, beginn);
        QFETCH(double, schritt);
        QFETCH(QString, datum);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen(), 5);
        auto& z = u.programm.zustand;
        z.Schuelername = QStringLiteral("Lena");
        u.plattform.setzeZeit(beginn);
        klick(f.cmdStart);
        u.plattform.uhrStellen(schritt);
        u.plattform.vorstellen(1.4);
        // The right-answer feedback adds 1.7 s before the next presentation.
        const bool offen = test::richtigAntworten(u, f);
        QCOMPARE(z.Protokoll(1), QStringLiteral("0 + 2 = 2 (1s)"));
        QVERIFY(offen);
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("2. Aufgabe"));
        QCOMPARE(f.lblRestzeit->text(), QStringLiteral("noch 5 Minuten"));
        u.plattform.vorstellen(120.0);
        QVERIFY(test::richtigAntworten(u, f));
        QCOMPARE(z.Protokoll(2), QStringLiteral("1 + 2 = 3 (120s)"));
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("3. Aufgabe"));
        QCOMPARE(f.lblRestzeit->text(), QStringLiteral("noch 3 Minuten"));
        u.plattform.antworten = {ui::Antwort::Ja};
        klick(f.cmdUebungsabbruch);
        QCOMPARE(u.sichtbare(), QStringList{"frmAuswertung"});
        QCOMPARE(u.hole<FrmAuswertung>().protokoll(),
                 QStringLiteral("Lena - %1\r\n\r\nAufgabenanzahl: 2\r\nÜbungszeit: 2 Minuten\r\n\r\n"
                                "0 + 2 = 2 (1s)\r\n1 + 2 = 3 (120s)\r\n\r\nFehlerzahl: 0")
                     .arg(datum));
    }

    // Cancelling: before the second task back to the start screen, from
    // the second task on to the protocol with the tasks finished.
    void abbrechen_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<int>("richtige");      // -1: before the start
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<int>("aufgabennummer");
        QTest::newRow("vor dem Start") << false << -1 << 0 << QStringList{"frmStart"} << 0;
        QTest::newRow("erste Aufgabe") << false << 0 << 0 << QStringList{"frmStart"} << 1;
        QTest::newRow("erste Aufgabe mit Fehlversuchen") << true << 0 << 2 << QStringList{"frmStart"} << 1;
        QTest::newRow("zweite Aufgabe") << false << 1 << 0 << QStringList{"frmAuswertung"} << 1;
        QTest::newRow("zweite Aufgabe, frmUebungen2") << true << 1 << 1 << QStringList{"frmAuswertung"} << 1;
        QTest::newRow("fünfte Aufgabe") << false << 4 << 0 << QStringList{"frmAuswertung"} << 4;
    }
    void abbrechen()
    {
        QFETCH(bool, gross);
        QFETCH(int, richtige);
        QFETCH(int, fehlversuche);
        QFETCH(QStringList, sichtbar);
        QFETCH(int, aufgabennummer);
        test::Umgebung u;
        const BildschirmId id = test::uebungsbildschirm(gross);
        auto& f = test::uebungVorbereiten(u, id, test::zehnAdditionen());
        if (richtige >= 0)
            klick(f.cmdStart);
        for (int n = 0; n < richtige; ++n)
            QVERIFY(test::richtigAntworten(u, f));
        for (int n = 0; n < fehlversuche; ++n)
            QVERIFY(test::antworten(u, f, test::falscheZahl(u)));
        const QString protokoll = u.programm.zustand.Protokoll(1);

        // Nein: nothing happens.
        u.plattform.antworten = {ui::Antwort::Nein, ui::Antwort::Ja};
        klick(f.cmdUebungsabbruch);
        QVERIFY(u.geladen(id));
        QCOMPARE(u.sichtbare(), QStringList{bildschirmName(id)});
        // Ja: the practice ends.
        klick(f.cmdUebungsabbruch);
        QCOMPARE(u.plattform.fragen(), QStringList(2, QStringLiteral("Soll die Übung wirklich beendet werden?")));
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("frage")).constLast().titel,
                 QStringLiteral("Sicherheitsabfrage"));
        QVERIFY(!u.geladen(id));
        QCOMPARE(u.sichtbare(), sichtbar);
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), aufgabennummer);
        QCOMPARE(u.programm.zustand.Protokoll(1), protokoll); // failed attempts stay written
    }

    // A close request asks; Nein leaves a running feedback going on, Ja ends
    // the program.
    void schliessen_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<bool>("ja");
        QTest::newRow("frmUebungen1, Nein") << false << false;
        QTest::newRow("frmUebungen2, Nein") << true << false;
        QTest::newRow("frmUebungen1, Ja") << false << true;
    }
    void schliessen()
    {
        QFETCH(bool, gross);
        QFETCH(bool, ja);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen());
        klick(f.cmdStart);
        klick(f.cmdErgebnis[2]); // right: 0 + 2
        u.plattform.laufen(1.1);
        QVERIFY(f.tafel->ganzwischtakt->laeuft());
        const int schwamm = f.tafel->schwammLinks();
        u.plattform.antworten = {ja ? ui::Antwort::Ja : ui::Antwort::Nein};
        f.close();
        QCOMPARE(u.plattform.fragen(), QStringList{texte::schliessfrage()});
        if (ja) {
            QVERIFY(u.programm.beendet());
            QVERIFY(u.sichtbare().isEmpty());
            return;
        }
        QVERIFY(f.isVisible());
        QVERIFY(f.tafel->ganzwischtakt->laeuft());
        QCOMPARE(f.tafel->schwammLinks(), schwamm);
        QVERIFY(test::rueckmeldungAbwarten(u, f));
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("1 + 2 = "));
        QCOMPARE(f.tafel->schwammLinks(), uebung::schwammRuhe(f.art()));
    }
};

QTEST_MAIN(TstUebungsablauf)
#include "tst_uebungsablauf.moc"
