// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/aufgabenliste.h"

#include "evaluation/protokollformat.h"
#include "state/programmzustand.h"
#include "state/zufall.h"

#include <QCoreApplication>

#include <algorithm>

namespace rk {

QString aufgabenzahlText(int n)
{
    if (n <= 0)
        //: The count of ticked tasks below the check boxes of a selection screen.
        return QCoreApplication::translate("rk::aufgabenliste", "keine Aufgabe ausgewählt");
    if (n < kMindestaufgaben)
        //: Too few tasks ticked to go on; "mind." abbreviates "at least", %1 is 10.
        return QCoreApplication::translate("rk::aufgabenliste", "noch zu wenig Aufgaben ausgewählt (mind. %1)")
            .arg(kMindestaufgaben);
    // n is 10 at the least here.
    return QCoreApplication::translate("rk::aufgabenliste", "%n Aufgaben ausgewählt", nullptr, n);
}

// The class round is the teacher's: its count is German.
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
        //: What a screen reader says for "noch zu wenig Aufgaben ausgewählt (mind. 10)"; %1 is 10.
        return QCoreApplication::translate("rk::aufgabenliste", "noch zu wenig Aufgaben ausgewählt, mindestens %1")
            .arg(kMindestaufgaben);
    return aufgabenzahlText(n);
}

QString fehlendeAufgaben(int n)
{
    if (genugAufgaben(n))
        return QString();
    const int fehlen = kMindestaufgaben - std::max(n, 0);
    // One task lacking has a text of its own, so that the German reads
    // right whatever the catalogue of its plural forms holds.
    if (fehlen == 1)
        //: What the disabled "Weiter" button of a selection screen lacks.
        return QCoreApplication::translate("rk::aufgabenliste", "Noch mindestens 1 Aufgabe auswählen.");
    //: What the disabled "Weiter" button of a selection screen lacks (%n is 2 to 10).
    return QCoreApplication::translate("rk::aufgabenliste", "Noch mindestens %n Aufgaben auswählen.", nullptr, fehlen);
}

QString aufgabenzahlAnsage(int n)
{
    const QString fehlt = fehlendeAufgaben(n);
    if (fehlt.isEmpty())
        return aufgabenzahlGesprochen(n);
    //: Said by a screen reader: the count (%1), then what is lacking (%2).
    return QCoreApplication::translate("rk::aufgabenliste", "%1. %2").arg(aufgabenzahlGesprochen(n), fehlt);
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
