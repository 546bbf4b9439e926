// Saves a picture of every screen of the program as PNG, on the test platform
// (no real dialog, no waiting), and of the help window:
//   bildschirmfotos <folder> [--skalierung FAKTOR]
// The options after the folder are the program's own: at a factor the
// pictures show the screens as a projector does.

#include "app/bildschirmfabrik.h"
#include "app/vorstart.h"
#include "evaluation/frm_auswertung.h"
#include "exercise/frm_uebungen.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/anwendung.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "shell/bildschirm.h"
#include "shell/programm.h"
#include "ui/qt_hilfefenster.h"
#include "ui/test_plattform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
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

// A practice of "Multiplikation und Division" as a pupil runs it: pictures of
// the board with a wrong answer, the praise, and the protocol.
void ablauf(const QString& ordner)
{
    ui::TestPlattform plattform;
    Programm p(plattform);
    app::bildschirmeAnmelden(p.bildschirme);
    p.zufall.festlegen(7);
    p.Programmstart();
    plattform.laufen(3.0);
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
    bild(p.bildschirme.hole<FrmAuswertung>(), ordner, QStringLiteral("ablauf_5_protokoll"));
}

} // namespace

// The help window at the topic of the start screen, once its page is laid out.
void hilfe(const QString& ordner)
{
    const QString qch = QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qch");
    if (!QFile::exists(qch))
        return;
    ui::hilfefensterOeffnen(qch, QStringLiteral("_Programminformationen/programmablauf.htm#HP2"));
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
    if (const std::optional<int> ende = befehlszeileAnwenden(anzahl, programm.data()))
        return *ende;
    Anwendung anwendung(anzahl, programm.data());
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
    hilfe(ordner);
    return 0;
}
