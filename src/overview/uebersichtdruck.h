// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The overview on paper: a heading with the folder and the figures, the
// table of tasks (hardest first), the protocols shown in the window and the
// skipped files, as text tables on A4 pages.

#include "overview/klassenuebersicht.h"

#include <QFont>
#include <QList>

#include <functional>

namespace rk::ui {
class Druckauftrag;
}

namespace rk::uebersicht {

// Positions in millimetres of the page.
namespace druckflaeche {
inline constexpr double kLinks = 15.0;
inline constexpr double kBreite = 180.0;
inline constexpr double kOben = 15.0;
inline constexpr double kUnten = 280.0; // no text line reaches below this
inline constexpr double kFusszeile = 287.0;
} // namespace druckflaeche

enum class Schriftart { Titel, Fett, Normal };
QFont druckschrift(Schriftart art);

struct Druckstueck {
    int seite = 1; // from 1
    double x = 0;  // mm, left edge
    double y = 0;  // mm, top of the line
    QString text;
    Schriftart schrift = Schriftart::Normal;
};

struct Druckvorlage {
    QString ordner;
    QString stand;               // the date of printing, as shown
    QString zusammenfassung;     // the figures line of the window
    QString protokollauswahl;    // which protocols: "alle", "Klasse 3 a", …
    QList<int> protokolle;       // the protocols to print, in this order
};

// Lays the overview out on pages. `breite` measures a text in a font (mm),
// `zeilenhoehe` gives a font's line height (mm). The figures line breaks
// at blanks where it is too long; cells too wide for their column end in
// "…"; a table going on to a new page repeats its header.
QList<Druckstueck> druckbildUebersicht(const Klassenuebersicht& uebersicht, const Druckvorlage& vorlage,
                                       const std::function<double(const QString&, Schriftart)>& breite,
                                       const std::function<double(Schriftart)>& zeilenhoehe);

// Prints the overview on a print job and ends it. Returns false when the
// printer failed.
bool uebersichtDrucken(ui::Druckauftrag& auftrag, const Klassenuebersicht& uebersicht, const Druckvorlage& vorlage);

} // namespace rk::uebersicht
