// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/blitzrunde.h"

#include "blitzrunde/aufgabenwahl.h"
#include "blitzrunde/frm_blitzrunde.h"
#include "blitzrunde/frm_geschafft.h"
#include "blitzrunde/rundenansicht.h"
#include "state/zufall.h"
#include "ui/plattform.h"

namespace rk::blitz {

// The three windows are owned here and live as long as the round. The platform and the random
// source are only referenced and must outlive it.
Blitzrunde::Blitzrunde(ui::Plattform& plattform, ui::Sprecher& sprecher, Zufall& zufall)
    : m_plattform(plattform),
      m_zufall(zufall),
      m_einrichtung(std::make_unique<FrmBlitzrunde>(plattform)),
      m_runde(std::make_unique<Rundenansicht>(plattform, sprecher)),
      m_ende(std::make_unique<FrmGeschafft>(plattform, sprecher))
{
    // On start, the choices are read, the random source is seeded from the platform timer, and the
    // tasks are picked and cut to the count before the set-up hides.
    connect(m_einrichtung.get(), &FrmBlitzrunde::startenGeklickt, this, [this] {
        // The choice and the title are kept here, so rounds started again from the end screen use
        // them without the set-up.
        m_wahl = m_einrichtung->wahl();
        m_titel = m_einrichtung->dateititel();
        // The round goes to the screen the set-up is on: the projector.
        m_bildschirm = m_einrichtung->screen();
        m_zufall.saeen(m_plattform.timer());
        std::vector<katalog::Zeile> aufgaben =
            rundenaufgaben(m_einrichtung->gewaehlteAufgaben(), m_einrichtung->anzahl(), m_zufall);
        m_einrichtung->hide();
        rundeStarten(std::move(aufgaben));
    });
    // Closing the set-up ends the whole program, not just the window.
    connect(m_einrichtung.get(), &FrmBlitzrunde::geschlossen, this, &Blitzrunde::beenden);
    connect(m_runde.get(), &Rundenansicht::beendet, this, &Blitzrunde::rundeZuEnde);
    // "Again" reshuffles the end's tasks with the flag false; the marked button passes true.
    connect(m_ende.get(), &FrmGeschafft::nochEinmalGeklickt, this,
            [this] { rundeStarten(gemischt(m_ende->aufgaben(false), m_zufall)); });
    connect(m_ende.get(), &FrmGeschafft::markierteGeklickt, this,
            [this] { rundeStarten(gemischt(m_ende->aufgaben(true), m_zufall)); });
    connect(m_ende.get(), &FrmGeschafft::beendenGeklickt, this, &Blitzrunde::beenden);
}

Blitzrunde::~Blitzrunde() = default;

void Blitzrunde::zeigen()
{
    m_einrichtung->show();
    m_einrichtung->activateWindow();
}

// The end window hides only after the new round has started on the kept screen.
void Blitzrunde::rundeStarten(std::vector<katalog::Zeile> aufgaben)
{
    m_runde->starten(std::move(aufgaben), m_wahl, m_bildschirm);
    m_ende->hide();
}

void Blitzrunde::rundeZuEnde()
{
    // If the chosen screen has gone away, the QPointer is null and the end opens on the screen the
    // round view is on.
    m_ende->zeigen(m_runde->ablauf()->gezeigte(), m_titel, m_bildschirm ? m_bildschirm.data() : m_runde->screen());
    m_runde->hide();
}

void Blitzrunde::beenden()
{
    m_plattform.beenden();
}

} // namespace rk::blitz
