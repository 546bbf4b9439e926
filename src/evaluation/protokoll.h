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

// The protocol as a screen reader says it, line by line (the same lines as
// the text, joined by line feeds): the first line without the dash before
// the date, a head line without its colon ("Aufgabenanzahl 12"), a task
// line in words, each answer with its time: "7 plus 5 gleich 12,
// Fehlversuch 13 nach 3 Sekunden, 2 Sekunden"; a task given up adds
// "nicht gelöst". Any other line as it stands.
QString protokollInWorten(const QString& text);

} // namespace rk
