#pragma once

#include "shell/bildschirm.h"

class QLabel;
class QPushButton;

namespace rk {

// Common base of the two exercise screens.
class FrmUebungen : public Bildschirm {
    Q_OBJECT
public:
    FrmUebungen(Programm& programm, BildschirmId id);

    void laden() override;

    QLabel* lblName;
    QLabel* lblKlasse;
    QLabel* lblAufgabenanzahl;
    QLabel* lblAuswahl;
    QLabel* lblZeitvorgabe;
    QPushButton* cmdUebungsabbruch;

private:
    void cmdUebungsabbruch_Click();
};

class FrmUebungen1 : public FrmUebungen {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmUebungen1;
    explicit FrmUebungen1(Programm& programm) : FrmUebungen(programm, kId) {}
};

class FrmUebungen2 : public FrmUebungen {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmUebungen2;
    explicit FrmUebungen2(Programm& programm) : FrmUebungen(programm, kId) {}
};

} // namespace rk
