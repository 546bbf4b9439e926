// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk {

// The header of an exercise screen. The practice time screen fills it before
// it shows the screen; it knows the exercise screens only through this.
class Uebungskopf {
public:
    struct Angaben {
        QString name;
        QString klasse;
        QString aufgabenanzahl;  // "20 Aufgaben"
        QString auswahl;         // the practice content
        QString zeitvorgabe;     // "10 Minuten   " or "keine Zeitvorgabe"
    };

    virtual void kopfSetzen(const Angaben& angaben) = 0;

protected:
    ~Uebungskopf() = default;
};

} // namespace rk
