#pragma once

#include "shell/bildschirm.h"

class QPlainTextEdit;
class QPushButton;

namespace rk {

// The result protocol of a practice.
class FrmAuswertung : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmAuswertung;
    explicit FrmAuswertung(Programm& programm);

    QPlainTextEdit* txtProtokoll;
    QPushButton* cmdDrucken;
    QPushButton* cmdSpeichern;
    QPushButton* cmdAuswahl;
    QPushButton* cmdEnde;

private:
    void cmdAuswahl_Click();
    void cmdEnde_Click();
};

} // namespace rk
