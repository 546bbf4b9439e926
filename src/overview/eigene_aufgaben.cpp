// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/eigene_aufgaben.h"

#include <tuple>

namespace rk::uebersicht {

// Adds another pupil's or line's counts into these; wrong answers merge per number given, so class
// totals can be summed from the pupils.
void Antwortzahlen::dazu(const Antwortzahlen& andere)
{
    antworten += andere.antworten;
    fehlversuche += andere.fehlversuche;
    nichtGeloest += andere.nichtGeloest;
    sekunden += andere.sekunden;
    for (auto it = andere.falscheAntworten.cbegin(); it != andere.falscheAntworten.cend(); ++it)
        falscheAntworten[it.key()] += it.value();
}

// Example: 3 failed attempts among 12 answers give 25.0; no answers give 0 instead of a division
// by zero.
double Antwortzahlen::fehlerquote() const
{
    return antworten == 0 ? 0.0 : 100.0 * fehlversuche / antworten;
}

double Antwortzahlen::mittlereZeit() const
{
    return antworten == 0 ? 0.0 : static_cast<double>(sekunden) / antworten;
}

std::optional<int> Antwortzahlen::haeufigsteFalscheAntwort() const
{
    // Stays empty where no wrong answer was counted.
    std::optional<int> beste;
    int anzahl = 0;
    // The map runs in ascending order, so the first of equal counts wins.
    for (auto it = falscheAntworten.cbegin(); it != falscheAntworten.cend(); ++it) {
        if (it.value() > anzahl) {
            beste = it.key();
            anzahl = it.value();
        }
    }
    return beste;
}

// Compares lexicographically: sign first, then the numbers; only tasks equal in these are ordered
// by their written task and result text.
bool aufgabeVor(const Aufgabenkennung& x, const Aufgabenkennung& y)
{
    return std::tuple(x.zeichen, x.erste, x.zweite, x.aufgabe, x.ergebnis)
           < std::tuple(y.zeichen, y.erste, y.zweite, y.aufgabe, y.ergebnis);
}

// A new task gets the current count of kennungen as its number, so the numbers run 0, 1, 2 … and
// index kennungen() directly.
int Aufgabenverzeichnis::nummer(const protokollformat::Aufgabenzeile& zeile)
{
    const Aufgabenschluessel schluessel = schluesselVon(zeile);
    auto it = m_nummern.constFind(schluessel);
    if (it == m_nummern.cend()) {
        it = m_nummern.insert(schluessel, static_cast<int>(m_kennungen.size()));
        m_kennungen.append({zeile.aufgabe(), QString::number(zeile.ergebnis), zeile.zeichen, zeile.erste, zeile.zweite});
    }
    return *it;
}

// Callable only on an rvalue: moves every figure out and clears the places, so the object is empty
// afterwards.
QHash<int, EigeneAufgabe> Aufgabenzaehlung::nachNummer() &&
{
    QHash<int, EigeneAufgabe> aufgaben;
    aufgaben.reserve(m_plaetze.size());
    for (auto it = m_plaetze.begin(); it != m_plaetze.end(); ++it)
        aufgaben.insert(it->nummer, std::move(it->zahlen));
    m_plaetze.clear();
    return aufgaben;
}

} // namespace rk::uebersicht
