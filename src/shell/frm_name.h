// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm.h"

#include <array>

class QButtonGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rk {

// Name and class entry before a practice. The class is typed freely or put
// together from a class level ("1" … "10") and a class group ("a" … "j").
class FrmName : public Bildschirm {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmName;
    explicit FrmName(Programm& programm);

    void laden() override;

    QLabel* lblHinweis;                 // why both boxes should be filled in
    QLabel* lblNameBeschriftung;        // "Name:"
    QLineEdit* txtName;
    QLabel* lblKlasse;
    QFrame* fraKlasse1;
    std::array<QPushButton*, 10> klassenstufe{};
    QFrame* fraKlasse2;
    std::array<QPushButton*, 10> optKlassengruppe{};
    QLabel* lblFreieEingabe;
    QLineEdit* txtKlasse;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;

protected:
    void texteSetzen() override;
    void beimSchliessenDurchBenutzer() override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QFrame* knopfreihe(QButtonGroup* gruppe, const QString& name, int oben, std::array<QPushButton*, 10>& knoepfe,
                       const QString& knopfname, const QStringList& beschriftungen);
    void txt_Change();
    void klasse_Click();
    void speichern();
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();
    void vorbereitungVerwerfen();

    QButtonGroup* m_stufen;
    QButtonGroup* m_gruppen;
};

} // namespace rk
