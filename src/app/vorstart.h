// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What happens before the application object is built.

#include <QString>

#include <cstdio>
#include <optional>

namespace rk {

// Reads the command line: answers --help, --version and a wrong call on the
// terminal, before any window, and sets the scale factor that the
// application object reads when it is built (--skalierung,
// --bildschirmfuellend). Returns the exit code when the program is to end
// at once. Without arguments it does nothing. An assignment file named on
// the command line goes to `auftragsdatei` (where the caller takes one).
std::optional<int> befehlszeileAnwenden(int argc, char** argv, QString* auftragsdatei = nullptr);

// Writes the text to a terminal stream, in the system's encoding.
void ausgeben(std::FILE* ziel, const QString& text);

} // namespace rk
