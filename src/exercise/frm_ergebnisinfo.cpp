#include "exercise/frm_ergebnisinfo.h"

#include "shell/programm.h"
#include "ui/steuerelemente.h"

#include <QLabel>
#include <QPushButton>

namespace rk {

FrmErgebnisInfo::FrmErgebnisInfo(Programm& programm) : Bildschirm(programm, kId)
{
    setFixedSize(235, 176);
    lblErgebnis = ui::benannt(new QLabel(this), QStringLiteral("lblErgebnis"));
    lblErgebnis->setGeometry(56, 96, 153, 25);
    cmdOK = ui::benannt(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    cmdOK->setGeometry(160, 136, 57, 25);
    connect(cmdOK, &QPushButton::clicked, this, [this] { p.bildschirme.schliessen(kId); });
}

} // namespace rk
