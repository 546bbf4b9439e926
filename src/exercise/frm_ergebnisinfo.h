#pragma once

#include "shell/bildschirm.h"

class QLabel;
class QPushButton;

namespace rk {

// The solution notice after the fifth wrong answer to a task.
class FrmErgebnisInfo : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmErgebnisInfo;
    explicit FrmErgebnisInfo(Programm& programm);

    QLabel* lblErgebnis;
    QPushButton* cmdOK;
};

} // namespace rk
