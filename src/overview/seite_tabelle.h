// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/tabellenmodell.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace rk::uebersicht {

// A read-only table of whole rows, sorted by a click on a column title.
QTableView* neueTabelle(QWidget* eltern, const QString& objektname, const QString& zugriffsname);

// A command button in the program's green, with room around its caption.
QPushButton* neuerKnopf(QWidget* eltern, const QString& objektname, const QString& text);

// A page that shows one sortable table under a hint: "Aufgaben",
// "Übersprungen".
class SeiteTabelle : public QWidget {
    Q_OBJECT
public:
    SeiteTabelle(const QString& objektname, const QString& tabellenname, const QString& tabellenzugriff,
                 QWidget* eltern = nullptr);

    void setzeHinweis(const QString& text);
    // Fills the table and sorts it in its own order (the order of the rows).
    void setzen(int zeilen, QList<Spalte> spalten);

private:
    QLabel* m_hinweis = nullptr;
    QTableView* m_tabelle = nullptr;
    Tabellenmodell* m_modell = nullptr;
};

} // namespace rk::uebersicht
