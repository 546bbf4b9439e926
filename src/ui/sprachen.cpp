// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprachen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rk::ui {

void deutschEinrichten(QCoreApplication& anwendung)
{
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qtbase_de"), QStringLiteral("qt_help_de")}) {
        auto* uebersetzer = new QTranslator(&anwendung);
        if (uebersetzer->load(name, ordner))
            QCoreApplication::installTranslator(uebersetzer);
        else
            delete uebersetzer;
    }
}

} // namespace rk::ui
