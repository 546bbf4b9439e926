// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/seite_protokolle.h"

#include "evaluation/protokolldatei.h"
#include "overview/ordnerlesen.h"
#include "overview/seite_tabelle.h"
#include "overview/tabellen.h"
#include "overview/tabellenmodell.h"
#include "ui/steuerelemente.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace rk::uebersicht {

// Lets through the rows of the chosen pupils.
class Protokollfilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    std::function<bool(int)> zeigen;
    void neuFiltern() { invalidateRowsFilter(); }

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex&) const override { return !zeigen || zeigen(zeile); }
};

namespace {

// Data of the class box: the class in its comparison form; an empty text
// for the pupils without a class, nothing for "Alle Klassen".
const QString kOhneKlasse = QStringLiteral("ohne Klasse");

QString klassenform(const QString& klasse)
{
    return klasse.trimmed().toCaseFolded();
}

} // namespace

Protokollfenster::Protokollfenster(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("frmProtokoll"));
    resize(560, 520);
    txtProtokoll = ui::benannt(new QPlainTextEdit(this), QStringLiteral("txtProtokoll"), QStringLiteral("Protokoll"));
    txtProtokoll->setReadOnly(true);
    txtProtokoll->setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    cmdSchliessen = neuerKnopf(this, QStringLiteral("cmdSchliessen"), QStringLiteral("Schließen"));
    connect(cmdSchliessen, &QPushButton::clicked, this, &Protokollfenster::cmdSchliessen_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtProtokoll, 1);
    layout->addWidget(cmdSchliessen, 0, Qt::AlignRight);
}

void Protokollfenster::zeigen(const QString& titel, const QString& text)
{
    setWindowTitle(titel);
    txtProtokoll->setPlainText(text);
    show();
    raise();
    activateWindow();
}

void Protokollfenster::cmdSchliessen_Click()
{
    close();
}

SeiteProtokolle::SeiteProtokolle(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("seiteProtokolle"));
    auto* lblKlasse = ui::benannt(new QLabel(QStringLiteral("&Klasse:"), this), QStringLiteral("lblKlasse"));
    cboKlasse = ui::benannt(new QComboBox(this), QStringLiteral("cboKlasse"), QStringLiteral("Klasse"));
    cboKlasse->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblKlasse->setBuddy(cboKlasse);
    auto* lblSchueler = ui::benannt(new QLabel(QStringLiteral("Sc&hüler:"), this), QStringLiteral("lblSchueler"));
    cboSchueler = ui::benannt(new QComboBox(this), QStringLiteral("cboSchueler"), QStringLiteral("Schüler"));
    cboSchueler->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblSchueler->setBuddy(cboSchueler);
    lblAnzahl = ui::benannt(new QLabel(this), QStringLiteral("lblAnzahl"));
    tblProtokolle = neueTabelle(this, QStringLiteral("tblProtokolle"), QStringLiteral("Protokolle"));
    tblProtokolle->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste zeigt das Protokoll."));
    frmProtokoll = new Protokollfenster(this);

    m_modell = new Tabellenmodell(this);
    m_filter = new Protokollfilter(this);
    m_filter->setSourceModel(m_modell);
    m_filter->setSortRole(Tabellenmodell::kSortierRolle);
    m_filter->setSortLocaleAware(true);
    m_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    tblProtokolle->setModel(m_filter);
    tblProtokolle->setSortingEnabled(true);
    tblProtokolle->sortByColumn(-1, Qt::AscendingOrder);

    auto* filterzeile = new QHBoxLayout;
    filterzeile->addWidget(lblKlasse);
    filterzeile->addWidget(cboKlasse);
    filterzeile->addSpacing(16);
    filterzeile->addWidget(lblSchueler);
    filterzeile->addWidget(cboSchueler);
    filterzeile->addStretch(1);
    filterzeile->addWidget(lblAnzahl);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterzeile);
    layout->addWidget(tblProtokolle, 1);

    connect(cboKlasse, &QComboBox::currentIndexChanged, this, &SeiteProtokolle::cboKlasse_Changed);
    connect(cboSchueler, &QComboBox::currentIndexChanged, this, &SeiteProtokolle::cboSchueler_Changed);
    connect(tblProtokolle, &QTableView::activated, this, &SeiteProtokolle::tblProtokolle_Activated);
}

void SeiteProtokolle::anzeigen(const Klassenuebersicht* uebersicht, const QString& ordner)
{
    m_u = uebersicht;
    m_ordner = ordner;
    const auto& p = m_u->protokolle;
    auto feld = [&p](ProtokollSpalte spalte) {
        return [&p, spalte](int zeile) { return protokollFelder(p.at(zeile)).at(spalte); };
    };
    auto zahl = [](auto wert) {
        return [wert](int zeile) { return QVariant::fromValue(wert(zeile)); };
    };
    QList<Spalte> spalten;
    for (int s = 0; s < protokollSpalten().size(); ++s)
        spalten.append({protokollSpalten().at(s), feld(ProtokollSpalte(s)),
                        s >= PAufgaben && s < PDatei ? Qt::AlignRight : Qt::AlignLeft});
    spalten[PName].sortwert = [&p](int z) { return QVariant(p.at(z).name); };
    spalten[PKlasse].sortwert = [&p](int z) { return QVariant(p.at(z).klasse); };
    spalten[PDatei].sortwert = [&p](int z) { return QVariant(p.at(z).datei); };
    spalten[PDatum].sortwert = [&p](int z) {
        // Readable dates in their order, the others after them.
        const ProtokollEintrag& e = p.at(z);
        return QVariant(e.datum.isValid() ? e.datum.toString(Qt::ISODate) : QStringLiteral("~") + e.datumText);
    };
    spalten[PAufgaben].sortwert = zahl([&p](int z) { return p.at(z).aufgaben; });
    spalten[PMinuten].sortwert = zahl([&p](int z) { return p.at(z).minuten; });
    spalten[PFehlversuche].sortwert = zahl([&p](int z) { return p.at(z).fehlversuche; });
    spalten[PNichtGeloest].sortwert = zahl([&p](int z) { return p.at(z).nichtGeloest; });
    spalten[PErsterVersuch].sortwert = zahl([&p](int z) { return p.at(z).anteilErsterVersuch().value_or(-1); });
    spalten[PZeitRichtig].sortwert = zahl([&p](int z) { return p.at(z).mittlereZeitRichtig().value_or(-1); });
    m_modell->setzen(static_cast<int>(p.size()), spalten);

    const QSignalBlocker sperre(cboKlasse);
    cboKlasse->clear();
    cboKlasse->addItem(QStringLiteral("Alle Klassen"));
    for (const QString& k : m_u->klassen)
        cboKlasse->addItem(k, klassenform(k));
    const bool ohneKlasse = std::any_of(m_u->schueler.cbegin(), m_u->schueler.cend(),
                                        [](const Schueler& s) { return s.klasse.trimmed().isEmpty(); });
    if (ohneKlasse && !m_u->klassen.isEmpty())
        cboKlasse->addItem(kOhneKlasse, QVariant(QString()));
    schuelerlisteFuellen();
    filtern();
    tblProtokolle->sortByColumn(-1, Qt::AscendingOrder);
    tblProtokolle->resizeColumnsToContents();
}

QList<int> SeiteProtokolle::sichtbareProtokolle() const
{
    QList<int> zeilen;
    for (int i = 0; i < m_filter->rowCount(); ++i)
        zeilen.append(m_filter->mapToSource(m_filter->index(i, 0)).row());
    return zeilen;
}

QString SeiteProtokolle::auswahlText() const
{
    if (cboSchueler->currentIndex() > 0)
        return cboSchueler->currentText();
    if (cboKlasse->currentIndex() > 0)
        return cboKlasse->currentText() == kOhneKlasse ? kOhneKlasse
                                                       : QStringLiteral("Klasse ") + cboKlasse->currentText();
    return QStringLiteral("alle");
}

void SeiteProtokolle::cboKlasse_Changed(int)
{
    schuelerlisteFuellen();
    filtern();
}

void SeiteProtokolle::cboSchueler_Changed(int)
{
    filtern();
}

void SeiteProtokolle::tblProtokolle_Activated(const QModelIndex& index)
{
    if (!m_u || !index.isValid())
        return;
    const ProtokollEintrag& p = m_u->protokolle.at(m_filter->mapToSource(index).row());
    const Dateiinhalt inhalt = dateiLesen(QDir(m_ordner).filePath(p.datei));
    const QString text = inhalt.grund.isEmpty()
                             ? protokolltext(inhalt.bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             : QStringLiteral("Die Datei „%1“ ist nicht mehr lesbar: %2").arg(p.datei, inhalt.grund);
    frmProtokoll->zeigen(QStringLiteral("Protokoll: %1, %2").arg(m_u->schueler.at(p.schueler).anzeige(), p.datumAnzeige()),
                         text);
}

void SeiteProtokolle::schuelerlisteFuellen()
{
    const QSignalBlocker sperre(cboSchueler);
    cboSchueler->clear();
    cboSchueler->addItem(QStringLiteral("Alle Schüler"), -1);
    const QVariant klasse = cboKlasse->currentData();
    for (int i = 0; m_u && i < m_u->schueler.size(); ++i) {
        const Schueler& s = m_u->schueler.at(i);
        if (!klasse.isValid() || klassenform(s.klasse) == klasse.toString())
            cboSchueler->addItem(s.anzeige(), i);
    }
}

void SeiteProtokolle::filtern()
{
    const QVariant klasse = cboKlasse->currentData();
    const int schueler = cboSchueler->currentData().toInt();
    const Klassenuebersicht* u = m_u;
    m_filter->zeigen = [u, klasse, schueler](int zeile) {
        const int s = u->protokolle.at(zeile).schueler;
        if (schueler >= 0)
            return s == schueler;
        return !klasse.isValid() || klassenform(u->schueler.at(s).klasse) == klasse.toString();
    };
    m_filter->neuFiltern();
    lblAnzahl->setText(QStringLiteral("%1 von %2 Protokollen").arg(m_filter->rowCount()).arg(m_modell->rowCount()));
}

} // namespace rk::uebersicht
