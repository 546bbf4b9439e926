// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirme.h"
#include "shell/rechenart.h"
#include "shell/vorbereitete_uebung.h"
#include "state/programmzustand.h"
#include "state/zufall.h"
#include "ui/plattform.h"
#include "ui/sprecher.h"

#include <optional>

namespace rk {

// The running program: the one program state, the platform, what the
// read-aloud mode speaks through, the random generator and the registry of
// screens. Every screen holds a reference.
class Programm {
public:
    // Without a speaker nothing is read aloud.
    explicit Programm(ui::Plattform& plattform, ui::Sprecher& sprecher = ui::stummerSprecher());
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Shows the splash screen; from then on events drive the program.
    void Programmstart();

    // Ends the program at once: every screen disappears, no handler goes on.
    void beenden();
    bool beendet() const { return m_beendet; }

    // The pupil's screens in another language (a code of ui::sprachen()),
    // and read aloud in it, until the program ends or another is chosen.
    void spracheWaehlen(const QString& code);

    // The practice content selected on the start screen.
    Rechenart rechenart();
    // The caption of the start screen's footer, which later screens repeat.
    QString fusszeile() const;

    ui::Plattform& plattform;
    ui::Sprecher& sprecher;
    Programmzustand zustand;
    Zufall zufall;
    Bildschirme bildschirme;
    // A task list waiting for its practice time; none on the way through the
    // selection screens, which begins at the start screen's Weiter.
    std::optional<VorbereiteteUebung> vorbereitet;

private:
    bool m_beendet = false;
};

} // namespace rk
