// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of every screen of the program as PNG, on the test platform
// (no real dialog, no waiting), of a practice with its difficult tasks, of an
// assignment file opened, of the help window, and of the class round at the
// sizes of two projectors:
//   bildschirmfotos <folder> [--skalierung FAKTOR] [--sprache CODE]
// The options after the folder are the program's own: at a factor the
// pictures show the screens as a projector does; in a language, the
// pupil's screens as a child who reads it sees them (German otherwise,
// whatever the desktop's language).

#include "app/auftragsstart.h"
#include "app/bildschirmfabrik.h"
#include "app/vorstart.h"
#include "blitzrunde/blitzrunde.h"
#include "blitzrunde/frm_blitzrunde.h"
#include "blitzrunde/frm_geschafft.h"
#include "blitzrunde/rundenansicht.h"
#include "evaluation/frm_auswertung.h"
#include "exercise/frm_uebungen.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/anwendung.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "shell/hilfe.h"
#include "shell/bildschirm.h"
#include "shell/programm.h"
#include "state/zufall.h"
#include "ui/qt_hilfefenster.h"
#include "ui/sprachen.h"
#include "ui/sprecher.h"
#include "ui/test_plattform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

using namespace rk;

namespace {

void foto(Programm& p, BildschirmId id, const QString& ordner)
{
    Bildschirm& b = p.bildschirme.laden(id);
    b.show();
    QCoreApplication::processEvents();
    b.grab().save(QDir(ordner).filePath(bildschirmName(id) + QStringLiteral(".png")));
}

void klick(QAbstractButton* knopf)
{
    knopf->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void bild(QWidget& w, const QString& ordner, const QString& name)
{
    QCoreApplication::processEvents();
    w.grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// A program on the test platform, run up to its start screen (or, started
// with an assignment file, to its name screen).
struct Programmlauf {
    ui::TestPlattform plattform;
    Programm p{plattform};

    explicit Programmlauf(const QString& auftrag = QString())
    {
        app::bildschirmeAnmelden(p.bildschirme);
        p.zufall.festlegen(7);
        if (!auftrag.isEmpty())
            app::uebungsauftragOeffnen(p, QFile::encodeName(auftrag), stderr);
        p.Programmstart();
        plattform.laufen(3.0);
    }
};

// From the practice time screen on to the first task of the exercise: its
// picture, then every screen closed.
void ersteAufgabe(Programmlauf& lauf, BildschirmId uebung, const QString& ordner, const QString& name)
{
    klick(lauf.p.bildschirme.hole<FrmZeit>().cmdWeiter);
    auto& ue = static_cast<FrmUebungen&>(lauf.p.bildschirme.laden(uebung));
    lauf.plattform.laufen(2.0);
    klick(ue.cmdStart);
    bild(ue, ordner, name);
    lauf.p.bildschirme.alleSchliessen();
}

// A practice of "Multiplikation und Division" as a pupil runs it: pictures of
// the board with a wrong answer, the praise, and the protocol.
void ablauf(const QString& ordner)
{
    Programmlauf lauf;
    ui::TestPlattform& plattform = lauf.plattform;
    Programm& p = lauf.p;
    auto& start = p.bildschirme.hole<FrmStart>();
    klick(start.optMultDiv);
    klick(start.cmdWeiter);
    auto& name = p.bildschirme.hole<FrmName>();
    name.txtName->setText(QStringLiteral("Anna"));
    name.txtKlasse->setText(QStringLiteral("3 a"));
    klick(name.cmdWeiter);
    auto& auswahl = p.bildschirme.hole<FrmOptionenMultDiv>();
    klick(auswahl.chkFolge[5]);
    klick(auswahl.chkFolge[6]);
    bild(auswahl, ordner, QStringLiteral("ablauf_1_auswahl"));
    klick(auswahl.cmdWeiter);
    auto& zeit = p.bildschirme.hole<FrmZeit>();
    zeit.txtMinuten->setText(QStringLiteral("10"));
    klick(zeit.cmdWeiter);
    auto& ue = p.bildschirme.hole<FrmUebungen2>();
    plattform.laufen(2.0);
    bild(ue, ordner, QStringLiteral("ablauf_2_warten"));
    klick(ue.cmdStart);
    auto& z = p.zustand;
    const auto ergebnis = [&] { return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1).toInt(); };
    for (int falsch = 0; falsch < 2; ++falsch) {
        plattform.vorstellen(3.2);
        klick(ue.cmdErgebnis[(ergebnis() + 1 + falsch) % 101]);
        plattform.laufen(3.0);
    }
    plattform.vorstellen(2.0);
    klick(ue.cmdErgebnis[(ergebnis() + 7) % 101]);
    bild(ue, ordner, QStringLiteral("ablauf_3_falsch"));
    plattform.laufen(3.0);
    for (int i = 0; i < 12; ++i) {
        plattform.vorstellen(4.0);
        klick(ue.cmdErgebnis[ergebnis()]);
        if (i == 11)
            bild(ue, ordner, QStringLiteral("ablauf_4_richtig"));
        plattform.laufen(3.0);
    }
    plattform.standardAntwort = ui::Antwort::Ja;
    klick(ue.cmdUebungsabbruch);
    auto& protokoll = p.bildschirme.hole<FrmAuswertung>();
    bild(protokoll, ordner, QStringLiteral("ablauf_5_protokoll"));
    // The difficult tasks once more.
    klick(protokoll.cmdSchwierigeUeben);
    ersteAufgabe(lauf, BildschirmId::frmUebungen2, ordner, QStringLiteral("ablauf_6_schwierige_aufgaben"));
}

// An assignment file opened as `rechenkerne DATEI` opens it: the name screen
// filled in from the file, and its practice.
void auftrag(const QString& ordner)
{
    QTemporaryDir dateien;
    const QString pfad = dateien.filePath(QStringLiteral("anna.rechenkerne"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return;
    datei.write("Rechenkerne-\xC3\x9C" "bungsauftrag\nName: Anna\nKlasse: 3 a\nTitel: Zehnerübergang\n"
                "7 + 5\n8 + 6\n13 - 5\n14 - 6\n");
    datei.close();
    Programmlauf lauf(pfad);
    auto& name = lauf.p.bildschirme.hole<FrmName>();
    bild(name, ordner, QStringLiteral("auftrag_1_name"));
    klick(name.cmdWeiter);
    ersteAufgabe(lauf, BildschirmId::frmUebungen1, ordner, QStringLiteral("auftrag_2_uebung"));
}

// A key pressed and released as at the keyboard: to the focused control of
// the active window, and on to its parents if it does not take it.
void taste(int schluessel, const QString& text = QString())
{
    QCoreApplication::processEvents();
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!ziel)
        return;
    QKeyEvent druck(QEvent::KeyPress, schluessel, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, schluessel, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ziffern(const QString& zahl)
{
    for (const QChar z : zahl)
        taste(Qt::Key_0 + z.digitValue(), QString(z));
}

// The keyboard focus on a control, as Tab puts it there (the window then
// shows where the keyboard focus stands).
void fokus(QWidget* steuerelement)
{
    QCoreApplication::processEvents();
    steuerelement->setFocus(Qt::TabFocusReason);
    steuerelement->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

// A practice with the keyboard alone: where the focus stands on each screen,
// a number being typed on the board, and a number the pad does not have.
void tastatur(const QString& ordner)
{
    Programmlauf lauf;
    Programm& p = lauf.p;
    auto& start = p.bildschirme.hole<FrmStart>();
    fokus(start.optAddition);
    taste(Qt::Key_Right);
    bild(start, ordner, QStringLiteral("tastatur_1_start"));
    taste(Qt::Key_Left);
    fokus(start.cmdWeiter);
    taste(Qt::Key_Space);
    auto& name = p.bildschirme.hole<FrmName>();
    name.txtName->setText(QStringLiteral("Anna"));
    fokus(name.klassenstufe[0]);
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    bild(name, ordner, QStringLiteral("tastatur_2_name"));
    taste(Qt::Key_Return);
    auto& auswahl = p.bildschirme.hole<FrmOptionenAdd>();
    fokus(auswahl.chkoUe[8]);
    taste(Qt::Key_Space);
    bild(auswahl, ordner, QStringLiteral("tastatur_3_auswahl"));
    fokus(auswahl.cmdWeiter);
    bild(auswahl, ordner, QStringLiteral("tastatur_4_auswahl_weiter"));
    taste(Qt::Key_Space);
    auto& zeit = p.bildschirme.hole<FrmZeit>();
    fokus(zeit.optZeit[0]);
    taste(Qt::Key_Left);
    bild(zeit, ordner, QStringLiteral("tastatur_5_zeit"));
    fokus(zeit.cmdWeiter);
    taste(Qt::Key_Space);
    auto& ue = p.bildschirme.hole<FrmUebungen1>();
    bild(ue, ordner, QStringLiteral("tastatur_6_uebung_warten"));
    taste(Qt::Key_Return);
    auto& z = p.zustand;
    const QString ergebnis = z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1);
    ziffern(ergebnis);
    bild(ue, ordner, QStringLiteral("tastatur_7_eingabe"));
    taste(Qt::Key_Escape);
    ziffern(QStringLiteral("25"));
    taste(Qt::Key_Return);
    bild(ue, ordner, QStringLiteral("tastatur_8_nicht_auf_dem_zahlenfeld"));
    ziffern(ergebnis);
    taste(Qt::Key_Enter);
    bild(ue, ordner, QStringLiteral("tastatur_9_gegeben"));
    p.bildschirme.alleSchliessen();
}

} // namespace

// The help window at the topic of the start screen, once its page is laid out.
void hilfe(const QString& ordner)
{
    const QString qch = QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qch");
    if (!QFile::exists(qch))
        return;
    ui::hilfefensterOeffnen(
        qch, hilfeseite(QStringLiteral("_Programminformationen/programmablauf.htm#HP2"), ui::aktuelleSprache()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmHilfe")) {
            QTimer warten;
            warten.start(500);
            while (warten.remainingTime() > 0)
                QCoreApplication::processEvents();
            bild(*w, ordner, QStringLiteral("frmHilfe"));
        }
    ui::hilfefensterSchliessen();
}

// The class round: its set-up with task sets ticked, and at 1600 × 1200 and
// 1920 × 1080 a task with its bar, its solution, the pause and the end with
// two tasks put back.
void blitzrunde(const QString& ordner)
{
    for (const QSize groesse : {QSize(1600, 1200), QSize(1920, 1080)}) {
        const QString masse = QStringLiteral("_%1x%2").arg(groesse.width()).arg(groesse.height());
        ui::TestPlattform plattform;
        Zufall zufall;
        zufall.festlegen(7);
        blitz::Blitzrunde runde(plattform, ui::stummerSprecher(), zufall);
        runde.zeigen();
        auto& einrichtung = runde.einrichtung();
        for (const auto& feld : einrichtung.satzfelder)
            for (QCheckBox* k : feld.kaestchen)
                if (k->text() == QLatin1String("Malfolge der 7") || k->text() == QLatin1String("Malfolge der 8"))
                    klick(k);
        bild(einrichtung, ordner, QStringLiteral("blitzrunde_1_einrichtung"));
        klick(einrichtung.cmdStarten);
        auto& ansicht = runde.runde();
        const auto passend = [&](QWidget& fenster) {
            fenster.setWindowState(Qt::WindowNoState);
            fenster.setGeometry(QRect(QPoint(), groesse));
        };
        passend(ansicht);
        const auto taste = [&](int schluessel) {
            plattform.laufen(0.5);
            QKeyEvent druck(QEvent::KeyPress, schluessel, Qt::NoModifier);
            QApplication::sendEvent(&ansicht, &druck);
        };
        plattform.laufen(1.5);
        bild(ansicht, ordner, QStringLiteral("blitzrunde_2_aufgabe") + masse);
        plattform.laufen(3.6);
        bild(ansicht, ordner, QStringLiteral("blitzrunde_3_loesung") + masse);
        plattform.laufen(3.0);
        taste(Qt::Key_W);
        taste(Qt::Key_P);
        bild(ansicht, ordner, QStringLiteral("blitzrunde_4_pause") + masse);
        taste(Qt::Key_P);
        for (int i = 0; i < 100 && ansicht.isVisible(); ++i) {
            taste(Qt::Key_Space);
            if (i == 9)
                taste(Qt::Key_W);
        }
        auto& ende = runde.ende();
        passend(ende);
        bild(ende, ordner, QStringLiteral("blitzrunde_5_ende") + masse);
    }
}

int main(int argc, char** argv)
{
    // Offscreen, unless an offscreen screen of some size is asked for
    // (QT_QPA_PLATFORM=offscreen:configfile=…).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bildschirmfotos");
    std::vector<char*> programm{argv[0]};
    if (argc > 2)
        programm.insert(programm.end(), argv + 2, argv + argc);
    programm.push_back(nullptr);
    int anzahl = static_cast<int>(programm.size()) - 1;
    Aufruf aufruf;
    if (const std::optional<int> ende = befehlszeileAnwenden(anzahl, programm.data(), aufruf))
        return *ende;
    Anwendung anwendung(anzahl, programm.data());
    if (!aufruf.sprache.isEmpty() && aufruf.sprache != ui::kDeutsch)
        ui::spracheEinrichten(anwendung, aufruf.sprache);
    QDir().mkpath(ordner);
    ui::TestPlattform plattform;
    Programm p(plattform);
    app::bildschirmeAnmelden(p.bildschirme);
    p.zustand.Schuelername = QStringLiteral("Anna");
    p.zustand.Klasse = QStringLiteral("3 a");
    for (BildschirmId id : kAlleBildschirme)
        foto(p, id, ordner);
    p.bildschirme.alleSchliessen();
    ablauf(ordner);
    auftrag(ordner);
    tastatur(ordner);
    hilfe(ordner);
    blitzrunde(ordner);
    return 0;
}
