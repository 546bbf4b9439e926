// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aussehen.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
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

void aussehenEinrichten(QApplication& anwendung)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    deutschEinrichten(anwendung);
}

} // namespace rk::ui
