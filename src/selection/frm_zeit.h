// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selection/zeitwahl.h"
#include "shell/bildschirm.h"

#include <QList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rk {

namespace ui {
class Form;
}

// The practice time screen: one of nine fixed times, a free number of
// minutes up to 60, or no time limit; Weiter hands over to the exercise.
class FrmZeit : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmZeit;
    explicit FrmZeit(Programm& programm);

    void laden() override;

    QLabel* lblMitZeitbegrenzung;
    QLabel* lblOhneZeitbegrenzung;
    ui::Form* linieOben;             // the rectangle around the options
    ui::Form* linieRechts;
    ui::Form* linieUnten;
    ui::Form* linieLinks;
    QList<QRadioButton*> optZeit;    // index 0 to 9: "5 min" … "45 min", "ohne Zeitbegrenzung"
    QLabel* lblFreieZeiteingabe;
    QLineEdit* txtMinuten;
    QLabel* lblMinutenHoechstens;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;

protected:
    void beimSchliessenDurchBenutzer() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void optZeit_Click(int index);
    void txtMinuten_Change();
    void abwaehlen(int index);
    void weiterPruefen();
    void cmdWeiter_Click();
    zeitwahl::Uebergabe vorbereiteteUebernehmen();
    void uebungZeigen(const zeitwahl::Uebergabe& ziel);
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();

    QButtonGroup* m_gruppe;
};

} // namespace rk
