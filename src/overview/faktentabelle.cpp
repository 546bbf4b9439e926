// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/faktentabelle.h"

#include <algorithm>

namespace rk::uebersicht {

namespace {

// Inclusive bounds of rows (second numbers) and columns.
struct Bereich {
    int zeileVon, zeileBis, spalteVon, spalteBis;
};

// The numbers of the selection screens' task sets.
Bereich bereich(Rechenzeichen zeichen)
{
    switch (zeichen) {
    case Rechenzeichen::Plus:
    case Rechenzeichen::Minus:
        return {2, 9, 0, 9};
    case Rechenzeichen::Mal:
    case Rechenzeichen::Durch:
        return {2, 10, 1, 10};
    }
    // An empty range (Bis below Von): the table gets no cells and every task of such a sign ends
    // in ausserhalb.
    return {0, -1, 0, -1};
}

// Subtraction and division take their column from the result: "56 : 8" goes to column 7, the cell
// of "7 · 8".
bool nachErgebnis(Rechenzeichen zeichen)
{
    return zeichen == Rechenzeichen::Minus || zeichen == Rechenzeichen::Durch;
}

// Beyond this rate a fact is plainly red.
constexpr double kRot = 50.0;

// From green at 0 over yellow to red at 1. Light enough for black text.
QColor farbeDesMangels(double anteil)
{
    // Hue from green (120) over yellow (60) to red (0).
    const int farbton = static_cast<int>(120.0 * (1.0 - std::clamp(anteil, 0.0, 1.0)) + 0.5);
    // Example: anteil 0.25 gives hue 120 · 0.75 + 0.5 = 90.5, truncated to 90, between green and
    // yellow; anything at or above 1 is hue 0.
    return QColor::fromHsl(farbton, 170, 175);
}

// The same share as the colour, named in four bands: below 0.25 green, below 0.625 yellow, below 1
// orange, else red.
QString nameDesMangels(double anteil)
{
    if (anteil < 0.25)
        return QStringLiteral("grün");
    if (anteil < 0.625)
        return QStringLiteral("gelb");
    if (anteil < 1.0)
        return QStringLiteral("orange");
    return QStringLiteral("rot");
}

} // namespace

// The sign's text, a blank and the row's second number.
QString Faktentabelle::zeilenkopf(qsizetype zeile) const
{
    return protokollformat::zeichenText(zeichen) + QLatin1Char(' ') + QString::number(zeilen.at(zeile));
}

// By result for minus and division ("= 7"), else the first number followed by the sign.
QString Faktentabelle::spaltenkopf(qsizetype spalte) const
{
    const QString zahl = QString::number(spalten.at(spalte));
    if (nachErgebnis(zeichen))
        return QStringLiteral("= ") + zahl;
    return zahl + QLatin1Char(' ') + protokollformat::zeichenText(zeichen);
}

QString rechenartName(Rechenzeichen zeichen)
{
    switch (zeichen) {
    case Rechenzeichen::Plus:
        return QStringLiteral("Addition");
    case Rechenzeichen::Minus:
        return QStringLiteral("Subtraktion");
    case Rechenzeichen::Mal:
        return QStringLiteral("Multiplikation");
    case Rechenzeichen::Durch:
        return QStringLiteral("Division");
    }
    return {};
}

Faktentabelle faktentabelleErstellen(const Klassenuebersicht& uebersicht, Rechenzeichen zeichen)
{
    Faktentabelle t;
    t.zeichen = zeichen;
    const Bereich b = bereich(zeichen);
    for (int z = b.zeileVon; z <= b.zeileBis; ++z)
        t.zeilen.append(z);
    for (int s = b.spalteVon; s <= b.spalteBis; ++s)
        t.spalten.append(s);
    // Every cell starts empty (-1) before any task is placed.
    t.zellen.fill(-1, t.zeilen.size() * t.spalten.size());
    for (int i = 0; i < uebersicht.aufgaben.size(); ++i) {
        const Aufgabenstatistik& a = uebersicht.aufgaben.at(i);
        if (a.zeichen != zeichen)
            continue;
        const int zeile = a.zweite;
        const int spalte = nachErgebnis(zeichen) ? a.ergebnis.toInt() : a.erste;
        if (zeile < b.zeileVon || zeile > b.zeileBis || spalte < b.spalteVon || spalte > b.spalteBis) {
            t.ausserhalb.append(i);
            continue;
        }
        // Example: "7 · 8" has row 8 and column 7, so it lands at (8 − 2) · 10 + (7 − 1) = 66; "56
        // : 8" lands at the same index in the division table.
        int& zelle = t.zellen[(zeile - b.zeileVon) * t.spalten.size() + (spalte - b.spalteVon)];
        // Two tasks for one cell (a result written differently): the one
        // answered more often gets it.
        if (zelle >= 0 && uebersicht.aufgaben.at(zelle).antworten >= a.antworten) {
            // On equal answer counts the task placed first keeps the cell; the other goes to
            // ausserhalb, so no task of this sign is lost.
            t.ausserhalb.append(i);
        } else {
            if (zelle >= 0)
                t.ausserhalb.append(zelle);
            zelle = i;
        }
    }
    // Sorted by index into the overview's tasks, which gives the table order regardless of when a
    // task was displaced.
    std::sort(t.ausserhalb.begin(), t.ausserhalb.end());
    return t;
}

QColor quotenfarbe(double prozent)
{
    // The rate is measured against kRot: 25 % gives a share of 0.5 and yellow, 50 % or more full
    // red.
    return farbeDesMangels(prozent / kRot);
}

QColor sicherFarbe(double prozent)
{
    // The missing share is used: 100 % sicher is green, 50 % yellow, 0 % red.
    return farbeDesMangels(1.0 - prozent / 100.0);
}

QColor nichtGerechnetFarbe()
{
    // A plain grey outside the hue scale, so an unmet fact cannot be mistaken for a rate.
    return QColor(215, 215, 215);
}

QString quotenfarbeName(double prozent)
{
    return nameDesMangels(prozent / kRot);
}

QString sicherFarbeName(double prozent)
{
    return nameDesMangels(1.0 - prozent / 100.0);
}

} // namespace rk::uebersicht
