// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <QColor>
#include <QList>
#include <QSortFilterProxyModel>

#include <functional>

namespace rk::uebersicht {

// A column title longer than `kurz` characters on up to `zeilen` lines,
// broken at blanks so that its longest line is as short as it can be (of
// equally short ones the fewest lines), so that a column is no wider than
// its figures need: "Richtig beim\nersten\nVersuch (%)".
QString zeilenweise(const QString& titel, qsizetype kurz = 9, int zeilen = 3);

// A column of a read-only table over rows held elsewhere: how a row shows,
// sorts and reads out in it. The functions hold what they read from: a
// shared pointer to the overview they show or a copy of their rows, so a
// table stays valid until it is given new columns, whatever has been read
// meanwhile.
struct Spalte {
    Spalte(QString titel_, std::function<QString(int)> text_, Qt::Alignment ausrichtung_ = Qt::AlignLeft,
           std::function<QVariant(int)> sortwert_ = {})
        : titel(std::move(titel_)), text(std::move(text_)), sortwert(std::move(sortwert_)), ausrichtung(ausrichtung_)
    {
    }

    QString titel;
    std::function<QString(int)> text;
    std::function<QVariant(int)> sortwert; // none: the text; see Sortierung
    Qt::Alignment ausrichtung = Qt::AlignLeft; // numbers stand right
    std::function<QColor(int)> hintergrund;
    std::function<QString(int)> vorlesen;  // what a screen reader says; none: the text
    std::function<QString(int)> tipp;      // tooltip; none: no tooltip
};

class Tabellenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The sort values of the columns, for Sortierung.
    static constexpr int kSortierRolle = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole table.
    void setzen(int zeilen, QList<Spalte> spalten, std::function<QString(int)> zeilenkopf = {});

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    int m_zeilen = 0;
    QList<Spalte> m_spalten;
    std::function<QString(int)> m_zeilenkopf;
};

// The rows of a Tabellenmodell in the order of their sort values: numbers
// as numbers, dates by the date, texts naturally ("2 a" before "10 a", case
// ignored); a text comes after a number or a date (a date that could not be
// read stands as its text, after the dates). Without a column to sort by,
// the rows keep the model's order. Lets through the rows `zeigen` accepts.
class Sortierung : public QSortFilterProxyModel {
public:
    explicit Sortierung(QObject* eltern = nullptr);
    void filtern(std::function<bool(int)> zeigen);

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override;

private:
    QCollator m_texte;
    std::function<bool(int)> m_zeigen;
};

} // namespace rk::uebersicht
