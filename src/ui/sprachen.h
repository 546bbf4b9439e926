// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place where the program installs the translations of its texts
// and of Qt's own dialogs.

class QCoreApplication;

namespace rk::ui {

// Loads Qt's German translations, so that message boxes and dialogs read
// "Ja", "Nein", "OK", "Abbrechen" whatever the system language.
void deutschEinrichten(QCoreApplication& anwendung);

} // namespace rk::ui
