// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of every screen tells a screen reader what it is: a caption,
// or for pictures and text boxes an accessible name of its own; never the
// program-internal object name. Windows are announced by their title or a
// name of their own and say their explanations, labels by their current text
// (signs as words) at every step of a practice, option buttons as radio
// buttons once each. What a sighted pupil sees change during a practice is
// announced as notifications, in words, in order. The answer pad is a group,
// the protocol box is read line by line.

#include "evaluation/frm_auswertung.h"
#include "evaluation/uebungsende.h"
#include "exercise/frm_ergebnisinfo.h"
#include "exercise/uebungsumgebung.h"
#include "selection/auswahlweg.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "testumgebung.h"
#include "ui/mithoerer.h"
#include "ui/qt_hilfefenster.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QToolButton>

#include <utility>

using namespace rk;
using test::Mithoerer;

namespace {

QAccessibleInterface* zugang(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt);
}

QString name(QObject* objekt)
{
    QAccessibleInterface* i = zugang(objekt);
    return i ? i->text(QAccessible::Name) : QStringLiteral("(keine Schnittstelle)");
}

// Beginnings of the identifiers inside the program: never what a screen
// reader says.
bool internerName(const QString& n)
{
    static const QStringList anfaenge{
        QStringLiteral("frm"), QStringLiteral("lbl"),   QStringLiteral("cmd"),   QStringLiteral("opt"),
        QStringLiteral("chk"), QStringLiteral("txt"),   QStringLiteral("img"),   QStringLiteral("shp"),
        QStringLiteral("fra"), QStringLiteral("pct"),   QStringLiteral("tmr"),   QStringLiteral("Label"),
        QStringLiteral("Image"), QStringLiteral("Timer"), QStringLiteral("Picture"), QStringLiteral("Line"),
        QStringLiteral("klassenstufe"), QStringLiteral("tafel"),
    };
    for (const QString& a : anfaenge)
        if (n.startsWith(a))
            return true;
    return false;
}

// An object name made for the program, not for people: with a digit, an
// underscore or a capital inside ("Image1_0", "cmdStart"); a plain word
// ("Inhalt") may well be said.
bool bezeichner(const QString& n)
{
    for (qsizetype i = 0; i < n.size(); ++i)
        if (n[i].isDigit() || n[i] == u'_' || (i > 0 && n[i].isUpper()))
            return true;
    return false;
}

// Every accessible object of the window, the window included, as a screen
// reader walks it; returns what it says wrongly.
QStringList interneNamen(QWidget& fenster)
{
    QStringList falsch;
    QList<QAccessibleInterface*> offen{zugang(&fenster)};
    while (!offen.isEmpty()) {
        QAccessibleInterface* i = offen.takeFirst();
        if (!i || !i->isValid())
            continue;
        const QString n = i->text(QAccessible::Name);
        const QString objektname = i->object() ? i->object()->objectName() : QString();
        if (internerName(n) || (n == objektname && bezeichner(objektname)))
            falsch << QStringLiteral("%1: \"%2\"").arg(objektname, n);
        for (int k = 0; k < i->childCount(); ++k)
            offen << i->child(k);
    }
    return falsch;
}

// Every label of the window says what it shows (a task with its signs as
// words: "7 mal 8 gleich", the board at the start with the news of the task
// before it), the caption of a field without its colon, and every picture
// what it means; returns the ones that do not.
QStringList labelsFalsch(QWidget& fenster)
{
    QStringList falsch;
    for (QLabel* label : fenster.findChildren<QLabel*>()) {
        const QString n = name(label);
        const bool bild = !label->pixmap().isNull();
        const QString worte = uebung::tafelInWorten(label->text());
        const bool feldname =
            label->buddy() && label->text().endsWith(QLatin1Char(':')) && n == label->text().chopped(1);
        const bool gesagt = n == label->text() || n == worte || feldname
                            || (!worte.isEmpty() && n.endsWith(QStringLiteral(", ") + worte));
        if (bild ? n.isEmpty() : !gesagt)
            falsch << QStringLiteral("%1: \"%2\" statt \"%3\"").arg(label->objectName(), n, label->text());
    }
    return falsch;
}

// What a screen reader must hear on a screen at any moment.
void pruefeBildschirm(QWidget& fenster)
{
    const QStringList intern = interneNamen(fenster);
    QVERIFY2(intern.isEmpty(), qPrintable(fenster.objectName() + QStringLiteral(": ") + intern.join(QStringLiteral(", "))));
    const QStringList labels = labelsFalsch(fenster);
    QVERIFY2(labels.isEmpty(), qPrintable(fenster.objectName() + QStringLiteral(": ") + labels.join(QStringLiteral(", "))));
}

// A screen loaded and shown on its own, with one task in the state for the
// screens that show one.
Bildschirm& zeigen(test::Umgebung& u, BildschirmId id)
{
    u.programm.zustand.Aufgaben(1, 0) = QStringLiteral("7 + 5");
    u.programm.zustand.Aufgaben(1, 1) = QStringLiteral("12");
    u.programm.zustand.Reihenfolge(1) = 1;
    u.programm.zustand.Aufgabenzeiger = 1;
    u.programm.zustand.Aufgabenanzahl = 1;
    Bildschirm& b = u.programm.bildschirme.laden(id);
    b.show();
    return b;
}

// Stops the test at the first screen that says something wrongly.
#define BILDSCHIRM_PRUEFEN(fenster)          \
    do {                                     \
        pruefeBildschirm(fenster);           \
        if (QTest::currentTestFailed())      \
            return;                          \
    } while (false)

int sichtbareBalken(const FrmUebungen& f)
{
    int n = 0;
    for (const QLabel* balken : f.fehlermeterBalken)
        n += balken->isVisible() ? 1 : 0;
    return n;
}

} // namespace

class TstZugaenglichkeit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jedesSteuerelementHatEinenNamen_data()
    {
        QTest::addColumn<int>("bildschirm");
        for (BildschirmId id : kAlleBildschirme)
            QTest::newRow(qPrintable(bildschirmName(id))) << static_cast<int>(id);
    }
    void jedesSteuerelementHatEinenNamen()
    {
        QFETCH(int, bildschirm);
        test::Umgebung u;
        Bildschirm& b = zeigen(u, static_cast<BildschirmId>(bildschirm));
        QStringList ohneNamen;
        for (QWidget* w : b.findChildren<QWidget*>()) {
            const bool bild = qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->pixmap().isNull();
            const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                                   || qobject_cast<QPlainTextEdit*>(w);
            if (!bild && !bedienbar)
                continue;
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            QVERIFY(schnittstelle);
            const QString name = schnittstelle->text(QAccessible::Name).trimmed();
            if (name.isEmpty() || (name == w->objectName() && !name.contains(QLatin1Char(' ')) && name.startsWith(QLatin1String("cmd"))))
                ohneNamen << w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
            if (bild || qobject_cast<QLineEdit*>(w))
                QVERIFY2(name != w->objectName(), qPrintable(w->objectName()));
        }
        QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));
    }

    // The window as a screen reader announces it: by its title, or by a name
    // of its own where it shows no title.
    void fensternamen_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<QString>("name");
        const auto zeile = [](BildschirmId id, const QString& n) {
            QTest::newRow(qPrintable(bildschirmName(id))) << static_cast<int>(id) << n;
        };
        zeile(BildschirmId::frmBegruessung, QStringLiteral("Rechenkerne wird gestartet"));
        zeile(BildschirmId::frmStart, QStringLiteral("FENOR-Unterrichtssoftware Mathematik: Training Rechenkerne"));
        zeile(BildschirmId::frmName, QStringLiteral("Name und Klasse"));
        zeile(BildschirmId::frmOptionenAdd, QStringLiteral("Rechenkerne der Addition"));
        zeile(BildschirmId::frmOptionenSubtr, QStringLiteral("Rechenkerne der Subtraktion"));
        zeile(BildschirmId::frmOptionenAddSubtr, QStringLiteral("Rechenkerne der Addition und Subtraktion"));
        zeile(BildschirmId::frmOptionenMult, QStringLiteral("Rechenkerne der Multiplikation"));
        zeile(BildschirmId::frmOptionenDiv, QStringLiteral("Rechenkerne der Division"));
        zeile(BildschirmId::frmOptionenMultDiv, QStringLiteral("Rechenkerne der Multiplikation und Division"));
        zeile(BildschirmId::frmOptionenAlle, QStringLiteral("Rechenkerne gemischt"));
        zeile(BildschirmId::frmZeit, QStringLiteral("Übungszeit wählen"));
        zeile(BildschirmId::frmUebungen1, QStringLiteral("FENOR-Unterrichtssoftware Mathematik-Rechenkerne"));
        zeile(BildschirmId::frmUebungen2, QStringLiteral("FENOR-Unterrichtssoftware Mathematik-Rechenkerne"));
        zeile(BildschirmId::frmErgebnisInfo, QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst!"));
        zeile(BildschirmId::frmAuswertung, QStringLiteral("Auswertung"));
    }
    void fensternamen()
    {
        QFETCH(int, bildschirm);
        test::Umgebung u;
        Bildschirm& b = zeigen(u, static_cast<BildschirmId>(bildschirm));
        QAccessibleInterface* fenster = zugang(&b);
        QVERIFY(fenster);
        QTEST(fenster->text(QAccessible::Name), "name");
        QVERIFY(b.windowTitle().isEmpty() || b.accessibleName().isEmpty()
                || b.accessibleName() == b.windowTitle() || b.windowFlags().testFlag(Qt::SplashScreen));
        BILDSCHIRM_PRUEFEN(b);
    }

    // A field is named without a colon, also where a caption on the screen
    // names it with one ("Name:"): Orca says the caption as the field's
    // name, and a colon as "Doppelpunkt".
    void feldnamenOhneDoppelpunkt_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<int>("beschriftet"); // fields named by a caption (a label)
        for (BildschirmId id : kAlleBildschirme)
            QTest::newRow(qPrintable(bildschirmName(id)))
                << static_cast<int>(id) << (id == BildschirmId::frmName ? 2 : id == BildschirmId::frmZeit ? 1 : 0);
    }
    void feldnamenOhneDoppelpunkt()
    {
        QFETCH(int, bildschirm);
        QFETCH(int, beschriftet);
        test::Umgebung u;
        Bildschirm& b = zeigen(u, static_cast<BildschirmId>(bildschirm));
        QStringList mitDoppelpunkt;
        int gefunden = 0;
        for (QWidget* w : b.findChildren<QWidget*>()) {
            QAccessibleInterface* feld = zugang(w);
            const auto beschriftungen = feld ? feld->relations(QAccessible::Label) : decltype(feld->relations())();
            const bool eingabe = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
            if (!eingabe && beschriftungen.isEmpty())
                continue;
            // Named by a group's title or by a caption.
            QStringList namen{feld->text(QAccessible::Name)};
            for (const auto& [beschriftung, relation] : beschriftungen) {
                namen << beschriftung->text(QAccessible::Name);
                gefunden += qobject_cast<QLabel*>(beschriftung->object()) ? 1 : 0;
            }
            for (const QString& n : std::as_const(namen))
                if (n.contains(QLatin1Char(':')))
                    mitDoppelpunkt << w->objectName() + QStringLiteral(": \"") + n + QLatin1Char('"');
        }
        QVERIFY2(mitDoppelpunkt.isEmpty(), qPrintable(mitDoppelpunkt.join(QStringLiteral(", "))));
        QCOMPARE(gefunden, beschriftet);
    }

    // Option buttons are radio buttons, one group each: their state is
    // told, and a screen reader's Toggle chooses as a click does.
    void optionen_data()
    {
        QTest::addColumn<QString>("bildschirm");
        QTest::newRow("Übungsinhalte") << "frmStart";
        QTest::newRow("Klassenstufe und Klassengruppe") << "frmName";
        QTest::newRow("Übungszeit") << "frmZeit";
    }
    void optionen()
    {
        QFETCH(QString, bildschirm);
        test::Umgebung u;
        u.starten();
        QWidget* fenster = &u.hole<FrmStart>();
        if (bildschirm == QLatin1String("frmName")) {
            test::klick(u.hole<FrmStart>().cmdWeiter);
            fenster = &u.hole<FrmName>();
        } else if (bildschirm == QLatin1String("frmZeit")) {
            fenster = &test::zurZeit(u);
        }
        const QList<QButtonGroup*> gruppen = fenster->findChildren<QButtonGroup*>();
        QVERIFY(!gruppen.isEmpty());
        for (QButtonGroup* gruppe : std::as_const(gruppen)) {
            QVERIFY(gruppe->exclusive());
            for (QAbstractButton* knopf : gruppe->buttons()) {
                QAccessibleInterface* i = zugang(knopf);
                QCOMPARE(i->role(), QAccessible::RadioButton);
                QVERIFY(i->state().checkable);
                QCOMPARE(bool(i->state().checked), knopf->isChecked());
                QVERIFY(!internerName(i->text(QAccessible::Name)));
                QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            }
            // The last option chosen by the screen reader, then the first.
            for (QAbstractButton* knopf : {gruppe->buttons().constLast(), gruppe->buttons().constFirst()}) {
                zugang(knopf)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QVERIFY(knopf->isChecked());
                QCOMPARE(gruppe->checkedButton(), knopf);
                QVERIFY(zugang(knopf)->state().checked);
            }
        }
        BILDSCHIRM_PRUEFEN(*fenster);
    }

    // The arrow keys move the choice round the group, Tab leaves it and
    // Shift+Tab comes back to the chosen option.
    void pfeiltasten_data()
    {
        QTest::addColumn<QString>("bildschirm");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QString>("gewaehlt");
        const int rechts = Qt::Key_Right, links = Qt::Key_Left, hoch = Qt::Key_Up, runter = Qt::Key_Down;
        QTest::newRow("Start rechts") << "frmStart" << QList<int>{rechts} << "optSubtraktion";
        QTest::newRow("Start runter, runter") << "frmStart" << QList<int>{runter, runter} << "optMultiplikation";
        QTest::newRow("Start links rundherum") << "frmStart" << QList<int>{links} << "optAlle";
        QTest::newRow("Start hoch, rechts") << "frmStart" << QList<int>{hoch, rechts} << "optAddition";
        QTest::newRow("Zeit rechts") << "frmZeit" << QList<int>{rechts} << "optZeit_1";
        QTest::newRow("Zeit links rundherum") << "frmZeit" << QList<int>{links} << "optZeit_9";
        QTest::newRow("Zeit links, links") << "frmZeit" << QList<int>{links, links} << "optZeit_8";
    }
    void pfeiltasten()
    {
        QFETCH(QString, bildschirm);
        QFETCH(QList<int>, tasten);
        QFETCH(QString, gewaehlt);
        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        QWidget* fenster = &start;
        QAbstractButton* erste = start.optAddition;
        QWidget* danach = start.cmdWeiter;
        if (bildschirm == QLatin1String("frmZeit")) {
            auto& zeit = test::zurZeit(u);
            fenster = &zeit;
            erste = zeit.optZeit[0];
            danach = zeit.txtMinuten;
        }
        QVERIFY(test::tabBis(erste));
        for (int t : tasten)
            test::taste(static_cast<Qt::Key>(t));
        auto* wahl = fenster->findChild<QAbstractButton*>(gewaehlt);
        QVERIFY(wahl);
        QVERIFY(wahl->isChecked());
        QCOMPARE(test::fokus(), wahl);
        test::taste(Qt::Key_Tab);
        QCOMPARE(test::fokus(), danach);
        test::taste(Qt::Key_Backtab);
        QCOMPARE(test::fokus(), wahl);
    }

    // Two groups on the name screen: Tab goes from the level row to the
    // group row (one stop each), the arrows choose inside a row only.
    void klassenreihen()
    {
        test::Umgebung u;
        u.starten();
        test::klick(u.hole<FrmStart>().cmdWeiter);
        auto& frm = u.hole<FrmName>();
        QCOMPARE(test::fokus(), frm.txtName);
        test::taste(Qt::Key_Tab);
        QCOMPARE(test::fokus(), frm.klassenstufe[0]);
        test::taste(Qt::Key_Left);
        QCOMPARE(test::fokus(), frm.klassenstufe[9]);
        QVERIFY(frm.klassenstufe[9]->isChecked());
        test::taste(Qt::Key_Down);
        QCOMPARE(test::fokus(), frm.klassenstufe[0]);
        test::taste(Qt::Key_Tab);
        QCOMPARE(test::fokus(), frm.optKlassengruppe[0]);
        test::taste(Qt::Key_Up);
        QCOMPARE(test::fokus(), frm.optKlassengruppe[9]);
        QCOMPARE(frm.txtKlasse->text(), QStringLiteral("1 j"));
        test::taste(Qt::Key_Tab);
        QCOMPARE(test::fokus(), frm.txtKlasse);
        test::taste(Qt::Key_Backtab);
        test::taste(Qt::Key_Backtab);
        QCOMPARE(test::fokus(), frm.klassenstufe[0]);
        QCOMPARE(zugang(frm.fraKlasse1)->role(), QAccessible::Grouping);
        QCOMPARE(name(frm.fraKlasse1), QStringLiteral("Klassenstufe"));
    }

    // A practice step by step: after each step every label of the screen
    // says what it shows (board, header, task number, remaining time, run),
    // praise and failure meter are notifications with what they mean, the
    // notice and the protocol are read as they stand.
    void uebungSchrittFuerSchritt_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::newRow("frmUebungen1") << false;
        QTest::newRow("frmUebungen2") << true;
    }
    void uebungSchrittFuerSchritt()
    {
        QFETCH(bool, gross);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), test::zehnAdditionen(), 15);
        u.programm.zustand.Schuelername = QStringLiteral("Anna");
        u.programm.zustand.Klasse = QStringLiteral("3 a");
        f.kopfSetzen({QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("10 Aufgaben"),
                      QStringLiteral("Addition"), QStringLiteral("15 Minuten   ")});
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.lblZeitvorgabe), QStringLiteral("15 Minuten   "));

        // Task shown; the board, which takes the focus, says it with its
        // news.
        test::klick(f.cmdStart);
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.tafel->lblAufgabe), QStringLiteral("noch 15 Minuten. 1. Aufgabe, 0 plus 2 gleich"));
        QCOMPARE(name(f.lblAufgabennummer), QStringLiteral("1. Aufgabe"));
        QCOMPARE(name(f.lblRestzeit), QStringLiteral("noch 15 Minuten"));

        // A wrong answer on the board, the meter read with its count; it is
        // not announced by itself (the wrong answer is, with the number).
        test::klick(f.cmdErgebnis.at(5));
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.tafel->lblAufgabe), QStringLiteral("0 plus 2 gleich 5"));
        QVERIFY(zugang(f.fehlermeterRahmen)->role() != QAccessible::Notification);
        QVERIFY(f.fehlermeterRahmen->isVisible());
        QCOMPARE(name(f.fehlermeterRahmen), QStringLiteral("1 Fehlversuch"));

        // The wipe, tick by tick.
        auto* pause = static_cast<ui::TestZeitgeber*>(f.tafel->pausentakt);
        pause->ausloesen();
        pause->ausloesen();
        while (static_cast<ui::TestZeitgeber*>(f.tafel->teilwischtakt)->ausloesen())
            BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.tafel->lblAufgabe), QStringLiteral("0 plus 2 gleich"));
        QVERIFY(test::rueckmeldungAbwarten(u, f));
        QVERIFY(test::antworten(u, f, 7));
        QCOMPARE(name(f.fehlermeterRahmen), QStringLiteral("2 Fehlversuche"));
        QCOMPARE(sichtbareBalken(f), 2);

        // The right answer: praise announced, meter gone; then the next task.
        test::klick(f.cmdErgebnis.at(2));
        BILDSCHIRM_PRUEFEN(f);
        QVERIFY(f.fehlermeterRahmen->isHidden());
        const auto lob = std::find_if(f.lobbilder.begin(), f.lobbilder.end(), [](QLabel* l) { return l->isVisible(); });
        QVERIFY(lob != f.lobbilder.end());
        QCOMPARE(zugang(*lob)->role(), QAccessible::Notification);
        QVERIFY(name(*lob).startsWith(QStringLiteral("Richtig! Der Fuchs")));
        QVERIFY(test::rueckmeldungAbwarten(u, f));
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.tafel->lblAufgabe), QStringLiteral("1 plus 2 gleich"));
        QCOMPARE(name(f.lblAufgabennummer), QStringLiteral("2. Aufgabe"));

        // A typed number on the board is read as it stands.
        test::taste(Qt::Key_4);
        QCOMPARE(name(f.tafel->lblEingabe), QStringLiteral("4"));
        test::taste(Qt::Key_Escape);

        // Five failures: the solution notice, read as it stands, the solution
        // said after the heading.
        bool notizGeprueft = false;
        u.plattform.beiModal = [&](QWidget& notiz) {
            QCOMPARE(name(&notiz), QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst!"));
            QCOMPARE(zugang(&notiz)->text(QAccessible::Description),
                     QStringLiteral("Die richtige Lösung ist 1 plus 2 gleich 3. Gut merken!"));
            BILDSCHIRM_PRUEFEN(notiz);
            QCOMPARE(name(u.hole<FrmErgebnisInfo>().lblErgebnis), QStringLiteral("1 plus 2 gleich 3"));
            notizGeprueft = true;
            notiz.close();
        };
        for (int i = 0; i < 5; ++i)
            QVERIFY(test::antworten(u, f, 9));
        QVERIFY(notizGeprueft);
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.tafel->lblAufgabe), QStringLiteral("2 plus 2 gleich"));

        // The rest of the run right, into the second run.
        while (u.programm.zustand.Aufgabennummer < 11)
            QVERIFY(test::richtigAntworten(u, f));
        BILDSCHIRM_PRUEFEN(f);
        QCOMPARE(name(f.lblAufgabennummer), QStringLiteral("11. Aufgabe"));
        QCOMPARE(name(f.lblDurchlauf.constFirst()), gross ? QStringLiteral("2. Aufgaben-") : QStringLiteral("2. Aufgabendurchlauf"));

        // The end: the protocol, its text as a screen reader reads it.
        u.plattform.standardAntwort = ui::Antwort::Ja;
        test::klick(f.cmdUebungsabbruch);
        auto& protokoll = u.hole<FrmAuswertung>();
        BILDSCHIRM_PRUEFEN(protokoll);
        QAccessibleInterface* text = zugang(protokoll.txtProtokoll);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Protokoll"));
        QVERIFY(text->textInterface());
        const QString gesagt = text->textInterface()->text(0, text->textInterface()->characterCount());
        QVERIFY2(gesagt.startsWith(QStringLiteral("Anna, 3 a, ")), qPrintable(gesagt));
        QVERIFY2(gesagt.contains(QStringLiteral("\n0 plus 2 gleich 2, Fehlversuch 5 nach ")), qPrintable(gesagt));
        QVERIFY(protokoll.txtProtokoll->toPlainText().startsWith(QStringLiteral("Anna, 3 a - ")));
    }

    // What a pupil hears during a practice, wherever the focus is: each task
    // as it appears, with its number and what changed above the board (the
    // first one as the focus moves to the board, and only then); a
    // wrong answer with its number and the count, then the task again; the
    // praise; after the solution notice the next task.
    void ansagenEinerUebung_data()
    {
        QTest::addColumn<int>("zeitvorgabe");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("nachZweiMinuten");
        QTest::newRow("15 Minuten") << 15 << "noch 15 Minuten. 1. Aufgabe, 0 plus 2 gleich"
                                    << "noch 13 Minuten. 4. Aufgabe, 3 plus 2 gleich";
        QTest::newRow("ohne Zeitbegrenzung") << 0 << "1. Aufgabe, 0 plus 2 gleich" << "4. Aufgabe, 3 plus 2 gleich";
    }
    void ansagenEinerUebung()
    {
        QFETCH(int, zeitvorgabe);
        QFETCH(QString, erste);
        QFETCH(QString, nachZweiMinuten);
        Mithoerer ohr;
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen(), zeitvorgabe);
        // The window has the keyboard focus, as on the screen.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QStringList gehoert = ohr.neu();
        test::klick(f.cmdStart);
        gehoert << ohr.neu();
        QVERIFY(test::antworten(u, f, 5));
        gehoert << ohr.neu();
        QVERIFY(test::antworten(u, f, 2));
        gehoert << ohr.neu();
        // Typed: 12 and Enter.
        QTest::keyClick(&f, Qt::Key_1);
        QTest::keyClick(&f, Qt::Key_2);
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(test::rueckmeldungAbwarten(u, f));
        gehoert << ohr.neu();
        QString loesung;
        u.plattform.beiModal = [&](QWidget& notiz) {
            loesung = zugang(&notiz)->text(QAccessible::Description);
            notiz.close();
        };
        for (int i = 0; i < 4; ++i) {
            QVERIFY(test::antworten(u, f, 9));
            gehoert << ohr.neu();
        }
        u.plattform.vorstellen(120);
        while (u.programm.zustand.Aufgabennummer < 10) {
            QVERIFY(test::richtigAntworten(u, f));
            gehoert << ohr.neu();
        }
        // The end of the run: with a time limit the next run begins, without
        // one the pupil is asked first and goes on.
        QVERIFY(test::richtigAntworten(u, f));
        gehoert << ohr.neu();
        QString elfte = u.programm.zustand.Aufgaben(test::aufgabenzeile(u), 0);
        elfte.replace(QStringLiteral(" + "), QStringLiteral(" plus "));

        // The first task is heard once, with its news, as the board takes
        // the focus.
        QStringList erwartet{"Fokus: " + erste, "5 ist leider falsch. 1 Fehlversuch.", "0 plus 2 gleich",
                             "Richtig!", "2. Aufgabe, 1 plus 2 gleich",
                             "12 ist leider falsch. 1 Fehlversuch.", "1 plus 2 gleich"};
        for (int n = 2; n <= 4; ++n)
            erwartet << QStringLiteral("9 ist leider falsch. %1 Fehlversuche.").arg(n) << "1 plus 2 gleich";
        erwartet << "9 ist leider falsch. 5 Fehlversuche." << "3. Aufgabe, 2 plus 2 gleich"
                 << "Richtig!" << nachZweiMinuten;
        for (int n = 5; n <= 10; ++n)
            erwartet << "Richtig!" << QStringLiteral("%1. Aufgabe, %2 plus 2 gleich").arg(n).arg(n - 1);
        erwartet << "Richtig!" << QStringLiteral("2. Aufgabendurchlauf. 11. Aufgabe, %1 gleich").arg(elfte);
        QCOMPARE(gehoert, erwartet);
        QCOMPARE(loesung, QStringLiteral("Die richtige Lösung ist 1 plus 2 gleich 3. Gut merken!"));
        QCOMPARE(u.plattform.fragen().size(), zeitvorgabe == 0 ? 1 : 0);
    }

    // The large pad is a group that Tab enters; each button is told by its
    // number as it takes the focus.
    void zahlenfeldIstEineGruppe()
    {
        test::Umgebung u;
        auto& f = static_cast<FrmUebungen2&>(
            test::uebungVorbereiten(u, BildschirmId::frmUebungen2, test::zehnAdditionen()));
        QCOMPARE(zugang(f.fraErgebnis)->role(), QAccessible::Grouping);
        QCOMPARE(name(f.fraErgebnis), QStringLiteral("Ergebnisse"));
        test::klick(f.cmdStart);
        QCOMPARE(test::fokus(), f.tafel->lblAufgabe);
        for (int zahl : {0, 1, 2}) {
            test::taste(Qt::Key_Tab);
            QCOMPARE(test::fokus(), f.cmdErgebnis.at(zahl));
            QAccessibleInterface* knopf = zugang(f.cmdErgebnis.at(zahl));
            QCOMPARE(knopf->role(), QAccessible::PushButton);
            QCOMPARE(knopf->text(QAccessible::Name), QString::number(zahl));
            QVERIFY(knopf->state().focused);
            QCOMPARE(knopf->parent()->object(), f.fraErgebnis);
        }
    }

    // The explanations of the start, name and time screens are said when
    // the window opens, after its name; the start options say their name
    // once, then how many tasks they offer.
    void erklaerungen_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::newRow("frmStart") << int(BildschirmId::frmStart);
        QTest::newRow("frmName") << int(BildschirmId::frmName);
        QTest::newRow("frmZeit") << int(BildschirmId::frmZeit);
    }
    void erklaerungen()
    {
        QFETCH(int, bildschirm);
        test::Umgebung u;
        Bildschirm& b = zeigen(u, static_cast<BildschirmId>(bildschirm));
        QList<QLabel*> erklaerend;
        if (auto* start = qobject_cast<FrmStart*>(&b))
            erklaerend << start->lblText;
        else if (auto* name = qobject_cast<FrmName*>(&b))
            erklaerend << name->lblHinweis;
        else if (auto* zeit = qobject_cast<FrmZeit*>(&b))
            erklaerend << zeit->lblMitZeitbegrenzung << zeit->lblOhneZeitbegrenzung;
        QVERIFY(!erklaerend.isEmpty());
        const QString beschreibung = zugang(&b)->text(QAccessible::Description);
        for (QLabel* label : std::as_const(erklaerend)) {
            QVERIFY(!label->text().isEmpty());
            QVERIFY2(beschreibung.contains(label->text()), qPrintable(label->objectName()));
        }
        auto* start = qobject_cast<FrmStart*>(&b);
        if (!start)
            return;
        for (Rechenart art : {Rechenart::Addition, Rechenart::Subtraktion, Rechenart::Multiplikation,
                              Rechenart::Division, Rechenart::AddSubtr, Rechenart::MultDiv, Rechenart::Alle}) {
            QToolButton* option = start->optionFuer(art);
            test::klick(option);
            QAccessibleInterface* i = zugang(option);
            QCOMPARE(i->text(QAccessible::Description), start->lblAufgabenzahl->text());
            QVERIFY(i->text(QAccessible::Description) != i->text(QAccessible::Name));
        }
    }

    // The protocol box tells its text in words, line by line, with positions
    // inside the text only; Qt's own telling asked for positions past its
    // ends, with warnings on a screen reader's "read all". Lines are its
    // lines; the caret stands on the same line in both.
    void protokollfeldZeilenweise()
    {
        test::Umgebung u;
        auto& frm = test::protokollZeigen(u);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QAccessibleInterface* feld = zugang(frm.txtProtokoll);
        QVERIFY(feld->state().readOnly);
        QAccessibleTextInterface* t = feld->textInterface();
        QVERIFY(t);
        const int n = t->characterCount();
        const QString text = t->text(0, n);
        // The screen shows the protocol as it stands.
        QCOMPARE(frm.txtProtokoll->toPlainText(),
                 QString(frm.protokoll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        QCOMPARE(zeilen, QStringList({"Anna, 3 a, 12.12.26", "", "Aufgabenanzahl 12", "Übungszeit 8 Minuten", "",
                                      "7 plus 5 gleich 12, 4 Sekunden",
                                      "12 minus 5 gleich 7, Fehlversuch 6 nach 3 Sekunden, 2 Sekunden", "",
                                      "Fehlerzahl 1"}));
        int anfang = 0;
        int ende = 0;
        for (int stelle = -3; stelle <= n + 3; ++stelle) {
            for (QAccessible::TextBoundaryType grenze :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                t->textBeforeOffset(stelle, grenze, &anfang, &ende);
                t->textAtOffset(stelle, grenze, &anfang, &ende);
                t->textAfterOffset(stelle, grenze, &anfang, &ende);
            }
            t->characterRect(stelle);
            t->attributes(stelle, &anfang, &ende);
            if (QTest::currentTestFailed())
                return;
        }
        t->setCursorPosition(n + 5);
        QCOMPARE(t->cursorPosition(), n);
        QCOMPARE(frm.txtProtokoll->textCursor().position(), frm.txtProtokoll->toPlainText().size());
        t->setSelection(0, -3, n + 3);
        t->selection(0, &anfang, &ende);
        QCOMPARE(std::pair(anfang, ende), std::pair(0, n));
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);

        const int zweite = int(zeilen.at(0).size()) + 1;
        QCOMPARE(t->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende), zeilen.at(0) + QLatin1Char('\n'));
        QCOMPARE(t->textAfterOffset(3, QAccessible::LineBoundary, &anfang, &ende), zeilen.at(1) + QLatin1Char('\n'));
        QCOMPARE(std::pair(anfang, ende), std::pair(zweite, zweite + int(zeilen.at(1).size()) + 1));
        QCOMPARE(t->textBeforeOffset(zweite, QAccessible::LineBoundary, &anfang, &ende), zeilen.at(0) + QLatin1Char('\n'));
        QCOMPARE(t->textBeforeOffset(2, QAccessible::LineBoundary, &anfang, &ende), QString());
        t->setCursorPosition(zweite);
        QCOMPARE(t->textAtOffset(-2, QAccessible::LineBoundary, &anfang, &ende), zeilen.at(1) + QLatin1Char('\n'));
        QCOMPARE(t->textAfterOffset(n, QAccessible::LineBoundary, &anfang, &ende), QString());

        // The caret moved on the screen, down to a task line and along it:
        // told on the same line, at the same column as far as the line of
        // words reaches.
        QTextCursor cursor(frm.txtProtokoll->document());
        cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 5);
        const int imText = cursor.position();
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
        frm.txtProtokoll->setTextCursor(cursor);
        const int sechste = int(text.indexOf(zeilen.at(5)));
        QCOMPARE(t->cursorPosition(), sechste + 4);
        QCOMPARE(t->textAtOffset(-2, QAccessible::LineBoundary, &anfang, &ende), zeilen.at(5) + QLatin1Char('\n'));
        // … and the other way: the end of a line of words is the end of its
        // shorter line on the screen.
        t->setCursorPosition(sechste + int(zeilen.at(5).size()));
        QCOMPARE(frm.txtProtokoll->textCursor().blockNumber(), 5);
        QCOMPARE(frm.txtProtokoll->textCursor().position(), imText + int(QStringLiteral("7 + 5 = 12 (4s)").size()));
        t->setSelection(0, sechste + 2, sechste + 7);
        QCOMPARE(frm.txtProtokoll->textCursor().selectedText(), QStringLiteral("+ 5 ="));
        t->selection(0, &anfang, &ende);
        QCOMPARE(std::pair(anfang, ende), std::pair(sechste + 2, sechste + 7));
    }

    // The help window, too, is announced by its title, and nothing in it by
    // an internal name.
    void hilfefenster()
    {
        const QString qch = QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qch");
        if (!QFile::exists(qch))
            QSKIP("the help file is not built (RK_HELP=OFF)");
        ui::hilfefensterOeffnen(qch, QString());
        QWidget* fenster = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmHilfe"))
                fenster = w;
        QVERIFY(fenster);
        QCOMPARE(name(fenster), fenster->windowTitle());
        const QStringList intern = interneNamen(*fenster);
        ui::hilfefensterSchliessen();
        QVERIFY2(intern.isEmpty(), qPrintable(intern.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
