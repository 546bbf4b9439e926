// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace rk {

// Every screen of the program, by its name.
enum class BildschirmId {
    frmBegruessung,
    frmStart,
    frmName,
    frmOptionenAdd,
    frmOptionenSubtr,
    frmOptionenAddSubtr,
    frmOptionenMult,
    frmOptionenDiv,
    frmOptionenMultDiv,
    frmOptionenAlle,
    frmZeit,
    frmUebungen1,
    frmUebungen2,
    frmErgebnisInfo,
    frmAuswertung,
};

// Every id in declaration order. Bildschirme::alleSchliessen walks this list, so an id added to
// the enum but not here is never closed by it.
inline constexpr std::array kAlleBildschirme{
    BildschirmId::frmBegruessung,    BildschirmId::frmStart,           BildschirmId::frmName,
    BildschirmId::frmOptionenAdd,    BildschirmId::frmOptionenSubtr,   BildschirmId::frmOptionenAddSubtr,
    BildschirmId::frmOptionenMult,   BildschirmId::frmOptionenDiv,     BildschirmId::frmOptionenMultDiv,
    BildschirmId::frmOptionenAlle,   BildschirmId::frmZeit,            BildschirmId::frmUebungen1,
    BildschirmId::frmUebungen2,      BildschirmId::frmErgebnisInfo,    BildschirmId::frmAuswertung,
};

// Only the seven task-set screens, in alphabetical order of their names rather than enum order;
// frmStart, frmZeit and the exercise screens are not among them.
inline constexpr std::array kAuswahlBildschirme{
    BildschirmId::frmOptionenAdd,  BildschirmId::frmOptionenAddSubtr, BildschirmId::frmOptionenAlle,
    BildschirmId::frmOptionenDiv,  BildschirmId::frmOptionenMult,     BildschirmId::frmOptionenMultDiv,
    BildschirmId::frmOptionenSubtr,
};

// The enumerator's own spelling as text: frmZeit gives "frmZeit". Bildschirm sets it as the object
// name.
QString bildschirmName(BildschirmId id);

} // namespace rk
