#include "shell/anwendung.h"

#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

namespace rk {

// The program reads no configuration and writes nothing but what the user
// saves: the next pupil at the same login must not find the folders of the
// last one in the save dialog.
Einstellungsordner::Einstellungsordner()
    : m_einstellungsordner(QDir::tempPath() + QStringLiteral("/rechenkerne-XXXXXX"))
{
    einstellungenUmleiten(m_einstellungsordner.isValid() ? m_einstellungsordner.path() : QString());
}

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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

void einstellungenUmleiten(const QString& ordner)
{
    // Below a device no folder and no file can ever be made.
    const QString ziel = ordner.isEmpty() ? QStringLiteral("/dev/null") : ordner;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope bereich : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, bereich, ziel);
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
