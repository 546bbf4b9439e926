// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/seite_schueler.h"

#include "overview/seite_tabelle.h"
#include "overview/tabellen.h"
#include "overview/tabellenmodell.h"
#include "overview/verlaufsdiagramm.h"
#include "ui/steuerelemente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace rk::uebersicht {

namespace {

constexpr int kSchwierigste = 5;

QString wahlweise(const std::optional<double>& wert)
{
    return wert ? dezimal(*wert) : QString();
}

} // namespace

SeiteSchueler::SeiteSchueler(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("seiteSchueler"));
    auto* lblWahl = ui::benannt(new QLabel(QStringLiteral("Sc&hüler:"), this), QStringLiteral("lblWahl"));
    cboSchueler = ui::benannt(new QComboBox(this), QStringLiteral("cboSchueler"), QStringLiteral("Schüler"));
    cboSchueler->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblWahl->setBuddy(cboSchueler);
    lblUeberblick = ui::benannt(new QLabel(this), QStringLiteral("lblUeberblick"));
    imgVerlauf = new Verlaufsdiagramm(this);
    tblVerlauf = neueTabelle(this, QStringLiteral("tblVerlauf"), QStringLiteral("Verlauf nach Tagen"));
    m_verlaufModell = new Tabellenmodell(this);
    tblVerlauf->setModel(m_verlaufModell);
    lblSchwierigste = ui::benannt(new QLabel(this), QStringLiteral("lblSchwierigste"));
    lblSchwierigste->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
    tblSchwierigste = neueTabelle(this, QStringLiteral("tblSchwierigste"), QStringLiteral("Die schwierigsten Aufgaben"));
    m_schwierigsteModell = new Tabellenmodell(this);
    tblSchwierigste->setModel(m_schwierigsteModell);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(lblWahl);
    kopf->addWidget(cboSchueler);
    kopf->addSpacing(16);
    kopf->addWidget(lblUeberblick, 1);
    auto* lblVerlauf = ui::benannt(new QLabel(QStringLiteral("Verlauf nach Tagen"), this), QStringLiteral("lblVerlauf"));
    lblVerlauf->setFont(lblSchwierigste->font());
    auto* unten = new QGridLayout;
    unten->addWidget(lblVerlauf, 0, 0);
    unten->addWidget(tblVerlauf, 1, 0);
    unten->addWidget(lblSchwierigste, 0, 1);
    unten->addWidget(tblSchwierigste, 1, 1);
    unten->setColumnStretch(0, 3);
    unten->setColumnStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(imgVerlauf, 3);
    layout->addLayout(unten, 2);

    connect(cboSchueler, &QComboBox::currentIndexChanged, this, &SeiteSchueler::cboSchueler_Changed);
}

void SeiteSchueler::anzeigen(const Klassenuebersicht* uebersicht)
{
    m_u = uebersicht;
    {
        const QSignalBlocker sperre(cboSchueler);
        cboSchueler->clear();
        for (const Schueler& s : m_u->schueler)
            cboSchueler->addItem(s.anzeige());
    }
    schuelerWaehlen(m_u->schueler.isEmpty() ? -1 : 0);
}

void SeiteSchueler::schuelerWaehlen(int schueler)
{
    if (cboSchueler->currentIndex() != schueler) {
        cboSchueler->setCurrentIndex(schueler);
        return; // the change handler comes back here
    }
    cboSchueler_Changed(schueler);
}

void SeiteSchueler::cboSchueler_Changed(int index)
{
    m_schueler = index;
    m_verlauf.clear();
    m_schwierigste.clear();
    const bool gewaehlt = m_u && index >= 0 && index < m_u->schueler.size();
    QString wer;
    if (gewaehlt) {
        const Schueler& s = m_u->schueler.at(index);
        wer = s.anzeige();
        m_verlauf = verlauf(*m_u, index);
        m_schwierigste = schwierigsteAufgaben(*m_u, index, kSchwierigste);
        int fehler = 0;
        for (int p : s.protokolle)
            fehler += m_u->protokolle.at(p).fehlversuche;
        lblUeberblick->setText(QStringLiteral("%1 %2 an %3 %4, zusammen %5 Fehlversuche")
                                   .arg(s.protokolle.size())
                                   .arg(s.protokolle.size() == 1 ? QStringLiteral("Protokoll") : QStringLiteral("Protokolle"))
                                   .arg(m_verlauf.size())
                                   .arg(m_verlauf.size() == 1 ? QStringLiteral("Tag") : QStringLiteral("Tagen"))
                                   .arg(fehler));
        lblSchwierigste->setText(m_schwierigste.isEmpty() ? QStringLiteral("Keine Aufgabe mit Fehlversuch")
                                                          : QStringLiteral("Die schwierigsten Aufgaben"));
    } else {
        lblUeberblick->clear();
        lblSchwierigste->clear();
    }
    imgVerlauf->setzen(wer, m_verlauf);

    const auto& v = m_verlauf;
    m_verlaufModell->setzen(
        static_cast<int>(v.size()),
        {{QStringLiteral("Datum"), [&v](int z) { return v.at(z).datumText; }},
         {QStringLiteral("Protokolle"), [&v](int z) { return QString::number(v.at(z).protokolle); }, Qt::AlignRight},
         {QStringLiteral("Aufgaben"), [&v](int z) { return QString::number(v.at(z).aufgaben); }, Qt::AlignRight},
         {QStringLiteral("Fehlversuche"), [&v](int z) { return QString::number(v.at(z).fehlversuche); }, Qt::AlignRight},
         {QStringLiteral("Fehlversuche je Aufgabe"), [&v](int z) { return wahlweise(v.at(z).fehlerJeAufgabe()); },
          Qt::AlignRight},
         {QStringLiteral("Mittlere Zeit richtig (s)"), [&v](int z) { return wahlweise(v.at(z).mittlereZeitRichtig()); },
          Qt::AlignRight}});
    tblVerlauf->resizeColumnsToContents();

    const auto& w = m_schwierigste;
    const Klassenuebersicht* u = m_u;
    const int s = index;
    auto eigen = [u, s, &w](int z) { return u->schueler.at(s).aufgaben.value(w.at(z)); };
    m_schwierigsteModell->setzen(
        static_cast<int>(w.size()),
        {{QStringLiteral("Aufgabe"),
          [u, &w](int z) { return protokollformat::aufgabenzeile(u->aufgaben.at(w.at(z)).aufgabe, u->aufgaben.at(w.at(z)).ergebnis); }},
         {QStringLiteral("Antworten"), [eigen](int z) { return QString::number(eigen(z).antworten); }, Qt::AlignRight},
         {QStringLiteral("Fehlversuche"), [eigen](int z) { return QString::number(eigen(z).fehlversuche); }, Qt::AlignRight},
         {QStringLiteral("Fehlerquote (%)"),
          [eigen](int z) { return dezimal(100.0 * eigen(z).fehlversuche / std::max(eigen(z).antworten, 1)); }, Qt::AlignRight}});
    tblSchwierigste->resizeColumnsToContents();
}

} // namespace rk::uebersicht
