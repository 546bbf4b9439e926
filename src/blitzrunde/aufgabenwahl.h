// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a class round is made of, without widgets: the task sets it offers,
// the tasks of an assignment file, and the tasks of one round in their order.

#include "evaluation/rechenaufgabe.h"
#include "selection/katalog.h"
#include "shell/rechenart.h"

#include <QList>

#include <array>
#include <vector>

namespace rk {
class Zufall;
}

namespace rk::blitz {

// The contents whose task sets the set-up offers, under their names of the
// start screen. Every task set of the program is one of theirs: the sets of
// the mixed contents are made of theirs.
inline constexpr std::array<Rechenart, 4> kInhalte{Rechenart::Addition, Rechenart::Subtraktion,
                                                  Rechenart::Multiplikation, Rechenart::Division};

// The tasks of an assignment, as the round shows them: "7 · 8" with "56".
std::vector<katalog::Zeile> zeilen(const QList<Rechenaufgabe>& aufgaben);

// The tasks in a new random order (every order equally likely).
std::vector<katalog::Zeile> gemischt(std::vector<katalog::Zeile> aufgaben, Zufall& zufall);

// The tasks of a round: the chosen ones in a new random order, at most
// `anzahl` of them (0: all).
std::vector<katalog::Zeile> rundenaufgaben(std::vector<katalog::Zeile> gewaehlt, int anzahl, Zufall& zufall);

} // namespace rk::blitz
