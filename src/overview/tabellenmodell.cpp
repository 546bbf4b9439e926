// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/tabellenmodell.h"

#include <algorithm>
#include <bit>

namespace rk::uebersicht {

QString zeilenweise(const QString& titel, qsizetype kurz, int zeilen)
{
    // A title of at most `kurz` characters stays on one line, e.g. "Datum".
    if (titel.size() <= kurz)
        return titel;
    const QStringList woerter = titel.split(QLatin1Char(' '));
    // Every way to break between the words (a bit per gap) into at most
    // `zeilen` lines; a title has a few words.
    const int luecken = static_cast<int>(std::min<qsizetype>(woerter.size() - 1, 16));
    // The unbroken title is the first candidate. A way of breaking replaces it only if its widest
    // line is narrower, or equally wide with fewer lines.
    QString beste = titel;
    qsizetype besteBreite = titel.size();
    int besteZeilen = 1;
    // Bit i-1 set means a line break before word i. Mask 0, which has no breaks, is the starting
    // candidate.
    for (quint32 brueche = 1; brueche < (1u << luecken); ++brueche) {
        const int anzahl = std::popcount(brueche) + 1;
        if (anzahl > zeilen)
            continue;
        QString text = woerter.constFirst();
        qsizetype zeile = woerter.constFirst().size();
        qsizetype breiteste = 0;
        for (int i = 1; i < woerter.size(); ++i) {
            if (brueche & (1u << (i - 1))) {
                breiteste = std::max(breiteste, zeile);
                text += QLatin1Char('\n');
                zeile = 0;
            } else {
                text += QLatin1Char(' ');
                // The blank counts towards the width of the line.
                ++zeile;
            }
            text += woerter.at(i);
            zeile += woerter.at(i).size();
        }
        breiteste = std::max(breiteste, zeile);
        // "Mittlere Zeit (s)": mask 1 gives "Mittlere" / "Zeit (s)", width 8 on 2 lines, and wins.
        // Mask 3 is also width 8 but has 3 lines, so it does not replace it.
        if (breiteste < besteBreite || (breiteste == besteBreite && anzahl < besteZeilen)) {
            beste = text;
            besteBreite = breiteste;
            besteZeilen = anzahl;
        }
    }
    return beste;
}

void Tabellenmodell::setzen(int zeilen, QList<Spalte> spalten, std::function<QString(int)> zeilenkopf)
{
    // The reset makes views drop their old indexes before the row count and column functions
    // change.
    beginResetModel();
    m_zeilen = zeilen;
    m_spalten = std::move(spalten);
    m_zeilenkopf = std::move(zeilenkopf);
    endResetModel();
}

int Tabellenmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : m_zeilen;
}

int Tabellenmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_spalten.size());
}

QVariant Tabellenmodell::data(const QModelIndex& index, int rolle) const
{
    // Guards against indexes beyond the current table.
    if (!index.isValid() || index.row() >= m_zeilen || index.column() >= m_spalten.size())
        return {};
    const Spalte& s = m_spalten.at(index.column());
    const int zeile = index.row();
    switch (rolle) {
    case Qt::DisplayRole:
        return s.text(zeile);
    case kSortierRolle:
        // Without a sort value the text is used, and Sortierung compares it with its collator.
        return s.sortwert ? s.sortwert(zeile) : QVariant(s.text(zeile));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | s.ausrichtung);
    case Qt::BackgroundRole:
        return s.hintergrund ? QVariant(s.hintergrund(zeile)) : QVariant();
    case Qt::ForegroundRole:
        // Black on the light colours of the cells, whatever the theme.
        return s.hintergrund ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::AccessibleTextRole:
        return s.vorlesen ? s.vorlesen(zeile) : QVariant();
    case Qt::AccessibleDescriptionRole:
        // A coloured cell says its colour in words.
        return s.vorlesen && s.hintergrund ? s.vorlesen(zeile) : QVariant();
    case Qt::ToolTipRole:
        return s.tipp ? s.tipp(zeile) : QVariant();
    default:
        return {};
    }
}

QVariant Tabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Horizontal)
        return abschnitt < m_spalten.size() ? QVariant(zeilenweise(m_spalten.at(abschnitt).titel)) : QVariant();
    // Without a row-head function, rows are numbered from 1.
    return m_zeilenkopf ? QVariant(m_zeilenkopf(abschnitt)) : QVariant(abschnitt + 1);
}

// German collation in numeric mode, ignoring case, so "2 a" sorts before "10 a".
Sortierung::Sortierung(QObject* eltern) : QSortFilterProxyModel(eltern), m_texte(QLocale(QLocale::German, QLocale::Germany))
{
    m_texte.setNumericMode(true);
    m_texte.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(Tabellenmodell::kSortierRolle);
}

void Sortierung::filtern(std::function<bool(int)> zeigen)
{
    m_zeigen = std::move(zeigen);
    // Only the rows are filtered again; the function receives the source row number.
    invalidateRowsFilter();
}

bool Sortierung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const
{
    const QVariant a = links.data(sortRole());
    const QVariant b = rechts.data(sortRole());
    const bool textA = a.typeId() == QMetaType::QString;
    const bool textB = b.typeId() == QMetaType::QString;
    if (textA && textB)
        return m_texte.compare(a.toString(), b.toString()) < 0;
    // When exactly one side is text, the left is smaller only if the right is the text, so numbers
    // and dates come before texts.
    if (textA != textB)
        return textB;
    // Values that cannot be ordered count as not less.
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

bool Sortierung::filterAcceptsRow(int zeile, const QModelIndex&) const
{
    // With no filter function, every row is shown.
    return !m_zeigen || m_zeigen(zeile);
}

} // namespace rk::uebersicht
