#pragma once

#include <QApplication>

#include <functional>

namespace rk {

// The application object: German standard buttons and one style everywhere,
// and a last trap for an error in a handler without a trap of its own.
class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Called with the error when a handler without trap fails.
    std::function<void()> beiUnerwartetemFehler;
};

// Loads Qt's German translations, so that message boxes and dialogs read
// "Ja", "Nein", "OK", "Abbrechen" whatever the system language.
void deutschEinrichten(QCoreApplication& anwendung);

} // namespace rk
