#include "shell/anwendung.h"

#include "ui/zugang.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace rk {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new ui::Fokusstil(QStyleFactory::create(QStringLiteral("Fusion"))));
    setApplicationName(QStringLiteral("Rechenkerne"));
    setApplicationVersion(QStringLiteral("3.0"));
    deutschEinrichten(*this);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        if (beiUnerwartetemFehler)
            beiUnerwartetemFehler();
        return false;
    }
}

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

} // namespace rk
