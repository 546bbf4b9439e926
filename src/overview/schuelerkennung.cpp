// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/schuelerkennung.h"

namespace rk::uebersicht {

QString namensform(const QString& name)
{
    return name.simplified().toCaseFolded();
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

Schuelerkennung schuelerkennung(const QString& name, QStringView klasse)
{
    return {namensform(name), klassenform(klasse)};
}

} // namespace rk::uebersicht
