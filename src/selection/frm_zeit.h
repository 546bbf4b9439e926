#pragma once

#include "shell/bildschirm.h"

class QPushButton;
class QLineEdit;

namespace rk {

// The practice time screen.
class FrmZeit : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmZeit;
    explicit FrmZeit(Programm& programm);

    QLineEdit* txtMinuten;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;

private:
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();
};

} // namespace rk
