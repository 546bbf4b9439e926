// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace rk {

// The printed page, in millimetres of the printable area.
namespace druckseite {
inline constexpr double kBreite = 210.0;
inline constexpr double kLinkerRand = 25.0;   // where a line feed puts the position
inline constexpr double kErsteZeile = 20.0;   // top of the first line of the first page
inline constexpr double kUmbruch = 270.0;     // a new page begins below this
} // namespace druckseite

// One character of the text on its way to the printer.
struct Druckzeichen {
    QString zeichen;              // one character; a surrogate pair stays one
    double x = 0;                 // position of its left edge, mm
    double y = 0;                 // position of the top of its line, mm
    bool drucken = false;         // false for CR, LF and blanks past the right edge
    bool neueSeiteDanach = false; // a new page begins after this character
};

// Lays the text out character by character, as a line printer would: a line
// feed goes back to the left margin, a carriage return goes one line down to
// the very left; every other character is placed at the current position,
// which moves right by its width. A line too long for the page is wrapped,
// so that nothing is lost: the word that would cross the right edge goes on
// the next line at the left margin (a word is what lies between blanks
// outside parentheses, so that an annotation such as "(F:13 - 3s)" stays
// whole; a word longer than the line is broken at the edge). When a carriage
// return or a wrap takes the position below the break line, a new page
// begins at its top (no trailing empty page at the end of the text).
QList<Druckzeichen> druckbild(const QString& text, const std::function<double(const QString&)>& breiteMm,
                              double zeilenhoeheMm);

} // namespace rk
