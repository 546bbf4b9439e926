// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/rechenart.h"

#include <QString>

#include <vector>

// The fixed catalogues of the seven selection screens: per check box its
// caption and the task rows it stores, in storing order. Pure data, no widgets.
// The captions are German (the teacher's class round shows them so); a
// selection screen shows them in the pupil's language through uebersetzt().
namespace rk::katalog {

// One task row: task text ("7 + 5") and result text ("12").
struct Zeile {
    QString aufgabe;
    QString ergebnis;
    bool operator==(const Zeile&) const = default;
};

// A task set: one check box with its caption and its rows in storing order.
// Its weight, what the count adds when the box is ticked, is its row count.
struct Satz {
    QString beschriftung;
    std::vector<Zeile> zeilen;
    int gewicht() const { return static_cast<int>(zeilen.size()); }
};

// A check-box array: its task sets at the indices 0 to n - 1 and the
// all-box, which stores no rows of its own, at index n.
struct Feld {
    QString name;          // "chkoUe", "chkmUe" or "chkFolge"
    QString rahmen;        // object name of the frame holding the array; empty: none
    QString rahmentitel;
    std::vector<Satz> saetze;
    QString alleBeschriftung;
    int alleIndex() const { return static_cast<int>(saetze.size()); }
};

// The catalogue of one selection screen, its arrays in build order.
struct Katalog {
    QString ueberschrift;  // caption of lblProgrammbezeichnung
    std::vector<Feld> felder;
};

// The catalogue of the selection screen of a practice content.
const Katalog& fuer(Rechenart art);

// A heading, frame title or box caption of a catalogue in the pupil's language.
QString uebersetzt(const QString& beschriftung);

// All rows of a catalogue in build order, as a full selection stores them.
std::vector<Zeile> alleZeilen(const Katalog& katalog);

} // namespace rk::katalog
