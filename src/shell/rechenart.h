// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rk {

// The seven practice contents of the start screen.
enum class Rechenart { Addition, Subtraktion, Multiplikation, Division, AddSubtr, MultDiv, Alle };

} // namespace rk

#include "shell/bildschirm_id.h"

namespace rk {

// The selection screen of each practice content.
constexpr BildschirmId auswahlBildschirm(Rechenart art)
{
    switch (art) {
    case Rechenart::Addition: return BildschirmId::frmOptionenAdd;
    case Rechenart::Subtraktion: return BildschirmId::frmOptionenSubtr;
    case Rechenart::Multiplikation: return BildschirmId::frmOptionenMult;
    case Rechenart::Division: return BildschirmId::frmOptionenDiv;
    case Rechenart::AddSubtr: return BildschirmId::frmOptionenAddSubtr;
    case Rechenart::MultDiv: return BildschirmId::frmOptionenMultDiv;
    case Rechenart::Alle: return BildschirmId::frmOptionenAlle;
    }
    return BildschirmId::frmOptionenAdd;
}

} // namespace rk
