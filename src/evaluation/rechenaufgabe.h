// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/protokollformat.h"
#include "shell/vorbereitete_uebung.h"

#include <QString>

namespace rk {

// One task without its answers: "7 · 8". The task lists that are not built
// from ticked task sets (the difficult tasks of a practice, an assignment
// file) are lists of these.
struct Rechenaufgabe {
    protokollformat::Rechenzeichen zeichen = protokollformat::Rechenzeichen::Plus;
    int erste = 0;
    int zweite = 0;

    // The result; exact for every task of the program.
    int ergebnis() const;
    QString text() const; // "7 · 8", as the program writes it
    bool operator==(const Rechenaufgabe&) const = default;
};

// The task of a protocol line.
inline Rechenaufgabe rechenaufgabe(const protokollformat::Aufgabenzeile& zeile)
{
    return {zeile.zeichen, zeile.erste, zeile.zweite};
}

// Whether a task set of the program holds the task, exactly as written
// (first number first):
//   a + b   b from 2 to 9, a from 0 to 9           ("+ 2" … "+ 9")
//   a - b   b from 2 to 9, a - b from 0 to 9       ("- 2" … "- 9")
//   a · b   a from 1 to 10, b from 2 to 10         ("Malfolge der 2" … "der 10")
//   a : b   b from 2 to 10, a : b from 1 to 10     ("durch 2" … "durch 10")
// So "1 · 7" and "7 · 10" are tasks of the program, "7 · 1" is not.
bool istAufgabeDesProgramms(const Rechenaufgabe& aufgabe);

// Whether the task list needs the large answer pad (0 to 100): as soon as a
// multiplication is in it. Every other task of the program has a result
// from 0 to 18.
bool brauchtGrossesZahlenfeld(const QList<Rechenaufgabe>& aufgaben);

// The practice of a task list that the practice time screen takes over: the
// tasks with their results, on the exercise screen whose pad has them all.
VorbereiteteUebung vorbereiteteUebung(const QList<Rechenaufgabe>& aufgaben, const QString& inhalt,
                                      BildschirmId herkunft, const QString& zurueckHinweis);

} // namespace rk
