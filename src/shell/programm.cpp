// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programm.h"

#include "shell/frm_start.h"
#include "shell/texte.h"
#include "ui/sprachen.h"

#include <QCoreApplication>
#include <QLabel>

namespace rk {

// Bildschirme gets the program under construction. It is declared last, so plattform, sprecher,
// zustand and zufall are initialised before it.
Programm::Programm(ui::Plattform& p, ui::Sprecher& s) : plattform(p), sprecher(s), bildschirme(*this) {}

Programm::~Programm() = default;

void Programm::Programmstart()
{
    bildschirme.zeigen(BildschirmId::frmBegruessung);
}

void Programm::beenden()
{
    // A second call returns at once.
    if (m_beendet)
        return;
    m_beendet = true;
    plattform.beenden();
    bildschirme.alleSchliessen();
}

void Programm::spracheWaehlen(const QString& code)
{
    // An unknown code and the current language are ignored, so nothing is set up twice.
    if (!ui::istSprache(code) || code == ui::aktuelleSprache())
        return;
    ui::spracheEinrichten(*QCoreApplication::instance(), code);
    sprecher.spracheWechseln(code);
}

Rechenart Programm::rechenart()
{
    return bildschirme.hole<FrmStart>().gewaehlteRechenart();
}

QString Programm::fusszeile() const
{
    // If no start screen exists, the footer text is built afresh from texte.
    const auto* start = bildschirme.falls<FrmStart>();
    return start ? start->lblFusszeile->text() : texte::fusszeile();
}

} // namespace rk
