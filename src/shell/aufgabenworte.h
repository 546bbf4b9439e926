// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a task is said aloud, wherever it is said: by the read-aloud mode, on
// the board and in the notices of the exercise, in the protocol. Signs are
// words; no colon, which screen readers say as a word of its own.

#include <QString>

namespace rk {

// In whose words a task is said: the pupil's language for what a pupil
// hears, German for what stays German in every language (the protocol, the
// class round).
enum class Worte { Schueler, Deutsch };

// A task with the operator as a word: "7 mal 8", "42 geteilt durch 7",
// "9 plus 7", "13 minus 8". A text that is no task comes back as it is.
QString aufgabeInWorten(const QString& aufgabe, Worte worte = Worte::Schueler);

// A task with its equals sign, as the board shows it: "7 · 8 = " is
// "7 mal 8 gleich", with the answer "7 mal 8 gleich 56". An empty text says
// nothing.
QString tafelInWorten(const QString& tafel, Worte worte = Worte::Schueler);

} // namespace rk
