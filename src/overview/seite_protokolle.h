// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/klassenuebersicht.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QTableView;

namespace rk::uebersicht {

class Sortierung;
class Tabellenmodell;

// The text of one saved protocol, read again from its file.
class Protokollfenster : public QWidget {
    Q_OBJECT
public:
    explicit Protokollfenster(QWidget* eltern);
    void zeigen(const QString& titel, const QString& text);

private:
    QPlainTextEdit* m_text = nullptr;
};

// "Protokolle": one row per protocol, sortable, filtered by pupil; a double
// click (or Enter) shows the protocol's text.
class SeiteProtokolle : public QWidget {
    Q_OBJECT
public:
    explicit SeiteProtokolle(QWidget* eltern = nullptr);

    // Shows the protocols of `uebersicht`, read from `ordner`. The pupil
    // chosen stays chosen where `uebersicht` has him or her.
    void anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht, const QString& ordner);
    // The protocols the table shows, in its order.
    QList<int> sichtbareProtokolle() const;
    // The pupil the table is filtered by; -1 for all.
    int gewaehlterSchueler() const;

private:
    void schuelerGewaehlt(int index);
    void protokollAktiviert(const QModelIndex& index);
    void filtern();

    QComboBox* m_schuelerwahl = nullptr;
    QLabel* m_anzahl = nullptr;
    QTableView* m_tabelle = nullptr;
    Protokollfenster* m_protokollfenster = nullptr;

    std::shared_ptr<const Klassenuebersicht> m_u;
    QString m_ordner;
    Tabellenmodell* m_modell = nullptr;
    Sortierung* m_sortierung = nullptr;
};

} // namespace rk::uebersicht
