// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: as the program does on a German desktop,
// the test runs with German texts, its plural forms ("1 Aufgabe",
// "2 Aufgaben") and Qt's German buttons.

#include "ui/sprachen.h"

#include <QCoreApplication>

namespace {

void deutsch()
{
    rk::ui::deutschEinrichten(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(deutsch)
