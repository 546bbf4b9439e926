// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/aussehen.h"

#include <QApplication>

#include <functional>

namespace rk {

// The application object: German standard buttons and one style everywhere,
// settings of Qt's own dialogs kept away from the user's home, and a last
// trap for an error in a handler without a trap of its own. The settings
// folder comes first: it is there before anything can read settings, and
// it outlives every dialog.
class Anwendung : private ui::Einstellungsordner, public QApplication {
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;

    // Called with the error when a handler without trap fails.
    std::function<void()> beiUnerwartetemFehler;
};

using ui::deutschEinrichten;

} // namespace rk
