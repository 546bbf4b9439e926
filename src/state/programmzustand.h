// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/tabelle.h"
#include "state/zaehler.h"

#include <QString>

namespace rk {

// The one shared record of the program. The screens pass no arguments to
// each other: whatever crosses from one screen to a later one lives here.
// It is created once when the program starts and lives until it ends.
struct Programmzustand {
    Zaehler Aufgabenanzahl;                      // tasks in the current task list
    Zaehler Zeitvorgabe;                         // time limit in minutes, 0 = none
    Zaehler Laufindex;                           // shared loop counter (blink phase)
    Zaehler Hilfsindex;                          // second shared counter (pause ticks)
    Tabelle2<QString> Aufgaben{"Aufgaben"};      // column 0 task text, column 1 result text
    Tabelle<QString> Protokoll{"Protokoll"};     // protocol line per task row
    Tabelle<Zaehler> Reihenfolge{"Reihenfolge"}; // presentation order, 0 = no task
    Zaehler Aufgabenzeiger;                      // position in Reihenfolge of the task shown
    float Startzeit = 0;                         // clock reading at the start of the exercise
    Zaehler Fehlerzahl;                          // failed attempts, counted for the protocol
    Zaehler Aufgabennummer;                      // running number of presented tasks
    QString Schuelername;
    QString Klasse;
    float Zeitstempel = 0;                       // clock reading at each presentation
    Zaehler Bildnummer;                          // praise picture shown

    Programmzustand() = default;
    Programmzustand(const Programmzustand&) = delete;
    Programmzustand& operator=(const Programmzustand&) = delete;
};

} // namespace rk
