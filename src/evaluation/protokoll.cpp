#include "evaluation/protokoll.h"

#include "state/programmzustand.h"
#include "state/zeitrechnung.h"

#include <cmath>

namespace rk {

namespace {
const QString kZeilenende = QStringLiteral("\r\n");
} // namespace

int fehlerzahlZaehlen(const Programmzustand& zustand)
{
    int fehler = 0;
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i)
        fehler += static_cast<int>(zustand.Protokoll(i).count(QLatin1Char('F')));
    return fehler;
}

QString protokollErstellen(const Programmzustand& zustand, const QString& datum)
{
    QString text = zustand.Schuelername;
    if (!zustand.Klasse.isEmpty())
        text += QStringLiteral(", ") + zustand.Klasse;
    text += QStringLiteral(" - ") + datum + kZeilenende + kZeilenende;
    text += QStringLiteral("Aufgabenanzahl: ") + QString::number(zustand.Aufgabennummer) + kZeilenende;
    text += QStringLiteral("Übungszeit: ") + QString::number(verstricheneMinuten(zustand.Startzeit, zustand.Zeitstempel))
            + QStringLiteral(" Minuten") + kZeilenende + kZeilenende;
    // A line holds an opening parenthesis exactly when its task was answered.
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i) {
        const QString& zeile = zustand.Protokoll(i);
        if (zeile.contains(QLatin1Char('(')))
            text += zeile + kZeilenende;
    }
    text += kZeilenende;
    text += QStringLiteral("Fehlerzahl: ") + QString::number(fehlerzahlZaehlen(zustand));
    return text;
}

} // namespace rk
