// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/uebungslogik.h"

#include <array>
#include <cmath>

namespace rk::uebung {

QString tafeltext(const QString& aufgabe)
{
    return aufgabe + QStringLiteral(" = ");
}

QString aufgabennummerText(int aufgabennummer)
{
    return QString::number(aufgabennummer) + QStringLiteral(". Aufgabe");
}

bool zeitAbgelaufen(int zeitvorgabe, int minuten)
{
    return !(zeitvorgabe == 0 || minuten < zeitvorgabe);
}

QString restzeitText(int zeitvorgabe, int minuten)
{
    if (minuten != zeitvorgabe - 1)
        return QStringLiteral("noch ") + QString::number(zeitvorgabe - minuten) + QStringLiteral(" Minuten");
    return QStringLiteral("noch eine Minute");
}

QString fehlversucheText(int fehlversuche)
{
    return fehlversuche == 1 ? QStringLiteral("1 Fehlversuch") : QString::number(fehlversuche) + QStringLiteral(" Fehlversuche");
}

QStringList durchlaufTexte(Bildschirmart art, int durchlauf)
{
    if (art == Bildschirmart::Klein)
        return {QString::number(durchlauf) + QStringLiteral(". Aufgabendurchlauf")};
    return {QString::number(durchlauf) + QStringLiteral(". Aufgaben-"), QStringLiteral("    durchlauf")};
}

QString aufgabenansage(const Neuigkeiten& neu, const QString& tafel)
{
    QStringList saetze;
    if (neu.durchlauf > 0)
        saetze << durchlaufTexte(Bildschirmart::Klein, neu.durchlauf).constFirst();
    if (!neu.restzeit.isEmpty())
        saetze << neu.restzeit;
    const QString aufgabe = tafelInWorten(tafel);
    saetze << (neu.aufgabennummer.isEmpty() ? aufgabe : neu.aufgabennummer + QStringLiteral(", ") + aufgabe);
    return saetze.join(QStringLiteral(". "));
}

QString falschansage(const QString& antwort, int fehlversuche)
{
    return antwort + QStringLiteral(" ist leider falsch. ") + fehlversucheText(fehlversuche) + QLatin1Char('.');
}

QString loesungsansage(const QString& loesung)
{
    return QStringLiteral("Die richtige Lösung ist ") + tafelInWorten(loesung) + QStringLiteral(". Gut merken!");
}

namespace {

// Which trailing character the sponge removes where. The first row serves the
// one board of 14 characters (100 : 10 = 100): its last character lies
// right of the 13th, so it goes on the same tick, just before it.
struct Wischzeile {
    int gleich;  // frmUebungen1: sponge left edge equals
    int unter;   // frmUebungen2: sponge left edge below
    int laenge;  // board length
};
constexpr std::array<Wischzeile, 6> kWischzeilen{{
    {7600, 8000, 14},
    {7600, 8000, 13},
    {7600, 8000, 12},
    {6800, 7200, 11},
    {6000, 6400, 10},
    {6000, 6400, 9},
}};

} // namespace

QString teilwischen(QString tafel, Bildschirmart art, int schwamm)
{
    for (const Wischzeile& zeile : kWischzeilen) {
        const bool trifft = art == Bildschirmart::Klein ? schwamm == zeile.gleich : schwamm < zeile.unter;
        if (trifft && tafel.size() == zeile.laenge && !tafel.endsWith(QLatin1Char(' ')))
            tafel.chop(1);
    }
    // A board the rows do not cover must not keep the sponge going for ever:
    // once it has passed the left end of the board, the board is cut back to
    // the task and " = ".
    if (schwamm < kVollwischenEnde && !teilwischenFertig(tafel)) {
        const qsizetype gleich = tafel.lastIndexOf(QStringLiteral(" = "));
        tafel = gleich >= 0 ? tafel.left(gleich + 3) : QString();
    }
    return tafel;
}

bool teilwischenFertig(const QString& tafel)
{
    return tafel.isEmpty() || tafel.endsWith(QLatin1Char(' '));
}

void neueReihenfolge(Tabelle<Zaehler>& reihenfolge, int anzahl, const std::function<double()>& zufall)
{
    for (int b = 1; b <= anzahl; ++b) {
        reihenfolge(b) = 0;
        int c = 0;
        bool vergeben = true;
        while (vergeben) {
            c = static_cast<int>(std::floor(zufall() * anzahl)) + 1;
            vergeben = false;
            for (int k = 0; k <= b && !vergeben; ++k)
                vergeben = reihenfolge(k) == c;
        }
        reihenfolge(b) = c;
    }
}

} // namespace rk::uebung
