// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aufgabenworte.h"

#include <QStringList>

#include <array>

namespace rk {

QString aufgabeInWorten(const QString& aufgabe)
{
    struct Wort {
        QChar zeichen;
        QString wort;
    };
    static const std::array<Wort, 4> kWorte{{
        {QLatin1Char('+'), QStringLiteral("plus")},
        {QLatin1Char('-'), QStringLiteral("minus")},
        {QChar(0x00B7), QStringLiteral("mal")},
        {QLatin1Char(':'), QStringLiteral("geteilt durch")},
    }};
    // "a S b": the sign stands between two blanks.
    const QStringList teile = aufgabe.split(QLatin1Char(' '));
    if (teile.size() != 3 || teile[1].size() != 1)
        return aufgabe;
    for (const Wort& w : kWorte)
        if (teile[1].at(0) == w.zeichen)
            return teile[0] + QLatin1Char(' ') + w.wort + QLatin1Char(' ') + teile[2];
    return aufgabe;
}

QString tafelInWorten(const QString& tafel)
{
    const QString gleich = QStringLiteral(" = ");
    const qsizetype stelle = tafel.indexOf(gleich);
    if (stelle < 0)
        return aufgabeInWorten(tafel);
    QString worte = aufgabeInWorten(tafel.left(stelle)) + QStringLiteral(" gleich");
    const QString antwort = tafel.mid(stelle + gleich.size());
    if (!antwort.isEmpty())
        worte += QLatin1Char(' ') + antwort;
    return worte;
}

} // namespace rk
