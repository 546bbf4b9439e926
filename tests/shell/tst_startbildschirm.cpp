// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_begruessung.h"
#include "shell/frm_start.h"
#include "testumgebung.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

using namespace rk;

// Each test slot builds its own test::Umgebung, so no screen, timer or queued answer carries over
// from one slot to the next.
class TstStartbildschirm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The splash timer must hand control to the start screen exactly once, however long the
    // platform clock keeps running afterwards.
    void splashFeuertEinmal()
    {
        test::Umgebung u;
        // Programmstart is called directly instead of u.starten(), so the greeting screen is still
        // the one on display and can be checked.
        u.programm.Programmstart();
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmBegruessung")});
        auto& splash = u.hole<FrmBegruessung>();
        QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version 3.0"));
        auto* timer = splash.findChild<ui::TestZeitgeber*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->intervall(), 3000);
        // At 2.9 s the 3000 ms interval has not yet run out, so no tick arrives and frmStart must
        // not be loaded yet.
        QCOMPARE(u.plattform.laufen(2.9), 0);
        QVERIFY(!u.geladen(BildschirmId::frmStart));
        // Long after the three seconds only one tick has reached the program.
        QCOMPARE(u.plattform.laufen(30.0), 1);
        // The change of screens is checked only after aufraeumen. Once it has run, frmStart is the
        // only visible screen and the greeting screen is unloaded, not just hidden.
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
        QVERIFY(!u.geladen(BildschirmId::frmBegruessung));
    }

    // The splash is closed before its 3 s have passed, so its timer has not fired. The close alone
    // must lead to the start screen.
    void splashSchliessenFuehrtZumStart()
    {
        test::Umgebung u;
        u.programm.Programmstart();
        u.hole<FrmBegruessung>().close();
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
        // A return of 0 after 10 s shows that the close also stopped the splash timer.
        QCOMPARE(u.plattform.laufen(10.0), 0); // no second start screen later
    }

    // The state right after u.starten(): Addition is preselected, the labels show its text and
    // task range, the two colours are set, and the speech bubble with its dot is hidden.
    void anfangszustand()
    {
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        QCOMPARE(start.windowTitle(), QStringLiteral("FENOR-Unterrichtssoftware Mathematik: Training Rechenkerne"));
        QVERIFY(start.optAddition->isChecked());
        QCOMPARE(start.lblAuswahl->text(), QStringLiteral("Addition"));
        QCOMPARE(start.lblAufgabenzahl->text(), QStringLiteral("10 bis 80 Aufgaben"));
        QCOMPARE(start.lblHinweis->text(), QStringLiteral("Ausgewählter Übungsinhalt:"));
        QCOMPARE(start.lblSoftware->text(), QStringLiteral("FENOR-Unterrichtssoftware"));
        QCOMPARE(start.lblFuerAlleKlassen->text(), QStringLiteral("Für alle Klassen"));
        QCOMPARE(start.cmdWeiter->toolTip(), QStringLiteral("Name und Klasse eingeben"));
        QCOMPARE(start.cmdWeiter->accessibleName(), QStringLiteral("Name und Klasse eingeben"));
        QCOMPARE(ui::hintergrund(start.cmdWeiter), QColor(176, 208, 181));
        QCOMPARE(ui::textfarbe(start.lblAuswahl), QColor(199, 97, 80));
        QVERIFY(!start.sprechblasenPunkt->isVisible());
        QVERIFY(!start.sprechblase->isVisible());
        // beschreibung is static, so it is checked without a screen. Its paragraphs are separated
        // by "\r\r".
        QCOMPARE(FrmStart::beschreibung(),
                 QStringLiteral("Dieses Programm wurde speziell für den Unterricht entwickelt. Es hilft dem Schüler bei "
                                "der Wissensaneignung und unterstützt den Lehrer bei der Festigung des vermittelten "
                                "Stoffes.\r\rIn dieser Version werden die Rechenkerne der vier Rechenarten trainiert. "
                                "Ihre Beherrschung bildet die Voraussetzung für ein erfolgreiches Lernen in den "
                                "höheren Klassen.\r\rViel Erfolg!"));
    }

    // One row per content button. Columns: the object name, the text used both as tooltip and
    // accessible name, the expected texts of lblAuswahl and lblAufgabenzahl, and the Rechenart as
    // an int. For example, optAlle must give "80 bis 340 Aufgaben".
    void optionen_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("aufgabenzahl");
        // The enum is stored as int so that the column can be compared with
        // int(gewaehlteRechenart()) without registering the enum type.
        QTest::addColumn<int>("art");
        QTest::newRow("Addition") << "optAddition" << "Addition" << "Addition " << "10 bis 80 Aufgaben" << int(Rechenart::Addition);
        QTest::newRow("Subtraktion") << "optSubtraktion" << "Subtraktion" << "Subtraktion" << "10 bis 80 Aufgaben" << int(Rechenart::Subtraktion);
        QTest::newRow("Multiplikation") << "optMultiplikation" << "Multiplikation" << "Multiplikation" << "10 bis 90 Aufgaben" << int(Rechenart::Multiplikation);
        QTest::newRow("Division") << "optDivision" << "Division" << "Division" << "10 bis 90 Aufgaben" << int(Rechenart::Division);
        QTest::newRow("AddSubtr") << "optAddSubtr" << "Addition und Subtraktion" << "Addition und Subtraktion" << "10 bis 160 Aufgaben" << int(Rechenart::AddSubtr);
        QTest::newRow("MultDiv") << "optMultDiv" << "Multiplikation und Division" << "Multiplikation und Division" << "10 bis 180 Aufgaben" << int(Rechenart::MultDiv);
        QTest::newRow("Alle") << "optAlle" << "Alle Rechenarten gemischt" << "Alle Rechenkerne" << "80 bis 340 Aufgaben" << int(Rechenart::Alle);
    }
    // Three ways of selecting must set the same labels: a click after another content was chosen,
    // a second click on the already checked button, and toggle().
    void optionen()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, tooltip);
        QFETCH(QString, auswahl);
        QFETCH(QString, aufgabenzahl);
        QFETCH(int, art);
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        // A missing object name makes the lookup return null, which fails the row here instead of
        // crashing later.
        auto* option = start.findChild<QToolButton*>(knopf);
        QVERIFY(option);
        QCOMPARE(option->toolTip(), tooltip);
        QCOMPARE(option->accessibleName(), tooltip);
        QCOMPARE(ui::hintergrund(option), QColor(176, 208, 181));
        // Select another content first, so that every row changes the labels.
        test::klick(knopf == QLatin1String("optAlle") ? start.optDivision : start.optAlle);
        test::klick(option);
        QVERIFY(option->isChecked());
        QCOMPARE(start.lblAuswahl->text(), auswahl);
        QCOMPARE(start.lblAufgabenzahl->text(), aufgabenzahl);
        QCOMPARE(int(start.gewaehlteRechenart()), art);
        // Clicking the selected button again sets the labels again.
        start.lblAuswahl->clear();
        test::klick(option);
        QCOMPARE(start.lblAuswahl->text(), auswahl);
        // A screen reader's toggle (or the keyboard) acts like the click.
        test::klick(start.optSubtraktion == option ? start.optAddition : start.optSubtraktion);
        option->toggle();
        QCOMPARE(start.lblAuswahl->text(), auswahl);
    }

    // Moving the mouse over the window background shows the speech bubble and its dot. Moving over
    // the mascot hides them again.
    void sprechblase()
    {
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        QTest::mouseMove(&start, QPoint(600, 20));
        QMouseEvent hintergrund(QEvent::MouseMove, QPointF(600, 20), start.mapToGlobal(QPointF(600, 20)),
                                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move synchronously, so the visibility checks right after it
        // already see its effect.
        QCoreApplication::sendEvent(&start, &hintergrund);
        // isVisibleTo(&start) looks only at the chain of widgets up to start, so the check does
        // not depend on whether the window itself is shown on screen.
        QVERIFY(start.sprechblasenPunkt->isVisibleTo(&start));
        QVERIFY(start.sprechblase->isVisibleTo(&start));
        // The local point (10, 10) and the global point come from the same mapping on
        // imgMaskottchen, so both coordinates of the event describe the same spot.
        QMouseEvent maskottchen(QEvent::MouseMove, QPointF(10, 10), start.imgMaskottchen->mapToGlobal(QPointF(10, 10)),
                                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(start.imgMaskottchen, &maskottchen);
        QVERIFY(!start.sprechblasenPunkt->isVisibleTo(&start));
        QVERIFY(!start.sprechblase->isVisibleTo(&start));
    }

    void schliessfrage_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    // Closing the start screen asks one question. Ja ends the program with no screen left; Nein
    // keeps the start screen together with the content that was chosen.
    void schliessfrage()
    {
        QFETCH(bool, ja);
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        // Division is chosen so that, in the Nein case, the test can show the selection survived
        // the refused close.
        test::klick(start.optDivision);
        // The answer is queued before close() because the question is asked during close().
        u.plattform.antworten.push_back(ja ? ui::Antwort::Ja : ui::Antwort::Nein);
        start.close();
        // A count of exactly 1 means the close asked a single question and showed no other dialog.
        QCOMPARE(u.plattform.aufrufe.size(), 1);
        QCOMPARE(u.plattform.aufrufe[0].art, QStringLiteral("frage"));
        QCOMPARE(u.plattform.aufrufe[0].text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
        QCOMPARE(u.plattform.aufrufe[0].titel, QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(u.plattform.beendet, ja);
        if (ja) {
            QVERIFY(u.sichtbare().isEmpty());
        } else {
            QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
            QVERIFY(u.hole<FrmStart>().optDivision->isChecked());
            QCOMPARE(u.hole<FrmStart>().lblAuswahl->text(), QStringLiteral("Division"));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstStartbildschirm)
#include "tst_startbildschirm.moc"
