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

    QLabel* Picture1;
    QLabel* lblVersion;
    ui::Zeitgeber* Timer1;

protected:
    // Closing the splash screen early goes straight on to the start screen.
    void beimSchliessenDurchBenutzer() override { Timer1_Timer(); }

private:
    void Timer1_Timer();
};

} // namespace rk
