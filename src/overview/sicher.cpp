// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/sicher.h"

#include <numeric>

namespace rk::uebersicht {

// Only the slots in use are renumbered. Their order, latest first, stays as it is, since
// renumbering does not change which protocol came later in time.
void EntscheidendeZeilen::protokolleUmnummerieren(const QList<int>& neu)
{
    for (int i = 0; i < m_anzahl; ++i)
        m_protokolle[i].protokoll = neu.at(m_protokolle[i].protokoll);
}

bool EntscheidendeZeilen::sicher() const
{
    // std::all_of on an empty range is true, so with no counted line the result is sicher.
    return std::all_of(begin(), end(), [](const ZeilenImProtokoll& z) { return z.sicher; });
}

int EntscheidendeZeilen::fehlversuche() const
{
    // Adds up the failed attempts of the one or two protocols that decide.
    return std::accumulate(begin(), end(), 0, [](int summe, const ZeilenImProtokoll& z) { return summe + z.fehlversuche; });
}

int EntscheidendeZeilen::laengsteAntwort() const
{
    int laengste = 0;
    for (const ZeilenImProtokoll& z : *this)
        laengste = std::max(laengste, z.laengsteAntwort);
    return laengste;
}

} // namespace rk::uebersicht
