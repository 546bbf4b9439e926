// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/rechenaufgabe.h"

#include <algorithm>

namespace rk {

using protokollformat::Rechenzeichen;

int Rechenaufgabe::ergebnis() const
{
    switch (zeichen) {
    case Rechenzeichen::Plus:
        return erste + zweite;
    case Rechenzeichen::Minus:
        return erste - zweite;
    case Rechenzeichen::Mal:
        return erste * zweite;
    case Rechenzeichen::Durch:
        // A zero divisor gives 0 instead of dividing; otherwise integer division truncates, so 7 :
        // 2 gives 3 and the result is exact only when erste is a multiple of zweite.
        return zweite == 0 ? 0 : erste / zweite;
    }
    // Reached only when zeichen holds a value outside the four enumerators.
    return 0;
}

QString Rechenaufgabe::text() const
{
    return protokollformat::aufgabentext(zeichen, erste, zweite);
}

bool istAufgabeDesProgramms(const Rechenaufgabe& a)
{
    const auto zwischen = [](int zahl, int von, int bis) { return zahl >= von && zahl <= bis; };
    switch (a.zeichen) {
    case Rechenzeichen::Plus:
        return zwischen(a.zweite, 2, 9) && zwischen(a.erste, 0, 9);
    case Rechenzeichen::Minus:
        // The range for erste follows zweite so the difference stays from 0 to 9: zweite 4 allows
        // 4 - 4 up to 13 - 4.
        return zwischen(a.zweite, 2, 9) && zwischen(a.erste, a.zweite, a.zweite + 9);
    case Rechenzeichen::Mal:
        return zwischen(a.zweite, 2, 10) && zwischen(a.erste, 1, 10);
    case Rechenzeichen::Durch:
        // The && order matters: zweite is already known to be 2 to 10 before %, so it never
        // divides by zero, and the remainder test rejects 9 : 2 before its truncated quotient 4
        // could pass.
        return zwischen(a.zweite, 2, 10) && a.erste % a.zweite == 0 && zwischen(a.erste / a.zweite, 1, 10);
    }
    return false;
}

bool brauchtGrossesZahlenfeld(const QList<Rechenaufgabe>& aufgaben)
{
    return std::any_of(aufgaben.cbegin(), aufgaben.cend(),
                       [](const Rechenaufgabe& a) { return a.zeichen == Rechenzeichen::Mal; });
}

VorbereiteteUebung vorbereiteteUebung(const QList<Rechenaufgabe>& aufgaben, const QString& inhalt,
                                      BildschirmId herkunft, const QString& zurueckHinweis)
{
    VorbereiteteUebung uebung;
    // Tasks keep their given order and duplicates; each result is stored as its decimal text.
    for (const Rechenaufgabe& aufgabe : aufgaben)
        uebung.aufgaben.append({aufgabe.text(), QString::number(aufgabe.ergebnis())});
    uebung.inhalt = inhalt;
    uebung.uebung = brauchtGrossesZahlenfeld(aufgaben) ? BildschirmId::frmUebungen2 : BildschirmId::frmUebungen1;
    uebung.herkunft = herkunft;
    uebung.zurueckHinweis = zurueckHinweis;
    return uebung;
}

} // namespace rk
