// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of a protocol, for writing and for reading. The program writes
// them, the class overview reads them back: both go through this one place,
// so the two can never drift apart.
//
//   Anna, 3 a - 12.12.26
//
//   Aufgabenanzahl: 12
//   Übungszeit: 8 Minuten
//
//   7 + 5 = 12 (F:13 - 3s) (2s)
//   6 + 6 = 12 (F:1 - 1s) … (F:5 - 1s) nicht gelöst
//
//   Fehlerzahl: 6

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

namespace rk::protokollformat {

// --- writing -------------------------------------------------------------------
inline const QString kZeilenende = QStringLiteral("\r\n");
inline const QString kNichtGeloest = QStringLiteral(" nicht gelöst ");

// The line of a task before any answer: "7 + 5 = 12".
QString aufgabenzeile(const QString& aufgabe, const QString& ergebnis);
// Annotation of a right answer after `sekunden`: " (4s)".
QString anmerkungRichtig(int sekunden);
// Annotation of the wrong answer `antwort`: " (F:13 - 3s)".
QString anmerkungFalsch(const QString& antwort, int sekunden);

// "Anna, 3 a - 12.12.26"; without a class "Anna - 12.12.26".
QString kopfzeile(const QString& name, const QString& klasse, const QString& datum);
QString anzahlzeile(int aufgabenanzahl); // "Aufgabenanzahl: 12"
QString zeitzeile(int minuten);          // "Übungszeit: 8 Minuten"
QString fehlerzeile(int fehlerzahl);     // "Fehlerzahl: 3"

// --- reading -------------------------------------------------------------------
// The sign of a task, in the order the tables list them.
enum class Rechenzeichen { Plus, Minus, Mal, Durch };
QChar zeichenText(Rechenzeichen zeichen); // '+', '-', '·', ':'
// A task as the program writes it: "7 · 8".
QString aufgabentext(Rechenzeichen zeichen, int erste, int zweite);

// One annotation of a task line.
struct Antwort {
    bool richtig = false;
    int sekunden = 0;
    int zahl = 0;            // the number given, for a wrong answer
    bool aufgegeben = false; // the task was given up after this wrong answer
};

// A task line. Numbers are written without leading zeros, so the fields
// say exactly how the line was written.
struct Aufgabenzeile {
    Rechenzeichen zeichen = Rechenzeichen::Plus;
    int erste = 0;    // 7
    int zweite = 0;   // 8
    int ergebnis = 0; // 56
    QVarLengthArray<Antwort, 4> antworten; // in the order given, never empty

    QString aufgabe() const; // "7 · 8"
    int fehlversuche() const;
    int aufgegeben() const; // how often the task was given up here
};

struct Protokoll {
    QString name;
    QString klasse; // empty when line 1 has none
    QString datum;  // as written
    int aufgabenanzahl = 0;
    int minuten = 0;
    int fehlerzahl = 0;
    QList<Aufgabenzeile> zeilen;
};

// A protocol, or why the text is not one (in German, for the teacher).
struct Leseergebnis {
    std::optional<Protokoll> protokoll;
    QString grund;
};

// One task line of a protocol, "7 · 8 = 56 (F:54 - 6s) (3s)": nothing when
// the text is no task line with at least one answer.
std::optional<Aufgabenzeile> aufgabenzeileLesen(QStringView zeile);

// Reads a protocol text. Lines end with CR LF or LF alone; the last line may
// end with a line end or not. Line 1: the date is what follows the last
// " - ", the class what follows the last ", " before it, the name the rest.
// A text whose "Fehlerzahl" disagrees with its failed attempts is no
// protocol either.
Leseergebnis lesen(QStringView text);

} // namespace rk::protokollformat
