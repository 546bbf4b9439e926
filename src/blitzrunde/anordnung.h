// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the class round lays itself out, as plain functions of the space it
// has: the task on the projector, the grid of the end, the printed page.

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace rk::blitz {

// The look on the projector: dark letters on light paper.
inline const QColor kPapier{251, 250, 242};
inline const QColor kTinte{22, 32, 25};
inline const QColor kMarkiert{247, 226, 220};   // a task put back, in the end's grid
inline const QString kMarke = QStringLiteral(" \u25cf");  // … and its mark behind it

// The font of the task on the projector, at pixel size 1 (Arial, bold).
QFont aufgabenschrift();

// The pixel size of the task's letters on a screen of `flaeche`: a third of
// its height, smaller only where `text` (the task with its solution, "7 · 8 =
// 56") would be wider than kHoechsteBreite of the screen.
int aufgabengroesse(const QString& text, const QSize& flaeche);

// n cells in rows and columns on an area: the largest size (the cells'
// letters) at which they all fit, at most `hoechstens`, with the columns and
// rows for it. A cell is `breite` × `hoehe` at size 1.
struct Gitter {
    int spalten = 1;
    int zeilen = 1;
    double groesse = 0;
};
Gitter gitter(int n, double breite, double hoehe, double flaecheBreite, double flaecheHoehe, double hoechstens);

// The tasks of the end on one printed page: the heading and the tasks in
// columns, their size as large as the page allows, at most
// kDruckHoechstensPunkte. Positions in millimetres; `breiteMm` measures a
// text and `zeilenhoeheMm` the height of a line, both at 1 point.
struct Druckzeile {
    double x = 0;
    double y = 0;
    QString text;
    double punkte = 0;
    bool fett = false;
};
std::vector<Druckzeile> druckseite(const QString& ueberschrift, const QString& unterzeile,
                                   const std::vector<QString>& aufgaben, const QString& legende,
                                   const std::function<double(const QString&)>& breiteMm, double zeilenhoeheMm);

} // namespace rk::blitz
