// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace rk {

// Uniform random numbers u with 0 <= u < 1, seeded from the clock. Two seeds
// taken from the same clock reading still give independent sequences: every
// seeding mixes in a fresh value of the system's entropy source and a counter.
class Zufall {
public:
    Zufall();

    void saeen(double uhrzeit);          // seed from a clock reading
    // Reproducible mode for tests and replays: every later seeding mixes in
    // this value instead of the entropy source.
    void festlegen(std::uint64_t wert);
    double naechste();                   // 0 <= u < 1

private:
    std::mt19937_64 m_gen;
    std::uint64_t m_zaehler = 0;
    bool m_fest = false;
    std::uint64_t m_festwert = 0;
};

} // namespace rk
