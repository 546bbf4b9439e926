#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <functional>

namespace rk {

// A folder of this run for the settings that Qt's own dialogs keep (the save
// dialog's history of folders), removed when the run ends.
class Einstellungsordner {
protected:
    Einstellungsordner();
    QTemporaryDir m_einstellungsordner;
};

// The application object: German standard buttons and one style everywhere,
// settings of Qt's own dialogs kept away from the user's home, and a last
// trap for an error in a handler without a trap of its own. The settings
// folder comes first: it is there before anything can read settings, and
// it outlives every dialog.
class Anwendung : private Einstellungsordner, public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Called with the error when a handler without trap fails.
    std::function<void()> beiUnerwartetemFehler;
};

// Sends every settings file of the process (Qt's file dialog keeps its
// folder history in one) to `ordner` instead of the user's and the system's
// configuration. An empty folder: no settings file is read or written at
// all.
void einstellungenUmleiten(const QString& ordner);

// Loads Qt's German translations, so that message boxes and dialogs read
// "Ja", "Nein", "OK", "Abbrechen" whatever the system language.
void deutschEinrichten(QCoreApplication& anwendung);

} // namespace rk
