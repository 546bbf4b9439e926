// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/aufgabenwahl.h"

#include "state/zufall.h"

#include <algorithm>

namespace rk::blitz {

// Each task becomes a row of its text and its result as a decimal number.
std::vector<katalog::Zeile> zeilen(const QList<Rechenaufgabe>& aufgaben)
{
    std::vector<katalog::Zeile> liste;
    for (const Rechenaufgabe& a : aufgaben)
        liste.push_back({a.text(), QString::number(a.ergebnis())});
    return liste;
}

std::vector<katalog::Zeile> gemischt(std::vector<katalog::Zeile> aufgaben, Zufall& zufall)
{
    // From the back: each place takes one of the tasks not placed yet.
    for (std::size_t i = aufgaben.size(); i > 1; --i) {
        // The clamp keeps j within 0..i−1 even if naechste() yields a value that would reach i.
        const auto j = std::min(static_cast<std::size_t>(zufall.naechste() * static_cast<double>(i)), i - 1);
        std::swap(aufgaben[i - 1], aufgaben[j]);
    }
    return aufgaben;
}

// The whole choice is shuffled first and then cut, so a cut round is a random subset. Example:
// with 30 chosen and anzahl 20, the round keeps the first 20 after shuffling.
std::vector<katalog::Zeile> rundenaufgaben(std::vector<katalog::Zeile> gewaehlt, int anzahl, Zufall& zufall)
{
    std::vector<katalog::Zeile> runde = gemischt(std::move(gewaehlt), zufall);
    // With anzahl 0 or below, or not below the number chosen, every task stays.
    if (anzahl > 0 && static_cast<std::size_t>(anzahl) < runde.size())
        runde.resize(static_cast<std::size_t>(anzahl));
    return runde;
}

} // namespace rk::blitz
