#include "evaluation/frm_auswertung.h"

#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/steuerelemente.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace rk {

FrmAuswertung::FrmAuswertung(Programm& programm)
    : Bildschirm(programm, kId, Schliessen::MitFrage, hilfethemen::kAuswertung)
{
    setFixedSize(700, 480);
    txtProtokoll = ui::benannt(new QPlainTextEdit(QStringLiteral("Text1"), this), QStringLiteral("txtProtokoll"));
    txtProtokoll->setGeometry(16, 16, 480, 448);
    txtProtokoll->setReadOnly(true);
    int y = 16;
    for (auto [feld, name, text] : {std::tuple{&cmdDrucken, "cmdDrucken", "Drucken"},
                                    {&cmdSpeichern, "cmdSpeichern", "Speichern"},
                                    {&cmdAuswahl, "cmdAuswahl", "Zurück zur Auswahl"},
                                    {&cmdEnde, "cmdEnde", "Beenden"}}) {
        *feld = ui::benannt(new QPushButton(QString::fromUtf8(text), this), QString::fromLatin1(name));
        (*feld)->setGeometry(512, y, 170, 36);
        y += 48;
    }
    connect(cmdAuswahl, &QPushButton::clicked, this, &FrmAuswertung::cmdAuswahl_Click);
    connect(cmdEnde, &QPushButton::clicked, this, &FrmAuswertung::cmdEnde_Click);
}

void FrmAuswertung::cmdAuswahl_Click()
{
    for (BildschirmId id : kAuswahlBildschirme)
        p.bildschirme.schliessen(id);
    p.bildschirme.schliessen(BildschirmId::frmZeit);
    p.bildschirme.zeigen(BildschirmId::frmStart);
    p.bildschirme.schliessen(kId);
}

void FrmAuswertung::cmdEnde_Click()
{
    if (p.plattform.frage(this, texte::kSchliessfrage, texte::kTitelSicherheitsabfrage) == ui::Antwort::Ja)
        p.beenden();
}

} // namespace rk
