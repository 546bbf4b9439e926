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

// Column titles, exactly as the CSV files head them.
const QStringList& protokollSpalten();
const QStringList& aufgabenSpalten();
// The columns of the protocol table.
enum ProtokollSpalte {
    PName, PKlasse, PDatum, PAufgaben, PMinuten, PFehlversuche, PNichtGeloest, PErsterVersuch, PZeitRichtig, PDatei
};
enum AufgabenSpalte {
    AAufgabe, AErgebnis, AAntworten, AFehlversuche, ANichtGeloest, AFehlerquote, AZeit, AHaeufigsteFalsche,
    ASchueler
};

QStringList protokollFelder(const ProtokollEintrag& protokoll);
QStringList aufgabenFelder(const Aufgabenstatistik& aufgabe);

// A CSV file: UTF-8 with byte-order mark, semicolons, CR LF; a field is
// quoted where it holds a semicolon, a quote or a line break.
QByteArray csv(const QStringList& kopf, const QList<QStringList>& zeilen);
QByteArray protokolleCsv(const Klassenuebersicht& uebersicht);
QByteArray aufgabenCsv(const Klassenuebersicht& uebersicht);

} // namespace rk::uebersicht
