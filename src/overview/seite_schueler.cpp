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

// How many of the hardest tasks schwierigsteAufgaben is asked for.
constexpr int kSchwierigste = 5;

// Each task of `aufgaben` as "7 · 8 = 56" with the pupil's figures.
QList<std::pair<QString, EigeneAufgabe>> eigeneZeilen(const Klassenuebersicht& u, int schueler, const QList<int>& aufgaben)
{
    // aufgaben.value(a) gives a default EigeneAufgabe where the pupil has no figures for task a.
    // The rows keep the order of `aufgaben`.
    QList<std::pair<QString, EigeneAufgabe>> zeilen;
    for (int a : aufgaben)
        zeilen.append({protokollformat::aufgabenzeile(u.aufgaben.at(a).aufgabe, u.aufgaben.at(a).ergebnis),
                       u.schueler.at(schueler).aufgaben.value(a)});
    return zeilen;
}

} // namespace

SeiteSchueler::SeiteSchueler(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("seiteSchueler"));
    auto* beschriftung = ui::benannt(new ui::Beschriftung(QStringLiteral("Sc&hüler:"), this), QStringLiteral("lblWahl"));
    m_wahl = ui::benannt(new QComboBox(this), QStringLiteral("cboSchueler"), QStringLiteral("Schüler"));
    // The box widens to fit the longest pupil name.
    m_wahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    beschriftung->setBuddy(m_wahl);
    m_ueberblick = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblUeberblick"));
    m_diagramm = new Verlaufsdiagramm(this);
    m_verlauf = neueTabelle(this, QStringLiteral("tblVerlauf"), QStringLiteral("Verlauf nach Tagen"));
    m_verlaufModell = new Tabellenmodell(this);
    m_verlauf->setModel(m_verlaufModell);
    m_schwierigsteTitel = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblSchwierigste"));
    m_schwierigsteTitel->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
    m_schwierigste = neueTabelle(this, QStringLiteral("tblSchwierigste"), QStringLiteral("Die schwierigsten Aufgaben"));
    m_schwierigsteModell = new Tabellenmodell(this);
    m_schwierigste->setModel(m_schwierigsteModell);
    m_sicher = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblSicher"));
    m_sicher->setFont(m_schwierigsteTitel->font());
    m_nochNichtSicher = neueTabelle(this, QStringLiteral("tblNochNichtSicher"), QStringLiteral("Noch nicht sicher"));
    // This repeats the order nochNichtSicher delivers and the rule that only the last two
    // protocols with the task count.
    m_nochNichtSicher->setToolTip(QStringLiteral(
        "In der Reihenfolge des Übungsauftrags: die meisten Fehlversuche zuerst, dann die langsamsten. Es zählen die "
        "letzten beiden Protokolle mit der Aufgabe."));
    m_nochNichtSicherModell = new Tabellenmodell(this);
    m_nochNichtSicher->setModel(m_nochNichtSicherModell);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(beschriftung);
    kopf->addWidget(m_wahl);
    kopf->addSpacing(16);
    kopf->addWidget(m_ueberblick, 1);
    auto* verlaufTitel = ui::benannt(new ui::Beschriftung(QStringLiteral("Verlauf nach Tagen"), this), QStringLiteral("lblVerlauf"));
    verlaufTitel->setFont(m_schwierigsteTitel->font());
    auto* unten = new QGridLayout;
    unten->addWidget(verlaufTitel, 0, 0);
    unten->addWidget(m_verlauf, 1, 0);
    unten->addWidget(m_schwierigsteTitel, 0, 1);
    unten->addWidget(m_schwierigste, 1, 1);
    unten->addWidget(m_sicher, 0, 2);
    unten->addWidget(m_nochNichtSicher, 1, 2);
    // Equal stretch factors give history, hardest tasks and not-yet-sicher tasks the same width.
    unten->setColumnStretch(0, 2);
    unten->setColumnStretch(1, 2);
    unten->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(m_diagramm, 1);
    layout->addLayout(unten, 1);

    connect(m_wahl, &QComboBox::currentIndexChanged, this, &SeiteSchueler::schuelerGewaehlt);
}

void SeiteSchueler::anzeigen(std::shared_ptr<const Klassenuebersicht> uebersicht)
{
    // The pupil is remembered by Schuelerkennung, read from the old overview before m_u is
    // replaced. Unlike the protocols page, there is no "all" entry, so the box index is the pupil
    // index itself.
    const std::optional<Schuelerkennung> gewaehlt =
        m_u && m_wahl->currentIndex() >= 0 ? std::optional(m_u->schueler.at(m_wahl->currentIndex()).kennung) : std::nullopt;
    m_u = std::move(uebersicht);
    // The default is the first pupil, or -1 if the class has none; a pupil found again by
    // Schuelerkennung replaces it.
    int wahl = m_u->schueler.isEmpty() ? -1 : 0;
    {
        // Signals are blocked while the box is rebuilt. schuelerGewaehlt is then called once,
        // explicitly, because setCurrentIndex would not signal if the index stayed the same, yet
        // the data behind it has changed.
        const QSignalBlocker sperre(m_wahl);
        m_wahl->clear();
        for (int i = 0; i < m_u->schueler.size(); ++i) {
            m_wahl->addItem(m_u->schueler.at(i).anzeige());
            if (gewaehlt && m_u->schueler.at(i).kennung == *gewaehlt)
                wahl = i;
        }
        m_wahl->setCurrentIndex(wahl);
    }
    schuelerGewaehlt(wahl);
}

void SeiteSchueler::schuelerGewaehlt(int index)
{
    const std::shared_ptr<const Klassenuebersicht> u = m_u;
    // This also catches -1, a missing overview and an index beyond the list. In each of those
    // cases every part of the page is emptied.
    const bool gewaehlt = u && index >= 0 && index < u->schueler.size();
    QList<Verlaufspunkt> tage;
    QList<int> schwierigste;
    QList<int> nichtSicher;
    QString wer;
    if (gewaehlt) {
        const Schueler& s = u->schueler.at(index);
        wer = s.anzeige();
        tage = verlauf(*u, index);
        schwierigste = schwierigsteAufgaben(*u, index, kSchwierigste);
        int fehler = 0;
        // The failed attempts of all the pupil's protocols are summed for the overview line.
        for (int p : s.protokolle)
            fehler += u->protokolle.at(p).fehlversuche;
        m_ueberblick->setText(QStringLiteral("%1 an %2, zusammen %3")
                                  .arg(anzahlText(s.protokolle.size(), QStringLiteral("Protokoll"), QStringLiteral("Protokolle")),
                                       anzahlText(tage.size(), QStringLiteral("Tag"), QStringLiteral("Tagen")),
                                       anzahlText(fehler, QStringLiteral("Fehlversuch"), QStringLiteral("Fehlversuche"))));
        // The title changes to say so when the pupil has no task with a failed attempt.
        m_schwierigsteTitel->setText(schwierigste.isEmpty() ? QStringLiteral("Keine Aufgabe mit Fehlversuch")
                                                            : QStringLiteral("Die schwierigsten Aufgaben"));
        nichtSicher = nochNichtSicher(*u, index);
        // The singular is used only for exactly one task; zero tasks reads "0 von 0 Aufgaben".
        m_sicher->setText(QStringLiteral("sicher: %1 von %2 %3")
                              .arg(s.sichereAufgaben())
                              .arg(s.aufgaben.size())
                              .arg(s.aufgaben.size() == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("Aufgaben")));
    } else {
        m_ueberblick->clear();
        m_schwierigsteTitel->clear();
        m_sicher->clear();
    }
    // With no pupil chosen, the diagram gets an empty name and no points.
    m_diagramm->setzen(wer, tage);

    // The columns hold copies of the rows they show.
    m_verlaufModell->setzen(
        static_cast<int>(tage.size()),
        {{QStringLiteral("Datum"), [tage](int z) { return tage.at(z).datumText; }},
         {QStringLiteral("Protokolle"), [tage](int z) { return QString::number(tage.at(z).protokolle); }, Qt::AlignRight},
         {QStringLiteral("Aufgaben"), [tage](int z) { return QString::number(tage.at(z).aufgaben); }, Qt::AlignRight},
         {QStringLiteral("Fehlversuche"), [tage](int z) { return QString::number(tage.at(z).fehlversuche); }, Qt::AlignRight},
         {QStringLiteral("Fehlversuche je Aufgabe"), [tage](int z) { return dezimal(tage.at(z).fehlerJeAufgabe()); },
          Qt::AlignRight},
         {QStringLiteral("Mittlere Zeit richtig (s)"), [tage](int z) { return dezimal(tage.at(z).mittlereZeitRichtig()); },
          Qt::AlignRight}});
    // Each of the three tables refits its columns after every new set of rows.
    m_verlauf->resizeColumnsToContents();

    // Without a chosen pupil the list stays empty, so the table shows no rows while keeping its
    // headers.
    const QList<std::pair<QString, EigeneAufgabe>> zeilen = gewaehlt ? eigeneZeilen(*u, index, schwierigste)
                                                                     : QList<std::pair<QString, EigeneAufgabe>>();
    m_schwierigsteModell->setzen(
        static_cast<int>(zeilen.size()),
        {{QStringLiteral("Aufgabe"), [zeilen](int z) { return zeilen.at(z).first; }},
         {QStringLiteral("Antworten"), [zeilen](int z) { return QString::number(zeilen.at(z).second.antworten); },
          Qt::AlignRight},
         {QStringLiteral("Fehlversuche"), [zeilen](int z) { return QString::number(zeilen.at(z).second.fehlversuche); },
          Qt::AlignRight},
         {QStringLiteral("Fehlerquote (%)"), [zeilen](int z) { return dezimal(zeilen.at(z).second.fehlerquote()); },
          Qt::AlignRight}});
    m_schwierigste->resizeColumnsToContents();

    // What decides: the lines of the last two protocols with the task.
    const QList<std::pair<QString, EigeneAufgabe>> offen = gewaehlt ? eigeneZeilen(*u, index, nichtSicher)
                                                                    : QList<std::pair<QString, EigeneAufgabe>>();
    // These columns use the ...Zuletzt figures, the last two protocols with the task, not the
    // totals shown in the table of hardest tasks.
    m_nochNichtSicherModell->setzen(
        static_cast<int>(offen.size()),
        {{QStringLiteral("Noch nicht sicher"), [offen](int z) { return offen.at(z).first; }},
         {QStringLiteral("Fehlversuche"), [offen](int z) { return QString::number(offen.at(z).second.fehlversucheZuletzt()); },
          Qt::AlignRight},
         {QStringLiteral("Längste Antwort (s)"),
          [offen](int z) { return QString::number(offen.at(z).second.laengsteAntwortZuletzt()); }, Qt::AlignRight}});
    m_nochNichtSicher->resizeColumnsToContents();
}

} // namespace rk::uebersicht
