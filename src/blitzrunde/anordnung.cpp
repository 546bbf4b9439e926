// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/anordnung.h"

#include "blitzrunde/vorgaben.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace rk::blitz {

// Pixel size 1 is only a neutral start; callers set the real size before measuring or drawing.
QFont aufgabenschrift()
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPixelSize(1);
    return schrift;
}

// The letters start at the full height share and shrink in proportion to the excess width. If 300
// px letters make a text 1500 px wide and 1200 px are allowed, the size becomes
// floor(300·1200/1500) = 240 (assuming the width grows with the size).
int aufgabengroesse(const QString& text, const QSize& flaeche)
{
    // At least 1, so even a tiny area yields a font that can be measured.
    const int hoch = std::max(1, static_cast<int>(flaeche.height() * kAufgabenhoehe));
    QFont schrift = aufgabenschrift();
    schrift.setPixelSize(hoch);
    const double breite = QFontMetricsF(schrift).horizontalAdvance(text);
    const double erlaubt = flaeche.width() * kHoechsteBreite;
    if (breite <= erlaubt)
        return hoch;
    return std::max(1, static_cast<int>(std::floor(hoch * erlaubt / breite)));
}

// Tries each column count from 1 upward with rows = ceil(n/spalten), and takes the size limited by
// width, height and `hoechstens`. Only a size larger by more than 1e-9 replaces the best, so on a
// tie the fewest columns win. Example: n=5, cell 2×1, area 10×3, at most 10: 1×5 gives 0.6, 2×3
// gives 1, 3×2 gives 1.5, 4×2 gives 1.25, 5×1 gives 1 and stops; the result is 3 columns, 2 rows,
// size 1.5.
Gitter gitter(int n, double breite, double hoehe, double flaecheBreite, double flaecheHoehe, double hoechstens)
{
    Gitter bestes;
    bestes.groesse = -1;
    // With n = 0 the loop still runs once, with one column and one row.
    for (int spalten = 1; spalten <= std::max(1, n); ++spalten) {
        const int zeilen = std::max(1, (n + spalten - 1) / spalten);
        const double groesse =
            std::min({flaecheBreite / (spalten * breite), flaecheHoehe / (zeilen * hoehe), hoechstens});
        if (groesse > bestes.groesse + 1e-9)
            bestes = {spalten, zeilen, groesse};
        // Once a single row holds every cell, more columns only make cells narrower.
        if (zeilen == 1)
            break;
    }
    // A negative area would give a negative size; it is clamped to 0.
    bestes.groesse = std::max(0.0, bestes.groesse);
    return bestes;
}

// Lays the page out from the top: heading, then subline, with the legend anchored at the bottom.
// The tasks fill the band left between them.
std::vector<Druckzeile> druckseite(const QString& ueberschrift, const QString& unterzeile,
                                   const std::vector<QString>& aufgaben, const QString& legende,
                                   const std::function<double(const QString&)>& breiteMm, double zeilenhoeheMm)
{
    std::vector<Druckzeile> seite;
    double y = kDruckOben;
    seite.push_back({kDruckLinks, y, ueberschrift, kDruckUeberschriftPunkte, true});
    y += zeilenhoeheMm * kDruckUeberschriftPunkte;
    seite.push_back({kDruckLinks, y, unterzeile, kDruckUnterzeilePunkte, false});
    y += zeilenhoeheMm * kDruckUnterzeilePunkte + kDruckAbstandMm;
    double unten = kDruckUnten;
    // The legend's space is taken from the bottom before the grid is sized, so the tasks never run
    // into it.
    if (!legende.isEmpty()) {
        unten -= zeilenhoeheMm * kDruckUnterzeilePunkte;
        seite.push_back({kDruckLinks, unten, legende, kDruckUnterzeilePunkte, false});
        unten -= kDruckAbstandMm;
    }
    double breitste = 0;
    for (const QString& a : aufgaben)
        breitste = std::max(breitste, breiteMm(a));
    const int n = static_cast<int>(aufgaben.size());
    // The 1e-6 floor keeps the cell width above zero when there are no tasks or all texts measure
    // 0, so gitter never divides by zero.
    const Gitter g = gitter(n, std::max(breitste, 1e-6) * kDruckSpaltenluft, zeilenhoeheMm * kDruckZeilenluft,
                            kDruckRechts - kDruckLinks, unten - y, kDruckHoechstensPunkte);
    // Whole and half points, as a printer's font sizes go.
    const double punkte = std::max(1.0, std::floor(g.groesse * 2.0) / 2.0);
    // The page width is split evenly among the columns, whatever the widest task measures.
    const double spaltenbreite = (kDruckRechts - kDruckLinks) / g.spalten;
    for (int i = 0; i < n; ++i) {
        // Tasks fill column by column: with 3 rows, tasks 0–2 go into the first column and 3–5
        // into the second.
        const int spalte = i / g.zeilen;
        const int zeile = i % g.zeilen;
        // The row pitch is the line height times the line spacing times the chosen point size,
        // measured down from the end of the heading.
        seite.push_back({kDruckLinks + spalte * spaltenbreite, y + zeile * zeilenhoeheMm * kDruckZeilenluft * punkte,
                         aufgaben[static_cast<std::size_t>(i)], punkte, false});
    }
    return seite;
}

} // namespace rk::blitz
