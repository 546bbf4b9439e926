// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/seite_protokolle.h"

#include "evaluation/protokolldatei.h"
#include "overview/ordnerlesen.h"
#include "overview/seite_tabelle.h"
#include "overview/tabellen.h"
#include "overview/tabellenmodell.h"
#include "ui/steuerelemente.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rk::uebersicht {

// Qt::Window makes this a separate top-level window while it still belongs to the page, so it goes
// away with the page.
Protokollfenster::Protokollfenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("frmProtokoll"));
    resize(560, 520);
    m_text = ui::benannt(new QPlainTextEdit(this), QStringLiteral("txtProtokoll"), QStringLiteral("Protokoll"));
    m_text->setReadOnly(true);
    m_text->setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    // The button only closes the window; the page keeps the same Protokollfenster and fills it
    // again through zeigen on each activation.
    auto* schliessen = neuerKnopf(this, QStringLiteral("cmdSchliessen"), QStringLiteral("Schließen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(schliessen, 0, Qt::AlignRight);
}

void Protokollfenster::zeigen(const QString& titel, const QString& text)
{
    // Title and text are replaced on every call, so the window always shows the protocol activated
    // last.
    setWindowTitle(titel);
    m_text->setPlainText(text);
    // show alone would leave a window that is already open behind the main window; raise and
    // activateWindow bring it to the front and give it focus.
    show();
    raise();
    activateWindow();
}

SeiteProtokolle::SeiteProtokolle(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("seiteProtokolle"));
    auto* beschriftung = ui::benannt(new ui::Beschriftung(QStringLiteral("Sc&hüler:"), this), QStringLiteral("lblSchueler"));
    m_schuelerwahl = ui::benannt(new QComboBox(this), QStringLiteral("cboSchueler"), QStringLiteral("Schüler"));
    m_schuelerwahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    beschriftung->setBuddy(m_schuelerwahl);
    m_anzahl = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAnzahl"));
    m_tabelle = neueTabelle(this, QStringLiteral("tblProtokolle"), QStringLiteral("Protokolle"));
    m_tabelle->setTextElideMode(Qt::ElideMiddle);
    m_tabelle->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste zeigt das Protokoll."));
    // A single window per page, created once and reused for every protocol.
    m_protokollfenster = new Protokollfenster(this);

    m_modell = new Tabellenmodell(this);
    // The view sees the rows only through Sortierung, so every row or index taken from the view
    // has to be mapped back to Tabellenmodell before it indexes protokolle.
    m_sortierung = new Sortierung(this);
    m_sortierung->setSourceModel(m_modell);
    m_tabelle->setModel(m_sortierung);
    m_tabelle->setSortingEnabled(true);
    // Sorting by column -1 keeps the rows in the model's own order until a column header is
    // clicked.
    m_tabelle->sortByColumn(-1, Qt::AscendingOrder);

    auto* filterzeile = new QHBoxLayout;
    filterzeile->addWidget(beschriftung);
    filterzeile->addWidget(m_schuelerwahl);
    filterzeile->addStretch(1);
    filterzeile->addWidget(m_anzahl);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterzeile);
    layout->addWidget(m_tabelle, 1);

    connect(m_schuelerwahl, &QComboBox::currentIndexChanged, this, &SeiteProtokolle::schuelerGewaehlt);
    connect(m_tabelle, &QTableView::activated, this, &SeiteProtokolle::protokollAktiviert);
}

void SeiteProtokolle::anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht, const QString& ordner)
{
    // The chosen pupil is remembered by Schuelerkennung, not by index, because the new overview
    // may hold the pupils in another order or not at all. This has to run before m_u is replaced,
    // since gewaehlterSchueler indexes the old list.
    const std::optional<Schuelerkennung> gewaehlt =
        m_u && gewaehlterSchueler() >= 0 ? std::optional(m_u->schueler.at(gewaehlterSchueler()).kennung) : std::nullopt;
    m_u = std::move(uebersicht);
    m_ordner = ordner;
    const std::shared_ptr<const Klassenuebersicht> u = m_u;
    // The lambdas hold their own copy of the shared_ptr, so the overview stays alive for as long
    // as the model keeps these columns.
    auto eintrag = [u](int zeile) -> const ProtokollEintrag& { return u->protokolle.at(zeile); };
    // zahl turns a getter of plain numbers into a getter of QVariants, so these columns sort by
    // number and not by their displayed text.
    auto zahl = [](auto wert) {
        return [wert](int zeile) { return QVariant::fromValue(wert(zeile)); };
    };
    QList<Spalte> spalten;
    // One column per entry of protokollSpalten, its text taken from protokollFelder at the same
    // position s. From PAufgaben on the columns are right-aligned, except for the file.
    for (int s = 0; s < protokollSpalten().size(); ++s)
        spalten.append({protokollSpalten().at(s),
                        [eintrag, s](int zeile) { return protokollFelder(eintrag(zeile)).at(s); },
                        s >= PAufgaben && s != PDatei ? Qt::AlignRight : Qt::AlignLeft});
    // Names and classes as the pupils are told apart: "3a" beside "3 a".
    spalten[PName].sortwert = [u](int z) { return QVariant(u->schueler.at(u->protokolle.at(z).schueler).kennung.name); };
    spalten[PKlasse].sortwert = [u](int z) { return QVariant(u->schueler.at(u->protokolle.at(z).schueler).kennung.klasse); };
    spalten[PDatei].sortwert = [eintrag](int z) { return QVariant(eintrag(z).datei); };
    // An unreadable date sorts by its raw text instead of the date value.
    spalten[PDatum].sortwert = [eintrag](int z) {
        const ProtokollEintrag& e = eintrag(z);
        return e.datum.isValid() ? QVariant(e.datum) : QVariant(e.datumText);
    };
    spalten[PAufgaben].sortwert = zahl([eintrag](int z) { return eintrag(z).aufgaben; });
    spalten[PMinuten].sortwert = zahl([eintrag](int z) { return eintrag(z).minuten; });
    spalten[PFehlversuche].sortwert = zahl([eintrag](int z) { return eintrag(z).fehlversuche; });
    spalten[PNichtGeloest].sortwert = zahl([eintrag](int z) { return eintrag(z).nichtGeloest; });
    // Where no ratio or time exists, -1 is used, so in ascending order such rows come before every
    // real value of 0 or more.
    spalten[PErsterVersuch].sortwert = zahl([eintrag](int z) { return eintrag(z).anteilErsterVersuch().value_or(-1); });
    spalten[PZeitRichtig].sortwert = zahl([eintrag](int z) { return eintrag(z).mittlereZeitRichtig().value_or(-1); });
    spalten[PSicher].sortwert = zahl([eintrag](int z) { return eintrag(z).anteilSicher().value_or(-1); });
    m_modell->setzen(static_cast<int>(m_u->protokolle.size()), spalten);
    // On screen the file stays the last column (the CSV files have the
    // share of sicher lines last).
    QHeaderView* kopf = m_tabelle->horizontalHeader();
    // The header keeps its visual order across calls, so the move happens only while sicher still
    // sits after the file. For example, with the file at visual position 5 and sicher at 11,
    // sicher moves to 5 and the file to 6.
    if (kopf->visualIndex(PSicher) > kopf->visualIndex(PDatei))
        kopf->moveSection(kopf->visualIndex(PSicher), kopf->visualIndex(PDatei));

    {
        // Without the blocker, clear and each addItem could emit currentIndexChanged and run
        // filtern on a half-built list. filtern is called once, after the rebuild.
        const QSignalBlocker sperre(m_schuelerwahl);
        m_schuelerwahl->clear();
        // Item data -1 stands for all pupils. Each pupil carries its index i in the new overview,
        // which gewaehlterSchueler returns.
        m_schuelerwahl->addItem(QStringLiteral("Alle Schüler"), -1);
        for (int i = 0; i < m_u->schueler.size(); ++i) {
            m_schuelerwahl->addItem(m_u->schueler.at(i).anzeige(), i);
            if (gewaehlt && m_u->schueler.at(i).kennung == *gewaehlt)
                m_schuelerwahl->setCurrentIndex(m_schuelerwahl->count() - 1);
        }
    }
    filtern();
    // Each new overview starts again in the model's order, whatever column was sorted before.
    m_tabelle->sortByColumn(-1, Qt::AscendingOrder);
    m_tabelle->resizeColumnsToContents();
    // The file takes the room that is left, a long path shortened in its middle.
    kopf->setSectionResizeMode(PDatei, QHeaderView::Stretch);
}

QList<int> SeiteProtokolle::sichtbareProtokolle() const
{
    QList<int> zeilen;
    // Each visible row is mapped back to its source row, so the list holds indices into protokolle
    // in the order shown.
    for (int i = 0; i < m_sortierung->rowCount(); ++i)
        zeilen.append(m_sortierung->mapToSource(m_sortierung->index(i, 0)).row());
    return zeilen;
}

int SeiteProtokolle::gewaehlterSchueler() const
{
    // Index 0 is "Alle Schüler" and an empty box has index -1; both give -1.
    return m_schuelerwahl->currentIndex() > 0 ? m_schuelerwahl->currentData().toInt() : -1;
}

void SeiteProtokolle::schuelerGewaehlt(int)
{
    filtern();
}

void SeiteProtokolle::protokollAktiviert(const QModelIndex& index)
{
    // Activation can arrive before any overview is shown or with an invalid index; then nothing
    // happens.
    if (!m_u || !index.isValid())
        return;
    const ProtokollEintrag& p = m_u->protokolle.at(m_sortierung->mapToSource(index).row());
    // The file is read from disk again at this moment. A non-empty grund means the read failed,
    // and the reason is shown instead of the text.
    const Dateiinhalt inhalt = dateiLesen(m_ordner, p.pfad);
    // CRLF line ends are turned into single newlines before the text is shown.
    const QString text = inhalt.grund.isEmpty()
                             ? protokolltext(inhalt.bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             : QStringLiteral("Die Datei „%1“ ist nicht mehr lesbar: %2").arg(p.datei, inhalt.grund);
    m_protokollfenster->zeigen(
        QStringLiteral("Protokoll: %1, %2").arg(m_u->schueler.at(p.schueler).anzeige(), p.datumAnzeige()), text);
}

void SeiteProtokolle::filtern()
{
    const int schueler = gewaehlterSchueler();
    const std::shared_ptr<const Klassenuebersicht> u = m_u;
    // The filter keeps the pupil index by value, so a new choice in the box only takes effect
    // through another filtern call, which schuelerGewaehlt makes.
    m_sortierung->filtern([u, schueler](int zeile) { return schueler < 0 || u->protokolle.at(zeile).schueler == schueler; });
    // Visible rows against all rows, for example "3 von 12 Protokollen".
    m_anzahl->setText(QStringLiteral("%1 von %2 Protokollen").arg(m_sortierung->rowCount()).arg(m_modell->rowCount()));
}

} // namespace rk::uebersicht
