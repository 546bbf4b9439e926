// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_begruessung.h"

#include "shell/programm.h"
#include "ui/steuerelemente.h"

#include <QLabel>

namespace rk {

FrmBegruessung::FrmBegruessung(Programm& programm) : Bildschirm(programm, kId)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    //: The title of the splash screen: "Rechenkerne", the basic facts of arithmetic, is the program's name.
    setWindowTitle(tr("Rechenkerne"));
    // The splash shows no title bar: a screen reader says what is going on.
    //: What a screen reader says while the splash screen shows: the program "Rechenkerne" is starting.
    setAccessibleName(tr("Rechenkerne wird gestartet"));
    setFixedSize(480, 340);
    ui::setzeHintergrund(this, QColor(255, 252, 240));

    //: What a screen reader calls the picture of the splash screen: the program's name.
    begruessungsbild = ui::benannt(new ui::Beschriftung(this), QStringLiteral("Picture1"), tr("Rechenkerne"));
    begruessungsbild->setGeometry(0, 0, 480, 300);
    begruessungsbild->setPixmap(ui::bild(QStringLiteral("splash"), QSize(480, 300), devicePixelRatioF()));

    lblVersion = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblVersion"));
    lblVersion->setGeometry(0, 300, 468, 40);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
    ui::setzeTextfarbe(lblVersion, ui::kGrau);

    anzeigedauer = p.plattform.neuerZeitgeber(this, QStringLiteral("Timer1"));
    connect(anzeigedauer, &ui::Zeitgeber::tick, this, &FrmBegruessung::startbildschirmZeigen);
}

void FrmBegruessung::laden()
{
    //: The version of the program on the splash screen; %1 is its number.
    lblVersion->setText(tr("Version %1").arg(QStringLiteral("3.0")));
    anzeigedauer->starten(3000);
}

void FrmBegruessung::startbildschirmZeigen()
{
    if (!p.vorbereitet) {
        p.bildschirme.zeigen(BildschirmId::frmStart);
        return;
    }
    // Started with an assignment file: the name screen instead of the start
    // screen, and the splash screen goes as the start screen's load would
    // have closed it.
    anzeigedauer->stoppen();
    p.bildschirme.zeigen(BildschirmId::frmName, true);
    p.bildschirme.schliessen(kId);
}

} // namespace rk
