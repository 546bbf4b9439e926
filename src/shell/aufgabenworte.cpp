// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aufgabenworte.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace rk {

namespace {

// A word of the table below: as it is, or in the pupil's language.
QString aufgabenwort(const char* deutsch, Worte worte)
{
    return worte == Worte::Deutsch ? QString::fromUtf8(deutsch)
                                   : QCoreApplication::translate("rk::aufgabenworte", deutsch);
}

} // namespace

QString aufgabeInWorten(const QString& aufgabe, Worte worte)
{
    struct Zeichenwort {
        QChar zeichen;
        const char* wort;
    };
    static const std::array<Zeichenwort, 4> kWorte{{
        //: The sign + of a task said aloud: "9 plus 7".
        {QLatin1Char('+'), QT_TRANSLATE_NOOP("rk::aufgabenworte", "plus")},
        //: The sign − of a task said aloud: "13 minus 8".
        {QLatin1Char('-'), QT_TRANSLATE_NOOP("rk::aufgabenworte", "minus")},
        //: The times sign · of a task said aloud: "7 mal 8" (7 times 8).
        {QChar(0x00B7), QT_TRANSLATE_NOOP("rk::aufgabenworte", "mal")},
        //: The division sign : of a task said aloud: "42 geteilt durch 7" (42 divided by 7).
        {QLatin1Char(':'), QT_TRANSLATE_NOOP("rk::aufgabenworte", "geteilt durch")},
    }};
    // "a S b": the sign stands between two blanks.
    const QStringList teile = aufgabe.split(QLatin1Char(' '));
    if (teile.size() != 3 || teile[1].size() != 1)
        return aufgabe;
    for (const Zeichenwort& w : kWorte)
        if (teile[1].at(0) == w.zeichen)
            return teile[0] + QLatin1Char(' ') + aufgabenwort(w.wort, worte) + QLatin1Char(' ') + teile[2];
    return aufgabe;
}

QString tafelInWorten(const QString& tafel, Worte worte)
{
    const QString gleich = QStringLiteral(" = ");
    const qsizetype stelle = tafel.indexOf(gleich);
    if (stelle < 0)
        return aufgabeInWorten(tafel, worte);
    //: The equals sign = of a task said aloud: "7 mal 8 gleich 56" (7 times 8 equals 56).
    const char* gleichWort = QT_TRANSLATE_NOOP("rk::aufgabenworte", "gleich");
    QString gesagt = aufgabeInWorten(tafel.left(stelle), worte) + QLatin1Char(' ') + aufgabenwort(gleichWort, worte);
    const QString antwort = tafel.mid(stelle + gleich.size());
    if (!antwort.isEmpty())
        gesagt += QLatin1Char(' ') + antwort;
    return gesagt;
}

} // namespace rk
