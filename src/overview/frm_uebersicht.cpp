// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/frm_uebersicht.h"

#include "evaluation/protokolldatei.h"
#include "overview/seite_protokolle.h"
#include "overview/seite_schueler.h"
#include "overview/seite_tabelle.h"
#include "overview/seite_tafel.h"
#include "overview/tabellen.h"
#include "overview/tafel.h"
#include "overview/uebersichtdruck.h"
#include "ui/dialoge.h"
#include "ui/steuerelemente.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rk::uebersicht {

namespace {

const QString kTitel = QStringLiteral("Rechenkerne – Klassenübersicht");
const QString kCsvFilter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");

QString anzahl(qsizetype n, const QString& eins, const QString& viele)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? eins : viele);
}

} // namespace

FrmUebersicht::FrmUebersicht(ui::Dialoge& dialoge, QWidget* eltern) : QWidget(eltern), m_dialoge(dialoge)
{
    setObjectName(QStringLiteral("frmUebersicht"));
    setWindowTitle(kTitel);
    setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    resize(1040, 720);

    // The head: a board with the title and the folder.
    auto* kopf = ui::benannt(new QWidget(this), QStringLiteral("fraKopf"));
    kopf->setAutoFillBackground(true);
    ui::setzeHintergrund(kopf, ui::kTafelgruen);
    auto* symbol = ui::benannt(new QSvgWidget(QStringLiteral(":/bilder/klassenuebersicht.svg"), kopf),
                               QStringLiteral("imgSymbol"), QStringLiteral("Symbol der Klassenübersicht"));
    symbol->setFixedSize(48, 48);
    lblTitel = ui::benannt(new QLabel(QStringLiteral("Klassenübersicht"), kopf), QStringLiteral("lblTitel"));
    lblTitel->setFont(ui::schrift(QStringLiteral("Arial"), 18, true));
    ui::setzeTextfarbe(lblTitel, Qt::white);
    lblOrdner = ui::benannt(new QLabel(QStringLiteral("Noch kein Ordner gewählt."), kopf), QStringLiteral("lblOrdner"));
    ui::setzeTextfarbe(lblOrdner, Qt::white);
    lblOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdOrdner = neuerKnopf(kopf, QStringLiteral("cmdOrdner"), QStringLiteral("&Ordner wählen …"));
    cmdNeuEinlesen = neuerKnopf(kopf, QStringLiteral("cmdNeuEinlesen"), QStringLiteral("&Neu einlesen"));
    auto* titelSpalte = new QVBoxLayout;
    titelSpalte->addWidget(lblTitel);
    titelSpalte->addWidget(lblOrdner);
    auto* kopfLayout = new QHBoxLayout(kopf);
    kopfLayout->addWidget(symbol);
    kopfLayout->addSpacing(8);
    kopfLayout->addLayout(titelSpalte, 1);
    kopfLayout->addWidget(cmdOrdner);
    kopfLayout->addWidget(cmdNeuEinlesen);

    // Progress while a folder is read.
    fraFortschritt = ui::benannt(new QWidget(this), QStringLiteral("fraFortschritt"));
    lblFortschritt = ui::benannt(new QLabel(fraFortschritt), QStringLiteral("lblFortschritt"));
    prgEinlesen = ui::benannt(new QProgressBar(fraFortschritt), QStringLiteral("prgEinlesen"),
                              QStringLiteral("Fortschritt des Einlesens"));
    cmdAbbrechen = neuerKnopf(fraFortschritt, QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"));
    auto* fortschrittLayout = new QHBoxLayout(fraFortschritt);
    fortschrittLayout->setContentsMargins(0, 0, 0, 0);
    fortschrittLayout->addWidget(lblFortschritt);
    fortschrittLayout->addWidget(prgEinlesen, 1);
    fortschrittLayout->addWidget(cmdAbbrechen);
    fraFortschritt->hide();

    lblZusammenfassung = ui::benannt(new QLabel(this), QStringLiteral("lblZusammenfassung"));
    lblZusammenfassung->setWordWrap(true);
    lblZusammenfassung->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));

    tabSeiten = ui::benannt(new QTabWidget(this), QStringLiteral("tabSeiten"), QStringLiteral("Ansichten"));
    seiteProtokolle = new SeiteProtokolle(tabSeiten);
    seiteAufgaben = new SeiteTabelle(QStringLiteral("seiteAufgaben"), QStringLiteral("tblAufgaben"),
                                     QStringLiteral("Aufgaben"), tabSeiten);
    seiteAufgaben->setzeHinweis(QStringLiteral(
        "Jede Aufgabe aus allen Protokollen, die schwierigsten zuerst. Ein Klick auf eine Spaltenüberschrift sortiert "
        "anders."));
    seiteTafel = new SeiteTafel(tabSeiten);
    seiteSchueler = new SeiteSchueler(tabSeiten);
    seiteUebersprungen = new SeiteTabelle(QStringLiteral("seiteUebersprungen"), QStringLiteral("tblUebersprungen"),
                                          QStringLiteral("Übersprungene Dateien"), tabSeiten);
    seiteUebersprungen->setzeHinweis(QStringLiteral(
        "Diese Dateien sind keine Protokolle von Rechenkerne oder konnten nicht gelesen werden. Sie zählen nirgends mit "
        "und wurden nicht verändert."));
    tabSeiten->addTab(seiteProtokolle, QStringLiteral("&Protokolle"));
    tabSeiten->addTab(seiteAufgaben, QStringLiteral("&Aufgaben"));
    tabSeiten->addTab(seiteTafel, QStringLiteral("Einmaleins-/Einspluseins-&Tafel"));
    tabSeiten->addTab(seiteSchueler, QStringLiteral("&Schüler"));
    tabSeiten->addTab(seiteUebersprungen, QStringLiteral("Übersprungen"));

    cmdProtokolleCsv = neuerKnopf(this, QStringLiteral("cmdProtokolleCsv"), QStringLiteral("Protokolle als &CSV speichern …"));
    cmdAufgabenCsv = neuerKnopf(this, QStringLiteral("cmdAufgabenCsv"), QStringLiteral("A&ufgaben als CSV speichern …"));
    cmdDrucken = neuerKnopf(this, QStringLiteral("cmdDrucken"), QStringLiteral("&Drucken …"));
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(cmdProtokolleCsv);
    fuss->addWidget(cmdAufgabenCsv);
    fuss->addStretch(1);
    fuss->addWidget(cmdDrucken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(kopf);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(10, 4, 10, 0);
    inhalt->addWidget(fraFortschritt);
    inhalt->addWidget(lblZusammenfassung);
    inhalt->addWidget(tabSeiten, 1);
    inhalt->addLayout(fuss);
    layout->addLayout(inhalt, 1);

    connect(cmdOrdner, &QPushButton::clicked, this, &FrmUebersicht::cmdOrdner_Click);
    connect(cmdNeuEinlesen, &QPushButton::clicked, this, &FrmUebersicht::cmdNeuEinlesen_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmUebersicht::cmdAbbrechen_Click);
    connect(cmdProtokolleCsv, &QPushButton::clicked, this, &FrmUebersicht::cmdProtokolleCsv_Click);
    connect(cmdAufgabenCsv, &QPushButton::clicked, this, &FrmUebersicht::cmdAufgabenCsv_Click);
    connect(cmdDrucken, &QPushButton::clicked, this, &FrmUebersicht::cmdDrucken_Click);
    connect(&m_einleser, &Einleser::fortschritt, this, &FrmUebersicht::einleser_Fortschritt);
    connect(&m_einleser, &Einleser::fertig, this, &FrmUebersicht::einleser_Fertig);

    lblZusammenfassung->setText(QStringLiteral("Wählen Sie den Ordner, in dem die Protokolle der Klasse gespeichert sind."));
    knoepfeSetzen();
}

void FrmUebersicht::ordnerOeffnen(const QString& ordner)
{
    if (m_einleser.laeuft())
        return;
    m_ordnerImLesen = QDir::cleanPath(QDir(ordner).absolutePath());
    lblFortschritt->setText(QStringLiteral("Dateien werden gesucht …"));
    prgEinlesen->setRange(0, 0);
    fraFortschritt->show();
    if (!m_geladen)
        lblZusammenfassung->setText(QStringLiteral("Der Ordner „%1“ wird gelesen.").arg(QDir::toNativeSeparators(m_ordnerImLesen)));
    m_einleser.starten(m_ordnerImLesen);
    knoepfeSetzen();
    cmdAbbrechen->setFocus();
}

void FrmUebersicht::cmdOrdner_Click()
{
    const QString ordner = m_dialoge.ordnerWaehlen(this, QStringLiteral("Ordner mit den Protokollen wählen"),
                                                   m_ordner.isEmpty() ? QDir::homePath() : m_ordner);
    if (!ordner.isEmpty())
        ordnerOeffnen(ordner);
}

void FrmUebersicht::cmdNeuEinlesen_Click()
{
    if (!m_ordner.isEmpty())
        ordnerOeffnen(m_ordner);
}

void FrmUebersicht::cmdAbbrechen_Click()
{
    m_einleser.abbrechen();
    lblFortschritt->setText(QStringLiteral("Wird abgebrochen …"));
    cmdAbbrechen->setEnabled(false);
}

void FrmUebersicht::einleser_Fortschritt(int gelesen, int gefunden)
{
    prgEinlesen->setRange(0, std::max(gefunden, 1));
    prgEinlesen->setValue(gelesen);
    lblFortschritt->setText(QStringLiteral("Dateien werden gelesen: %1 von %2").arg(gelesen).arg(gefunden));
}

void FrmUebersicht::einleser_Fertig()
{
    fraFortschritt->hide();
    cmdAbbrechen->setEnabled(true);
    Einlesergebnis& e = m_einleser.ergebnis();
    if (!e.ordnerFehler.isEmpty()) {
        m_dialoge.meldung(this,
                          QStringLiteral("Der Ordner „%1“ kann nicht gelesen werden: %2.").arg(m_ordnerImLesen, e.ordnerFehler),
                          kTitel);
        if (!m_geladen)
            lblZusammenfassung->setText(QStringLiteral("Wählen Sie einen anderen Ordner."));
    } else if (e.abgebrochen) {
        lblZusammenfassung->setText(m_geladen ? QStringLiteral("Das Einlesen wurde abgebrochen. Es gilt weiter: ")
                                                    + zusammenfassung()
                                              : QStringLiteral("Das Einlesen wurde abgebrochen."));
    } else {
        m_ordner = m_ordnerImLesen;
        m_daten = std::move(e.uebersicht);
        m_geladen = true;
        anzeigen();
    }
    knoepfeSetzen();
}

void FrmUebersicht::anzeigen()
{
    lblOrdner->setText(QStringLiteral("Ordner: ") + QDir::toNativeSeparators(m_ordner));
    seiteProtokolle->anzeigen(&m_daten, m_ordner);

    const auto& a = m_daten.aufgaben;
    QList<Spalte> spalten;
    for (int s = 0; s < aufgabenSpalten().size(); ++s) {
        spalten.append({aufgabenSpalten().at(s), [&a, s](int z) { return aufgabenFelder(a.at(z)).at(s); },
                        s >= AErgebnis ? Qt::AlignRight : Qt::AlignLeft});
    }
    // The failure rate in the colours of the table of facts.
    spalten[AFehlerquote].hintergrund = [&a](int z) { return quotenfarbe(a.at(z).fehlerquote()); };
    spalten[AFehlerquote].vorlesen = [&a](int z) {
        return dezimal(a.at(z).fehlerquote()) + QStringLiteral(" %, ") + quotenfarbeName(a.at(z).fehlerquote());
    };
    // Tasks by sign, then by their numbers.
    spalten[AAufgabe].sortwert = [&a](int z) {
        return QVariant(QStringLiteral("%1 %2 %3")
                            .arg(static_cast<int>(a.at(z).zeichen))
                            .arg(a.at(z).erste, 10, 10, QLatin1Char('0'))
                            .arg(a.at(z).zweite, 10, 10, QLatin1Char('0')));
    };
    spalten[AAntworten].sortwert = [&a](int z) { return QVariant(a.at(z).antworten); };
    spalten[AFehlversuche].sortwert = [&a](int z) { return QVariant(a.at(z).fehlversuche); };
    spalten[ANichtGeloest].sortwert = [&a](int z) { return QVariant(a.at(z).nichtGeloest); };
    spalten[AFehlerquote].sortwert = [&a](int z) { return QVariant(a.at(z).fehlerquote()); };
    spalten[AZeit].sortwert = [&a](int z) { return QVariant(a.at(z).mittlereZeit()); };
    spalten[AHaeufigsteFalsche].sortwert = [&a](int z) { return QVariant(a.at(z).haeufigsteFalscheAntwort().value_or(-1)); };
    spalten[ASchueler].sortwert = [&a](int z) { return QVariant(static_cast<int>(a.at(z).schuelerMitFehlversuch.size())); };
    spalten[AErgebnis].sortwert = [&a](int z) { return QVariant(a.at(z).ergebnis.toInt()); };
    seiteAufgaben->setzen(static_cast<int>(a.size()), spalten);

    seiteTafel->anzeigen(&m_daten);
    seiteSchueler->anzeigen(&m_daten);

    const auto& u = m_daten.uebersprungen;
    seiteUebersprungen->setzen(static_cast<int>(u.size()),
                               {{QStringLiteral("Datei"), [&u](int z) { return u.at(z).datei; }},
                                {QStringLiteral("Grund"), [&u](int z) { return u.at(z).grund; }}});
    tabSeiten->setTabText(tabSeiten->indexOf(seiteUebersprungen),
                          QStringLiteral("Übersprungen (%1)").arg(u.size()));
    lblZusammenfassung->setText(zusammenfassung());
}

QString FrmUebersicht::zusammenfassung() const
{
    const Klassenuebersicht& u = m_daten;
    if (u.protokolle.isEmpty())
        return QStringLiteral("In diesem Ordner ist kein Protokoll von Rechenkerne.")
               + (u.uebersprungen.isEmpty() ? QString()
                                            : QStringLiteral(" %1 übersprungen.")
                                                  .arg(anzahl(u.uebersprungen.size(), QStringLiteral("Datei"),
                                                              QStringLiteral("Dateien"))));
    QString text = anzahl(u.protokolle.size(), QStringLiteral("Protokoll"), QStringLiteral("Protokolle"))
                   + QStringLiteral(" von ")
                   + anzahl(u.schueler.size(), QStringLiteral("Schüler"), QStringLiteral("Schülern"));
    if (!u.klassen.isEmpty())
        text += QStringLiteral(" aus ") + anzahl(u.klassen.size(), QStringLiteral("Klasse"), QStringLiteral("Klassen"));
    if (u.erstesDatum().isValid())
        text += QStringLiteral(", ") + u.erstesDatum().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" bis ")
                + u.letztesDatum().toString(QStringLiteral("dd.MM.yyyy"));
    text += QStringLiteral(" · ") + anzahl(u.fehlversuche(), QStringLiteral("Fehlversuch"), QStringLiteral("Fehlversuche"));
    if (!u.uebersprungen.isEmpty())
        text += QStringLiteral(" · ")
                + anzahl(u.uebersprungen.size(), QStringLiteral("Datei übersprungen"), QStringLiteral("Dateien übersprungen"));
    return text;
}

void FrmUebersicht::knoepfeSetzen()
{
    const bool liest = m_einleser.laeuft();
    cmdOrdner->setEnabled(!liest);
    cmdNeuEinlesen->setEnabled(!liest && !m_ordner.isEmpty());
    const bool daten = !liest && m_geladen;
    cmdProtokolleCsv->setEnabled(daten);
    cmdAufgabenCsv->setEnabled(daten);
    cmdDrucken->setEnabled(daten);
}

void FrmUebersicht::csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt)
{
    const QString pfad = m_dialoge.speichernUnter(this, titel, kCsvFilter, vorschlag);
    if (pfad.isEmpty())
        return;
    const QString grund = dateiSpeichern(pfad, inhalt);
    if (!grund.isEmpty())
        m_dialoge.meldung(this, QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(QDir::toNativeSeparators(pfad), grund),
                          kTitel);
}

void FrmUebersicht::cmdProtokolleCsv_Click()
{
    csvSpeichern(QStringLiteral("Protokolle als CSV speichern"), QStringLiteral("protokolle.csv"), protokolleCsv(m_daten));
}

void FrmUebersicht::cmdAufgabenCsv_Click()
{
    csvSpeichern(QStringLiteral("Aufgaben als CSV speichern"), QStringLiteral("aufgaben.csv"), aufgabenCsv(m_daten));
}

void FrmUebersicht::cmdDrucken_Click()
{
    const std::unique_ptr<ui::Druckauftrag> auftrag = m_dialoge.drucken(this);
    if (!auftrag)
        return;
    Druckvorlage vorlage;
    vorlage.ordner = QDir::toNativeSeparators(m_ordner);
    vorlage.stand = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    vorlage.zusammenfassung = zusammenfassung();
    vorlage.protokollauswahl = seiteProtokolle->auswahlText();
    vorlage.protokolle = seiteProtokolle->sichtbareProtokolle();
    if (!uebersichtDrucken(*auftrag, m_daten, vorlage))
        m_dialoge.meldung(this, QStringLiteral("Das Drucken ist misslungen. ") + auftrag->fehler(), kTitel);
}

} // namespace rk::uebersicht
