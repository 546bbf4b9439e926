// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drucker.h"
#include "ui/plattform.h"

#include <QString>

#include <memory>

class QWidget;

namespace rk::ui {

// The dialogs of a window that opens folders, saves files and prints.
// QtDialoge are the real ones, TestDialoge the double.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // The chosen folder, empty when the user cancelled.
    virtual QString ordnerWaehlen(QWidget* besitzer, const QString& titel, const QString& anfang) = 0;
    // Save dialog opened on the proposed name in `ordner` (where it opens
    // by itself when that is empty): the chosen path, empty when cancelled.
    // It asks before an existing file is replaced.
    virtual QString speichernUnter(QWidget* besitzer, const QString& titel, const QString& filter,
                                   const QString& vorschlag, const QString& ordner) = 0;
    // Printer dialog in which a PDF file is one of the printers: a print
    // job, or nullptr when the user cancelled.
    virtual std::unique_ptr<Druckauftrag> drucken(QWidget* besitzer) = 0;
    // Message box with OK only.
    virtual void meldung(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Question box with Ja and Nein, no icon; Nein is the default button,
    // as the question is whether to give up something (replace files).
    virtual Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) = 0;
};

} // namespace rk::ui
