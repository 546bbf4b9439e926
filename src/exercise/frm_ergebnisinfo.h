// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm.h"

class QLabel;
class QPushButton;

namespace rk {

// The solution notice after the fifth wrong answer to a task: the task with
// its right result. OK, or closing the window, unloads it.
class FrmErgebnisInfo : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmErgebnisInfo;
    explicit FrmErgebnisInfo(Programm& programm);

    void laden() override;

    QLabel* lblNichtGeloest;
    QLabel* lblRichtigeLoesung;
    QLabel* lblErgebnis;
    QLabel* lblGutMerken;
    QPushButton* cmdOK;
};

} // namespace rk
