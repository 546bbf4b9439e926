// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace rk::uebung {

// A number typed on the keyboard as the answer to the task on the board,
// before it is given. Digits build the number (a leading 0 gives way to the
// next digit, at most three digits are kept); Backspace takes the last digit
// back, Escape clears. Enter gives the number when the pad has a button for
// it; a number the pad does not have is not given, and the entry says why.
// Whatever is given or refused, the digits are gone afterwards.
class Zahleingabe {
public:
    static constexpr int kStellen = 3;

    // `groesste`: the largest number on the pad (19 or 100).
    explicit Zahleingabe(int groesste) : m_groesste(groesste) {}

    void ziffer(int ziffer);
    void loeschen();
    void leeren();
    // The number to give as the answer, or nothing (no digit typed, or a
    // number the pad does not have: hinweis() then tells why).
    std::optional<int> geben();

    // The digits typed so far, as they stand on the board.
    const QString& ziffern() const { return m_ziffern; }
    // Why the last number was not given; empty once the pupil types again.
    const QString& hinweis() const { return m_hinweis; }

    // "Die Zahl 25 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 19."
    static QString nichtAufDemZahlenfeld(int zahl, int groesste);

private:
    int m_groesste;
    QString m_ziffern;
    QString m_hinweis;
};

} // namespace rk::uebung
