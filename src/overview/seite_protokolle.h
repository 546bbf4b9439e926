// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/klassenuebersicht.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace rk::uebersicht {

class Protokollfilter;
class Tabellenmodell;

// The text of one saved protocol, read again from its file.
class Protokollfenster : public QWidget {
    Q_OBJECT
public:
    explicit Protokollfenster(QWidget* eltern);
    void zeigen(const QString& titel, const QString& text);

    QPlainTextEdit* txtProtokoll = nullptr;
    QPushButton* cmdSchliessen = nullptr;

private:
    void cmdSchliessen_Click();
};

// "Protokolle": one row per protocol, sortable, filtered by class and pupil;
// a double click (or Enter) shows the protocol's text.
class SeiteProtokolle : public QWidget {
    Q_OBJECT
public:
    explicit SeiteProtokolle(QWidget* eltern = nullptr);

    // Shows the protocols of `uebersicht` (kept by the caller) read from `ordner`.
    void anzeigen(const Klassenuebersicht* uebersicht, const QString& ordner);
    // The protocols the table shows, in its order.
    QList<int> sichtbareProtokolle() const;
    // Which protocols the filter lets through: "alle", "Klasse 3 a", "Anna (3 a)".
    QString auswahlText() const;

    QComboBox* cboKlasse = nullptr;
    QComboBox* cboSchueler = nullptr;
    QLabel* lblAnzahl = nullptr;
    QTableView* tblProtokolle = nullptr;
    Protokollfenster* frmProtokoll = nullptr;

private:
    void cboKlasse_Changed(int index);
    void cboSchueler_Changed(int index);
    void tblProtokolle_Activated(const QModelIndex& index);
    void schuelerlisteFuellen();
    void filtern();

    const Klassenuebersicht* m_u = nullptr;
    QString m_ordner;
    Tabellenmodell* m_modell = nullptr;
    Protokollfilter* m_filter = nullptr;
};

} // namespace rk::uebersicht
