// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fehlerfalle.h"

#include "shell/programm.h"
#include "shell/texte.h"

#include <exception>

namespace rk {

bool mitFehlerfalle(Programm& programm, QWidget* besitzer, const QString& text, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        // While the program has not ended, the message shows and the program ends. Otherwise the
        // caller learns of the error only by the false result.
        if (!programm.beendet()) {
            programm.plattform.meldung(besitzer, text, texte::titelFehlermeldung());
            programm.beenden();
        }
        return false;
    }
}

} // namespace rk
