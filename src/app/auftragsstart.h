// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

namespace rk {
class Programm;
namespace ui {
class Plattform;
}
} // namespace rk

namespace rk::app {

// `rechenkerne DATEI`: prepares the program, before it starts, to practise
// the assignment file at `pfad`: its name and class for the name screen, its
// tasks as the task list, its title (or "Übungsauftrag") as the content; the
// splash screen then leads to the name screen. A file the program cannot
// practise is refused: the reason goes to `fehlerausgabe` and into the
// program's message box, nothing is prepared, and the exit code for a wrong
// call comes back.
std::optional<int> uebungsauftragOeffnen(Programm& programm, const QByteArray& pfad, std::FILE* fehlerausgabe);

// The language of the message box: the class round speaks German, the
// pupil's practice the pupil's language (its frame; the reason stays German).
enum class Meldesprache { Deutsch, Schueler };

// An assignment file refused with its reason: on `fehlerausgabe` (in German)
// and in the program's message box. Returns the exit code for a wrong call.
int auftragAblehnen(ui::Plattform& plattform, const QByteArray& pfad, const QString& grund, std::FILE* fehlerausgabe,
                    Meldesprache sprache = Meldesprache::Deutsch);

} // namespace rk::app
