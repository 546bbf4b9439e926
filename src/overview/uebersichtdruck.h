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

enum class Schriftart {
    Titel,
    Fett,
    Normal,
    Gross, // the tasks of a worksheet
    Klein, // its footer
};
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

// How a layout measures: the width of a text in a font, and a font's line
// height, both in millimetres.
using Breitenmass = std::function<double(const QString&, Schriftart)>;
using Hoehenmass = std::function<double(Schriftart)>;

// Lays a print out with the measures of `auftrag` (each letter measured
// once per font), prints it page by page and ends the job. Returns false
// when the printer failed.
bool drucken(ui::Druckauftrag& auftrag,
             const std::function<QList<Druckstueck>(const Breitenmass&, const Hoehenmass&)>& setzen);

// The text as it fits into `mm`: cut and ended with "…" where too wide.
QString abgeschnitten(const QString& text, double mm, Schriftart schrift, const Breitenmass& breite);

// Puts "Seite 2 von 5" at the right of each page's footer line and sorts
// the pieces by page.
void seitenzahlen(QList<Druckstueck>& stuecke, const Breitenmass& breite, Schriftart schrift);

// Lays the overview out on pages. `breite` measures a text in a font (mm),
// `zeilenhoehe` gives a font's line height (mm). The figures line breaks
// at blanks where it is too long. Where a table is too wide, its figures
// and dates give way (their titles, then their cells end in "…"); names,
// classes and tasks are never cut. A table going on to a new page repeats
// its header.
QList<Druckstueck> druckbildUebersicht(const Klassenuebersicht& uebersicht, const Druckvorlage& vorlage,
                                       const std::function<double(const QString&, Schriftart)>& breite,
                                       const std::function<double(Schriftart)>& zeilenhoehe);

// Prints the overview on a print job and ends it. Returns false when the
// printer failed.
bool uebersichtDrucken(ui::Druckauftrag& auftrag, const Klassenuebersicht& uebersicht, const Druckvorlage& vorlage);

} // namespace rk::uebersicht
