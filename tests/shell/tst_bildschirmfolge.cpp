// SPDX-License-Identifier: GPL-3.0-or-later
// The links between the screens: which button leads where, which screens are
// hidden (keeping their contents) and which are closed (starting afresh).

#include "evaluation/frm_auswertung.h"
#include "exercise/frm_uebungen.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace rk;
using test::klick;

namespace {

// Turns a list of C string literals into a QStringList, converting each as Latin-1, so that the
// expected window lists in the tests can be written inline.
QStringList namen(std::initializer_list<const char*> liste)
{
    QStringList l;
    for (const char* n : liste)
        l << QString::fromLatin1(n);
    return l;
}

// Start screen → name screen with a name typed in.
FrmName& zumNamen(test::Umgebung& u, const QString& name = QStringLiteral("Anna"))
{
    klick(u.hole<FrmStart>().cmdWeiter);
    auto& frmName = u.hole<FrmName>();
    // Text is typed only into an empty field: a name screen that was only hidden keeps its text,
    // and typing again would append to it ("Anna" would become "AnnaAnna").
    if (frmName.txtName->text().isEmpty())
        QTest::keyClicks(frmName.txtName, name);
    return frmName;
}

// Start → name → the task-set screen of the chosen content.
FrmOptionen& zurAuswahl(test::Umgebung& u)
{
    klick(zumNamen(u).cmdWeiter);
    // Which selection screen opens depends on the content chosen on the start screen, so its id
    // comes from auswahlBildschirm of the current rechenart, and the screen is reached through the
    // common base FrmOptionen.
    return static_cast<FrmOptionen&>(u.programm.bildschirme.laden(auswahlBildschirm(u.programm.rechenart())));
}

// ... with the all-box of its first array ticked, then Weiter.
FrmZeit& zurZeit(test::Umgebung& u)
{
    auto& auswahl = zurAuswahl(u);
    // Takes the last box of chkFolge, or the last box of chkoUe when a screen has no chkFolge
    // boxes; Weiter then goes on with that choice.
    klick(auswahl.chkFolge.isEmpty() ? auswahl.chkoUe.back() : auswahl.chkFolge.back());
    klick(auswahl.cmdWeiter);
    return u.hole<FrmZeit>();
}

} // namespace

class TstBildschirmfolge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Zurück on the name screen stores both fields in zustand and hides the screen, so the next
    // Weiter shows the same object with its text unchanged.
    void nameZurueckBehaeltEingaben()
    {
        test::Umgebung u;
        u.starten();
        auto& frmName = zumNamen(u, QStringLiteral("Ben"));
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmName"}));
        QCOMPARE(frmName.windowModality(), Qt::ApplicationModal);
        QTest::keyClicks(frmName.txtKlasse, QStringLiteral("2b"));
        klick(frmName.cmdZurueck);
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        QCOMPARE(u.programm.zustand.Schuelername, QStringLiteral("Ben"));
        QCOMPARE(u.programm.zustand.Klasse, QStringLiteral("2b"));
        klick(u.hole<FrmStart>().cmdWeiter);
        // The addresses are compared, not the contents, to prove that no new screen was built.
        QCOMPARE(&u.hole<FrmName>(), &frmName); // the same screen, only hidden
        QCOMPARE(frmName.txtName->text(), QStringLiteral("Ben"));
        QCOMPARE(frmName.txtKlasse->text(), QStringLiteral("2b"));
    }

    // Abbrechen closes the name screen without storing: zustand keeps "Ben" from the earlier
    // Zurück, and the screen built afresh shows the stored name, not "Benjamin".
    void nameAbbrechenVerwirftEingaben()
    {
        test::Umgebung u;
        u.starten();
        auto& frmName = zumNamen(u, QStringLiteral("Ben"));
        klick(frmName.cmdZurueck);                   // stores Ben
        klick(u.hole<FrmStart>().cmdWeiter);
        QTest::keyClicks(u.hole<FrmName>().txtName, QStringLiteral("jamin"));
        klick(u.hole<FrmName>().cmdAbbrechen);       // drops "Benjamin"
        QVERIFY(!u.geladen(BildschirmId::frmName));
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        klick(u.hole<FrmStart>().cmdWeiter);
        QCOMPARE(u.hole<FrmName>().txtName->text(), QStringLiteral("Ben"));
        QCOMPARE(u.programm.zustand.Schuelername, QStringLiteral("Ben"));
    }

    // Zurück from the selection screen shows the hidden name screen again with its text; Abbrechen
    // then closes the selection screen, while the name screen stays loaded behind the start
    // screen.
    void auswahlZurueckUndAbbrechen()
    {
        test::Umgebung u;
        u.starten();
        auto& auswahl = zurAuswahl(u);
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmOptionenAdd"}));
        QCOMPARE(auswahl.windowModality(), Qt::ApplicationModal);
        klick(auswahl.cmdZurueck);
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmName"}));
        QCOMPARE(u.hole<FrmName>().txtName->text(), QStringLiteral("Anna"));
        klick(u.hole<FrmName>().cmdWeiter);
        QCOMPARE(&u.hole<FrmOptionenAdd>(), &auswahl); // hidden, not closed
        klick(auswahl.cmdAbbrechen);
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        QVERIFY(!u.geladen(BildschirmId::frmOptionenAdd));
        QVERIFY(u.geladen(BildschirmId::frmName)); // hidden behind
    }

    // The time screen is closed by both Zurück and Abbrechen, while the selection screen behind it
    // stays the same object after Zurück.
    void zeitZurueckUndAbbrechen()
    {
        test::Umgebung u;
        u.starten();
        auto& zeit = zurZeit(u);
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmZeit"}));
        QCOMPARE(zeit.windowModality(), Qt::ApplicationModal);
        // falls gives a pointer, null when the screen is not loaded; it is kept to compare
        // identity after Zurück.
        auto* auswahl = u.falls<FrmOptionenAdd>();
        QVERIFY(auswahl);
        klick(zeit.cmdZurueck);
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmOptionenAdd"}));
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        QCOMPARE(u.falls<FrmOptionenAdd>(), auswahl);
        klick(auswahl->cmdWeiter);
        klick(u.hole<FrmZeit>().cmdAbbrechen);
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
    }

    // The whole road for each content: start → name → selection → time →
    // exercise → protocol → start.
    void ganzerWeg_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("uebung");
        // The last column says whether the row's own selection screen is still loaded once the
        // exercise has begun; only the Addition row expects it to be.
        QTest::addColumn<bool>("auswahlBleibtGeladen");
        QTest::newRow("Addition") << "optAddition" << "frmOptionenAdd" << "frmUebungen1" << true;
        QTest::newRow("Subtraktion") << "optSubtraktion" << "frmOptionenSubtr" << "frmUebungen1" << false;
        QTest::newRow("Multiplikation") << "optMultiplikation" << "frmOptionenMult" << "frmUebungen2" << false;
        QTest::newRow("Division") << "optDivision" << "frmOptionenDiv" << "frmUebungen1" << false;
        QTest::newRow("AddSubtr") << "optAddSubtr" << "frmOptionenAddSubtr" << "frmUebungen1" << false;
        QTest::newRow("MultDiv") << "optMultDiv" << "frmOptionenMultDiv" << "frmUebungen2" << false;
        QTest::newRow("Alle") << "optAlle" << "frmOptionenAlle" << "frmUebungen2" << false;
    }
    void ganzerWeg()
    {
        QFETCH(QString, option);
        QFETCH(QString, auswahl);
        QFETCH(QString, uebung);
        QFETCH(bool, auswahlBleibtGeladen);
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        // The content is chosen by clicking the start screen's tool button of that object name
        // before walking on.
        klick(start.findChild<QToolButton*>(option));
        auto& zeit = zurZeit(u);
        klick(zeit.cmdWeiter);
        // After the time screen's Weiter only the exercise screen is visible; the start screen is
        // hidden as well.
        QCOMPARE(u.sichtbare(), QStringList{uebung});
        QVERIFY(!u.geladen(BildschirmId::frmZeit));
        bool auswahlGeladen = false;
        // ORs over all selection screens, but only the one named in the row can set the flag.
        for (BildschirmId id : kAuswahlBildschirme)
            auswahlGeladen |= (bildschirmName(id) == auswahl && u.geladen(id));
        QCOMPARE(auswahlGeladen, auswahlBleibtGeladen);

        // Both exercise screens are FrmUebungen, so the id is picked from the row's name and the
        // pointer cast to that base.
        auto* frmUebung = static_cast<FrmUebungen*>(u.programm.bildschirme.geladen(
            uebung == QLatin1String("frmUebungen1") ? BildschirmId::frmUebungen1 : BildschirmId::frmUebungen2));
        QVERIFY(frmUebung);
        QCOMPARE(frmUebung->lblName->text(), QStringLiteral("Anna"));

        // Start the practice, answer the first task right and let the
        // feedback run; then leave the exercise for the protocol, and the
        // protocol for the start.
        klick(frmUebung->cmdStart);
        const auto& z = u.programm.zustand;
        // Clicks the button whose index is the right result: Reihenfolge at Aufgabenzeiger gives
        // the row of the current task, and column 1 of Aufgaben holds its result as text; if that
        // cell holds "12", cmdErgebnis[12] is clicked.
        klick(frmUebung->cmdErgebnis.at(z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1).toInt()));
        u.plattform.laufen(3);
        // A task number of 2 shows that the first task was answered and left behind.
        QCOMPARE(int(z.Aufgabennummer), 2);
        // Any question the abort button asks is answered yes, so the exercise really ends and the
        // protocol opens.
        u.plattform.standardAntwort = ui::Antwort::Ja;
        klick(frmUebung->cmdUebungsabbruch);
        QCOMPARE(u.sichtbare(), namen({"frmAuswertung"}));
        klick(u.hole<FrmAuswertung>().cmdAuswahl);
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        // The reference taken before the walk still works and keeps its choice, so the start
        // screen was only hidden, never closed.
        QVERIFY(start.findChild<QToolButton*>(option)->isChecked());
        // Going back from the protocol closes every selection screen, while the name screen stays
        // loaded.
        for (BildschirmId id : kAuswahlBildschirme)
            QVERIFY(!u.geladen(id));
        QVERIFY(u.geladen(BildschirmId::frmName));
    }
};

QTEST_MAIN(TstBildschirmfolge)
#include "tst_bildschirmfolge.moc"
