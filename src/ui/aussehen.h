// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QCoreApplication;

namespace rk::ui {

// Loads Qt's German translations, so that message boxes and dialogs read
// "Ja", "Nein", "OK", "Abbrechen" whatever the system language.
void deutschEinrichten(QCoreApplication& anwendung);

// The look of both programs: the Fusion style and German standard texts.
void aussehenEinrichten(QApplication& anwendung);

} // namespace rk::ui
