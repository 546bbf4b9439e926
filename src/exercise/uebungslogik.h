// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluation/protokollformat.h"
#include "shell/aufgabenworte.h"
#include "state/tabelle.h"
#include "state/zaehler.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace rk::uebung {

// The two exercise screens: frmUebungen1 with the pad 0 to 19, frmUebungen2
// with the pad 0 to 100.
enum class Bildschirmart { Klein, Gross };

// --- moving parts, positions in twips ----------------------------------------
inline constexpr int kSchwammschritt = 800;       // per wipe or return tick
inline constexpr int kVollwischenEnde = 3500;     // the full wipe ends left of this
inline constexpr int kRueckkehrEnde = 8000;       // the return ends right of this
inline constexpr int kAbdeckungLinks = 8600;      // the cover at rest
inline constexpr int kAbdeckungErstesLinks = 8595; // the cover before the first wipe
inline constexpr int kAbdeckungBreite = 255;

// The largest number on the pad: 19 on frmUebungen1, 100 on frmUebungen2.
constexpr int groessteZahl(Bildschirmart art)
{
    return art == Bildschirmart::Klein ? 19 : 100;
}

// The sponge's left edge at rest.
constexpr int schwammRuhe(Bildschirmart art)
{
    return art == Bildschirmart::Klein ? 8400 : 8600;
}

// --- texts -------------------------------------------------------------------
// The annotations an answer appends to the protocol line of its task.
using protokollformat::anmerkungFalsch;
using protokollformat::anmerkungRichtig;
using protokollformat::kNichtGeloest;

// The task as it stands on the board before an answer: "7 + 5 = ".
QString tafeltext(const QString& aufgabe);
// "7. Aufgabe".
QString aufgabennummerText(int aufgabennummer, Worte worte = Worte::Schueler);
// A task as it is said aloud: what the read-aloud mode speaks and what a
// screen reader announces both come from here.
using rk::aufgabeInWorten;
using rk::Worte;

// What the read-aloud mode says besides the tasks: after an answer, and
// when the protocol appears. The questions are said as their boxes ask them.
// These are the German texts; inSchuelersprache() gives what is shown and said.
//: Said aloud after a right answer.
inline const QString kVorlesenRichtig = QStringLiteral(QT_TRANSLATE_NOOP("rk::uebungslogik", "Richtig!"));
//: Said aloud after a wrong answer.
inline const QString kVorlesenFalsch = QStringLiteral(QT_TRANSLATE_NOOP("rk::uebungslogik", "Leider falsch."));
//: Said aloud when the practice is over and the protocol appears.
inline const QString kVorlesenUebungsende
    = QStringLiteral(QT_TRANSLATE_NOOP("rk::uebungslogik", "Die Übung ist zu Ende."));
//: A question to the pupil after the last task of a run; the answers are Yes and No.
inline const QString kFrageFortsetzen = QStringLiteral(QT_TRANSLATE_NOOP(
    "rk::uebungslogik", "Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?"));
//: A question to the pupil who clicked "Übung abbrechen"; the answers are Yes and No.
inline const QString kFrageAbbrechen = QStringLiteral(QT_TRANSLATE_NOOP(
    "rk::uebungslogik", "Soll die Übung wirklich beendet werden?"));
// One of the texts above in the pupil's language.
QString inSchuelersprache(const QString& text);

// Whether the time limit ends the practice after `minuten` elapsed minutes
// (a limit of 0 means none).
bool zeitAbgelaufen(int zeitvorgabe, int minuten);
// The remaining time shown with a time limit: "noch 14 Minuten", and
// "noch eine Minute" in the last minute.
QString restzeitText(int zeitvorgabe, int minuten);

// What the failure meter shows, as a screen reader says it: "1 Fehlversuch",
// "3 Fehlversuche".
QString fehlversucheText(int fehlversuche);

// The run label: one text on frmUebungen1, two on frmUebungen2.
QStringList durchlaufTexte(Bildschirmart art, int durchlauf, Worte worte = Worte::Schueler);

// --- what a screen reader hears ---------------------------------------------------
// Signs are said as words (aufgabeInWorten); no colon, which screen readers
// say as a word of its own.

// The board as it is said aloud.
using rk::tafelInWorten;

// What changed above the board with a new task; empty or 0: unchanged.
struct Neuigkeiten {
    int durchlauf = 0;        // a new run began
    QString restzeit;         // "noch 14 Minuten"
    QString aufgabennummer;   // "11. Aufgabe"
};
// A task as it appears on the board, after what changed with it:
// "2. Aufgabendurchlauf. noch 14 Minuten. 11. Aufgabe, 7 mal 8 gleich";
// with nothing changed only the task: "7 mal 8 gleich".
QString aufgabenansage(const Neuigkeiten& neu, const QString& tafel, Worte worte = Worte::Schueler);
// A wrong answer: "15 ist leider falsch. 1 Fehlversuch."
QString falschansage(const QString& antwort, int fehlversuche);
// The solution notice: "Die richtige Lösung ist 7 mal 8 gleich 56. Gut merken!"
QString loesungsansage(const QString& loesung);

// --- partial wipe after a wrong answer ------------------------------------------
// One tick: the sponge has just moved to `schwamm`; trailing characters that
// it passes are removed from the board. frmUebungen1 removes them at the
// exact positions 7600, 6800, 6000, frmUebungen2 while the sponge is left of
// 8000, 7200, 6400.
QString teilwischen(QString tafel, Bildschirmart art, int schwamm);
// The wrong number is gone: the board ends in the blank of " = ".
bool teilwischenFertig(const QString& tafel);

// --- new order for the next run -----------------------------------------------
// Fills positions 1..anzahl of `reihenfolge` with a random permutation of
// 1..anzahl: each position draws Int(u * anzahl) + 1 until it draws a number
// that positions 0..b do not hold yet. `zufall` gives 0 <= u < 1.
void neueReihenfolge(Tabelle<Zaehler>& reihenfolge, int anzahl, const std::function<double()>& zufall);

} // namespace rk::uebung
