// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/tafel.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QModelIndex;
class QTabBar;
class QTableView;

namespace rk::uebersicht {

class Tabellenmodell;

// "Einmaleins-/Einspluseins-Tafel": per sign the facts laid out by their
// numbers, each cell coloured by its failure rate; choosing a cell (click,
// arrow keys or a screen reader) lists the pupils who failed that fact.
class SeiteTafel : public QWidget {
    Q_OBJECT
public:
    explicit SeiteTafel(QWidget* eltern = nullptr);

    void anzeigen(const Klassenuebersicht* uebersicht);

    QTabBar* tabRechenart = nullptr;
    QTableView* tblTafel = nullptr;
    QLabel* lblLegende = nullptr;
    QLabel* lblAusserhalb = nullptr;
    QLabel* lblAufgabe = nullptr;
    QListWidget* lstSchueler = nullptr;

private:
    void tabRechenart_Changed(int index);
    void tblTafel_CurrentChanged(const QModelIndex& aktuell);
    void tafelZeigen();

    const Klassenuebersicht* m_u = nullptr;
    Tafel m_tafel;
    Tabellenmodell* m_modell = nullptr;
};

// What a cell of the table says: "7 · 8 = 56: 14 Antworten, 6 Fehlversuche,
// Fehlerquote 42,9 %, rot" or "… von niemandem gerechnet".
QString zellenbeschreibung(const Klassenuebersicht& uebersicht, const Tafel& tafel, int zeile, int spalte);

} // namespace rk::uebersicht
