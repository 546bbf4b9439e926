// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildschirmfabrik.h"

#include "evaluation/frm_auswertung.h"
#include "exercise/frm_ergebnisinfo.h"
#include "exercise/frm_uebungen.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/bildschirme.h"
#include "shell/frm_begruessung.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"

namespace rk::app {

namespace {

// Registers T under its own kId with a factory that builds a new T for the given Programm. Each
// screen class needs only a static kId and a constructor taking Programm&.
template <class T> void anmelden(Bildschirme& bildschirme)
{
    bildschirme.anmelden(T::kId, [](Programm& p) -> Bildschirm* { return new T(p); });
}

} // namespace

// Each concrete screen is named here once, so a screen class left out of this list is never
// registered by this function. The registry must be fresh, since every call registers all of them
// again.
void bildschirmeAnmelden(Bildschirme& b)
{
    anmelden<FrmBegruessung>(b);
    anmelden<FrmStart>(b);
    anmelden<FrmName>(b);
    anmelden<FrmOptionenAdd>(b);
    anmelden<FrmOptionenSubtr>(b);
    anmelden<FrmOptionenAddSubtr>(b);
    anmelden<FrmOptionenMult>(b);
    anmelden<FrmOptionenDiv>(b);
    anmelden<FrmOptionenMultDiv>(b);
    anmelden<FrmOptionenAlle>(b);
    anmelden<FrmZeit>(b);
    anmelden<FrmUebungen1>(b);
    anmelden<FrmUebungen2>(b);
    anmelden<FrmErgebnisInfo>(b);
    anmelden<FrmAuswertung>(b);
}

} // namespace rk::app
