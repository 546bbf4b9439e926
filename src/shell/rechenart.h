// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace rk {

// The seven practice contents of the start screen.
enum class Rechenart { Addition, Subtraktion, Multiplikation, Division, AddSubtr, MultDiv, Alle };

// The name of a content as the start screen gives it (its option's name and
// tooltip): "Addition", "Alle Rechenarten gemischt", in the pupil's language.
inline QString inhaltsname(Rechenart art)
{
    const auto text = [](const char* name) { return QCoreApplication::translate("rk::Rechenart", name); };
    switch (art) {
    case Rechenart::Addition: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Addition"));
    case Rechenart::Subtraktion: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Subtraktion"));
    case Rechenart::Multiplikation: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Multiplikation"));
    case Rechenart::Division: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Division"));
    case Rechenart::AddSubtr: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Addition und Subtraktion"));
    case Rechenart::MultDiv: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Multiplikation und Division"));
    case Rechenart::Alle: return text(QT_TRANSLATE_NOOP("rk::Rechenart", "Alle Rechenarten gemischt"));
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
