// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class round's speeds, counts and sizes, all in one place.

#include <array>

namespace rk::blitz {

// --- what the teacher chooses --------------------------------------------------
// Anzahl: how many tasks a round holds at most ("alle" takes every task chosen).
inline constexpr std::array<int, 3> kAnzahlen{10, 20, 30};
inline constexpr int kStandardanzahl = 20;
// Zeigen: the seconds a task shows; the last option, "bis zum Weiterklick",
// waits for the teacher at every step.
inline constexpr std::array<int, 4> kZeigenSekunden{2, 3, 5, 8};
inline constexpr int kStandardZeigenSekunden = 5;

// --- the round --------------------------------------------------------------------
// How long the solution stands beside its task before the next task comes.
inline constexpr int kLoesungMs = 2000;
// W puts the task back: it comes again as the third task after this one, or
// at the end where fewer follow; each task at most this often.
inline constexpr int kZuruecklegenAbstand = 3;
inline constexpr int kHoechstensZurueckgelegt = 2;
// Nothing on the screen changes more than three times a second, however
// fast the keys come (a presenter remote repeats a key that is held): a key
// that would change what shows sooner than this after the last change is
// let pass.
inline constexpr int kKleinsterAbstandMs = 350;
// The shrinking bar is redrawn once per frame of a 60 Hz screen.
inline constexpr int kBildtaktMs = 16;

// --- sizes on the projector, as shares of the screen -------------------------------
// The task's letters are a third of the screen high (the font's pixel size);
// a task too wide for that at kHoechsteBreite of the screen is made smaller
// until it fits, with its solution.
inline constexpr double kAufgabenhoehe = 1.0 / 3.0;
inline constexpr double kHoechsteBreite = 0.9;
inline constexpr double kNummernhoehe = 1.0 / 24.0;   // "3 / 20" in the corner
inline constexpr double kPausenhoehe = 1.0 / 10.0;    // "Pause"
inline constexpr double kBalkenhoehe = 1.0 / 60.0;    // the shrinking bar …
inline constexpr double kBalkenbreite = 0.6;          // … at its full width
inline constexpr double kRand = 1.0 / 40.0;           // around everything

// The end: "Geschafft!" and the buttons' letters as shares of the screen;
// every task in a grid that fits the screen, its letters at most this share
// of the screen high and at least this many pixels, a cell this much wider
// than the widest task and this much higher than a line.
inline constexpr double kGeschafftHoehe = 1.0 / 14.0;
inline constexpr double kKnopfhoehe = 1.0 / 32.0;
inline constexpr double kGitterHoechstens = 1.0 / 12.0;
inline constexpr int kGitterMindestensPx = 10;
inline constexpr double kGitterSpaltenluft = 1.3;
inline constexpr double kGitterZeilenluft = 1.4;

// The printed list, on one page (millimetres, points): the tasks' letters at
// most kDruckHoechstensPunkte, in columns and rows with air as on the screen.
inline constexpr double kDruckHoechstensPunkte = 16.0;
inline constexpr double kDruckLinks = 25.0;
inline constexpr double kDruckRechts = 195.0;
inline constexpr double kDruckOben = 20.0;
inline constexpr double kDruckUnten = 277.0;
inline constexpr double kDruckUeberschriftPunkte = 16.0;
inline constexpr double kDruckUnterzeilePunkte = 11.0;
inline constexpr double kDruckAbstandMm = 5.0;      // below the heading, above the legend
inline constexpr double kDruckSpaltenluft = 1.3;
inline constexpr double kDruckZeilenluft = 1.25;

} // namespace rk::blitz
