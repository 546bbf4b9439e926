// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/klassenuebersicht.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;

namespace rk::uebersicht {

class Tabellenmodell;
class Verlaufsdiagramm;

// "Schüler": for a chosen pupil the practice over time as a chart and as a
// table, and the pupil's five hardest tasks.
class SeiteSchueler : public QWidget {
    Q_OBJECT
public:
    explicit SeiteSchueler(QWidget* eltern = nullptr);

    void anzeigen(const Klassenuebersicht* uebersicht);
    void schuelerWaehlen(int schueler);

    QComboBox* cboSchueler = nullptr;
    QLabel* lblUeberblick = nullptr;
    Verlaufsdiagramm* imgVerlauf = nullptr;
    QTableView* tblVerlauf = nullptr;
    QLabel* lblSchwierigste = nullptr;
    QTableView* tblSchwierigste = nullptr;

private:
    void cboSchueler_Changed(int index);

    const Klassenuebersicht* m_u = nullptr;
    QList<Verlaufspunkt> m_verlauf;
    QList<int> m_schwierigste;
    int m_schueler = -1;
    Tabellenmodell* m_verlaufModell = nullptr;
    Tabellenmodell* m_schwierigsteModell = nullptr;
};

} // namespace rk::uebersicht
