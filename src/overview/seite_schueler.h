// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/klassenuebersicht.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QTableView;

namespace rk::uebersicht {

class Tabellenmodell;
class Verlaufsdiagramm;

// "Schüler": for a chosen pupil the practice over time as a chart and as a
// table, the pupil's five hardest tasks, how many facts are sicher and those
// that are not yet, in the order of the pupil's assignment.
class SeiteSchueler : public QWidget {
    Q_OBJECT
public:
    explicit SeiteSchueler(QWidget* eltern = nullptr);

    // Shows the pupils of `uebersicht`; the pupil chosen stays chosen where
    // `uebersicht` has him or her, otherwise the first.
    void anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht);

private:
    void schuelerGewaehlt(int index);

    QComboBox* m_wahl = nullptr;
    QLabel* m_ueberblick = nullptr;
    Verlaufsdiagramm* m_diagramm = nullptr;
    QTableView* m_verlauf = nullptr;
    QLabel* m_schwierigsteTitel = nullptr;
    QTableView* m_schwierigste = nullptr;
    QLabel* m_sicher = nullptr;
    QTableView* m_nochNichtSicher = nullptr;

    std::shared_ptr<const Klassenuebersicht> m_u;
    Tabellenmodell* m_verlaufModell = nullptr;
    Tabellenmodell* m_schwierigsteModell = nullptr;
    Tabellenmodell* m_nochNichtSicherModell = nullptr;
};

} // namespace rk::uebersicht
