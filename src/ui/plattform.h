// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drucker.h"
#include "ui/zeitgeber.h"

#include <QDate>
#include <QString>

#include <cstdio>
#include <memory>

class QObject;
class QWidget;

namespace rk::ui {

enum class Antwort { Ja, Nein };

// Writes the text to a terminal stream, in the system's encoding, at once.
void ausgeben(std::FILE* ziel, const QString& text);

// Everything the screens need of the platform: clock, timers, question and
// message boxes, modal waiting, file and printer dialogs, help viewer and the
// end of the program. QtPlattform is the real one, TestPlattform the double.
class Plattform {
public:
    virtual ~Plattform() = default;

    // Timer reading: seconds with fraction on a clock that only moves on.
    // Setting the system clock (by hand or by a time service) does not move
    // it, so the difference of two readings is the time that passed, across
    // midnight too. It reads the time of day when the program starts and
    // counts on from there, past 86400 after midnight.
    virtual double timer() const = 0;
    // Clock reading: the whole seconds of the timer reading, fraction dropped.
    float uhrzeit() const;
    // The date of the system clock.
    virtual QDate heute() const = 0;
    // The date in the system's short date format.
    virtual QString kurzesDatum(const QDate& datum) const = 0;

    // A new stopped timer, owned by `besitzer`, with the given object name.
    virtual Zeitgeber* neuerZeitgeber(QObject* besitzer, const QString& name) = 0;

    // Question box with Ja and Nein, no icon; Enter gives `vorgabe`. Ja is
    // the default of the safety questions; a question whether to give
    // something up for good has Nein.
    Antwort frage(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe = Antwort::Ja)
    {
        return frageStellen(besitzer, text, titel, vorgabe);
    }
    // Message box with OK only.
    virtual void meldung(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Shows `fenster` application-modal and returns once it is hidden or gone.
    virtual void modalWarten(QWidget& fenster) = 0;

    // Save dialog: the chosen path exactly as entered, empty when cancelled.
    // It asks before an existing file is replaced, and opens in the folder
    // of the last file chosen in it during the run.
    virtual QString speichernDialog(QWidget* besitzer, const QString& titel, const QString& filter) = 0;
    // Open dialog for one existing file: its path, empty when cancelled.
    virtual QString oeffnenDialog(QWidget* besitzer, const QString& titel, const QString& filter) = 0;
    // Printer dialog without page range and print-to-file: a print job, or
    // nullptr when the user cancelled.
    virtual std::unique_ptr<Druckauftrag> druckerDialog(QWidget* besitzer) = 0;

    // Opens the help file at a topic ("page#anchor", empty = start page).
    virtual void hilfeOeffnen(const QString& hilfedatei, const QString& thema) = 0;
    // The folder of the running program, determined at each call.
    virtual QString programmordner() const = 0;

    // Ends the program at once.
    virtual void beenden() = 0;

protected:
    virtual Antwort frageStellen(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe) = 0;
};

} // namespace rk::ui
