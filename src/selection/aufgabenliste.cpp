// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/aufgabenliste.h"

#include "evaluation/protokollformat.h"
#include "state/programmzustand.h"
#include "state/zufall.h"

#include <algorithm>

namespace rk {

QString aufgabenzahlText(int n)
{
    if (n > 0 && n < kMindestaufgaben)
        return QStringLiteral("noch zu wenig Aufgaben ausgewählt (mind. 10)");
    return aufgabenAusgewaehlt(n);
}

QString aufgabenAusgewaehlt(int n)
{
    if (n <= 0)
        return QStringLiteral("keine Aufgabe ausgewählt");
    if (n == 1)
        return QStringLiteral("1 Aufgabe ausgewählt");
    return QString::number(n) + QStringLiteral(" Aufgaben ausgewählt");
}

bool genugAufgaben(int n)
{
    return n >= kMindestaufgaben;
}

QString aufgabenzahlGesprochen(int n)
{
    if (n > 0 && n < kMindestaufgaben)
        return QStringLiteral("noch zu wenig Aufgaben ausgewählt, mindestens %1").arg(kMindestaufgaben);
    return aufgabenzahlText(n);
}

QString fehlendeAufgaben(int n)
{
    if (genugAufgaben(n))
        return QString();
    const int fehlen = kMindestaufgaben - std::max(n, 0);
    return QStringLiteral("Noch mindestens %1 %2 auswählen.")
        .arg(fehlen)
        .arg(fehlen == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("Aufgaben"));
}

QString aufgabenzahlAnsage(int n)
{
    const QString fehlt = fehlendeAufgaben(n);
    return fehlt.isEmpty() ? aufgabenzahlGesprochen(n) : aufgabenzahlGesprochen(n) + QStringLiteral(". ") + fehlt;
}

int aufgabenlisteErstellen(Programmzustand& z, Zufall& zufall, double uhrzeit,
                           const std::vector<const katalog::Satz*>& saetze)
{
    std::vector<katalog::Zeile> zeilen;
    for (const katalog::Satz* satz : saetze)
        zeilen.insert(zeilen.end(), satz->zeilen.begin(), satz->zeilen.end());
    return aufgabenlisteUebernehmen(z, zufall, uhrzeit, zeilen);
}

int aufgabenlisteUebernehmen(Programmzustand& z, Zufall& zufall, double uhrzeit, const std::vector<katalog::Zeile>& zeilen)
{
    for (int r = 0; r <= kLetzteZeile; ++r) {
        z.Aufgaben(r, 0).clear();
        z.Aufgaben(r, 1).clear();
        z.Protokoll(r).clear();
    }
    int zeile = 1;
    for (const katalog::Zeile& aufgabe : zeilen) {
        z.Aufgaben(zeile, 0) = aufgabe.aufgabe;
        z.Aufgaben(zeile, 1) = aufgabe.ergebnis;
        ++zeile;
    }
    const int n = zeile - 1;
    z.Aufgabenanzahl = n;
    for (int r = 1; r <= n; ++r)
        z.Protokoll(r) = protokollformat::aufgabenzeile(z.Aufgaben(r, 0), z.Aufgaben(r, 1));
    zufall.saeen(uhrzeit);
    reihenfolgeZiehen(z, zufall, n);
    return n;
}

void reihenfolgeZiehen(Programmzustand& z, Zufall& zufall, int n)
{
    // Each position draws a row number uniformly and draws again while it is
    // taken by an earlier position of this draw: every order is equally likely.
    std::vector<bool> vergeben(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
    for (int c = 1; c <= n; ++c) {
        int d = 0;
        do {
            d = std::clamp(static_cast<int>(zufall.naechste() * n) + 1, 1, n);
        } while (vergeben[static_cast<std::size_t>(d)]);
        vergeben[static_cast<std::size_t>(d)] = true;
        z.Reihenfolge(c) = d;
    }
}

} // namespace rk
