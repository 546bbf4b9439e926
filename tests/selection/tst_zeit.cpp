// SPDX-License-Identifier: GPL-3.0-or-later
// The practice time screen: the minutes rule, the key filter, bad input,
// the hand-over to the exercise and the ways back.

#include "auswahlweg.h"
#include "exercise/frm_uebungen.h"
#include "selection/zeitwahl.h"
#include "shell/hilfe.h"
#include "ui/steuerelemente.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>

using namespace rk;
using test::klick;
using test::zurZeit;

namespace {

// The selected option, -1 for none; fails the test if more than one is.
int gewaehlt(const FrmZeit& z)
{
    // The loop looks at every option; a second checked one returns -2, which no row expects, so
    // the comparison in the test fails.
    int index = -1;
    for (int i = 0; i < z.optZeit.size(); ++i) {
        if (z.optZeit[i]->isChecked()) {
            // A second checked option is reported as -2 at once rather than overwriting the first
            // index.
            if (index != -1)
                return -2;
            index = i;
        }
    }
    return index;
}

// One step of the pupil: "k:4" click on optZeit(4), "v:4" a screen reader's
// Toggle on it, "l:4" Space on it, "t:45" typing, "g:@" typing with AltGr,
// "b" Backspace, "h" Home (the cursor to the front), "p:12abc" pasting at the
// cursor with Ctrl+V.
void schritt(FrmZeit& z, const QString& s)
{
    // The value starts after the step letter and its colon, so "t:45" gives "45"; for "b" and "h"
    // it is empty and unused.
    const QString wert = s.mid(2);
    // The step string must not be empty, since its first character picks the action.
    switch (s.front().unicode()) {
    case u'k':
        // A value that is not a number reads as 0 through toInt, so it clicks the first option.
        klick(z.optZeit[wert.toInt()]);
        break;
    case u'v':
        test::vorleserUmschalten(z.optZeit[wert.toInt()]);
        break;
    case u'l':
        // Space acts on the widget with focus, so the option gets focus before the key is sent.
        z.optZeit[wert.toInt()]->setFocus();
        QTest::keyClick(z.optZeit[wert.toInt()], Qt::Key_Space);
        break;
    case u't':
        // The entry field gets focus first, as it would when the pupil types into it.
        z.txtMinuten->setFocus();
        for (const QChar c : wert) {
            // ASCII characters go through keyClick, which derives the key code from the character;
            // any other character is sent as text with Key_unknown.
            if (c.unicode() < 128)
                QTest::keyClick(z.txtMinuten, char(c.unicode()));
            else // a character of another script, from a keyboard layout that has it
                QTest::sendKeyEvent(QTest::Click, z.txtMinuten, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        break;
    case u'g': // typed with AltGr, which arrives as Ctrl+Alt
        // The character arrives with Ctrl and Alt held, so the key filter must judge it by its
        // text and not let it through as a command; the AltGr row expects the text unchanged.
        QTest::sendKeyEvent(QTest::Click, z.txtMinuten, Qt::Key_unknown, wert,
                            Qt::ControlModifier | Qt::AltModifier);
        break;
    case u'b':
        // Backspace with the cursor at the end removes the starting "5", which leaves the field
        // empty with no option chosen and Weiter disabled.
        QTest::keyClick(z.txtMinuten, Qt::Key_Backspace);
        break;
    case u'h':
        z.txtMinuten->setFocus();
        // Home puts the cursor before the present text, so a digit typed next lands in front: "5"
        // becomes "05", which the rows expect to be rewritten to "5".
        QTest::keyClick(z.txtMinuten, Qt::Key_Home);
        break;
    case u'p':
        // Pasting goes through the clipboard and Ctrl+V, so the whole string is inserted at once
        // and not filtered key by key; this is why "12abc" stays as pasted.
        QGuiApplication::clipboard()->setText(wert);
        QTest::keyClick(z.txtMinuten, Qt::Key_V, Qt::ControlModifier);
        break;
    default:
        // An unknown step letter fails the test, so a typo in the row data cannot pass silently.
        QFAIL("unknown step");
    }
}

// A run of nines far beyond the range of any built-in integer type, used for the overflow test and
// for pasting.
const QString kRiesig = QStringLiteral("999999999999999999999999999999999999999999");

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that the slot of the same
// name without the suffix runs once each.
class TstZeit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows spell out the reading rule: leading ASCII digits count as decimal until the first
    // other character, a leading space, sign or non-ASCII digit gives 0, leading zeros drop away,
    // and 61 comes back as 61 because the limit is not applied here.
    void minutenWert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("05") << "05" << 5;
        QTest::newRow("60") << "60" << 60;
        QTest::newRow("61") << "61" << 61;
        QTest::newRow("12abc") << "12abc" << 12;
        QTest::newRow("Leerzeichen vorn") << " 7" << 0;
        QTest::newRow("minus") << "-5" << 0;
        QTest::newRow("plus") << "+5" << 0;
        QTest::newRow("arabisch-indisch") << "\u0663" << 0;
        QTest::newRow("5 und fremde Ziffer") << "5\u0663" << 5;
        QTest::newRow("Vollbreite") << "\uff15" << 0;
        QTest::newRow("Buchstaben") << "abc" << 0;
        QTest::newRow("viele Nullen") << "000000000000000000000000000000045" << 45;
    }
    void minutenWert()
    {
        QFETCH(QString, text);
        // QTEST compares the result with the "wert" column of the current row.
        QTEST(zeitwahl::minutenWert(text), "wert");
    }

    // Digit strings far beyond any integer type are above the limit, not wrapped.
    void minutenWertOhneUeberlauf()
    {
        // Each value would turn small or negative if it wrapped: 4294967301 is 2^32+5 and would
        // read as 5 in 32 bits, 18446744073709551621 is 2^64+5, 2147483648 is 2^31 just past a
        // signed 32-bit int, and 32773 is 2^15+5 past a signed 16-bit one.
        for (const QString& text : {kRiesig, QStringLiteral("4294967301"), QStringLiteral("18446744073709551621"),
                                    QStringLiteral("2147483648"), QStringLiteral("32773")})
            QVERIFY2(zeitwahl::minutenWert(text) > 60, qPrintable(text));
    }

    // The second argument is set only in the Ctrl+V row with the letter "v"; there the key is
    // allowed, while a plain "a" without it is not.
    void tasteErlaubt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("befehl");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("Ziffer") << "7" << false << true;
        QTest::newRow("Null") << "0" << false << true;
        QTest::newRow("Rückschritt") << "\b" << false << true;
        // A key without text, such as an arrow, is allowed so that the cursor can still be moved.
        QTest::newRow("ohne Zeichen (Pfeil)") << "" << false << true;
        QTest::newRow("Tab") << "\t" << false << true;
        QTest::newRow("Strg+V als Steuerzeichen") << "\x16" << false << true;
        QTest::newRow("Strg+V als Buchstabe") << "v" << true << true;
        QTest::newRow("Buchstabe") << "a" << false << false;
        QTest::newRow("Leerzeichen") << " " << false << false;
        QTest::newRow("Minus") << "-" << false << false;
        QTest::newRow("fremde Ziffer") << "\u0663" << false << false;
        // The whole text must pass: "1a" is refused although its first character is a digit.
        QTest::newRow("Ziffer und Buchstabe") << "1a" << false << false;
    }
    void tasteErlaubt()
    {
        QFETCH(QString, text);
        QFETCH(bool, befehl);
        QTEST(zeitwahl::tasteErlaubt(text, befehl), "erlaubt");
    }

    // Zero and negative minutes both give the no-limit text; a positive value gives the number, "
    // Minuten" and three trailing spaces, as the exercise screen shows it.
    void zeitvorgabeText()
    {
        QCOMPARE(zeitwahl::zeitvorgabeText(0), QStringLiteral("keine Zeitvorgabe"));
        QCOMPARE(zeitwahl::zeitvorgabeText(-3), QStringLiteral("keine Zeitvorgabe"));
        QCOMPARE(zeitwahl::zeitvorgabeText(5), QStringLiteral("5 Minuten   "));
        QCOMPARE(zeitwahl::zeitvorgabeText(60), QStringLiteral("60 Minuten   "));
    }

    void anfangszustand()
    {
        test::Umgebung u;
        auto& z = zurZeit(u);
        // The start screen stays visible under the time screen, and the list gives the visible
        // screens in that order.
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmZeit")}));
        QVERIFY(z.windowTitle().isEmpty());
        QCOMPARE(z.hilfethema(), hilfethemen::kZeit);
        QCOMPARE(z.lblMitZeitbegrenzung->text(), QStringLiteral("Die Aufgaben werden nach dem Zufallsprinzip so oft wiederholt, bis "
                                                   "die eingestellte Übungsdauer abgelaufen ist."));
        QCOMPARE(z.lblOhneZeitbegrenzung->text(), QStringLiteral("Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip "
                                                   "gestellt. Nach 10 Aufgaben kann entschieden werden, ob  weiterer "
                                                   "geübt werden soll oder nicht."));
        QCOMPARE(z.lblFreieZeiteingabe->text(), QStringLiteral("Freie Zeiteingabe:"));
        QCOMPARE(z.lblMinutenHoechstens->text(), QStringLiteral("Minuten (max. 60)"));
        const QStringList optionen{"5 min", "10 min", "15 min", "20 min", "25 min", "30 min", "35 min", "40 min",
                                   "45 min", "ohne Zeitbegrenzung"};
        QCOMPARE(z.optZeit.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(z.optZeit[i]->text(), optionen[i]);
            QCOMPARE(z.optZeit[i]->accessibleName(), optionen[i]);
            QCOMPARE(z.optZeit[i]->objectName(), QStringLiteral("optZeit_%1").arg(i));
            QCOMPARE(ui::hintergrund(z.optZeit[i]), QColor(176, 209, 182));
            QVERIFY(z.optZeit[i]->toolTip().isEmpty());
        }
        // On opening, the first option (5 min) is chosen and the field shows the matching "5", so
        // Weiter starts enabled.
        QCOMPARE(gewaehlt(z), 0);
        QCOMPARE(z.txtMinuten->text(), QStringLiteral("5"));
        QVERIFY(!z.txtMinuten->accessibleName().isEmpty());
        const QList<QPushButton*> knoepfe{z.cmdZurueck, z.cmdAbbrechen, z.cmdWeiter};
        const QStringList texte{"Zurück", "Abbrechen", "Weiter"};
        const QStringList tooltips{"Anzahl Aufgaben wählen", "Zurück zum Anfang", "Zur Übung"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(knoepfe[i]->text(), texte[i]);
            QCOMPARE(knoepfe[i]->toolTip(), tooltips[i]);
            QCOMPARE(knoepfe[i]->accessibleName(), texte[i]);
            QCOMPARE(ui::hintergrund(knoepfe[i]), QColor(133, 183, 145));
            QVERIFY(knoepfe[i]->isEnabled());
        }

        // Arrangement: texts, the rectangle of four lines around the options
        // (two rows of times, "ohne Zeitbegrenzung" below), the entry row,
        // the buttons from left to right.
        auto g = [](QWidget* w) { return w->geometry(); };
        QVERIFY(g(z.lblMitZeitbegrenzung).bottom() < g(z.lblOhneZeitbegrenzung).top());
        // The union of the four lines' rectangles is the frame drawn around the options.
        const QRect rechteck = g(z.linieOben) | g(z.linieRechts) | g(z.linieUnten) | g(z.linieLinks);
        QVERIFY(g(z.lblOhneZeitbegrenzung).bottom() < rechteck.top());
        for (int i = 0; i < 10; ++i)
            QVERIFY(rechteck.adjusted(2, 2, -2, -2).contains(g(z.optZeit[i])));
        // Options 0 to 4 share one top edge and run from left to right without overlapping.
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(g(z.optZeit[i]).top(), g(z.optZeit[0]).top());
            QVERIFY(g(z.optZeit[i - 1]).right() < g(z.optZeit[i]).left());
        }
        // Options 5 to 8 form the second row; option 9 ("ohne Zeitbegrenzung") lies below both
        // rows.
        for (int i = 6; i < 9; ++i)
            QCOMPARE(g(z.optZeit[i]).top(), g(z.optZeit[5]).top());
        QVERIFY(g(z.optZeit[0]).bottom() < g(z.optZeit[5]).top());
        QVERIFY(g(z.optZeit[5]).bottom() < g(z.optZeit[9]).top());
        QVERIFY(rechteck.bottom() < g(z.txtMinuten).top());
        QVERIFY(g(z.lblFreieZeiteingabe).right() < g(z.txtMinuten).left());
        QVERIFY(g(z.txtMinuten).right() < g(z.lblMinutenHoechstens).left());
        QVERIFY(g(z.txtMinuten).bottom() < g(z.cmdZurueck).top());
        QVERIFY(g(z.cmdZurueck).right() < g(z.cmdAbbrechen).left());
        QVERIFY(g(z.cmdAbbrechen).right() < g(z.cmdWeiter).left());
        // Weiter and the limit label lie inside the screen, so the right-hand end of each row is
        // not cut off.
        QVERIFY(z.rect().contains(g(z.cmdWeiter)) && z.rect().contains(g(z.lblMinutenHoechstens)));

        // Emitting the F1 shortcut's signal directly stands for the key press; the platform double
        // must then record exactly one help call, titled with the time topic.
        Q_EMIT z.findChild<QShortcut*>(QStringLiteral("F1"))->activated();
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("hilfe")).size(), 1);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("hilfe"))[0].titel, hilfethemen::kZeit);
    }

    // The minutes rule after clicks, typing and pasting.
    void minutenregel_data()
    {
        // Columns: the steps, the resulting field text, the chosen option (-1 for none), the
        // Zeitvorgabe in the program state and whether Weiter is enabled.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("25 min") << QStringList{"k:4"} << "25" << 4 << 25 << true;
        QTest::newRow("ohne Zeitbegrenzung") << QStringList{"k:9"} << "" << 9 << 0 << true;
        QTest::newRow("ohne bei leerer Box") << QStringList{"b", "k:9"} << "" << 9 << 0 << true;
        QTest::newRow("leer") << QStringList{"b"} << "" << -1 << 0 << false;
        // Typing a value that matches an option selects it: 45 minutes is option 8, just as 25 is
        // option 4.
        QTest::newRow("45 getippt") << QStringList{"b", "t:45"} << "45" << 8 << 45 << true;
        // A valid value that matches no option, such as 7, leaves no option chosen but still sets
        // the time and keeps Weiter enabled.
        QTest::newRow("7 getippt") << QStringList{"b", "t:7"} << "7" << -1 << 7 << true;
        // Above 60 the field is emptied, no option is chosen, the time is 0 and Weiter is off.
        QTest::newRow("61 getippt") << QStringList{"b", "t:61"} << "" << -1 << 0 << false;
        QTest::newRow("61, dann 3") << QStringList{"b", "t:61", "t:3"} << "3" << -1 << 3 << true;
        QTest::newRow("61, dann ohne") << QStringList{"b", "t:61", "k:9"} << "" << 9 << 0 << true;
        QTest::newRow("60 getippt") << QStringList{"b", "t:60"} << "60" << -1 << 60 << true;
        // Typing 0 after the chosen "25" makes "250", which is above 60, so it is treated like "61
        // getippt".
        QTest::newRow("25, dann 0 dazu") << QStringList{"k:4", "t:0"} << "" << -1 << 0 << false;
        // With "ohne Zeitbegrenzung" chosen, a typed 0 stays in the field and keeps that option
        // with no time limit.
        QTest::newRow("0 bei ohne") << QStringList{"k:9", "t:0"} << "0" << 9 << 0 << true;
        QTest::newRow("7 bei ohne") << QStringList{"k:9", "t:7"} << "7" << -1 << 7 << true;
        // The leading zero is dropped, and the resulting "5" selects option 0.
        QTest::newRow("05 wird 5") << QStringList{"b", "t:05"} << "5" << 0 << 5 << true;
        // The matching option is selected already: the rewrite comes all the same.
        QTest::newRow("0 vor gewählte 5") << QStringList{"h", "t:0"} << "5" << 0 << 5 << true;
        QTest::newRow("0 vor gewählte 25") << QStringList{"k:4", "h", "t:0"} << "25" << 4 << 25 << true;
        QTest::newRow("0 vor gewählte 45, Vorleser") << QStringList{"v:8", "h", "t:0"} << "45" << 8 << 45 << true;
        QTest::newRow("eingefügt 0 vor gewählte 10") << QStringList{"k:1", "h", "p:0"} << "10" << 1 << 10 << true;
        // Typed letters, spaces, signs, dots, non-ASCII digits and AltGr characters are refused by
        // the key filter, so "10" stays as it was.
        QTest::newRow("Buchstabe") << QStringList{"k:1", "t:a"} << "10" << 1 << 10 << true;
        QTest::newRow("Zeichen") << QStringList{"k:1", "t: -+.\u0663"} << "10" << 1 << 10 << true;
        QTest::newRow("AltGr") << QStringList{"k:1", "g:@"} << "10" << 1 << 10 << true;
        QTest::newRow("gewählte nochmal") << QStringList{"k:4", "k:4"} << "25" << 4 << 25 << true;
        QTest::newRow("Vorleser") << QStringList{"v:3"} << "20" << 3 << 20 << true;
        QTest::newRow("Vorleser gewählte") << QStringList{"v:3", "v:3"} << "20" << 3 << 20 << true;
        QTest::newRow("Leertaste") << QStringList{"l:6"} << "35" << 6 << 35 << true;
        QTest::newRow("Leertaste ohne") << QStringList{"l:9"} << "" << 9 << 0 << true;
        // Pasted text keeps its letters in the field; only the leading digits count, giving 12
        // minutes.
        QTest::newRow("eingefügt 12abc") << QStringList{"b", "p:12abc"} << "12abc" << -1 << 12 << true;
        // A pasted leading space, sign or non-ASCII digit reads as 0, so Weiter is disabled while
        // the text itself stays.
        QTest::newRow("eingefügt Leerzeichen 7") << QStringList{"b", "p: 7"} << " 7" << -1 << 0 << false;
        QTest::newRow("eingefügt -5") << QStringList{"b", "p:-5"} << "-5" << -1 << 0 << false;
        QTest::newRow("eingefügt +5") << QStringList{"b", "p:+5"} << "+5" << -1 << 0 << false;
        QTest::newRow("eingefügt fremde Ziffer") << QStringList{"b", "p:\u0663"} << "\u0663" << -1 << 0 << false;
        // The pasted huge number counts as above the limit, so the field is emptied as for a typed
        // 61.
        QTest::newRow("eingefügt riesig") << QStringList{"b", "p:" + kRiesig} << "" << -1 << 0 << false;
        QTest::newRow("eingefügt Nullen") << QStringList{"b", "p:00000000000000000000000045"} << "45" << 8 << 45 << true;
        // With "ohne Zeitbegrenzung" chosen, pasted letters stay and keep that option.
        QTest::newRow("eingefügt bei ohne") << QStringList{"k:9", "p:abc"} << "abc" << 9 << 0 << true;
    }
    void minutenregel()
    {
        QFETCH(QStringList, schritte);
        // Each row starts from a new environment, so no steps carry over between rows.
        test::Umgebung u;
        auto& z = zurZeit(u);
        for (const QString& s : schritte)
            schritt(z, s);
        QTEST(z.txtMinuten->text(), "text");
        QTEST(gewaehlt(z), "option");
        QTEST(int(u.programm.zustand.Zeitvorgabe), "zeitvorgabe");
        QTEST(z.cmdWeiter->isEnabled(), "weiter");
    }

    // Weiter: the labels of the exercise screen of the content, the screens
    // that are shown, hidden and closed.
    void uebergabe_data()
    {
        // "auswahlBleibt" says whether the selection screen is still loaded after Weiter; among
        // these rows that is so only for Addition.
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("uebung");
        QTest::addColumn<QString>("aufgaben");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<QString>("zeittext");
        QTest::addColumn<bool>("auswahlBleibt");
        QTest::newRow("Addition") << int(Rechenart::Addition) << QStringList{} << "frmUebungen1" << "44 Aufgaben"
                                  << "Addition" << 5 << "5 Minuten   " << true;
        QTest::newRow("Subtraktion") << int(Rechenart::Subtraktion) << QStringList{"k:9"} << "frmUebungen1"
                                     << "44 Aufgaben" << "Subtraktion" << 0 << "keine Zeitvorgabe" << false;
        QTest::newRow("AddSubtr") << int(Rechenart::AddSubtr) << QStringList{"k:4"} << "frmUebungen1" << "88 Aufgaben"
                                  << "Addition und Subtraktion" << 25 << "25 Minuten   " << false;
        QTest::newRow("Multiplikation") << int(Rechenart::Multiplikation) << QStringList{"b", "t:7"} << "frmUebungen2"
                                        << "90 Aufgaben" << "Multiplikation" << 7 << "7 Minuten   " << false;
        QTest::newRow("Division") << int(Rechenart::Division) << QStringList{"k:8"} << "frmUebungen1" << "90 Aufgaben"
                                  << "Division" << 45 << "45 Minuten   " << false;
        QTest::newRow("MultDiv") << int(Rechenart::MultDiv) << QStringList{"b", "t:60"} << "frmUebungen2"
                                 << "180 Aufgaben" << "Multiplikation und Division" << 60 << "60 Minuten   " << false;
        QTest::newRow("Alle") << int(Rechenart::Alle) << QStringList{"k:9"} << "frmUebungen2" << "340 Aufgaben"
                              << "Alle Grundrechenarten" << 0 << "keine Zeitvorgabe" << false;
        QTest::newRow("Addition eingefügt") << int(Rechenart::Addition) << QStringList{"b", "p:12abc"} << "frmUebungen1"
                                            << "44 Aufgaben" << "Addition" << 12 << "12 Minuten   " << true;
    }
    void uebergabe()
    {
        QFETCH(int, art);
        QFETCH(QStringList, schritte);
        QFETCH(QString, uebung);
        QFETCH(bool, auswahlBleibt);
        test::Umgebung u;
        auto& z = zurZeit(u, Rechenart(art));
        for (const QString& s : schritte)
            schritt(z, s);
        // The state is set to values no row expects before Weiter, so the checks below prove that
        // Weiter writes both the task number and the time limit.
        u.programm.zustand.Aufgabennummer = 17;
        u.programm.zustand.Zeitvorgabe = 99;
        klick(z.cmdWeiter);

        // After Weiter only the exercise screen is visible; the start and name screens stay loaded
        // but hidden.
        QCOMPARE(u.sichtbare(), QStringList{uebung});
        const BildschirmId id = uebung == QLatin1String("frmUebungen1") ? BildschirmId::frmUebungen1
                                                                        : BildschirmId::frmUebungen2;
        const BildschirmId andere = id == BildschirmId::frmUebungen1 ? BildschirmId::frmUebungen2
                                                                     : BildschirmId::frmUebungen1;
        QVERIFY(!u.geladen(andere));
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        QVERIFY(u.geladen(BildschirmId::frmStart));
        QVERIFY(u.geladen(BildschirmId::frmName));
        // auswahlBildschirm gives the selection screen for the arithmetic type of the row.
        QCOMPARE(u.geladen(auswahlBildschirm(Rechenart(art))), auswahlBleibt);
        if (auswahlBleibt) // the addition screen keeps its ticks
            QVERIFY(u.falls<FrmOptionenAdd>()->chkoUe[8]->isChecked());
        QTEST(int(u.programm.zustand.Zeitvorgabe), "zeitvorgabe");
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), 0);

        // The static cast holds because the id is one of the two exercise screens.
        auto* f = static_cast<FrmUebungen*>(u.programm.bildschirme.geladen(id));
        // The name and class come from the entries the test helpers make on the way to this
        // screen.
        QCOMPARE(f->lblName->text(), QStringLiteral("Anna"));
        QCOMPARE(f->lblKlasse->text(), QStringLiteral("3a"));
        QTEST(f->lblAufgabenanzahl->text(), "aufgaben");
        QTEST(f->lblAuswahl->text(), "auswahl");
        QTEST(f->lblZeitvorgabe->text(), "zeittext");
        // The platform double records no message shown to the pupil during the hand-over.
        QVERIFY(u.plattform.meldungen().isEmpty());
    }

    // Zurück: the selection screen with its ticks, and frmZeit afresh next time.
    void zurueck()
    {
        test::Umgebung u;
        auto* z = &zurZeit(u, Rechenart::Multiplikation);
        // 25 minutes is chosen before going back, so the later check shows the choice is not kept.
        klick(z->optZeit[4]);
        klick(z->cmdZurueck);
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmOptionenMult")}));
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        auto& mult = u.hole<FrmOptionenMult>();
        // The selection screen is modal again after coming back.
        QCOMPARE(mult.windowModality(), Qt::ApplicationModal);
        // The ticks and the count made on the way in are still there on return.
        QVERIFY(mult.chkFolge[9]->isChecked());
        QCOMPARE(mult.lblAufgzahl->text(), QStringLiteral("90 Aufgaben ausgewählt"));
        klick(mult.cmdWeiter);
        // Weiter opens a newly built time screen, which starts again at 5 minutes instead of the
        // 25 chosen before.
        z = &u.hole<FrmZeit>();
        QCOMPARE(gewaehlt(*z), 0);
        QCOMPARE(z->txtMinuten->text(), QStringLiteral("5"));
        QVERIFY(z->cmdWeiter->isEnabled());
    }

    // Abbrechen or the close box: back at the start screen; the selection
    // and name screens stay hidden with their contents.
    void abbrechen_data()
    {
        QTest::addColumn<bool>("schliessfeld");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Schliessfeld") << true;
    }
    void abbrechen()
    {
        QFETCH(bool, schliessfeld);
        test::Umgebung u;
        auto& z = zurZeit(u, Rechenart::Division);
        // "ohne Zeitbegrenzung" is chosen before leaving, so the reopened screen must show that
        // the choice was dropped.
        klick(z.optZeit[9]);
        if (schliessfeld)
            z.close();
        else
            klick(z.cmdAbbrechen);
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        // The division selection screen stays loaded, hidden, with its contents.
        QVERIFY(u.geladen(BildschirmId::frmOptionenDiv));
        auto& neu = zurZeit(u, Rechenart::Division);
        QCOMPARE(gewaehlt(neu), 0);
        QCOMPARE(neu.txtMinuten->text(), QStringLiteral("5"));
    }
};

// QTEST_MAIN provides main, which creates the application object and runs every private slot of
// TstZeit in turn.
QTEST_MAIN(TstZeit)
#include "tst_zeit.moc"
