// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programmfehler.h"

#include <cstdint>
#include <limits>
#include <string>

namespace rk {

// A signed 16-bit counter of the program state. Every assignment and every
// step is checked: a value outside -32768..32767 is a program error.
class Zaehler {
public:
    constexpr Zaehler() = default;
    Zaehler(long long wert) { setzen(wert); } // NOLINT: used like a plain integer

    Zaehler& operator=(long long wert) { setzen(wert); return *this; }
    operator int() const { return m_wert; } // NOLINT: reads like a plain integer

    Zaehler& operator++() { setzen(static_cast<long long>(m_wert) + 1); return *this; }
    Zaehler& operator--() { setzen(static_cast<long long>(m_wert) - 1); return *this; }
    Zaehler& operator+=(long long n) { setzen(m_wert + n); return *this; }
    Zaehler& operator-=(long long n) { setzen(m_wert - n); return *this; }

    int wert() const { return m_wert; }

private:
    void setzen(long long wert)
    {
        if (wert > std::numeric_limits<std::int16_t>::max() || wert < std::numeric_limits<std::int16_t>::min())
            throw Programmfehler("Überlauf: " + std::to_string(wert));
        m_wert = static_cast<std::int16_t>(wert);
    }

    std::int16_t m_wert = 0;
};

} // namespace rk
