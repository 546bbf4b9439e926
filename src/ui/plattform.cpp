// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plattform.h"

#include <cmath>

namespace rk::ui {

float Plattform::uhrzeit() const
{
    return static_cast<float>(std::floor(timer()));
}

} // namespace rk::ui
