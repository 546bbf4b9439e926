#include "selection/frm_zeit.h"

#include "exercise/frm_uebungen.h"
#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/rechenart.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rk {

FrmZeit::FrmZeit(Programm& programm) : Bildschirm(programm, kId, Schliessen::WieAbbrechen, hilfethemen::kZeit)
{
    setFixedSize(520, 300);
    txtMinuten = ui::benannt(new QLineEdit(QStringLiteral("5"), this), QStringLiteral("txtMinuten"));
    txtMinuten->setGeometry(120, 120, 80, 28);
    cmdZurueck = ui::benannt(new QPushButton(QStringLiteral("Zurück"), this), QStringLiteral("cmdZurueck"));
    cmdZurueck->setGeometry(60, 240, 120, 32);
    cmdAbbrechen = ui::benannt(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setGeometry(200, 240, 120, 32);
    cmdWeiter = ui::benannt(new QPushButton(QStringLiteral("Weiter"), this), QStringLiteral("cmdWeiter"));
    cmdWeiter->setGeometry(340, 240, 120, 32);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmZeit::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmZeit::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmZeit::cmdAbbrechen_Click);
}

void FrmZeit::cmdWeiter_Click()
{
    p.bildschirme.verbergen(kId);
    p.zustand.Zeitvorgabe = txtMinuten->text().toInt();
    p.zustand.Aufgabennummer = 0;
    const Rechenart art = p.rechenart();
    const bool gross = art == Rechenart::Multiplikation || art == Rechenart::MultDiv || art == Rechenart::Alle;
    FrmUebungen& uebung = gross ? static_cast<FrmUebungen&>(p.bildschirme.hole<FrmUebungen2>())
                                : static_cast<FrmUebungen&>(p.bildschirme.hole<FrmUebungen1>());
    uebung.lblName->setText(p.zustand.Schuelername);
    uebung.lblKlasse->setText(p.zustand.Klasse);
    uebung.lblAufgabenanzahl->setText(QString::number(p.zustand.Aufgabenanzahl) + QStringLiteral(" Aufgaben"));
    if (art != Rechenart::Addition)
        p.bildschirme.schliessen(auswahlBildschirm(art));
    p.bildschirme.zeigen(uebung.id());
    p.bildschirme.verbergen(BildschirmId::frmStart);
    p.bildschirme.schliessen(kId);
}

void FrmZeit::cmdZurueck_Click()
{
    p.bildschirme.verbergen(kId);
    p.bildschirme.zeigen(auswahlBildschirm(p.rechenart()), true);
    p.bildschirme.schliessen(kId);
}

void FrmZeit::cmdAbbrechen_Click()
{
    p.bildschirme.schliessen(kId);
}

} // namespace rk
