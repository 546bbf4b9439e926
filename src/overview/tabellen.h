// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two tables of the overview as text: the same columns and fields on
// screen, on paper and in the CSV files.

#include "overview/klassenuebersicht.h"

#include <QByteArray>
#include <QStringList>

namespace rk::uebersicht {

// One decimal with a decimal comma: "12,5".
QString dezimal(double wert);
// The same, or an empty text for no value.
QString dezimal(const std::optional<double>& wert);
// A count with its word: "1 Datei", "3 Dateien".
QString anzahlText(qsizetype anzahl, const QString& eins, const QString& viele);
// The assignment files met in the folder: "2 Übungsaufträge nicht mitgezählt".
QString auftraegeNichtMitgezaehlt(int anzahl);

// Column titles, exactly as the CSV files head them.
const QStringList& protokollSpalten();
const QStringList& aufgabenSpalten();
// The columns of the protocol table.
enum ProtokollSpalte {
    PName, PKlasse, PDatum, PAufgaben, PMinuten, PFehlversuche, PNichtGeloest, PErsterVersuch, PZeitRichtig, PDatei,
    PSicher
};
enum AufgabenSpalte {
    AAufgabe, AErgebnis, AAntworten, AFehlversuche, ANichtGeloest, AFehlerquote, AZeit, AHaeufigsteFalsche,
    ASchueler, ASicherBei
};

// "12 von 19": for how many of the pupils who met it a task is sicher.
QString sicherBeiText(const Aufgabenstatistik& aufgabe);

QStringList protokollFelder(const ProtokollEintrag& protokoll);
QStringList aufgabenFelder(const Aufgabenstatistik& aufgabe);

// A CSV file: UTF-8 with byte-order mark, semicolons, CR LF; a field is
// quoted where it holds a semicolon, a comma, a quote or a line break (so
// that an import splitting at commas too keeps "Müller, Tim" and "12,5"
// whole; a quoted number is still a number). In the
// `textspalten` stand texts as read from the files (names, classes, dates as
// written, file names): where such a text begins with "=", "+", "-", "@", a
// tab or a carriage return, a spreadsheet would take it for a formula, so it
// gets an apostrophe in front. The other columns hold computed numbers and
// stay as they are, a negative number too.
QByteArray csv(const QStringList& kopf, const QList<QStringList>& zeilen, const QList<int>& textspalten);
QByteArray protokolleCsv(const Klassenuebersicht& uebersicht);
// Each task with an invisible word joiner (U+2060) behind its sign,
// "72 :\u2060 9": a spreadsheet that detects special numbers (LibreOffice
// Calc's "Sonderzahlen erkennen") would read "72 : 9" as a time of day.
QByteArray aufgabenCsv(const Klassenuebersicht& uebersicht);

} // namespace rk::uebersicht
