#pragma once

#include "shell/bildschirm.h"

class QPushButton;
class QLabel;

namespace rk {

// Common base of the seven selection screens.
class FrmOptionen : public Bildschirm {
    Q_OBJECT
public:
    FrmOptionen(Programm& programm, BildschirmId id);

    QLabel* lblProgrammbezeichnung;
    QLabel* lblAufgzahl;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;

private:
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();
};

#define RK_AUSWAHLBILDSCHIRM(Klasse, Name)                                             \
    class Klasse : public FrmOptionen {                                                \
    public:                                                                            \
        static constexpr BildschirmId kId = BildschirmId::Name;                        \
        explicit Klasse(Programm& programm) : FrmOptionen(programm, kId) {}            \
    };

RK_AUSWAHLBILDSCHIRM(FrmOptionenAdd, frmOptionenAdd)
RK_AUSWAHLBILDSCHIRM(FrmOptionenSubtr, frmOptionenSubtr)
RK_AUSWAHLBILDSCHIRM(FrmOptionenAddSubtr, frmOptionenAddSubtr)
RK_AUSWAHLBILDSCHIRM(FrmOptionenMult, frmOptionenMult)
RK_AUSWAHLBILDSCHIRM(FrmOptionenDiv, frmOptionenDiv)
RK_AUSWAHLBILDSCHIRM(FrmOptionenMultDiv, frmOptionenMultDiv)
RK_AUSWAHLBILDSCHIRM(FrmOptionenAlle, frmOptionenAlle)
#undef RK_AUSWAHLBILDSCHIRM

} // namespace rk
