// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/anwendung.h"

namespace rk {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Rechenkerne"));
    setApplicationVersion(QStringLiteral("3.0"));
    ui::aussehenEinrichten(*this);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        // An exception that escapes a handler stops here. The callback runs only if one is set,
        // and the event counts as unhandled (false) instead of leaving the event loop.
        if (beiUnerwartetemFehler)
            beiUnerwartetemFehler();
        return false;
    }
}

} // namespace rk
