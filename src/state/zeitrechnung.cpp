// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/zeitrechnung.h"

#include <cmath>

namespace rk {

namespace {

double verstricheneSekunden(float frueher, float spaeter)
{
    return static_cast<double>(spaeter) - static_cast<double>(frueher);
}

} // namespace

int verstricheneMinuten(float startzeit, float zeitstempel)
{
    return static_cast<int>(std::floor(verstricheneSekunden(startzeit, zeitstempel) / 60.0));
}

int antwortsekunden(float aufgabenbeginn, float antwortzeit)
{
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(verstricheneSekunden(aufgabenbeginn, antwortzeit)));
}

} // namespace rk
