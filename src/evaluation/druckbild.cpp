// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/druckbild.h"

namespace rk {

namespace {

// A character that ends a word of the line: the line may be wrapped after it.
bool istLeerzeichen(const QString& zeichen)
{
    return zeichen == QLatin1String(" ");
}

// Whether a character of this width at x still ends inside the right edge.
bool passt(double x, double breite)
{
    return x + breite <= druckseite::kBreite + 1e-9;
}

} // namespace

QList<Druckzeichen> druckbild(const QString& text, const std::function<double(const QString&)>& breiteMm,
                              double zeilenhoeheMm)
{
    QList<Druckzeichen> zeichen;
    QList<double> breiten; // width of each character, parallel to `zeichen`
    double x = druckseite::kLinkerRand;
    double y = druckseite::kErsteZeile;
    // The printed line now being filled: its first character, and where a
    // wrap would begin (after the last blank outside parentheses; -1: none).
    qsizetype zeilenanfang = 0;
    qsizetype wortanfang = -1;
    int klammertiefe = 0;

    // Moves the characters from `ab` on to a new printed line at the left
    // margin; the page break rule is that of a carriage return.
    const auto umbrechen = [&](qsizetype ab) {
        y += zeilenhoeheMm;
        if (y > druckseite::kUmbruch) {
            zeichen[ab - 1].neueSeiteDanach = true;
            y = 0;
        }
        x = druckseite::kLinkerRand;
        for (qsizetype k = ab; k < zeichen.size(); ++k) {
            zeichen[k].x = x;
            zeichen[k].y = y;
            zeichen[k].drucken = x < druckseite::kBreite;
            x += breiten.at(k);
        }
        zeilenanfang = ab;
        wortanfang = -1;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        Druckzeichen z;
        const qsizetype laenge =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        z.zeichen = text.mid(i, laenge);
        i += laenge - 1;
        double breite = 0;
        if (z.zeichen == QLatin1String("\n")) {
            z.x = x;
            z.y = y;
            x = druckseite::kLinkerRand;
        } else if (z.zeichen == QLatin1String("\r")) {
            z.x = x;
            z.y = y;
            x = 0;
            y += zeilenhoeheMm;
        } else {
            breite = breiteMm(z.zeichen);
            // A character that would cross the right edge goes on the next
            // line, with the word it belongs to where the line has a break
            // between words. Blanks never wrap: at the end of a line they
            // show nothing.
            if (!istLeerzeichen(z.zeichen) && !passt(x, breite) && zeichen.size() > zeilenanfang)
                umbrechen(wortanfang > zeilenanfang ? wortanfang : zeichen.size());
            z.x = x;
            z.y = y;
            z.drucken = x < druckseite::kBreite;
            x += breite;
        }
        if (y > druckseite::kUmbruch) {
            z.neueSeiteDanach = true;
            x = 0;
            y = 0;
        }
        zeichen.append(z);
        breiten.append(breite);

        if (z.zeichen == QLatin1String("\r")) {
            zeilenanfang = zeichen.size();
            wortanfang = -1;
            klammertiefe = 0;
        } else if (z.zeichen == QLatin1String("(")) {
            ++klammertiefe;
        } else if (z.zeichen == QLatin1String(")")) {
            klammertiefe = qMax(0, klammertiefe - 1);
        } else if (istLeerzeichen(z.zeichen) && klammertiefe == 0) {
            // An annotation in parentheses stays whole on its line.
            wortanfang = zeichen.size();
        }
    }
    // No page is begun after the last printed character: it would stay empty.
    for (qsizetype i = zeichen.size() - 1; i >= 0 && !zeichen.at(i).drucken; --i)
        zeichen[i].neueSeiteDanach = false;
    return zeichen;
}

} // namespace rk
