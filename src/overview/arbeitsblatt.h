// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Worksheets on paper: for each pupil with an assignment one page with the
// tasks of the assignment (at most kAuftragsaufgaben, the same as in the
// file) in large print, two columns, each task with a line for the answer.
//
//   Name: Anna                              Klasse: 3 a
//   Noch nicht sicher (Stand 17.11.2026)
//   Rechne und schreibe das Ergebnis auf die Linie.
//
//   56 : 8 = ________          9 · 9 = ________
//   7 · 8 =  ________          …
//
//   Rechenkerne – Arbeitsblatt, gedruckt am 20.11.2026        Seite 1 von 3

#include "overview/uebersichtdruck.h"
#include "overview/uebungsauftraege.h"

namespace rk::uebersicht {

// Positions of a worksheet in millimetres, within druckflaeche.
namespace arbeitsblattflaeche {
inline constexpr double kRechteSpalte = druckflaeche::kLinks + druckflaeche::kBreite / 2; // x of the right column
inline constexpr double kEinzug = 5.0;   // of the tasks from the column's left edge
inline constexpr double kLinie = 35.0;   // length of the answer line
inline constexpr double kVorLinie = 3.0; // between the task and its line
inline constexpr double kKlasse = 120.0; // x of the class
} // namespace arbeitsblattflaeche

// The worksheets of `auftraege`, one page each, in their order. The tasks
// fill the left column first, then the right one (the left holds one more
// where their number is odd), ten rows at most. Where the letters are so
// large that the rows do not fit a page, the sheet goes on on the next
// page under the same heading. `gedruckt` is the date of printing, for the
// footer.
QList<Druckstueck> druckbildArbeitsblaetter(const QList<Schuelerauftrag>& auftraege, const QString& gedruckt,
                                            const Breitenmass& breite, const Hoehenmass& zeilenhoehe);

// Prints the worksheets on a print job and ends it; false when the
// printer failed.
bool arbeitsblaetterDrucken(ui::Druckauftrag& auftrag, const QList<Schuelerauftrag>& auftraege,
                            const QString& gedruckt);

} // namespace rk::uebersicht
