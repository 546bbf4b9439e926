// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/schuelerkennung.h"

namespace rk::uebersicht {

QString namensform(QStringView name)
{
    return name.toString().simplified().toCaseFolded();
}

QString klassenform(QStringView klasse)
{
    QString form;
    form.reserve(klasse.size());
    for (const QChar zeichen : klasse)
        if (!zeichen.isSpace())
            form.append(zeichen);
    return form.toCaseFolded();
}

Schuelerkennung schuelerkennung(QStringView name, QStringView klasse)
{
    return {namensform(name), klassenform(klasse)};
}

void Schreibweisen::zaehlen(QStringView text, int wann)
{
    Zaehlung& z = m_zaehlung[text.trimmed().toString()];
    z.zuletzt = z.anzahl == 0 ? wann : std::max(z.zuletzt, wann);
    ++z.anzahl;
}

QString Schreibweisen::haeufigste() const
{
    QString beste;
    Zaehlung besteZaehlung;
    for (auto it = m_zaehlung.cbegin(); it != m_zaehlung.cend(); ++it) {
        const Zaehlung& z = it.value();
        if (z.anzahl > besteZaehlung.anzahl || (z.anzahl == besteZaehlung.anzahl && z.zuletzt > besteZaehlung.zuletzt)) {
            beste = it.key();
            besteZaehlung = z;
        }
    }
    return beste;
}

} // namespace rk::uebersicht
