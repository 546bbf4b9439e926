// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm.h"

class QLabel;

namespace rk {

namespace ui { class Zeitgeber; }

// The splash screen: picture and version for three seconds, then the start
// screen.
class FrmBegruessung : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmBegruessung;
    explicit FrmBegruessung(Programm& programm);

    void laden() override;

    QLabel* begruessungsbild;
    QLabel* lblVersion;
    ui::Zeitgeber* anzeigedauer;

protected:
    // Closing the splash screen early goes straight on to the start screen.
    void beimSchliessenDurchBenutzer() override { startbildschirmZeigen(); }

private:
    void startbildschirmZeigen();
};

} // namespace rk
