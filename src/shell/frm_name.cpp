#include "shell/frm_name.h"

#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/rechenart.h"
#include "ui/steuerelemente.h"

#include <QLineEdit>
#include <QPushButton>

namespace rk {

FrmName::FrmName(Programm& programm) : Bildschirm(programm, kId, Schliessen::WieAbbrechen, hilfethemen::kName)
{
    setFixedSize(520, 300);
    txtName = ui::benannt(new QLineEdit(this), QStringLiteral("txtName"));
    txtName->setGeometry(120, 60, 300, 28);
    txtKlasse = ui::benannt(new QLineEdit(this), QStringLiteral("txtKlasse"));
    txtKlasse->setGeometry(120, 120, 300, 28);
    cmdZurueck = ui::benannt(new QPushButton(QStringLiteral("Zurück"), this), QStringLiteral("cmdZurueck"));
    cmdZurueck->setGeometry(60, 240, 120, 32);
    cmdAbbrechen = ui::benannt(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setGeometry(200, 240, 120, 32);
    cmdWeiter = ui::benannt(new QPushButton(QStringLiteral("Weiter"), this), QStringLiteral("cmdWeiter"));
    cmdWeiter->setGeometry(340, 240, 120, 32);
    cmdWeiter->setEnabled(false);
    connect(txtName, &QLineEdit::textChanged, this, [this] { cmdWeiter->setEnabled(!txtName->text().isEmpty()); });
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmName::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmName::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmName::cmdAbbrechen_Click);
}

void FrmName::laden()
{
    if (!p.zustand.Schuelername.isEmpty())
        txtName->setText(p.zustand.Schuelername);
    if (!p.zustand.Klasse.isEmpty())
        txtKlasse->setText(p.zustand.Klasse);
}

void FrmName::speichern()
{
    p.zustand.Schuelername = txtName->text();
    p.zustand.Klasse = txtKlasse->text();
}

void FrmName::cmdWeiter_Click()
{
    p.bildschirme.verbergen(kId);
    speichern();
    p.bildschirme.zeigen(auswahlBildschirm(p.rechenart()), true);
}

void FrmName::cmdZurueck_Click()
{
    speichern();
    p.bildschirme.verbergen(kId);
}

void FrmName::cmdAbbrechen_Click()
{
    p.bildschirme.schliessen(kId);
}

} // namespace rk
