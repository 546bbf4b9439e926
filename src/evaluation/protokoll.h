// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk {

struct Programmzustand;

// The failed attempts of the practice: the capital letters F in the protocol
// lines of the task list (rows 1 to Aufgabenanzahl), listed or not.
int fehlerzahlZaehlen(const Programmzustand& zustand);

// The result protocol of a practice: the name (and class), the date, the
// number of tasks presented, the practice time, one line per answered task in
// task-list order and the number of failed attempts. Lines end with CR LF,
// the last one has no line end. `datum` is the date in its display form.
QString protokollErstellen(const Programmzustand& zustand, const QString& datum);

} // namespace rk
