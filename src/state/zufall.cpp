// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/zufall.h"

#include <cmath>

namespace rk {

// Seeded once from the entropy source, so numbers drawn before the first saeen already differ
// between runs.
Zufall::Zufall() : m_gen(std::random_device{}()) {}

void Zufall::saeen(double uhrzeit)
{
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    if (m_fest) {
        a = static_cast<std::uint32_t>(m_festwert);
        b = static_cast<std::uint32_t>(m_festwert >> 32);
    } else {
        std::random_device quelle;
        a = quelle();
        b = quelle();
    }
    // Uses the clock reading in milliseconds modulo 2^32, so the cast stays in range (12.3456
    // gives 12345). The counter is incremented first, so equal readings still give different
    // seeds.
    std::seed_seq saat{static_cast<std::uint32_t>(std::fmod(std::abs(uhrzeit) * 1000.0, 4294967296.0)),
                       a, b, static_cast<std::uint32_t>(++m_zaehler)};
    m_gen.seed(saat);
}

void Zufall::festlegen(std::uint64_t wert)
{
    m_fest = true;
    m_festwert = wert;
    m_zaehler = 0;
    m_gen.seed(wert);
}

double Zufall::naechste()
{
    // 53 random bits give every double in [0, 1) on a uniform grid; never 1.
    return static_cast<double>(m_gen() >> 11) * 0x1.0p-53;
}

} // namespace rk
