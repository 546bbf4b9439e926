// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/protokoll.h"

#include "evaluation/protokollformat.h"
#include "state/programmzustand.h"
#include "state/zeitrechnung.h"

namespace rk {

using protokollformat::kZeilenende;

int fehlerzahlZaehlen(const Programmzustand& zustand)
{
    int fehler = 0;
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i)
        fehler += static_cast<int>(zustand.Protokoll(i).count(QLatin1Char('F')));
    return fehler;
}

QString protokollErstellen(const Programmzustand& zustand, const QString& datum)
{
    QString text = protokollformat::kopfzeile(zustand.Schuelername, zustand.Klasse, datum) + kZeilenende + kZeilenende;
    text += protokollformat::anzahlzeile(zustand.Aufgabennummer) + kZeilenende;
    text += protokollformat::zeitzeile(verstricheneMinuten(zustand.Startzeit, zustand.Zeitstempel)) + kZeilenende
            + kZeilenende;
    // A line holds an opening parenthesis exactly when its task was answered.
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i) {
        const QString& zeile = zustand.Protokoll(i);
        if (zeile.contains(QLatin1Char('(')))
            text += zeile + kZeilenende;
    }
    text += kZeilenende;
    text += protokollformat::fehlerzeile(fehlerzahlZaehlen(zustand));
    return text;
}

} // namespace rk
