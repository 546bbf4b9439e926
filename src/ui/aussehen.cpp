// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aussehen.h"

#include "ui/fokusstil.h"
#include "ui/sprachen.h"
#include "ui/steuerelemente.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStyleFactory>

namespace rk::ui {

void aussehenEinrichten(QApplication& anwendung)
{
    // Fusion is wrapped in Fokusstil, which adds the dashed keyboard focus; the application takes
    // the style over.
    QApplication::setStyle(new Fokusstil(QStyleFactory::create(QStringLiteral("Fusion"))));
    arabischeSchriftEinrichten();
    deutschEinrichten(anwendung);
}

void einstellungenUmleiten(const QString& ordner)
{
    // Below a device no folder and no file can ever be made.
    const QString ziel = ordner.isEmpty() ? QStringLiteral("/dev/null") : ordner;
    // Both formats and both scopes are redirected, so no combination falls back to a default
    // location.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope bereich : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, bereich, ziel);
}

Einstellungsordner::Einstellungsordner() : m_ordner(QDir::tempPath() + QStringLiteral("/rechenkerne-XXXXXX"))
{
    // If the temporary folder could not be made, the empty path sends every setting to /dev/null
    // rather than to the user's configuration.
    einstellungenUmleiten(m_ordner.isValid() ? m_ordner.path() : QString());
}

} // namespace rk::ui
