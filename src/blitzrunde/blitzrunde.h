// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blitzrunde/rundenablauf.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QScreen;

namespace rk {
class Zufall;
}

namespace rk::ui {
class Plattform;
class Sprecher;
} // namespace rk::ui

namespace rk::blitz {

class FrmBlitzrunde;
class FrmGeschafft;
class Rundenansicht;

// The class round as a whole (`rechenkerne --blitzrunde`): the set-up, then
// round after round on the projector, each followed by its end. Closing the
// set-up or "Beenden" ends the program.
class Blitzrunde : public QObject {
    Q_OBJECT
public:
    Blitzrunde(ui::Plattform& plattform, ui::Sprecher& sprecher, Zufall& zufall);
    ~Blitzrunde() override;

    // Shows the set-up window.
    void zeigen();

    FrmBlitzrunde& einrichtung() { return *m_einrichtung; }
    Rundenansicht& runde() { return *m_runde; }
    FrmGeschafft& ende() { return *m_ende; }

private:
    void rundeStarten(std::vector<katalog::Zeile> aufgaben);
    void rundeZuEnde();
    void beenden();

    ui::Plattform& m_plattform;
    Zufall& m_zufall;
    std::unique_ptr<FrmBlitzrunde> m_einrichtung;
    std::unique_ptr<Rundenansicht> m_runde;
    std::unique_ptr<FrmGeschafft> m_ende;
    Rundenwahl m_wahl;
    QString m_titel;
    QPointer<QScreen> m_bildschirm;
};

} // namespace rk::blitz
