// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm_id.h"

#include <QList>
#include <QString>

namespace rk {

// A task list prepared without the selection screens: the difficult tasks of
// the practice that just ended, or an assignment file. While one waits, the
// name screen goes on to the practice time screen, which builds the practice
// from it on its Weiter, as a selection screen builds its task list from the
// ticked sets, and shows the exercise screen it names.
struct VorbereiteteUebung {
    struct Aufgabe {
        QString aufgabe;  // "7 · 8"
        QString ergebnis; // "56"
    };
    QList<Aufgabe> aufgaben;
    QString inhalt;          // the practice content of the exercise header
    BildschirmId uebung = BildschirmId::frmUebungen1; // with the pad 0 to 19, or frmUebungen2
    BildschirmId herkunft = BildschirmId::frmName;    // where "Zurück" on the practice time screen leads
    QString zurueckHinweis;  // tooltip of that "Zurück"
};

} // namespace rk
