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

    // The notice as the read-aloud mode says it: its heading, then the
    // solution in words as a screen reader hears it ("… Die richtige Lösung
    // ist 7 mal 8 gleich 56. Gut merken!"). No sign in it: the speech service
    // leaves out "=" and ":" at its usual settings.
    QString vorlesetext() const;

    QLabel* lblNichtGeloest;
    QLabel* lblRichtigeLoesung;
    QLabel* lblErgebnis;
    QLabel* lblGutMerken;
    QPushButton* cmdOK;

private:
    QString m_loesung; // "7 · 8 = 56"
};

} // namespace rk
