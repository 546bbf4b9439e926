#include "shell/programm.h"

#include "shell/frm_start.h"

namespace rk {

Programm::Programm(ui::Plattform& p) : plattform(p), bildschirme(*this) {}

Programm::~Programm() = default;

void Programm::Programmstart()
{
    bildschirme.zeigen(BildschirmId::frmBegruessung);
}

void Programm::beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    plattform.beenden();
    bildschirme.alleSchliessen();
}

Rechenart Programm::rechenart()
{
    return bildschirme.hole<FrmStart>().gewaehlteRechenart();
}

} // namespace rk
