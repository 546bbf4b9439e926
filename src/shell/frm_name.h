#pragma once

#include "shell/bildschirm.h"

class QLineEdit;
class QPushButton;

namespace rk {

// Name and class entry before a practice.
class FrmName : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmName;
    explicit FrmName(Programm& programm);

    void laden() override;

    QLineEdit* txtName;
    QLineEdit* txtKlasse;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;

private:
    void speichern();
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();
};

} // namespace rk
