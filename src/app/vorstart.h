// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What happens before the application object is built.

#include "app/befehlszeile.h"

#include <QString>

#include <optional>

namespace rk {

// Reads the command line into `aufruf`: answers --help, --version and a
// wrong call on the terminal, before any window, and sets the scale factor
// that the application object reads when it is built (--skalierung,
// --bildschirmfuellend). Returns the exit code when the program is to end
// at once. Without arguments it does nothing. What the call asks for
// beyond that (reading aloud, an assignment file) goes to `aufruf`.
std::optional<int> befehlszeileAnwenden(int argc, char** argv, Aufruf& aufruf);
// The same where nothing of the call matters beyond the scale (the probes
// and tools that start like the program).
inline std::optional<int> befehlszeileAnwenden(int argc, char** argv)
{
    Aufruf aufruf;
    return befehlszeileAnwenden(argc, argv, aufruf);
}

} // namespace rk
