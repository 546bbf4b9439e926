// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What does not sit yet: which tasks of a practice were difficult, and the
// task list that practises them again.

#include "evaluation/protokollformat.h"
#include "evaluation/rechenaufgabe.h"

#include <QList>

#include <functional>

namespace rk {

// An answer within this many seconds came quickly: the fact sits.
inline constexpr int kSchnellSekunden = 3;
// The list of the difficult tasks is filled up with known ones to this length.
inline constexpr int kSchwierigeListe = 10;

// Whether a task of a protocol was difficult: its line has a failed attempt
// (given up or not), or an answer that took more than kSchnellSekunden ("(4s)"
// and more). A task that is not difficult was right at every attempt within
// 3 seconds: it sits.
bool istSchwierig(const protokollformat::Aufgabenzeile& zeile);
// A task line that is not difficult is sicher: the fact came right at once
// and quickly, every time.
inline bool istSicher(const protokollformat::Aufgabenzeile& zeile)
{
    return !istSchwierig(zeile);
}

// Chooses an index from 0 to anzahl - 1 at random.
using Zufallswahl = std::function<qsizetype(qsizetype anzahl)>;

// The tasks to practise after a practice with these protocol lines: every
// difficult task once, in the order of the lines; while they are fewer than
// kSchwierigeListe, tasks that sit (not difficult) are added, each chosen
// by `waehle` among those not taken yet, until the list is full or none is
// left. Empty when no task was difficult.
QList<Rechenaufgabe> schwierigeAufgaben(const QList<protokollformat::Aufgabenzeile>& zeilen, const Zufallswahl& waehle);

} // namespace rk
