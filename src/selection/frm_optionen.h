// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selection/katalog.h"
#include "shell/bildschirm.h"

#include <QList>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace rk {

namespace ui {
class Ansage;
}

// Common base of the seven selection screens: the pupil ticks task sets of
// the screen's catalogue, the count label tells how many tasks that makes,
// and Weiter builds the task list and opens the practice time screen.
class FrmOptionen : public Bildschirm {
    Q_OBJECT
public:
    FrmOptionen(Programm& programm, BildschirmId id);

    void laden() override;

    // The count procedure: Aufgabenanzahl, count label and Weiter from the ticks.
    void subAufgabenzahl();

    const katalog::Katalog& katalog() const { return m_katalog; }

    QLabel* lblProgrammbezeichnung;
    QGroupBox* fraOhneUeberschreitung = nullptr;  // addition and subtraction screens only
    QGroupBox* fraMitUeberschreitung = nullptr;
    // Check-box arrays by index, the all-box last; empty where a screen has none.
    QList<QCheckBox*> chkoUe;
    QList<QCheckBox*> chkmUe;
    QList<QCheckBox*> chkFolge;
    QLabel* lblAufgzahl;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;
    ui::Ansage* ansage;  // the count as it changes, for a screen reader

protected:
    void texteSetzen() override;

private:
    struct Kaestchenfeld {
        const katalog::Feld* feld;
        QList<QCheckBox*>* kaestchen;
        QGroupBox* rahmen;  // the frame around the boxes; none on some screens
    };

    void kaestchenAnlegen(Rechenart art);
    QCheckBox* kaestchen(const QString& name, int index, QWidget* eltern);
    void zahlZeigen(int n);
    void chk_Click(std::size_t feld);
    std::vector<const katalog::Satz*> angekreuzteSaetze() const;
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();

    const katalog::Katalog& m_katalog;
    std::vector<Kaestchenfeld> m_felder; // in build order
    bool m_regelLaeuft = false;
    int m_aufgabenzahl = 0;  // as the count label shows it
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
