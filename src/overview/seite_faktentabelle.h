// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/faktentabelle.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;
class QListWidget;
class QModelIndex;
class QRadioButton;
class QTabBar;
class QTableView;

namespace rk::uebersicht {

class Tabellenmodell;

// "Einmaleins-/Einspluseins-Tafel": per sign the facts laid out by their
// numbers, each cell coloured by its failure rate or by the share of the
// pupils for whom it is sicher ("Farbe nach"); choosing a cell (click,
// arrow keys or a screen reader) lists the pupils who failed that fact, or
// those for whom it is not sicher yet.
class SeiteFaktentabelle : public QWidget {
    Q_OBJECT
public:
    explicit SeiteFaktentabelle(QWidget* eltern = nullptr);

    // Shows the facts of `uebersicht`. Where the operation chosen has no
    // task in it, the first operation that has one is chosen.
    void anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht);

private:
    void rechenartGewaehlt(int index);
    void farbeGewaehlt(int id, bool gewaehlt);
    void feldGewaehlt(const QModelIndex& aktuell);
    void tabelleZeigen();
    Einfaerbung einfaerbung() const;

    QTabBar* m_rechenart = nullptr;
    QRadioButton* m_nachFehlerquote = nullptr;
    QRadioButton* m_nachSicher = nullptr;
    QButtonGroup* m_farbe = nullptr;
    QTableView* m_tabelle = nullptr;
    QLabel* m_legende = nullptr;
    QLabel* m_ausserhalb = nullptr;
    QLabel* m_aufgabe = nullptr;
    QListWidget* m_schueler = nullptr;

    std::shared_ptr<const Klassenuebersicht> m_u;
    std::shared_ptr<const Faktentabelle> m_fakten;
    Tabellenmodell* m_modell = nullptr;
};

// What a cell of the table says: "7 · 8 = 56: 14 Antworten, 6 Fehlversuche,
// Fehlerquote 42,9 %, rot", "7 · 8 = 56: sicher bei 1 von 2 Schülern, gelb"
// or "… von niemandem gerechnet, grau".
QString zellenbeschreibung(const Klassenuebersicht& uebersicht, const Faktentabelle& tabelle, int zeile, int spalte,
                           Einfaerbung einfaerbung = Einfaerbung::Fehlerquote);

} // namespace rk::uebersicht
