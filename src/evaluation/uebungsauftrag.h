// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The assignment file: a short list of tasks that a teacher writes for a
// pupil or a class, by hand or with the class overview, and the program
// opens for a practice (`rechenkerne DATEI`). One writer and one reader in
// this one place, so that the two can never drift apart.
//
//   Rechenkerne-Übungsauftrag
//   Name: Anna
//   Klasse: 3 a
//   Titel: Malfolgen 7 und 8
//   7 · 8
//   6 · 9 = 54
//   # a comment
//
// The first line that is not empty is the mark "Rechenkerne-Übungsauftrag".
// "Name:", "Klasse:", "Titel:" and "Sprache:" (a code of the program's
// languages, which a teacher adds by hand) may follow, each at most once,
// before the first task. Then one task per line, "a + b", "a - b", "a · b" or "a : b",
// optionally followed by "= RESULT", which must then be right. By hand
// the reader also takes "−" for minus, "*", "x" and "×" for times, "/" and
// "÷" for division, blanks or none around the signs and numbers with leading
// zeros. Every task must be one that a task set of the program holds
// (istAufgabeDesProgramms). Empty lines and lines beginning with "#" are
// left aside, blanks at the ends of a line too; a task written twice counts
// once. Name, class and title are read as the writer writes them: on one
// line, cut to kHoechstensZeichenImKopf characters. UTF-8 with or without
// byte-order mark, UTF-16 with byte-order mark, or Windows-1252; lines end
// with CR LF or LF; at most kHoechstensBytes and kHoechstensAufgaben.

#include "evaluation/rechenaufgabe.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace rk::uebungsauftrag {

inline const QString kKennung = QStringLiteral("Rechenkerne-Übungsauftrag");
inline const QString kDateiendung = QStringLiteral(".rechenkerne");
inline constexpr qsizetype kHoechstensBytes = 64 * 1024;
inline constexpr int kHoechstensAufgaben = 200;
// The writer cuts name, class and title to this many characters.
inline constexpr int kHoechstensZeichenImKopf = 100;

struct Auftrag {
    QString name;   // empty: the file names no pupil
    QString klasse;
    QString titel;  // empty: the file has no title
    QList<Rechenaufgabe> aufgaben; // each once, in the order of the file
    QString sprache = {}; // a teacher's "Sprache: uk": the practice in that language; empty: as the program runs
    bool operator==(const Auftrag&) const = default;
};

// An assignment, or why the file is none the program can practise: one
// German sentence for the teacher, with the line number where a line is to
// blame ("Zeile 6: „7 · 11“ ist keine Aufgabe des Programms.").
struct Leseergebnis {
    std::optional<Auftrag> auftrag;
    QString grund;
};

// Reads the bytes of an assignment file.
Leseergebnis lesen(const QByteArray& inhalt);
// Reads the file at `pfad`: a file that is missing, unreadable, no ordinary
// file or too large is refused with its reason, as a bad content is.
Leseergebnis dateiLesen(const QString& pfad);
// The same for a path given as the bytes of its name, as on a command line.
Leseergebnis dateiLesen(const QByteArray& pfad);

// Whether the bytes are those of an assignment file, usable or not: the
// first line that is not empty is kKennung (in any encoding `lesen` takes).
bool istAuftrag(const QByteArray& inhalt);

// What the program says when it cannot use the file at `pfad`, in its
// message box titled kTitel and on standard error:
// "Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: …\nGrund: …".
inline const QString kTitel = QStringLiteral("Übungsauftrag");
QString nichtZuOeffnen(const QString& pfad, const QString& grund);

// The assignment file for a plain list of tasks, in the program's notation,
// UTF-8 without byte-order mark, lines ending with CR LF. Tasks are written
// without their results (the pupil may open the file). Line breaks in name,
// class and title become blanks, and each is cut to kHoechstensZeichenImKopf
// characters; an empty one is left out. Of the tasks only those of the
// program are written, each once, at most kHoechstensAufgaben: whatever it
// is given, the file reads back with `lesen` (without tasks it reads back as
// a file without tasks, which `lesen` refuses).
QByteArray schreiben(const Auftrag& auftrag);

} // namespace rk::uebungsauftrag
