// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/seite_tabelle.h"

#include "ui/steuerelemente.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rk::uebersicht {

namespace {

// Column titles that leave the room of the sort arrow as wide as it is
// drawn: Qt keeps room as wide as the title is high, which makes a column
// of a three-line title twice as wide as its figures.
class Spaltenkopf final : public QHeaderView {
public:
    explicit Spaltenkopf(QWidget* eltern) : QHeaderView(Qt::Horizontal, eltern) {}

protected:
    QSize sectionSizeFromContents(int spalte) const override
    {
        QSize groesse = QHeaderView::sectionSizeFromContents(spalte);
        if (isSortIndicatorShown()) {
            const int rand = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
            // What Qt added, and what the style takes from the title's room
            // where the arrow is drawn: half the height and two margins.
            groesse.rwidth() += -(groesse.height() + rand) + groesse.height() / 2 + 2 * rand;
        }
        return groesse;
    }
};

} // namespace

QTableView* neueTabelle(QWidget* eltern, const QString& objektname, const QString& zugriffsname)
{
    auto* tabelle = ui::benannt(new QTableView(eltern), objektname, zugriffsname);
    tabelle->setHorizontalHeader(new Spaltenkopf(tabelle));
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setAlternatingRowColors(true);
    tabelle->setWordWrap(false);
    tabelle->setTabKeyNavigation(false);
    tabelle->verticalHeader()->setVisible(false);
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 8);
    tabelle->horizontalHeader()->setHighlightSections(false);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    return tabelle;
}

QPushButton* neuerKnopf(QWidget* eltern, const QString& objektname, const QString& text)
{
    auto* knopf = ui::benannt(new QPushButton(text, eltern), objektname);
    ui::setzeHintergrund(knopf, ui::kKnopfgruen);
    knopf->setMinimumSize(knopf->sizeHint().width() + 20, 32);
    return knopf;
}

SeiteTabelle::SeiteTabelle(const QString& objektname, const QString& tabellenname, const QString& tabellenzugriff,
                           QWidget* eltern)
    : QWidget(eltern)
{
    setObjectName(objektname);
    m_hinweis = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblHinweis"));
    m_hinweis->setWordWrap(true);
    m_tabelle = neueTabelle(this, tabellenname, tabellenzugriff);
    m_modell = new Tabellenmodell(this);
    auto* sortierung = new Sortierung(this);
    sortierung->setSourceModel(m_modell);
    m_tabelle->setModel(sortierung);
    m_tabelle->setSortingEnabled(true);
    m_tabelle->sortByColumn(-1, Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hinweis);
    layout->addWidget(m_tabelle, 1);
}

void SeiteTabelle::setzeHinweis(const QString& text)
{
    m_hinweis->setText(text);
}

void SeiteTabelle::setzen(int zeilen, QList<Spalte> spalten)
{
    m_modell->setzen(zeilen, std::move(spalten));
    // Back to the order of the rows until the user clicks a column title.
    m_tabelle->sortByColumn(-1, Qt::AscendingOrder);
    m_tabelle->resizeColumnsToContents();
}

} // namespace rk::uebersicht
