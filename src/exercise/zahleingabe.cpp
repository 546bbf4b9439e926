// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/zahleingabe.h"

#include <QCoreApplication>

namespace rk::uebung {

void Zahleingabe::ziffer(int ziffer)
{
    m_hinweis.clear();
    if (ziffer < 0 || ziffer > 9)
        return;
    // Written as the pad writes its numbers: "7", never "07".
    if (m_ziffern == QLatin1String("0"))
        m_ziffern.clear();
    if (m_ziffern.size() < kStellen)
        m_ziffern += QChar(u'0' + ziffer);
}

void Zahleingabe::loeschen()
{
    m_hinweis.clear();
    m_ziffern.chop(1);
}

void Zahleingabe::leeren()
{
    m_hinweis.clear();
    m_ziffern.clear();
}

std::optional<int> Zahleingabe::geben()
{
    if (m_ziffern.isEmpty())
        return std::nullopt;
    const int zahl = m_ziffern.toInt();
    m_ziffern.clear();
    if (zahl > m_groesste) {
        m_hinweis = nichtAufDemZahlenfeld(zahl, m_groesste);
        return std::nullopt;
    }
    m_hinweis.clear();
    return zahl;
}

QString Zahleingabe::nichtAufDemZahlenfeld(int zahl, int groesste)
{
    //: Shown over the board when the pupil typed a number larger than the answer buttons go (19 or 100).
    return QCoreApplication::translate("rk::Zahleingabe",
                                       "Die Zahl %1 gibt es auf dem Zahlenfeld nicht. Es geht nur bis %2.")
        .arg(zahl)
        .arg(groesste);
}

} // namespace rk::uebung
