// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk {

// The seven practice contents of the start screen.
enum class Rechenart { Addition, Subtraktion, Multiplikation, Division, AddSubtr, MultDiv, Alle };

// The name of a content as the start screen gives it (its option's name and
// tooltip): "Addition", "Alle Rechenarten gemischt".
inline QString inhaltsname(Rechenart art)
{
    switch (art) {
    case Rechenart::Addition: return QStringLiteral("Addition");
    case Rechenart::Subtraktion: return QStringLiteral("Subtraktion");
    case Rechenart::Multiplikation: return QStringLiteral("Multiplikation");
    case Rechenart::Division: return QStringLiteral("Division");
    case Rechenart::AddSubtr: return QStringLiteral("Addition und Subtraktion");
    case Rechenart::MultDiv: return QStringLiteral("Multiplikation und Division");
    case Rechenart::Alle: return QStringLiteral("Alle Rechenarten gemischt");
    }
    return QString();
}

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
