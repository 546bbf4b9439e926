// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A storm of random user actions on the whole program: clicks on any enabled
// control that takes input, typing (any script, control characters, very long
// texts, pastes), the keys of a typed answer (digits, Backspace, Escape,
// Enter) on any screen, F1, close requests, questions answered at random, timer
// ticks, jumps of time, the system clock set back and on (also across
// midnight), saving to good and bad places and printing through the test
// printer. After every action the invariants of the program are checked.
// Everything follows from one seed, so a seed replays.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace rk::sturm {

struct Ergebnis {
    bool ok = true;
    QString verletzung;     // what broke, if anything
    QStringList spur;       // the last actions before the end
    long aktionen = 0;      // actions performed
    int programmlaeufe = 0; // program runs (a confirmed close starts a new one)
    int uebungen = 0;       // exercises reached
    int protokolle = 0;     // protocols reached
};

// Runs `aktionen` random actions from `saat`. `ordner` is a scratch folder
// for saved protocols. With `vorlesen` the program reads aloud through the
// speaking double, which now and then fails as a real engine may; what it
// says is checked too.
Ergebnis laufen(std::uint64_t saat, long aktionen, const QString& ordner, bool vorlesen = false);

} // namespace rk::sturm
