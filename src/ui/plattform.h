#pragma once

#include "ui/drucker.h"
#include "ui/zeitgeber.h"

#include <QDate>
#include <QString>

#include <memory>

class QObject;
class QWidget;

namespace rk::ui {

enum class Antwort { Ja, Nein };

// Everything the screens need of the platform: clock, timers, question and
// message boxes, modal waiting, file and printer dialogs, help viewer and the
// end of the program. QtPlattform is the real one, TestPlattform the double.
class Plattform {
public:
    virtual ~Plattform() = default;

    // Clock: seconds since local midnight with fraction ("timer reading").
    virtual double timer() const = 0;
    // Clock reading: whole seconds since local midnight, fraction dropped.
    float uhrzeit() const;
    virtual QDate heute() const = 0;
    // The date in the system's short date format.
    virtual QString kurzesDatum(const QDate& datum) const = 0;

    // A new stopped timer, owned by `besitzer`, with the given object name.
    virtual Zeitgeber* neuerZeitgeber(QObject* besitzer, const QString& name) = 0;

    // Question box with Ja and Nein, no icon.
    virtual Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Message box with OK only.
    virtual void meldung(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Shows `fenster` application-modal and returns once it is hidden or gone.
    virtual void modalWarten(QWidget& fenster) = 0;

    // Save dialog: the chosen path exactly as entered, empty when cancelled.
    // It asks before an existing file is replaced.
    virtual QString speichernDialog(QWidget* besitzer, const QString& titel, const QString& filter) = 0;
    // Printer dialog without page range and print-to-file: a print job, or
    // nullptr when the user cancelled.
    virtual std::unique_ptr<Druckauftrag> druckerDialog(QWidget* besitzer) = 0;

    // Opens the help file at a topic ("page#anchor", empty = start page).
    virtual void hilfeOeffnen(const QString& hilfedatei, const QString& thema) = 0;
    // The folder of the running program, determined at each call.
    virtual QString programmordner() const = 0;

    // Ends the program at once.
    virtual void beenden() = 0;
};

} // namespace rk::ui
