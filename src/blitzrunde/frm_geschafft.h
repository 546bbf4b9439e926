// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blitzrunde/rundenablauf.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QScreen;
class QTableWidget;

namespace rk::ui {
class Plattform;
class Sprecher;
} // namespace rk::ui

namespace rk::blitz {

// The end of a round, "Geschafft!", full screen: every task shown with its
// solution in a grid that fits the screen, those put back marked; a new
// round of the same tasks or of the marked ones, the list printed on one
// page, the end. Nothing is written unless the teacher prints.
class FrmGeschafft : public QWidget {
    Q_OBJECT
public:
    FrmGeschafft(ui::Plattform& plattform, ui::Sprecher& sprecher);

    // The tasks of the round just ended; `titel`: that of the assignment
    // file they came from, empty for ticked task sets.
    void zeigen(std::vector<Rundenablauf::Eintrag> eintraege, const QString& titel, QScreen* bildschirm);
    // The tasks for the next round: all of them, or the marked ones.
    std::vector<katalog::Zeile> aufgaben(bool nurMarkierte) const;

    QLabel* lblGeschafft;
    QTableWidget* tabAufgaben;
    QPushButton* cmdNochEinmal;
    QPushButton* cmdMarkierte;
    QPushButton* cmdDrucken;
    QPushButton* cmdBeenden;

Q_SIGNALS:
    void nochEinmalGeklickt();
    void markierteGeklickt();
    void beendenGeklickt();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void gitterFuellen();
    void drucken();

    ui::Plattform& m_plattform;
    ui::Sprecher& m_sprecher;
    std::vector<Rundenablauf::Eintrag> m_eintraege;
    QString m_titel;
    bool m_druckLaeuft = false;
};

} // namespace rk::blitz
