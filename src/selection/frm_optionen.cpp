#include "selection/frm_optionen.h"

#include "shell/hilfe.h"
#include "shell/programm.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QPushButton>

namespace rk {

FrmOptionen::FrmOptionen(Programm& programm, BildschirmId id)
    : Bildschirm(programm, id, Schliessen::WieAbbrechen, hilfethemen::kAuswahl)
{
    setFixedSize(560, 420);
    lblProgrammbezeichnung = ui::benannt(new QLabel(bildschirmName(id), this), QStringLiteral("lblProgrammbezeichnung"));
    lblProgrammbezeichnung->setGeometry(20, 20, 500, 30);
    lblAufgzahl = ui::benannt(new QLabel(QStringLiteral("keine Aufgabe ausgewählt"), this), QStringLiteral("lblAufgzahl"));
    lblAufgzahl->setGeometry(20, 320, 500, 24);
    cmdZurueck = ui::benannt(new QPushButton(QStringLiteral("Zurück"), this), QStringLiteral("cmdZurueck"));
    cmdZurueck->setGeometry(60, 360, 120, 32);
    cmdAbbrechen = ui::benannt(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setGeometry(220, 360, 120, 32);
    cmdWeiter = ui::benannt(new QPushButton(QStringLiteral("Weiter"), this), QStringLiteral("cmdWeiter"));
    cmdWeiter->setGeometry(380, 360, 120, 32);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmOptionen::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmOptionen::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmOptionen::cmdAbbrechen_Click);
}

void FrmOptionen::cmdWeiter_Click()
{
    // Stand-in task list until the catalogues exist: ten additions.
    auto& z = p.zustand;
    for (int r = 0; r <= kLetzteZeile; ++r) {
        z.Aufgaben(r, 0).clear();
        z.Aufgaben(r, 1).clear();
        z.Protokoll(r).clear();
    }
    for (int r = 1; r <= 10; ++r) {
        z.Aufgaben(r, 0) = QStringLiteral("%1 + 2").arg(r - 1);
        z.Aufgaben(r, 1) = QString::number(r + 1);
        z.Protokoll(r) = z.Aufgaben(r, 0) + QStringLiteral(" = ") + z.Aufgaben(r, 1);
        z.Reihenfolge(r) = r;
    }
    z.Aufgabenanzahl = 10;
    p.bildschirme.verbergen(id());
    p.bildschirme.zeigen(BildschirmId::frmZeit, true);
}

void FrmOptionen::cmdZurueck_Click()
{
    p.bildschirme.verbergen(id());
    p.bildschirme.zeigen(BildschirmId::frmName, true);
}

void FrmOptionen::cmdAbbrechen_Click()
{
    p.bildschirme.schliessen(id());
}

} // namespace rk
