// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol screen: what it shows when a practice ends, its read-only
// text box, help, the closing question and the way back to the start.

#include "evaluation/frm_auswertung.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "shell/hilfe.h"
#include "shell/texte.h"
#include "ui/steuerelemente.h"
#include "uebungsende.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace rk;
using test::klick;

namespace {

// Shows the protocol screen and makes it the active window. Keyboard and focus checks need this,
// because hasFocus() only reports focus inside the active window. If activation times out, only a
// warning is logged, and the focus checks that follow will then fail.
FrmAuswertung& aktivesProtokoll(test::Umgebung& u, const test::Uebung& uebung = test::Uebung())
{
    auto& frm = test::protokollZeigen(u, uebung);
    frm.activateWindow();
    if (!QTest::qWaitForWindowActive(&frm))
        qWarning("protocol window not active");
    return frm;
}

} // namespace

// Each slot builds its own test::Umgebung, so no case sees screens or state left over from
// another.
class TstAuswertung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The error count is preset to 7 so the check below can show that the screen recounts it from
    // the protocol text it builds. The expected text holds one wrong answer, "(F:6 - 3s)", so the
    // count becomes 1.
    void zeigtDasProtokoll()
    {
        test::Umgebung u;
        u.programm.zustand.Fehlerzahl = 7;
        auto& frm = test::protokollZeigen(u);
        // The protocol keeps CRLF line ends, as it is printed and saved; the header line is the
        // name, the class and the date.
        const QString erwartet = QStringLiteral(
            "Anna, 3 a - 12.12.26\r\n\r\nAufgabenanzahl: 12\r\nÜbungszeit: 8 Minuten\r\n\r\n"
            "7 + 5 = 12 (4s)\r\n12 - 5 = 7 (F:6 - 3s) (2s)\r\n\r\nFehlerzahl: 1");
        QCOMPARE(frm.protokoll(), erwartet);
        // QPlainTextEdit separates lines with a plain "\n", so the expected text is converted
        // before it is compared with the box.
        QCOMPARE(frm.txtProtokoll->toPlainText(), QString(erwartet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(int(u.programm.zustand.Fehlerzahl), 1);
        QVERIFY(frm.txtProtokoll->isReadOnly());

        // Showing the loaded screen again does not build the text anew.
        u.programm.zustand.Protokoll(3) += QStringLiteral(" (F:1 - 1s)");
        u.programm.bildschirme.zeigen(BildschirmId::frmAuswertung);
        QCOMPARE(frm.protokoll(), erwartet);
    }

    // The list order is the expected order from top to bottom; each button must sit right of the
    // text box, lie fully inside the window and start below the previous one.
    void knoepfeRechtsUntereinander()
    {
        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        const QList<QPushButton*> knoepfe{frm.cmdDrucken, frm.cmdSpeichern, frm.cmdAuswahl, frm.cmdEnde};
        const QStringList beschriftungen{"Drucken", "Speichern", "Zurück zur Auswahl", "Beenden"};
        for (int i = 0; i < knoepfe.size(); ++i) {
            QPushButton* k = knoepfe.at(i);
            QCOMPARE(k->text(), beschriftungen.at(i));
            QCOMPARE(k->accessibleName(), beschriftungen.at(i));
            QCOMPARE(ui::hintergrund(k), ui::kKnopfgruen);
            QVERIFY(k->isEnabled());
            // Comparing with the box's right edge puts the whole button column beside the text,
            // not over it.
            QVERIFY(k->geometry().left() > frm.txtProtokoll->geometry().right());
            QVERIFY(frm.rect().contains(k->geometry()));
            // The comparison is strict, so two neighbouring buttons may not even share an edge
            // row.
            if (i > 0)
                QVERIFY(k->geometry().top() > knoepfe.at(i - 1)->geometry().bottom());
        }
        QVERIFY(frm.rect().contains(frm.txtProtokoll->geometry()));
    }

    // A click or a typed character moves the focus to "Drucken" and does not
    // reach the text; keys without a character still scroll.
    void textfeldNimmtNichtsAn_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<bool>("zumDrucken");
        QTest::newRow("Klick") << "Klick" << true;
        QTest::newRow("Doppelklick") << "Doppelklick" << true;
        QTest::newRow("Buchstabe") << "x" << true;
        QTest::newRow("Eingabetaste") << "Return" << true;
        QTest::newRow("Rücktaste") << "Backspace" << true;
        QTest::newRow("Strg+A") << "Strg+A" << true;
        // Page Down is the only key here that types nothing and selects nothing, so it is the only
        // case where the focus stays in the box.
        QTest::newRow("Bild ab") << "PageDown" << false;
    }
    void textfeldNimmtNichtsAn()
    {
        QFETCH(QString, aktion);
        QFETCH(bool, zumDrucken);
        test::Umgebung u;
        test::Uebung uebung;
        // Eighty answered lines make the text taller than the box, so Page Down has something to
        // scroll and the scroll bar value can rise above 0.
        uebung.zeilen = test::beantworteteZeilen(80);
        auto& frm = aktivesProtokoll(u, uebung);
        QPlainTextEdit* txt = frm.txtProtokoll;
        // The starting point for every row is focus in the text box, checked before the action.
        txt->setFocus();
        QVERIFY(txt->hasFocus());
        const QString vorher = txt->toPlainText();
        QWidget* flaeche = txt->viewport();
        // The point (40, 40) in the viewport lies on the protocol text, so a click there would
        // place the caret and a double click would select a word.
        if (aktion == QLatin1String("Klick"))
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(40, 40));
        else if (aktion == QLatin1String("Doppelklick"))
            QTest::mouseDClick(flaeche, Qt::LeftButton, {}, QPoint(40, 40));
        else if (aktion == QLatin1String("x"))
            QTest::keyClick(txt, Qt::Key_X);
        else if (aktion == QLatin1String("Return"))
            QTest::keyClick(txt, Qt::Key_Return);
        else if (aktion == QLatin1String("Backspace"))
            QTest::keyClick(txt, Qt::Key_Backspace);
        else if (aktion == QLatin1String("Strg+A"))
            QTest::keyClick(txt, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(txt, Qt::Key_PageDown);
        // Together these checks cover every row. The text is unchanged and nothing is selected,
        // which rules out Ctrl+A and the double click. The focus is in exactly one of the two
        // widgets.
        QCOMPARE(txt->toPlainText(), vorher);
        QVERIFY(!txt->textCursor().hasSelection());
        QCOMPARE(frm.cmdDrucken->hasFocus(), zumDrucken);
        QCOMPARE(txt->hasFocus(), !zumDrucken);
        if (!zumDrucken)
            QVERIFY(txt->verticalScrollBar()->value() > 0);
    }

    // The caret moves with the keys that move it, so that a screen reader
    // reads the protocol line by line; Shift selects; the text stays. The
    // caret shows once a key has moved it: until then the box looks as
    // before.
    void caretWandert_data()
    {
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("auswahl");
        // Modifiers are packed into the same int as the key, so one list can hold plain keys and
        // Shift combinations.
        const int umschalt = int(Qt::ShiftModifier);
        QTest::newRow("Pfeil runter") << QList<int>{Qt::Key_Down} << 1 << 0 << false;
        QTest::newRow("runter, runter, rechts") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 2 << 1 << false;
        QTest::newRow("runter, hoch") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << 0 << false;
        // End stops at the end of the first line, so the column is the length of the 20-character
        // header.
        QTest::newRow("Ende") << QList<int>{Qt::Key_End} << 0 << int(QStringLiteral("Anna, 3 a - 12.12.26").size()) << false;
        // With Shift held, the one-line move leaves a selection behind it.
        QTest::newRow("Umschalt+runter") << QList<int>{Qt::Key_Down | umschalt} << 1 << 0 << true;
    }
    void caretWandert()
    {
        QFETCH(QList<int>, tasten);
        test::Umgebung u;
        auto& frm = aktivesProtokoll(u);
        QPlainTextEdit* txt = frm.txtProtokoll;
        txt->setFocus();
        const QString vorher = txt->toPlainText();
        // The first line is the header without a date field of its own, so all the expected rows
        // and columns rest on this text.
        QVERIFY(vorher.startsWith(QStringLiteral("Anna, 3 a - 12.12.26\n")));
        // A caret width of 0 means the caret is hidden until a key moves it.
        QCOMPARE(txt->cursorWidth(), 0);
        for (int t : tasten)
            QTest::keyClick(txt, Qt::Key(t & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));
        // QTEST compares the value with the data column of that name for the current row.
        QTEST(txt->textCursor().blockNumber(), "zeile");
        QTEST(txt->textCursor().positionInBlock(), "spalte");
        QTEST(txt->textCursor().hasSelection(), "auswahl");
        QVERIFY(txt->cursorWidth() > 0);
        QVERIFY(txt->hasFocus());
        QVERIFY(txt->isReadOnly());
        QCOMPARE(txt->toPlainText(), vorher);
    }

    // In the tab chain, the text box comes after "cmdSchwierigeUeben" and before "Drucken".
    // Shift+Tab goes back to that button, Tab returns to the box, and a second Tab leaves it.
    void tabulatorWechseltDasFeld()
    {
        test::Umgebung u;
        auto& frm = aktivesProtokoll(u);
        frm.txtProtokoll->setFocus();
        QTest::keyClick(frm.txtProtokoll, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(frm.cmdSchwierigeUeben->hasFocus());
        QTest::keyClick(frm.cmdSchwierigeUeben, Qt::Key_Tab);
        QVERIFY(frm.txtProtokoll->hasFocus());
        QTest::keyClick(frm.txtProtokoll, Qt::Key_Tab);
        QVERIFY(frm.cmdDrucken->hasFocus());
    }

    // F1 is sent to the text box, not to the window, so the help key must work while the protocol
    // has the focus.
    void f1OeffnetDieHilfe()
    {
        test::Umgebung u;
        auto& frm = aktivesProtokoll(u);
        QTest::keyClick(frm.txtProtokoll, Qt::Key_F1);
        const auto hilfe = u.plattform.aufrufeDerArt(QStringLiteral("hilfe"));
        QCOMPARE(hilfe.size(), 1);
        QCOMPARE(hilfe.first().titel, hilfethemen::kAuswertung);
        // The help topic must be a plain title with no anchor part.
        QVERIFY(!hilfethemen::kAuswertung.contains(QLatin1Char('#')));
    }

    void schliessfrage_data()
    {
        // The answer column decides the reply queued for the single closing question.
        QTest::addColumn<bool>("knopf");   // "Beenden", else the window's close box
        QTest::addColumn<bool>("ja");
        QTest::newRow("Beenden, Ja") << true << true;
        QTest::newRow("Beenden, Nein") << true << false;
        QTest::newRow("Fenster schließen, Ja") << false << true;
        QTest::newRow("Fenster schließen, Nein") << false << false;
    }
    void schliessfrage()
    {
        QFETCH(bool, knopf);
        QFETCH(bool, ja);
        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        // The reply is queued before the click, since the question is asked from inside it.
        u.plattform.antworten.push_back(ja ? ui::Antwort::Ja : ui::Antwort::Nein);
        if (knopf)
            klick(frm.cmdEnde);
        else
            frm.close();
        // Whichever way the window is asked to close, exactly one question with the same text and
        // title appears.
        const auto fragen = u.plattform.aufrufeDerArt(QStringLiteral("frage"));
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen.first().text, texte::schliessfrage());
        QCOMPARE(fragen.first().titel, texte::titelSicherheitsabfrage());
        QCOMPARE(u.programm.beendet(), ja);
        // After "Nein" the very same screen object stays shown; it is neither destroyed nor
        // created anew.
        if (!ja) {
            QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
            QCOMPARE(u.falls<FrmAuswertung>(), &frm);
        }
    }

    // "Zurück zur Auswahl": the start screen with its previous choice, the
    // selection and time screens closed (they start empty), the name screen
    // still holding name and class.
    void zurueckZurAuswahl()
    {
        // Division is chosen on the start screen and a name and class are entered. All selection
        // screens and the time screen are loaded. Then every screen is hidden, so only the
        // protocol shows.
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        klick(start.findChild<QToolButton*>(QStringLiteral("optDivision")));
        auto& name = u.hole<FrmName>();
        name.txtName->setText(QStringLiteral("Anna"));
        name.txtKlasse->setText(QStringLiteral("3 a"));
        // Each QPointer turns null when its screen object is deleted, so later checks can tell
        // destroyed screens from hidden ones.
        QList<QPointer<Bildschirm>> alte;
        for (BildschirmId id : kAuswahlBildschirme)
            alte << &u.programm.bildschirme.laden(id);
        alte << &u.programm.bildschirme.laden(BildschirmId::frmZeit);
        for (BildschirmId id : kAlleBildschirme)
            u.programm.bildschirme.verbergen(id);
        auto& frm = test::protokollZeigen(u);
        QCOMPARE(u.sichtbare(), QStringList{"frmAuswertung"});

        // Going back must show only the start screen and unload the protocol screen. The start
        // screen must be the same object, still with division chosen.
        klick(frm.cmdAuswahl);
        QCOMPARE(u.sichtbare(), QStringList{"frmStart"});
        QVERIFY(!u.geladen(BildschirmId::frmAuswertung));
        QCOMPARE(u.falls<FrmStart>(), &start);
        QVERIFY(start.findChild<QToolButton*>(QStringLiteral("optDivision"))->isChecked());
        QCOMPARE(u.programm.rechenart(), Rechenart::Division);
        for (BildschirmId id : kAuswahlBildschirme)
            QVERIFY(!u.geladen(id));
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        for (const auto& alt : alte)
            QVERIFY(alt.isNull()); // destroyed: loaded again, they start afresh
        // The name screen is kept as it was, so name and class need not be typed again.
        QCOMPARE(u.falls<FrmName>(), &name);
        QCOMPARE(name.txtName->text(), QStringLiteral("Anna"));
        QCOMPARE(name.txtKlasse->text(), QStringLiteral("3 a"));
        // No dialog, message or other platform call happens on the way back.
        QVERIFY(u.plattform.aufrufe.isEmpty());
        QVERIFY(!u.programm.beendet());
    }
};

// QTEST_MAIN creates a full QApplication, which the shown windows, focus and activation need.
QTEST_MAIN(TstAuswertung)
#include "tst_auswertung.moc"
