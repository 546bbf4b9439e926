// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plattform.h"

#include <cmath>

namespace rk::ui {

// The QString is converted with toLocal8Bit, so the bytes follow the system's locale encoding.
void ausgeben(std::FILE* ziel, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), ziel);
    std::fflush(ziel);
}

float Plattform::uhrzeit() const
{
    // std::floor drops the fraction: a timer reading of 3725.8 gives 3725.
    return static_cast<float>(std::floor(timer()));
}

} // namespace rk::ui
