#include "state/zeitrechnung.h"

#include <cmath>

namespace rk {

double verstricheneSekunden(double frueher, double spaeter)
{
    const double differenz = spaeter - frueher;
    return differenz < 0 ? differenz + kSekundenProTag : differenz;
}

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
