// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The facts of one sign laid out as a table, like the addition and
// multiplication tables on the classroom wall. A row holds the facts of one
// second number (the task set the pupil ticks: "+ 7", "Malfolge der 7",
// "- 7", "durch 7"); the columns run over the other number of the fact: the
// first number of an addition or multiplication, the result of a
// subtraction or division. So "56 : 8" sits where "7 · 8" sits.

#include "overview/klassenuebersicht.h"

#include <QColor>

namespace rk::uebersicht {

struct Faktentabelle {
    Rechenzeichen zeichen = Rechenzeichen::Plus;
    QList<int> zeilen;     // second numbers
    QList<int> spalten;    // first numbers or results
    QList<int> zellen;     // row by row: index in Klassenuebersicht::aufgaben, or -1
    QList<int> ausserhalb; // tasks of this sign without a cell, in table order

    int zelle(qsizetype zeile, qsizetype spalte) const { return zellen.at(zeile * spalten.size() + spalte); }
    QString zeilenkopf(qsizetype zeile) const;   // "+ 7"
    QString spaltenkopf(qsizetype spalte) const; // "3 +", "= 3"
};

// "Addition", "Subtraktion", "Multiplikation", "Division".
QString rechenartName(Rechenzeichen zeichen);

Faktentabelle faktentabelleErstellen(const Klassenuebersicht& uebersicht, Rechenzeichen zeichen);

// What the cells of the table are coloured by.
enum class Einfaerbung {
    Fehlerquote, // the failure rate of the answers
    Sicher,      // the share of the pupils who met the fact for whom it is sicher
};

// The colour of a failure rate in percent: green at 0, yellow at a quarter,
// red from a half on. Light enough for black text.
QColor quotenfarbe(double prozent);
// The colour of the share of pupils for whom a fact is sicher, in percent:
// green for all, yellow for half of them, red for none.
QColor sicherFarbe(double prozent);
// The colour of a fact nobody has met.
QColor nichtGerechnetFarbe();
// The colour in words, for a screen reader: "grün", "gelb", "orange", "rot".
QString quotenfarbeName(double prozent);
QString sicherFarbeName(double prozent);

} // namespace rk::uebersicht
