// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programmfehler.h"

#include <array>
#include <string>

namespace rk {

// The tables of the program state have the rows 0 to 340; every access is
// checked, an index outside is a program error.
inline constexpr int kLetzteZeile = 340;
inline constexpr int kZeilen = kLetzteZeile + 1;

inline void pruefeIndex(long long index, long long letzter, const char* tabelle)
{
    if (index < 0 || index > letzter)
        throw Programmfehler(std::string("Index außerhalb der Tabelle ") + tabelle + ": " + std::to_string(index));
}

template <typename T>
class Tabelle {
public:
    explicit Tabelle(const char* name) : m_name(name) {}

    T& operator()(long long zeile) { pruefeIndex(zeile, kLetzteZeile, m_name); return m_zeilen[static_cast<std::size_t>(zeile)]; }
    const T& operator()(long long zeile) const { pruefeIndex(zeile, kLetzteZeile, m_name); return m_zeilen[static_cast<std::size_t>(zeile)]; }

private:
    const char* m_name;
    std::array<T, kZeilen> m_zeilen{};
};

// Two columns per row: 0 the task text, 1 the result text.
template <typename T>
class Tabelle2 {
public:
    explicit Tabelle2(const char* name) : m_name(name) {}

    T& operator()(long long zeile, long long spalte) { return feld(zeile, spalte); }
    const T& operator()(long long zeile, long long spalte) const { return const_cast<Tabelle2*>(this)->feld(zeile, spalte); }

private:
    T& feld(long long zeile, long long spalte)
    {
        pruefeIndex(zeile, kLetzteZeile, m_name);
        pruefeIndex(spalte, 1, m_name);
        return m_zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    }

    const char* m_name;
    std::array<std::array<T, 2>, kZeilen> m_zeilen{};
};

} // namespace rk
