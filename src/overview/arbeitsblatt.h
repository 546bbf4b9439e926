// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Worksheets for practice on paper: for each pupil with a fact that is not
// sicher yet one sheet of at most 20 tasks, headed for the child, and after
// the pupils' sheets the solutions for the teacher.
//
//   Übungsblatt für Mia
//   Klasse 3 a · 20.11.2026
//   Rechne und schreibe das Ergebnis auf die Linie.
//
//   6 + 7 = ________          7 · 8 = ________
//   7 · 8 = ________          …
//
//   Rechenkerne – Arbeitsblatt                                Seite 1 von 4
//
// The tasks mix the pupil's open facts with facts the pupil has sicher, as
// the program mixes the difficult tasks of a practice with known ones: each
// open fact comes back several times between known ones.

#include "evaluation/rechenaufgabe.h"
#include "evaluation/schwierige_aufgaben.h"
#include "overview/uebersichtdruck.h"

#include <QList>
#include <QString>

namespace rk::uebersicht {

// A worksheet holds at most this many tasks.
inline constexpr int kArbeitsblattAufgaben = 20;

// Positions of a worksheet in millimetres, within druckflaeche.
namespace arbeitsblattflaeche {
inline constexpr double kRechteSpalte = druckflaeche::kLinks + druckflaeche::kBreite / 2; // x of the right column
inline constexpr double kEinzug = 5.0;   // of the tasks from the column's left edge
inline constexpr double kLinie = 35.0;   // length of the answer line
inline constexpr double kVorLinie = 3.0; // between the task and its line
} // namespace arbeitsblattflaeche

struct Arbeitsblatt {
    QString name;
    QString klasse;
    QList<Rechenaufgabe> offen;    // the facts not sicher yet that it practises
    QList<Rechenaufgabe> aufgaben; // as the sheet shows them: the left column, then the right
};

// The tasks of one sheet, in its order. Of the `offen` facts (in the order
// to practise them) the first kArbeitsblattAufgaben, each equally often:
// three times where at most 5 are open, twice where 6 or 7, else once (so
// that up to 15 open ones leave room for known ones). The places left are
// filled with facts of `sicher` (not open ones), those with a sign of the
// open facts first, each chosen by `waehle` among those left; where they run
// out, each comes a second time, and where they run out again the sheet has
// fewer tasks (without any sicher fact, only the open ones: two open facts
// make a sheet of six tasks). The open facts stand round after round, each
// round in an order chosen by `waehle`, at places spread evenly over the
// sheet, the known ones between them: where the known ones are at least as
// many, the sheet begins with one and no two open ones stand together. A
// fact never follows itself unless it is the only one.
QList<Rechenaufgabe> arbeitsblattAufgaben(const QList<Rechenaufgabe>& offen, const QList<Rechenaufgabe>& sicher,
                                          const Zufallswahl& waehle);

// A sheet for every pupil of `uebersicht` who has an assignment
// (uebungsauftraege), in the order of the pupils: name and class as the
// overview shows them, the assignment's facts as the open ones, the known
// ones among the pupil's facts that are sicher (tasks of the program only).
// The choices are made by a generator seeded from the name, the class and
// `gedruckt`: printed again on the same day, the sheets are the same.
QList<Arbeitsblatt> arbeitsblaetter(const Klassenuebersicht& uebersicht, const QString& gedruckt);

// The sheets, one page each, in their order, then the solutions. The tasks
// fill the left column first, then the right one (the left holds one more
// where their number is odd), ten rows at most, spread down the page. Where
// the letters are so large that the rows do not fit a page, the sheet goes
// on on the next page under the same heading. The solutions list each sheet
// under its pupil, "7 · 8 = 56" in four columns (the first two the sheet's
// left column, the others its right one), the open facts in bold; a block
// that does not fit the page goes on the next one. `gedruckt` is the date
// of printing.
QList<Druckstueck> druckbildArbeitsblaetter(const QList<Arbeitsblatt>& blaetter, const QString& gedruckt,
                                            const Breitenmass& breite, const Hoehenmass& zeilenhoehe);

// Prints the worksheets on a print job and ends it; false when the
// printer failed.
bool arbeitsblaetterDrucken(ui::Druckauftrag& auftrag, const QList<Arbeitsblatt>& blaetter, const QString& gedruckt);

} // namespace rk::uebersicht
