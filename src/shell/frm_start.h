// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm.h"
#include "shell/rechenart.h"

#include <array>

class QLabel;
class QToolButton;
class QButtonGroup;
class QMenu;

namespace rk {

namespace ui { class Form; }

// The start screen, the program's main window: the choice of one of seven
// practice contents, and the way on to the name screen.
class FrmStart : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmStart;
    explicit FrmStart(Programm& programm);

    void laden() override;

    // The selected content, testing the option buttons in their fixed order.
    Rechenart gewaehlteRechenart() const;
    QToolButton* optionFuer(Rechenart art) const;

    // Description of the program as composed when the screen is loaded.
    static QString beschreibung();

    QToolButton* optAddition;
    QToolButton* optSubtraktion;
    QToolButton* optMultiplikation;
    QToolButton* optDivision;
    QToolButton* optAddSubtr;
    QToolButton* optMultDiv;
    QToolButton* optAlle;
    QToolButton* cmdWeiter;
    QToolButton* cmdSprache;  // the language of the pupil's screens: opens sprachliste
    QMenu* sprachliste;       // every language by its own name
    QLabel* lblHinweis;
    QLabel* lblAuswahl;
    QLabel* lblAufgabenzahl;
    QLabel* lblText;
    QLabel* lblSoftware;
    QLabel* lblFuerAlleKlassen;
    QLabel* lblSlogan;
    QLabel* lblFusszeile;
    QLabel* imgMaskottchen;
    ui::Form* sprechblasenPunkt;
    ui::Form* sprechblase;

protected:
    void texteSetzen() override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void opt_Click(Rechenart art);
    // The read-aloud mode says the content just picked.
    void auswahlVorlesen();
    void cmdWeiter_Click();
    void cmdSprache_Click();
    void sprache_Click(const QString& code);
    void titelUndBeschreibungSetzen();
    void sprechblaseZeigen(bool sichtbar);

    QButtonGroup* m_gruppe;
    // Whether a content was chosen since the screen was built: until then
    // the labels show their first captions.
    bool m_geklickt = false;
};

} // namespace rk
