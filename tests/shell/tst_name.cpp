// SPDX-License-Identifier: GPL-3.0-or-later
// The name screen: the Weiter rule, the class put together from the level and
// group buttons, storing on Weiter and Zurück but not on Abbrechen, and text
// of any kind in the two one-line boxes.

#include "selection/frm_optionen.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "shell/name_eingabe.h"
#include "testumgebung.h"
#include "ui/steuerelemente.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace rk;
using test::klick;

namespace {

// Start screen → name screen.
FrmName& oeffnen(test::Umgebung& u)
{
    // The name screen is opened by the start screen's Weiter. hole returns the loaded instance, so
    // a screen kept after Zurück comes back as the same object.
    klick(u.hole<FrmStart>().cmdWeiter);
    return u.hole<FrmName>();
}

// The three ways of choosing an option button.
enum class Weg { Maus, Tastatur, Bildschirmleser };

// Each route is meant to check the button. The caller verifies isChecked afterwards, so a route
// that did nothing fails there as well.
void waehlen(QPushButton* knopf, Weg weg)
{
    switch (weg) {
    case Weg::Maus:
        klick(knopf);
        break;
    case Weg::Tastatur:
        knopf->setFocus();
        // keyClick sends press and release. A focused push button is clicked by Space on its
        // release.
        QTest::keyClick(knopf, Qt::Key_Space);
        break;
    case Weg::Bildschirmleser: {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
        QVERIFY(zugang && zugang->actionInterface());
        // The screen-reader route needs the toggle action among the button's actions, otherwise
        // this row cannot exercise it.
        QVERIFY(zugang->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}

// The first element of each pair prefixes the data-row names built from it.
const std::array<std::pair<const char*, Weg>, 3> kWege{{
    {"Maus", Weg::Maus}, {"Tastatur", Weg::Tastatur}, {"Bildschirmleser", Weg::Bildschirmleser}}};

// Object names of the selected buttons of a row.
QStringList gewaehlte(const std::array<QPushButton*, 10>& reihe)
{
    QStringList namen;
    for (QPushButton* knopf : reihe)
        if (knopf->isChecked())
            namen << knopf->objectName();
    return namen;
}

QString zugriffsname(QWidget* w)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    // With no accessible interface the name is empty, which the caller's non-empty check reports
    // for that widget.
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

// The character lies outside the Basic Multilingual Plane and takes two UTF-16 units, so emojis(n)
// has size 2n.
QString emojis(int anzahl)
{
    QString text;
    for (int i = 0; i < anzahl; ++i)
        text += QStringLiteral("\U0001F98A");
    return text;
}

} // namespace

class TstName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows pin down rk::einzeilig. Blanks and tabs stay, each CR LF pair and every other
    // single line or paragraph break becomes one blank, and a lone surrogate is dropped.
    void einzeilig_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("leer") << "" << "";
        QTest::newRow("Blanks bleiben") << "  Anna  " << "  Anna  ";
        QTest::newRow("Umlaute, Akzente") << "Jürgen-Özil Zoe\u0308" << "Jürgen-Özil Zoe\u0308";
        QTest::newRow("Emoji") << "Mia \U0001F98A\U0001F600" << "Mia \U0001F98A\U0001F600";
        QTest::newRow("rechts nach links") << "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 3"
                                           << "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 3";
        QTest::newRow("Tabulator bleibt") << "3\ta" << "3\ta";
        QTest::newRow("CR LF") << "Anna\r\nMüller" << "Anna Müller";
        QTest::newRow("LF") << "3\na" << "3 a";
        QTest::newRow("CR") << "3\ra" << "3 a";
        // LF followed by CR is not a pair: two breaks give two blanks, while CR LF counts as one.
        QTest::newRow("LF CR: zwei") << "3\n\ra" << "3  a";
        // Two CR LF pairs give two blanks: "a  b".
        QTest::newRow("zwei CR LF") << "a\r\n\r\nb" << "a  b";
        QTest::newRow("nur Umbruch") << "\r\n" << " ";
        QTest::newRow("VT FF NEL") << "a\vb\fc\u0085d" << "a b c d";
        QTest::newRow("Zeilen- und Absatztrenner") << "a\u2028b\u2029c" << "a b c";
        // left(3) keeps "ab" and only the high surrogate of the emoji, and that half is dropped.
        QTest::newRow("halbes Zeichen am Ende") << QString(QStringLiteral("ab\U0001F98A")).left(3) << "ab";
        // mid(1) starts at the low surrogate, which is dropped, leaving "ab".
        QTest::newRow("halbes Zeichen vorn") << QString(QStringLiteral("\U0001F98Aab")).mid(1) << "ab";
    }
    void einzeilig()
    {
        QFETCH(QString, text);
        QFETCH(QString, zeile);
        QCOMPARE(rk::einzeilig(text), zeile);
    }

    void steuerelemente()
    {
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        QCOMPARE(f.lblHinweis->text(),
                 QStringLiteral("Eine Eingabe in beide Felder ist für die eindeutige Zuordnung des Protokolls "
                                "unbedingt erforderlich!"));
        QCOMPARE(f.lblNameBeschriftung->text(), QStringLiteral("Name:"));
        QCOMPARE(f.lblKlasse->text(), QStringLiteral("Klasse:"));
        QCOMPARE(f.lblFreieEingabe->text(), QStringLiteral("Freie Eingabe:"));
        QCOMPARE(f.txtName->toolTip(), QStringLiteral("Hier name eingeben"));
        QCOMPARE(f.txtKlasse->toolTip(),
                 QStringLiteral("Bezeichnung der Klasse kann hier frei über tastatur eingetippt werden"));
        QVERIFY(f.txtName->text().isEmpty());
        QVERIFY(f.txtKlasse->text().isEmpty());
        // Both button rows sit in borderless frames with the same tooltip and background.
        for (QFrame* rahmen : {f.fraKlasse1, f.fraKlasse2}) {
            QCOMPARE(rahmen->toolTip(), QStringLiteral("Auswahl der Klasse durch Anklicken der Schalter"));
            QCOMPARE(rahmen->frameShape(), QFrame::NoFrame);
            QCOMPARE(ui::hintergrund(rahmen), QColor(176, 208, 181));
        }
        // Index i carries level text i+1 and group letter 'a'+i, and object names end in i itself.
        // So klassenstufe_3 is level 4 and optKlassengruppe_2 is group c.
        for (int i = 0; i < 10; ++i) {
            QPushButton* stufe = f.klassenstufe[static_cast<std::size_t>(i)];
            QPushButton* gruppe = f.optKlassengruppe[static_cast<std::size_t>(i)];
            QCOMPARE(stufe->text(), QString::number(i + 1));
            QCOMPARE(gruppe->text(), QString(QChar(u'a' + i)));
            QCOMPARE(stufe->parentWidget(), f.fraKlasse1);
            QCOMPARE(gruppe->parentWidget(), f.fraKlasse2);
            for (QPushButton* knopf : {stufe, gruppe}) {
                QVERIFY(knopf->isCheckable());
                QVERIFY(!knopf->isChecked());
                QCOMPARE(ui::hintergrund(knopf), QColor(176, 208, 181));
            }
            // findChild by name must return the same button as the array, since the data rows pick
            // buttons by these names.
            QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("klassenstufe_%1").arg(i)), stufe);
            QCOMPARE(f.findChild<QPushButton*>(QStringLiteral("optKlassengruppe_%1").arg(i)), gruppe);
        }
        // Zurück, Abbrechen, Weiter from left to right in one row at the bottom.
        const std::array<std::pair<QPushButton*, const char*>, 3> befehle{{
            {f.cmdZurueck, "Zurück"}, {f.cmdAbbrechen, "Abbrechen"}, {f.cmdWeiter, "Weiter"}}};
        QCOMPARE(f.cmdZurueck->toolTip(), QStringLiteral("Zurück zur Startseite"));
        QCOMPARE(f.cmdAbbrechen->toolTip(), QStringLiteral("Names- und Klasseneingabe verlassen"));
        QCOMPARE(f.cmdWeiter->toolTip(), QStringLiteral("Aufgaben auswählen"));
        for (const auto& [knopf, text] : befehle) {
            QCOMPARE(knopf->text(), QString::fromUtf8(text));
            QCOMPARE(ui::hintergrund(knopf), QColor(133, 183, 145));
            // Same y for all three, below the class box and inside the window: one row at the
            // bottom.
            QCOMPARE(knopf->y(), f.cmdWeiter->y());
            QVERIFY(knopf->geometry().bottom() < f.height());
            QVERIFY(knopf->y() > f.txtKlasse->geometry().bottom());
        }
        QVERIFY(f.cmdZurueck->geometry().right() < f.cmdAbbrechen->x());
        QVERIFY(f.cmdAbbrechen->geometry().right() < f.cmdWeiter->x());
        QVERIFY(!f.cmdWeiter->isEnabled());
        // Top to bottom as listed: notice, name, the two rows, free entry.
        QVERIFY(f.lblHinweis->geometry().bottom() < f.txtName->y());
        QVERIFY(f.txtName->geometry().bottom() < f.fraKlasse1->y());
        QVERIFY(f.fraKlasse1->geometry().bottom() < f.fraKlasse2->y());
        QVERIFY(f.fraKlasse2->geometry().bottom() < f.txtKlasse->y());
        // Every control can be told apart by a screen reader; a caption is
        // told as the name of its field.
        QSet<QString> namen;
        for (QWidget* w : f.findChildren<QWidget*>()) {
            // Unnamed widgets and Qt's internal "qt_" children are not checked.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // A label with a buddy is skipped, because its text is told as the buddy's name and
            // would otherwise count twice.
            if (auto* beschriftung = qobject_cast<QLabel*>(w); beschriftung && beschriftung->buddy())
                continue;
            const QString name = zugriffsname(w);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            // Two controls with the same accessible name could not be told apart, so each name may
            // occur once.
            QVERIFY2(!namen.contains(name), qPrintable(name));
            namen.insert(name);
        }
    }

    // cmdWeiter is enabled exactly while the name is not empty; the class
    // does not count.
    void weiterNurMitName_data()
    {
        // Only the "Klasse geklickt" row uses buttons (level 3, group a, giving "3 a"). The other
        // rows type the class, including a lone blank.
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("geklickt");
        QTest::newRow("Klasse leer") << "" << false;
        QTest::newRow("Klasse getippt") << "4c" << false;
        QTest::newRow("Klasse nur Blank") << " " << false;
        QTest::newRow("Klasse geklickt") << "3 a" << true;
    }
    void weiterNurMitName()
    {
        QFETCH(QString, klasse);
        QFETCH(bool, geklickt);
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        if (geklickt) {
            klick(f.klassenstufe[2]);
            klick(f.optKlassengruppe[0]);
        } else {
            test::tippe(f.txtKlasse, klasse);
        }
        QCOMPARE(f.txtKlasse->text(), klasse);
        QVERIFY(!f.cmdWeiter->isEnabled());
        test::tippe(f.txtName, QStringLiteral("L"));
        QVERIFY(f.cmdWeiter->isEnabled());
        // Backspace deletes the single "L", so the name is empty again.
        QTest::keyClick(f.txtName, Qt::Key_Backspace);
        QVERIFY(f.txtName->text().isEmpty());
        QVERIFY(!f.cmdWeiter->isEnabled());
        // Changing the class with an empty name leaves Weiter disabled.
        klick(f.klassenstufe[5]);
        QVERIFY(!f.cmdWeiter->isEnabled());
        // A lone blank counts as a name: Weiter depends on the name being non-empty, not on it
        // holding visible characters.
        test::tippe(f.txtName, QStringLiteral(" "));
        QVERIFY(f.cmdWeiter->isEnabled());
        // Clearing the class does not disable Weiter.
        f.txtKlasse->clear();
        QVERIFY(f.cmdWeiter->isEnabled());
    }

    // The class is level, a blank and group, replacing what was typed; a
    // click, the space key and a screen reader's toggle do the same.
    void klasseZusammensetzen_data()
    {
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("gruppe");
        struct Fall {
            const char* name;
            QString getippt;
            QStringList knoepfe;
            QString klasse;
            QString stufe;
            QString gruppe;
        };
        // Each case has typed text, buttons in order, and the expected class and selected buttons.
        // Level alone gives "4 ", group alone " c". Typed "3b" then group a gives " a", because
        // the typed text is replaced and no level is chosen. Level 3, group b, then level 7 gives
        // "7 b".
        const QList<Fall> faelle{
            {"nur Stufe 4", {}, {"klassenstufe_3"}, "4 ", "klassenstufe_3", {}},
            {"nur Gruppe c", {}, {"optKlassengruppe_2"}, " c", {}, "optKlassengruppe_2"},
            {"Stufe 3 und Gruppe a", {}, {"klassenstufe_2", "optKlassengruppe_0"}, "3 a", "klassenstufe_2",
             "optKlassengruppe_0"},
            {"Gruppe vor Stufe, 10 j", {}, {"optKlassengruppe_9", "klassenstufe_9"}, "10 j", "klassenstufe_9",
             "optKlassengruppe_9"},
            {"3b getippt, dann Gruppe a", "3b", {"optKlassengruppe_0"}, " a", {}, "optKlassengruppe_0"},
            {"getippt, dann Stufe und Gruppe", "Klasse 2", {"klassenstufe_1", "optKlassengruppe_3"}, "2 d",
             "klassenstufe_1", "optKlassengruppe_3"},
            {"andere Stufe ersetzt die erste", {}, {"klassenstufe_2", "optKlassengruppe_1", "klassenstufe_6"}, "7 b",
             "klassenstufe_6", "optKlassengruppe_1"},
            {"andere Gruppe ersetzt die erste", {}, {"optKlassengruppe_1", "optKlassengruppe_4"}, " e", {},
             "optKlassengruppe_4"},
        };
        // Every case runs under each of the three routes, giving 24 rows.
        for (const auto& [wegname, weg] : kWege)
            for (const Fall& fall : faelle)
                QTest::addRow("%s, %s", wegname, fall.name)
                    << int(weg) << fall.getippt << fall.knoepfe << fall.klasse << fall.stufe << fall.gruppe;
    }
    void klasseZusammensetzen()
    {
        QFETCH(int, weg);
        QFETCH(QString, getippt);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, klasse);
        QFETCH(QString, stufe);
        QFETCH(QString, gruppe);
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        // Typing an empty string leaves the box empty for cases without typed text.
        test::tippe(f.txtKlasse, getippt);
        for (const QString& name : knoepfe) {
            auto* knopf = f.findChild<QPushButton*>(name);
            QVERIFY(knopf);
            waehlen(knopf, static_cast<Weg>(weg));
            QVERIFY(knopf->isChecked());
        }
        QCOMPARE(f.txtKlasse->text(), klasse);
        QCOMPARE(gewaehlte(f.klassenstufe), stufe.isEmpty() ? QStringList() : QStringList{stufe});
        QCOMPARE(gewaehlte(f.optKlassengruppe), gruppe.isEmpty() ? QStringList() : QStringList{gruppe});
        QVERIFY(!f.cmdWeiter->isEnabled()); // the class alone does not allow Weiter
    }

    // A row keeps its selection: the selected button stays selected; a click
    // on it (mouse or keyboard) composes the class again, a screen reader's
    // toggle changes nothing.
    void gewaehlterKnopfNochmals_data()
    {
        // Mouse and keyboard recompose "3 a" and drop the typed "b". The screen reader's toggle on
        // a checked button changes nothing, so "3 ab" stays.
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("Maus") << int(Weg::Maus) << "3 a";
        QTest::newRow("Tastatur") << int(Weg::Tastatur) << "3 a";
        QTest::newRow("Bildschirmleser") << int(Weg::Bildschirmleser) << "3 ab";
    }
    void gewaehlterKnopfNochmals()
    {
        QFETCH(int, weg);
        QFETCH(QString, klasse);
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        klick(f.klassenstufe[2]);
        klick(f.optKlassengruppe[0]);
        // end(false) moves the cursor to the end without selecting, so "b" is appended rather than
        // replacing the text.
        f.txtKlasse->end(false);
        test::tippe(f.txtKlasse, QStringLiteral("b"));
        QCOMPARE(f.txtKlasse->text(), QStringLiteral("3 ab"));
        QCOMPARE(gewaehlte(f.optKlassengruppe), QStringList{QStringLiteral("optKlassengruppe_0")});
        waehlen(f.optKlassengruppe[0], static_cast<Weg>(weg));
        // In every route the button stays checked, and the level selection is untouched.
        QVERIFY(f.optKlassengruppe[0]->isChecked());
        QCOMPARE(f.txtKlasse->text(), klasse);
        QCOMPARE(gewaehlte(f.klassenstufe), QStringList{QStringLiteral("klassenstufe_2")});
    }

    // Setting the class text runs the change handler of the box, which only
    // updates cmdWeiter: one change per new class, none for the same class,
    // and typing leaves the buttons alone.
    void zusammensetzenOhneSchleife()
    {
        // textChanged counts the changes to the class box; toggled on level 3 counts how often
        // that button's state flips.
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        QSignalSpy aenderungen(f.txtKlasse, &QLineEdit::textChanged);
        QSignalSpy stufen(f.klassenstufe[2], &QPushButton::toggled);
        klick(f.klassenstufe[2]);
        QCOMPARE(aenderungen.count(), 1);
        klick(f.optKlassengruppe[0]);
        QCOMPARE(aenderungen.count(), 2);
        // A second click on the checked group composes "3 a" again. The count stays at 2 because
        // the text does not change.
        klick(f.optKlassengruppe[0]);
        QCOMPARE(aenderungen.count(), 2);
        test::tippe(f.txtKlasse, QStringLiteral("x"));
        // Typing adds one change, and the buttons keep their selection.
        QCOMPARE(aenderungen.count(), 3);
        QCOMPARE(f.txtKlasse->text(), QStringLiteral("3 ax"));
        // One toggle only, the first click. Neither composing nor typing unchecks level 3.
        QCOMPARE(stufen.count(), 1);
        QVERIFY(f.klassenstufe[2]->isChecked());
        QVERIFY(f.optKlassengruppe[0]->isChecked());
    }

    // Zurück keeps the screen with its entries and stores them; Abbrechen and
    // the close box drop the screen and its entries, and the next opening
    // shows what was stored last, with no button selected and Weiter enabled
    // at once.
    void verlassenUndWiederoeffnen_data()
    {
        // Only Zurück keeps the screen; Abbrechen and the close box drop it.
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("behalten");
        QTest::newRow("Zurück") << "Zurück" << true;
        QTest::newRow("Abbrechen") << "Abbrechen" << false;
        QTest::newRow("Schließfeld") << "Schließfeld" << false;
    }
    void verlassenUndWiederoeffnen()
    {
        QFETCH(QString, weg);
        QFETCH(bool, behalten);
        test::Umgebung u;
        u.starten();
        // The pointer is kept so the reopened screen can be compared by identity.
        auto* f = &oeffnen(u);
        test::tippe(f->txtName, QStringLiteral("Anna"));
        klick(f->klassenstufe[2]);
        klick(f->optKlassengruppe[0]);
        klick(f->cmdZurueck);
        QCOMPARE(u.programm.zustand.Schuelername, QStringLiteral("Anna"));
        QCOMPARE(u.programm.zustand.Klasse, QStringLiteral("3 a"));

        // After Zurück, opening again yields the very same screen with its entries.
        QCOMPARE(&oeffnen(u), f);
        // "bel" is appended to "Anna", giving "Annabel". Level 4 then replaces level 3 and keeps
        // group a: "4 a".
        test::tippe(f->txtName, QStringLiteral("bel"));
        klick(f->klassenstufe[3]);
        QCOMPARE(f->txtKlasse->text(), QStringLiteral("4 a"));
        if (weg == QStringLiteral("Zurück"))
            klick(f->cmdZurueck);
        else if (weg == QLatin1String("Abbrechen"))
            klick(f->cmdAbbrechen);
        else
            f->close();
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
        // The screen stays loaded only for Zurück.
        QCOMPARE(u.geladen(BildschirmId::frmName), behalten);
        QVERIFY(u.plattform.aufrufe.isEmpty()); // no question, no message
        // Zurück stores the second entries. Abbrechen and the close box leave what the first
        // Zurück stored.
        const QString name = behalten ? QStringLiteral("Annabel") : QStringLiteral("Anna");
        const QString klasse = behalten ? QStringLiteral("4 a") : QStringLiteral("3 a");
        QCOMPARE(u.programm.zustand.Schuelername, name);
        QCOMPARE(u.programm.zustand.Klasse, klasse);

        auto& wieder = oeffnen(u);
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmName")}));
        QCOMPARE(wieder.txtName->text(), name);
        QCOMPARE(wieder.txtKlasse->text(), klasse);
        // The stored name is not empty, so Weiter is enabled as soon as the screen shows.
        QVERIFY(wieder.cmdWeiter->isEnabled());
        // A kept screen still shows its selection (level index 3, group 0); a newly created one
        // has none.
        QCOMPARE(gewaehlte(wieder.klassenstufe),
                 behalten ? QStringList{QStringLiteral("klassenstufe_3")} : QStringList());
        QCOMPARE(gewaehlte(wieder.optKlassengruppe),
                 behalten ? QStringList{QStringLiteral("optKlassengruppe_0")} : QStringList());
    }

    // Abbrechen before anything was stored: empty boxes next time.
    void abbrechenOhneGespeichertes()
    {
        test::Umgebung u;
        u.starten();
        auto& f = oeffnen(u);
        test::tippe(f.txtName, QStringLiteral("Anna"));
        klick(f.klassenstufe[0]);
        // Abbrechen on the first visit stores nothing, so both stored texts stay empty.
        klick(f.cmdAbbrechen);
        QVERIFY(u.programm.zustand.Schuelername.isEmpty());
        QVERIFY(u.programm.zustand.Klasse.isEmpty());
        auto& wieder = oeffnen(u);
        QVERIFY(wieder.txtName->text().isEmpty());
        QVERIFY(wieder.txtKlasse->text().isEmpty());
        // With an empty name Weiter starts disabled.
        QVERIFY(!wieder.cmdWeiter->isEnabled());
    }

    // Weiter stores the texts as they are and shows the task-set screen of
    // the content chosen on the start screen; the name screen is only hidden.
    void weiterZurAuswahl_data()
    {
        // Each start option maps to its task-set screen. Names and classes with leading or
        // trailing blanks, a tab or combining marks must be stored unchanged.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("Addition") << "optAddition" << "frmOptionenAdd" << "  Anna  " << " 3 a ";
        QTest::newRow("Subtraktion") << "optSubtraktion" << "frmOptionenSubtr" << "Ben" << "";
        QTest::newRow("Multiplikation") << "optMultiplikation" << "frmOptionenMult" << " " << "4c";
        QTest::newRow("Division") << "optDivision" << "frmOptionenDiv" << "Jürgen-Özil" << "10 j";
        QTest::newRow("AddSubtr") << "optAddSubtr" << "frmOptionenAddSubtr" << "Mia \U0001F98A" << " b";
        QTest::newRow("MultDiv") << "optMultDiv" << "frmOptionenMultDiv" << "\u05e9\u05dc\u05d5\u05dd" << "2 ";
        QTest::newRow("Alle") << "optAlle" << "frmOptionenAlle" << "Zoe\u0308 " << "Klasse 1\t";
    }
    void weiterZurAuswahl()
    {
        QFETCH(QString, option);
        QFETCH(QString, auswahl);
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        test::Umgebung u;
        u.starten();
        // The start option is picked by object name before the name screen opens.
        klick(u.hole<FrmStart>().findChild<QToolButton*>(option));
        auto& f = oeffnen(u);
        test::tippe(f.txtName, name);
        // The class is set directly; the composition rules are not involved here.
        f.txtKlasse->setText(klasse);
        klick(f.cmdWeiter);
        QCOMPARE(u.programm.zustand.Schuelername, name);
        QCOMPARE(u.programm.zustand.Klasse, klasse);
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), auswahl}));
        Bildschirm* ziel = nullptr;
        for (BildschirmId id : kAuswahlBildschirme)
            if (bildschirmName(id) == auswahl)
                ziel = u.programm.bildschirme.geladen(id);
        QVERIFY(ziel);
        QCOMPARE(ziel->windowModality(), Qt::ApplicationModal);
        QVERIFY(u.geladen(BildschirmId::frmName));
        // The name screen is still loaded but hidden, and it keeps both texts.
        QVERIFY(!u.sichtbar(BildschirmId::frmName));
        QCOMPARE(f.txtName->text(), name);
        QCOMPARE(f.txtKlasse->text(), klasse);
    }

    // Text of any length and script is taken as it comes; a line break
    // becomes a blank, so the box and the stored text keep one line. The
    // cursor stays behind the text that came in.
    void schlechteEingaben_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("erwartet");
        // 5000 characters, well below the box's limit, so the text is taken whole.
        const QString lang = QStringLiteral("Ä").repeated(5000);
        const QString rtl = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 3");
        for (const char* feld : {"txtName", "txtKlasse"}) {
            // The same rows are built for both boxes, each prefixed with the box name.
            const auto zeile = [feld](const char* name) -> QTestData& { return QTest::addRow("%s: %s", feld, name); };
            zeile("getippt: Emoji") << feld << "tippen" << "Mia \U0001F98A\U0001F600" << "Mia \U0001F98A\U0001F600";
            zeile("getippt: rechts nach links") << feld << "tippen" << rtl << rtl;
            zeile("getippt: Akzente") << feld << "tippen" << "Zoe\u0308 Ñandú" << "Zoe\u0308 Ñandú";
            zeile("eingefügt: lang") << feld << "einfuegen" << lang << lang;
            zeile("eingefügt: CR LF") << feld << "einfuegen" << "Anna\r\nMüller" << "Anna Müller";
            // A break at the end becomes a blank at the end: "3 a ".
            zeile("eingefügt: LF") << feld << "einfuegen" << "3\na\n" << "3 a ";
            zeile("eingefügt: CR") << feld << "einfuegen" << "\r3 a" << " 3 a";
            zeile("eingefügt: nur Umbruch") << feld << "einfuegen" << "\r\n" << " ";
            zeile("eingefügt: Trenner, VT, FF") << feld << "einfuegen" << "a\u2028b\u2029c\vd\fe"
                                                << "a b c d e";
            zeile("eingefügt: RTL mit Umbruch") << feld << "einfuegen" << rtl + "\r\n" + rtl << rtl + " " + rtl;
            // The box holds at most 32767 UTF-16 units; no half emoji is left.
            zeile("eingefügt: über der Grenze") << feld << "einfuegen" << emojis(20000) << emojis(16383);
            zeile("insert: CR LF") << feld << "insert" << "Ben\r\nzweite Zeile" << "Ben zweite Zeile";
            // The commit string of an input method event is the text the method delivers.
            zeile("Eingabemethode: LF") << feld << "Eingabemethode" << "\u4e2d\n\u6587" << "\u4e2d \u6587";
            zeile("Bildschirmleser: CR LF") << feld << "Bildschirmleser" << "x\r\ny" << "x y";
            // The stored text is set before the screen opens, so the line break must be turned
            // into a blank when the box is filled.
            zeile("gespeichert: LF") << feld << "gespeichert" << "Anna\nB" << "Anna B";
        }
    }
    void schlechteEingaben()
    {
        QFETCH(QString, feld);
        QFETCH(QString, weg);
        QFETCH(QString, eingabe);
        QFETCH(QString, erwartet);
        test::Umgebung u;
        u.starten();
        const bool name = feld == QLatin1String("txtName");
        if (weg == QLatin1String("gespeichert"))
            (name ? u.programm.zustand.Schuelername : u.programm.zustand.Klasse) = eingabe;
        auto& f = oeffnen(u);
        QLineEdit* box = name ? f.txtName : f.txtKlasse;
        // Ctrl+V pastes into the box that has the focus.
        box->setFocus();
        if (weg == QLatin1String("tippen")) {
            test::tippe(box, eingabe);
        } else if (weg == QLatin1String("einfuegen")) {
            QGuiApplication::clipboard()->setText(eingabe);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (weg == QLatin1String("insert")) {
            box->insert(eingabe);
        } else if (weg == QLatin1String("Eingabemethode")) {
            QInputMethodEvent ereignis;
            ereignis.setCommitString(eingabe);
            QCoreApplication::sendEvent(box, &ereignis);
        } else if (weg == QLatin1String("Bildschirmleser")) {
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
            QVERIFY(zugang);
            zugang->setText(QAccessible::Value, eingabe);
        }
        QCOMPARE(box->text(), erwartet);
        // In every name row the expected text is non-empty, so Weiter is enabled. In class rows
        // the name box is empty, so it stays disabled.
        QCOMPARE(f.cmdWeiter->isEnabled(), name || !f.txtName->text().isEmpty());
        // "!" typed after the input must land at the end, which shows the cursor stayed behind the
        // incoming text. This is skipped only when the box is already full.
        if (erwartet.size() < box->maxLength()) {
            test::tippe(box, QStringLiteral("!"));
            erwartet += QLatin1Char('!');
            QCOMPARE(box->text(), erwartet);
        }
        // A name is needed for the Weiter at the end of the test.
        if (!name)
            test::tippe(f.txtName, QStringLiteral("N"));
        klick(f.cmdZurueck);
        const QString gespeichert = name ? u.programm.zustand.Schuelername : u.programm.zustand.Klasse;
        QCOMPARE(gespeichert, erwartet);
        // Neither stored text may keep any of the line or paragraph breaks.
        for (const QString& text : {u.programm.zustand.Schuelername, u.programm.zustand.Klasse})
            for (const QChar c : text)
                QVERIFY(c != u'\r' && c != u'\n' && c != u'\u2028' && c != u'\u2029' && c != u'\v' && c != u'\f');
        // Weiter goes on with it.
        klick(oeffnen(u).cmdWeiter);
        // Weiter leads to the addition task-set screen, as nothing was chosen on the start screen.
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmOptionenAdd")}));
    }
};

QTEST_MAIN(TstName)
#include "tst_name.moc"
