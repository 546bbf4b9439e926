// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/schwierige_aufgaben.h"

#include <algorithm>

namespace rk {

bool istSchwierig(const protokollformat::Aufgabenzeile& zeile)
{
    return std::any_of(zeile.antworten.cbegin(), zeile.antworten.cend(), [](const protokollformat::Antwort& antwort) {
        // Any single answer is enough: a task right only after a wrong try, or once at 4 seconds,
        // is difficult, while exactly 3 seconds still counts as quick.
        return !antwort.richtig || antwort.sekunden > kSchnellSekunden;
    });
}

QList<Rechenaufgabe> schwierigeAufgaben(const QList<protokollformat::Aufgabenzeile>& zeilen, const Zufallswahl& waehle)
{
    QList<Rechenaufgabe> liste;
    for (const protokollformat::Aufgabenzeile& zeile : zeilen)
        if (istSchwierig(zeile) && !liste.contains(rechenaufgabe(zeile)))
            liste.append(rechenaufgabe(zeile));
    // Without a difficult task no known ones are added, so the result stays empty.
    if (liste.isEmpty())
        return liste;

    QList<Rechenaufgabe> sitzen;
    for (const protokollformat::Aufgabenzeile& zeile : zeilen) {
        const Rechenaufgabe aufgabe = rechenaufgabe(zeile);
        // Each sitting task is kept once; a task that was difficult on any line stays out even if
        // another line was quick.
        if (!liste.contains(aufgabe) && !sitzen.contains(aufgabe))
            sitzen.append(aufgabe);
    }
    while (liste.size() < kSchwierigeListe && !sitzen.isEmpty()) {
        // The clamp keeps an out-of-range choice inside the list: 12 returned for 5 left takes
        // index 4.
        const qsizetype index = std::clamp<qsizetype>(waehle(sitzen.size()), 0, sitzen.size() - 1);
        liste.append(sitzen.takeAt(index));
    }
    return liste;
}

} // namespace rk
