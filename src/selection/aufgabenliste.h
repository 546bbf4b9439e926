// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selection/katalog.h"

#include <QString>

#include <vector>

namespace rk {

struct Programmzustand;
class Zufall;

// Fewer tasks than this are not enough to go on to the practice time.
inline constexpr int kMindestaufgaben = 10;

// Caption of the count label for n selected tasks. This and the texts below,
// but for aufgabenAusgewaehlt, are in the pupil's language.
QString aufgabenzahlText(int n);
// The count alone, for a choice that needs no minimum (the class round), in
// German: "keine Aufgabe ausgewählt", "1 Aufgabe ausgewählt", "20 Aufgaben ausgewählt".
QString aufgabenAusgewaehlt(int n);
bool genugAufgaben(int n);
// The count label as a screen reader says it, without brackets and
// abbreviations: "noch zu wenig Aufgaben ausgewählt, mindestens 10".
QString aufgabenzahlGesprochen(int n);
// What Weiter lacks while it is disabled: "Noch mindestens 10 Aufgaben
// auswählen."; empty when there are enough.
QString fehlendeAufgaben(int n);
// What a screen reader hears when the count changes: the count, and what is
// lacking while there are too few ("keine Aufgabe ausgewählt. Noch mindestens
// 10 Aufgaben auswählen.").
QString aufgabenzahlAnsage(int n);

// Builds the task list from the ticked task sets, given in build order:
// clears every row of Aufgaben and Protokoll, stores the rows of the sets from
// row 1 on, sets Aufgabenanzahl, writes the initial protocol line of every
// row and draws a random order, seeded from the clock reading `uhrzeit`.
// Returns the number of rows stored. A selection beyond the last table row
// raises Programmfehler.
int aufgabenlisteErstellen(Programmzustand& zustand, Zufall& zufall, double uhrzeit,
                           const std::vector<const katalog::Satz*>& saetze);
// The same for task rows given one by one: a prepared task list.
int aufgabenlisteUebernehmen(Programmzustand& zustand, Zufall& zufall, double uhrzeit,
                           const std::vector<katalog::Zeile>& zeilen);

// Reihenfolge(1..n) := a random permutation of 1..n; positions 0 and above n
// stay as they are.
void reihenfolgeZiehen(Programmzustand& zustand, Zufall& zufall, int n);

} // namespace rk
