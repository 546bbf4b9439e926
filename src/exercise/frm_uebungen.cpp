#include "exercise/frm_uebungen.h"

#include "exercise/abschluss.h"
#include "shell/programm.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QPushButton>

namespace rk {

FrmUebungen::FrmUebungen(Programm& programm, BildschirmId id) : Bildschirm(programm, id, Schliessen::MitFrage)
{
    setFixedSize(801, 634);
    setWindowTitle(QStringLiteral("FENOR-Unterrichtssoftware Mathematik-Rechenkerne"));
    int y = 20;
    for (auto [feld, name] : {std::pair{&lblName, "lblName"}, {&lblKlasse, "lblKlasse"},
                              {&lblAufgabenanzahl, "lblAufgabenanzahl"}, {&lblAuswahl, "lblAuswahl"},
                              {&lblZeitvorgabe, "lblZeitvorgabe"}}) {
        *feld = ui::benannt(new QLabel(this), QString::fromLatin1(name));
        (*feld)->setGeometry(40, y, 400, 24);
        y += 30;
    }
    cmdUebungsabbruch = ui::benannt(new QPushButton(QStringLiteral("Übung abbrechen"), this), QStringLiteral("cmdUebungsabbruch"));
    cmdUebungsabbruch->setGeometry(560, 550, 185, 41);
    connect(cmdUebungsabbruch, &QPushButton::clicked, this, &FrmUebungen::cmdUebungsabbruch_Click);
}

void FrmUebungen::laden()
{
    p.bildschirme.schliessen(BildschirmId::frmZeit);
}

void FrmUebungen::cmdUebungsabbruch_Click()
{
    p.zustand.Aufgabennummer = 1;
    p.bildschirme.laden(BildschirmId::frmAuswertung);
    AbschlussanzeigeZeigen(p);
}

} // namespace rk
