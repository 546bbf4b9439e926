// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/frm_uebersicht.h"

#include "overview/seite_protokolle.h"
#include "overview/seite_schueler.h"
#include "overview/seite_tabelle.h"
#include "overview/seite_faktentabelle.h"
#include "overview/tabellen.h"
#include "overview/faktentabelle.h"
#include "overview/uebersichtdruck.h"
#include "ui/dialoge.h"
#include "ui/steuerelemente.h"

#include <QComboBox>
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

// The columns of the task table.
QList<Spalte> aufgabentabelle(const std::shared_ptr<const Klassenuebersicht>& u)
{
    // The lambda holds its own copy of the shared pointer, so every column callback keeps this
    // overview alive for as long as the table keeps the columns, even after the window has moved
    // on to another class; z is a row index into aufgaben.
    auto aufgabe = [u](int z) -> const Aufgabenstatistik& { return u->aufgaben.at(z); };
    QList<Spalte> spalten;
    for (int s = 0; s < aufgabenSpalten().size(); ++s) {
        // One column per entry of aufgabenSpalten(); the cell text is field s of aufgabenFelder
        // for row z. Every column from AErgebnis on is right-aligned, which relies on the order of
        // the column constants.
        spalten.append({aufgabenSpalten().at(s), [aufgabe, s](int z) { return aufgabenFelder(aufgabe(z)).at(s); },
                        s >= AErgebnis ? Qt::AlignRight : Qt::AlignLeft});
    }
    // The failure rate in the colours of the table of facts.
    spalten[AFehlerquote].hintergrund = [aufgabe](int z) { return quotenfarbe(aufgabe(z).fehlerquote()); };
    // The spoken text pairs the rate with the name of its colour, so what the background shows is
    // also given as text.
    spalten[AFehlerquote].vorlesen = [aufgabe](int z) {
        return dezimal(aufgabe(z).fehlerquote()) + QStringLiteral(" %, ") + quotenfarbeName(aufgabe(z).fehlerquote());
    };
    // Tasks by sign, then by their numbers.
    spalten[AAufgabe].sortwert = [aufgabe](int z) {
        // The key is compared as a string. Each operand is padded with zeros to width 10, so 7 and
        // 12 become 0000000007 and 0000000012 and sort as numbers; unpadded, "12" would come
        // before "7".
        return QVariant(QStringLiteral("%1 %2 %3")
                            .arg(static_cast<int>(aufgabe(z).zeichen))
                            .arg(aufgabe(z).erste, 10, 10, QLatin1Char('0'))
                            .arg(aufgabe(z).zweite, 10, 10, QLatin1Char('0')));
    };
    // These keys are numbers, so the columns sort by value and not by their displayed text.
    spalten[AAntworten].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).antworten); };
    spalten[AFehlversuche].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).fehlversuche); };
    spalten[ANichtGeloest].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).nichtGeloest); };
    spalten[AFehlerquote].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).fehlerquote()); };
    spalten[AZeit].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).mittlereZeit()); };
    // A task with no most frequent wrong answer sorts as -1, so in ascending order it comes before
    // every answer of 0 or more.
    spalten[AHaeufigsteFalsche].sortwert = [aufgabe](int z) {
        return QVariant(aufgabe(z).haeufigsteFalscheAntwort().value_or(-1));
    };
    // Sorts by how many pupils had a failed attempt, not by the pupils listed in the cell.
    spalten[ASchueler].sortwert = [aufgabe](int z) {
        return QVariant(static_cast<int>(aufgabe(z).schuelerMitFehlversuch.size()));
    };
    // A result that does not convert to a number sorts as 0.
    spalten[AErgebnis].sortwert = [aufgabe](int z) { return QVariant(aufgabe(z).ergebnis.toInt()); };
    // By the share of the pupils, then by how many.
    spalten[ASicherBei].sortwert = [aufgabe](int z) {
        // The share runs from 0 to 100 and is multiplied by 1000, so it decides first while the
        // count of pupils only breaks ties. For example, 50 % of 4 pupils gives 50002 and 50 % of
        // 8 gives 50004, while 100 % of 1 gives 100001 and sorts above both. This holds as long as
        // sicherBei stays below 1000.
        return QVariant(aufgabe(z).anteilSicher() * 1000.0 + aufgabe(z).sicherBei);
    };
    return spalten;
}

} // namespace

// Builds the head board, the progress row, the class row, the five pages and the two rows of
// buttons, then connects them. No data exists yet, so m_alle and m_gezeigt stay null until the
// first read succeeds.
FrmUebersicht::FrmUebersicht(ui::Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern), m_dialoge(dialoge), m_ausgaben(dialoge, this)
{
    setObjectName(QStringLiteral("frmUebersicht"));
    // The title of the message boxes too.
    setWindowTitle(QStringLiteral("Rechenkerne – Klassenübersicht"));
    setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    // Wide enough for every column of the protocols and the tasks.
    resize(1200, 760);

    // The head: a board with the title and the folder.
    auto* kopf = ui::benannt(new QWidget(this), QStringLiteral("fraKopf"));
    // Without automatic filling, the background colour set on this child widget would not be
    // painted.
    kopf->setAutoFillBackground(true);
    ui::setzeHintergrund(kopf, ui::kTafelgruen);
    auto* symbol = ui::benannt(new QSvgWidget(QStringLiteral(":/bilder/klassenuebersicht.svg"), kopf),
                               QStringLiteral("imgSymbol"), QStringLiteral("Symbol der Klassenübersicht"));
    symbol->setFixedSize(48, 48);
    auto* titel = ui::benannt(new ui::Beschriftung(QStringLiteral("Klassenübersicht"), kopf), QStringLiteral("lblTitel"));
    titel->setFont(ui::schrift(QStringLiteral("Arial"), 18, true));
    ui::setzeTextfarbe(titel, Qt::white);
    // Stays at this placeholder until anzeigen writes the folder after the first successful read.
    m_ordnerAnzeige = ui::benannt(new ui::Beschriftung(QStringLiteral("Noch kein Ordner gewählt."), kopf), QStringLiteral("lblOrdner"));
    ui::setzeTextfarbe(m_ordnerAnzeige, Qt::white);
    // Selectable so that the path can be copied.
    m_ordnerAnzeige->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ordnerWaehlen = neuerKnopf(kopf, QStringLiteral("cmdOrdner"), QStringLiteral("&Ordner wählen …"));
    m_neuEinlesen = neuerKnopf(kopf, QStringLiteral("cmdNeuEinlesen"), QStringLiteral("&Neu einlesen"));
    auto* titelSpalte = new QVBoxLayout;
    titelSpalte->addWidget(titel);
    titelSpalte->addWidget(m_ordnerAnzeige);
    auto* kopfLayout = new QHBoxLayout(kopf);
    kopfLayout->addWidget(symbol);
    kopfLayout->addSpacing(8);
    kopfLayout->addLayout(titelSpalte, 1);
    kopfLayout->addWidget(m_ordnerWaehlen);
    kopfLayout->addWidget(m_neuEinlesen);

    // Progress while a folder is read.
    m_fortschritt = ui::benannt(new QWidget(this), QStringLiteral("fraFortschritt"));
    m_fortschrittText = ui::benannt(new ui::Beschriftung(m_fortschritt), QStringLiteral("lblFortschritt"));
    m_fortschrittsbalken = ui::benannt(new QProgressBar(m_fortschritt), QStringLiteral("prgEinlesen"),
                                       QStringLiteral("Fortschritt des Einlesens"));
    m_abbrechen = neuerKnopf(m_fortschritt, QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"));
    auto* fortschrittLayout = new QHBoxLayout(m_fortschritt);
    fortschrittLayout->setContentsMargins(0, 0, 0, 0);
    fortschrittLayout->addWidget(m_fortschrittText);
    fortschrittLayout->addWidget(m_fortschrittsbalken, 1);
    fortschrittLayout->addWidget(m_abbrechen);
    // Hidden until ordnerOeffnen shows it; einlesenFertig hides it again.
    m_fortschritt->hide();

    // The class shown on every page, in the figures and in the print.
    auto* klasseBeschriftung = ui::benannt(new ui::Beschriftung(QStringLiteral("&Klasse:"), this), QStringLiteral("lblKlasse"));
    m_klassenwahl = ui::benannt(new QComboBox(this), QStringLiteral("cboKlasse"), QStringLiteral("Klasse"));
    m_klassenwahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This entry has no item data, so currentData() is invalid for it; anzeigen and klassenauswahl
    // read an invalid value as "every class".
    m_klassenwahl->addItem(QStringLiteral("Alle Klassen"));
    // The buddy makes the &K mnemonic of the label move the focus to the combo box.
    klasseBeschriftung->setBuddy(m_klassenwahl);
    m_zusammenfassung = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblZusammenfassung"));
    m_zusammenfassung->setWordWrap(true);
    m_zusammenfassung->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    auto* klassenzeile = new QHBoxLayout;
    klassenzeile->addWidget(klasseBeschriftung);
    klassenzeile->addWidget(m_klassenwahl);
    klassenzeile->addSpacing(16);
    klassenzeile->addWidget(m_zusammenfassung, 1);

    m_seiten = ui::benannt(new QTabWidget(this), QStringLiteral("tabSeiten"), QStringLiteral("Ansichten"));
    m_protokolle = new SeiteProtokolle(m_seiten);
    m_aufgaben = new SeiteTabelle(QStringLiteral("seiteAufgaben"), QStringLiteral("tblAufgaben"), QStringLiteral("Aufgaben"),
                                  m_seiten);
    m_aufgaben->setzeHinweis(QStringLiteral(
        "Jede Aufgabe aus allen Protokollen, die schwierigsten zuerst. Ein Klick auf eine Spaltenüberschrift sortiert "
        "anders."));
    m_fakten = new SeiteFaktentabelle(m_seiten);
    m_schueler = new SeiteSchueler(m_seiten);
    m_uebersprungen = new SeiteTabelle(QStringLiteral("seiteUebersprungen"), QStringLiteral("tblUebersprungen"),
                                       QStringLiteral("Übersprungene Dateien"), m_seiten);
    m_uebersprungen->setzeHinweis(QStringLiteral(
        "Diese Dateien sind keine Protokolle von Rechenkerne, konnten nicht gelesen werden oder sind dieselbe Datei wie "
        "eine schon gelesene oder eine Kopie von ihr. Sie zählen nirgends mit und wurden nicht verändert."));
    // The order of addTab is the order of the tabs. anzeigen finds the skipped-files page with
    // indexOf, so it can add the count to that tab's title.
    m_seiten->addTab(m_protokolle, QStringLiteral("&Protokolle"));
    m_seiten->addTab(m_aufgaben, QStringLiteral("&Aufgaben"));
    m_seiten->addTab(m_fakten, QStringLiteral("Einmaleins-/Einspluseins-&Tafel"));
    m_seiten->addTab(m_schueler, QStringLiteral("&Schüler"));
    m_seiten->addTab(m_uebersprungen, QStringLiteral("Übersprungen"));

    // Every button of the footer stays disabled until knoepfeSetzen finds data loaded.
    m_protokolleCsv = neuerKnopf(this, QStringLiteral("cmdProtokolleCsv"), QStringLiteral("Protokolle als &CSV speichern …"));
    m_aufgabenCsv = neuerKnopf(this, QStringLiteral("cmdAufgabenCsv"), QStringLiteral("A&ufgaben als CSV speichern …"));
    m_drucken = neuerKnopf(this, QStringLiteral("cmdDrucken"), QStringLiteral("&Drucken …"));
    m_auftraege = neuerKnopf(this, QStringLiteral("cmdAuftraege"), QStringLiteral("Ü&bungsaufträge speichern …"));
    m_auftraege->setToolTip(QStringLiteral(
        "Für jeden Schüler, bei dem eine Aufgabe noch nicht sicher ist, eine Datei mit bis zu 20 dieser Aufgaben, "
        "die Rechenkerne zum Üben öffnet."));
    m_klassenauftrag = neuerKnopf(this, QStringLiteral("cmdKlassenauftrag"), QStringLiteral("Klass&enauftrag speichern …"));
    m_klassenauftrag->setToolTip(QStringLiteral(
        "Eine Datei mit bis zu 20 Aufgaben, die bei den meisten Schülern der Klasse noch nicht sicher sind, für die "
        "Blitzrunde oder zum Üben."));
    m_arbeitsblaetter = neuerKnopf(this, QStringLiteral("cmdArbeitsblaetter"), QStringLiteral("Arbeitsb&lätter drucken …"));
    m_arbeitsblaetter->setToolTip(QStringLiteral(
        "Für jeden Schüler, bei dem eine Aufgabe noch nicht sicher ist, ein Übungsblatt mit 20 Aufgaben zum Üben auf "
        "Papier, danach eine Seite mit den Lösungen."));
    // Two rows: the tables, and what the pupils practise with.
    auto* tabellenzeile = new QHBoxLayout;
    tabellenzeile->addWidget(m_protokolleCsv);
    tabellenzeile->addWidget(m_aufgabenCsv);
    tabellenzeile->addStretch(1);
    tabellenzeile->addWidget(m_drucken);
    auto* uebenzeile = new QHBoxLayout;
    uebenzeile->addStretch(1);
    uebenzeile->addWidget(m_auftraege);
    uebenzeile->addWidget(m_klassenauftrag);
    uebenzeile->addWidget(m_arbeitsblaetter);
    auto* fuss = new QVBoxLayout;
    fuss->addLayout(tabellenzeile);
    fuss->addLayout(uebenzeile);

    auto* layout = new QVBoxLayout(this);
    // With no side margins here, the head board reaches the window's edges; only the content below
    // gets the 10-pixel margin.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(kopf);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(10, 4, 10, 0);
    inhalt->addWidget(m_fortschritt);
    inhalt->addLayout(klassenzeile);
    // A stretch of 1 gives the pages all the height the other rows leave free.
    inhalt->addWidget(m_seiten, 1);
    inhalt->addLayout(fuss);
    layout->addLayout(inhalt, 1);

    connect(m_ordnerWaehlen, &QPushButton::clicked, this, &FrmUebersicht::ordnerWaehlenGeklickt);
    connect(m_neuEinlesen, &QPushButton::clicked, this, &FrmUebersicht::neuEinlesenGeklickt);
    connect(m_abbrechen, &QPushButton::clicked, this, &FrmUebersicht::abbrechenGeklickt);
    // currentIndexChanged also fires when the list is cleared or refilled, which is why
    // klassenwahlFuellen blocks signals while it works.
    connect(m_klassenwahl, &QComboBox::currentIndexChanged, this, &FrmUebersicht::klasseGewaehlt);
    connect(m_protokolleCsv, &QPushButton::clicked, this, &FrmUebersicht::protokolleCsvGeklickt);
    connect(m_aufgabenCsv, &QPushButton::clicked, this, &FrmUebersicht::aufgabenCsvGeklickt);
    connect(m_drucken, &QPushButton::clicked, this, &FrmUebersicht::druckenGeklickt);
    connect(m_auftraege, &QPushButton::clicked, this, &FrmUebersicht::auftraegeGeklickt);
    connect(m_klassenauftrag, &QPushButton::clicked, this, &FrmUebersicht::klassenauftragGeklickt);
    connect(m_arbeitsblaetter, &QPushButton::clicked, this, &FrmUebersicht::arbeitsblaetterGeklickt);
    // The reader reports progress and the end of a read only through these two signals; the window
    // never asks it.
    connect(&m_einleser, &Einleser::fortschritt, this, &FrmUebersicht::einlesenFortgeschritten);
    connect(&m_einleser, &Einleser::fertig, this, &FrmUebersicht::einlesenFertig);

    m_zusammenfassung->setText(QStringLiteral("Wählen Sie den Ordner, in dem die Protokolle der Klasse gespeichert sind."));
    // Nothing has been read yet, so only folder selection is enabled; m_ordner is empty, so "Neu
    // einlesen" is disabled too.
    knoepfeSetzen();
}

void FrmUebersicht::ordnerOeffnen(const QString& ordner)
{
    // A second request made while a read is running is dropped without a message.
    if (m_einleser.laeuft())
        return;
    // The folder is made absolute and cleaned, so "a/../b" relative to the working directory
    // becomes that directory's b. It goes into m_ordnerImLesen only; m_ordner changes only after
    // the read succeeds.
    m_ordnerImLesen = QDir::cleanPath(QDir(ordner).absolutePath());
    m_fortschrittText->setText(QStringLiteral("Dateien werden gesucht …"));
    // A range of 0 to 0 makes the bar show a busy indicator until the first progress report gives
    // a real maximum.
    m_fortschrittsbalken->setRange(0, 0);
    m_fortschritt->show();
    // When data is already loaded, the summary of that data stays, because the pages keep showing
    // it during the read.
    if (!m_alle)
        m_zusammenfassung->setText(
            QStringLiteral("Der Ordner „%1“ wird gelesen.").arg(QDir::toNativeSeparators(m_ordnerImLesen)));
    // knoepfeSetzen runs after starten, so the enabled states follow laeuft() once the read has
    // been started.
    m_einleser.starten(m_ordnerImLesen);
    knoepfeSetzen();
    m_abbrechen->setFocus();
}

void FrmUebersicht::ordnerWaehlen()
{
    // The dialog opens in the folder that is shown, or in the home folder before any read.
    const QString ordner = m_dialoge.ordnerWaehlen(this, QStringLiteral("Ordner mit den Protokollen wählen"),
                                                   m_ordner.isEmpty() ? QDir::homePath() : m_ordner);
    // An empty result opens nothing.
    if (!ordner.isEmpty())
        ordnerOeffnen(ordner);
}

void FrmUebersicht::ordnerWaehlenGeklickt()
{
    ordnerWaehlen();
}

void FrmUebersicht::neuEinlesenGeklickt()
{
    // Reads the folder that is shown again. A folder whose read failed or was cancelled never
    // became m_ordner, so it is not retried here.
    if (!m_ordner.isEmpty())
        ordnerOeffnen(m_ordner);
}

void FrmUebersicht::abbrechenGeklickt()
{
    // The read ends later through einlesenFertig, which enables the button again. Disabling it
    // here stops repeated clicks in the meantime.
    m_einleser.abbrechen();
    m_fortschrittText->setText(QStringLiteral("Wird abgebrochen …"));
    m_abbrechen->setEnabled(false);
}

void FrmUebersicht::einlesenFortgeschritten(int gelesen, int gefunden)
{
    // With at least 1 as the maximum, a search that found no files does not put the bar back into
    // busy mode. For example, 3 read of 12 found shows 3/12 and "3 von 12".
    m_fortschrittsbalken->setRange(0, std::max(gefunden, 1));
    m_fortschrittsbalken->setValue(gelesen);
    m_fortschrittText->setText(QStringLiteral("Dateien werden gelesen: %1 von %2").arg(gelesen).arg(gefunden));
}

// A read ends in one of three ways. On a folder error, a message is shown; on a cancel, the
// summary notes it. In both cases m_ordner and m_alle keep their previous values. Only on success
// does the result replace the data.
void FrmUebersicht::einlesenFertig()
{
    m_fortschritt->hide();
    m_abbrechen->setEnabled(true);
    // This is a reference to the reader's own result, so the overview can be moved out below
    // instead of copied.
    Einlesergebnis& e = m_einleser.ergebnis();
    if (!e.ordnerFehler.isEmpty()) {
        m_dialoge.meldung(this,
                          QStringLiteral("Der Ordner „%1“ kann nicht gelesen werden: %2.").arg(m_ordnerImLesen, e.ordnerFehler),
                          windowTitle());
        // The text asks for another folder only when nothing is loaded; otherwise the loaded
        // data's summary stays.
        if (!m_alle)
            m_zusammenfassung->setText(QStringLiteral("Wählen Sie einen anderen Ordner."));
    } else if (e.abgebrochen) {
        // When data is loaded, zusammenfassung() still describes it, so the text says those
        // figures still hold.
        m_zusammenfassung->setText(m_alle ? QStringLiteral("Das Einlesen wurde abgebrochen. Es gilt weiter: ")
                                                + zusammenfassung()
                                          : QStringLiteral("Das Einlesen wurde abgebrochen."));
    } else {
        // m_ordner is set only here, so CSV output, printing and "Neu einlesen" always refer to
        // the folder whose data is shown.
        m_ordner = m_ordnerImLesen;
        m_ausgaben.setzeProtokollordner(m_ordner);
        // The result becomes a new shared const object. Pages that still hold the previous
        // m_gezeigt keep their share of it until anzeigen gives them the new one.
        m_alle = std::make_shared<const Klassenuebersicht>(std::move(e.uebersicht));
        // The class list is refilled before anzeigen, so the chosen item's data indexes the
        // classes of the new result.
        klassenwahlFuellen();
        anzeigen();
    }
    knoepfeSetzen();
}

// The classes of what was read; the class chosen stays chosen where it is
// among them.
void FrmUebersicht::klassenwahlFuellen()
{
    // The previous selection is one of three kinds: invalid data means every class, a negative
    // value means pupils without a class, and a value of 0 or more means a named class.
    const QVariant vorher = m_klassenwahl->currentData();
    // A named class is found again by comparing klassenform of its text, not its index, because it
    // may sit at another position among the classes just read.
    const QString vorherForm = vorher.isValid() && vorher.toInt() >= 0 ? klassenform(m_klassenwahl->currentText()) : QString();
    // While the list is rebuilt, signals are blocked. Otherwise clear() and each setCurrentIndex
    // would call anzeigen with a half-filled list; einlesenFertig calls anzeigen once afterwards.
    const QSignalBlocker sperre(m_klassenwahl);
    m_klassenwahl->clear();
    m_klassenwahl->addItem(QStringLiteral("Alle Klassen"));
    for (int k = 0; k < m_alle->klassen.size(); ++k) {
        // The item data k is the index into m_alle->klassen that anzeigen hands to nurKlasse.
        m_klassenwahl->addItem(m_alle->klassen.at(k), k);
        if (!vorherForm.isEmpty() && klassenform(m_alle->klassen.at(k)) == vorherForm)
            m_klassenwahl->setCurrentIndex(m_klassenwahl->count() - 1);
    }
    const bool ohneKlasse = std::any_of(m_alle->schueler.cbegin(), m_alle->schueler.cend(),
                                        [](const auto& s) { return s.klassennummer < 0; });
    // When no classes were read at all, this entry is left out, and those pupils are seen under
    // "Alle Klassen".
    if (ohneKlasse && !m_alle->klassen.isEmpty()) {
        // The value -1 makes nurKlasse select pupils whose klassennummer is -1.
        m_klassenwahl->addItem(kOhneKlasse, -1);
        if (vorher.isValid() && vorher.toInt() < 0)
            m_klassenwahl->setCurrentIndex(m_klassenwahl->count() - 1);
    }
}

void FrmUebersicht::klasseGewaehlt(int)
{
    // The index is ignored because anzeigen reads currentData() itself. Before the first
    // successful read, m_alle is null and nothing is shown.
    if (m_alle)
        anzeigen();
}

void FrmUebersicht::anzeigen()
{
    const QVariant klasse = m_klassenwahl->currentData();
    // Invalid data ("Alle Klassen") shares m_alle without copying it. Otherwise a filtered copy is
    // built; for example, data 2 keeps the pupils of klassen[2], and -1 keeps the pupils without a
    // class.
    m_gezeigt = klasse.isValid() ? std::make_shared<const Klassenuebersicht>(nurKlasse(*m_alle, klasse.toInt())) : m_alle;
    m_ordnerAnzeige->setText(QStringLiteral("Ordner: ") + QDir::toNativeSeparators(m_ordner));
    m_protokolle->anzeigen(m_gezeigt, m_ordner);
    // The columns are built anew each time because their callbacks hold this particular m_gezeigt.
    m_aufgaben->setzen(static_cast<int>(m_gezeigt->aufgaben.size()), aufgabentabelle(m_gezeigt));
    m_fakten->anzeigen(m_gezeigt);
    m_schueler->anzeigen(m_gezeigt);

    // The lambdas hold this local share by value, so the skipped-files rows keep pointing at this
    // overview even after m_gezeigt changes.
    const std::shared_ptr<const Klassenuebersicht> u = m_gezeigt;
    m_uebersprungen->setzen(static_cast<int>(u->uebersprungen.size()),
                            {{QStringLiteral("Datei"), [u](int z) { return u->uebersprungen.at(z).datei; }},
                             {QStringLiteral("Grund"), [u](int z) { return u->uebersprungen.at(z).grund; }}});
    // The count goes into the tab title, for example "Übersprungen (3)".
    m_seiten->setTabText(m_seiten->indexOf(m_uebersprungen), QStringLiteral("Übersprungen (%1)").arg(u->uebersprungen.size()));
    m_zusammenfassung->setText(zusammenfassung());
}

QString FrmUebersicht::klassenauswahl() const
{
    const QVariant klasse = m_klassenwahl->currentData();
    if (!klasse.isValid())
        return {};
    // Negative data selects kOhneKlasse; otherwise the combo box text follows "Klasse ".
    return klasse.toInt() < 0 ? kOhneKlasse : QStringLiteral("Klasse ") + m_klassenwahl->currentText();
}

QString FrmUebersicht::zusammenfassung() const
{
    // The summary describes m_gezeigt, so it may only be called once anzeigen has set it. This
    // holds whenever m_alle is set, because anzeigen runs right after m_alle is assigned.
    const Klassenuebersicht& u = *m_gezeigt;
    // With no protocol, the text adds only the skipped files and the assignments, when there are
    // any.
    if (u.protokolle.isEmpty())
        return QStringLiteral("In diesem Ordner ist kein Protokoll von Rechenkerne.")
               + (u.uebersprungen.isEmpty() ? QString()
                                            : QStringLiteral(" %1 übersprungen.")
                                                  .arg(anzahlText(u.uebersprungen.size(), QStringLiteral("Datei"),
                                                                  QStringLiteral("Dateien"))))
               + (u.auftraege == 0 ? QString() : QLatin1Char(' ') + auftraegeNichtMitgezaehlt(u.auftraege) + QLatin1Char('.'));
    QString text = anzahlText(u.protokolle.size(), QStringLiteral("Protokoll"), QStringLiteral("Protokolle"))
                   + QStringLiteral(" von ")
                   + anzahlText(u.schueler.size(), QStringLiteral("Schüler"), QStringLiteral("Schülern"));
    const QString auswahl = klassenauswahl();
    // With a class chosen, the selection is described; with every class shown, the number of
    // classes is named when there are any.
    if (!auswahl.isEmpty())
        text += schuelerAuswahl(auswahl);
    else if (!u.klassen.isEmpty())
        text += QStringLiteral(" aus ") + anzahlText(u.klassen.size(), QStringLiteral("Klasse"), QStringLiteral("Klassen"));
    // erstesDatum is invalid only when no protocol has a valid date, and in that case no range is
    // written.
    if (u.erstesDatum().isValid())
        text += QStringLiteral(", ") + u.erstesDatum().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" bis ")
                + u.letztesDatum().toString(QStringLiteral("dd.MM.yyyy"));
    // When every protocol lacks a date, the text says "alle", but only for more than one; a single
    // protocol still gets "1 ohne Datum".
    if (const int ohne = u.ohneDatum())
        text += QStringLiteral(", ") + (ohne == u.protokolle.size() && ohne > 1 ? QStringLiteral("alle") : QString::number(ohne))
                + QStringLiteral(" ohne Datum");
    text += QStringLiteral(" · ") + anzahlText(u.fehlversuche(), QStringLiteral("Fehlversuch"), QStringLiteral("Fehlversuche"));
    if (!u.uebersprungen.isEmpty())
        text += QStringLiteral(" · ")
                + anzahlText(u.uebersprungen.size(), QStringLiteral("Datei übersprungen"), QStringLiteral("Dateien übersprungen"));
    if (u.auftraege > 0)
        text += QStringLiteral(" · ") + auftraegeNichtMitgezaehlt(u.auftraege);
    return text;
}

void FrmUebersicht::knoepfeSetzen()
{
    // Abbrechen is not set here; abbrechenGeklickt and einlesenFertig manage it on their own.
    const bool liest = m_einleser.laeuft();
    m_ordnerWaehlen->setEnabled(!liest);
    m_neuEinlesen->setEnabled(!liest && !m_ordner.isEmpty());
    m_klassenwahl->setEnabled(!liest && m_alle);
    // The handlers below dereference m_gezeigt, so they are enabled only while m_alle is set and
    // no read is running.
    const bool daten = !liest && m_alle;
    m_protokolleCsv->setEnabled(daten);
    m_aufgabenCsv->setEnabled(daten);
    m_drucken->setEnabled(daten);
    m_auftraege->setEnabled(daten);
    m_klassenauftrag->setEnabled(daten);
    m_arbeitsblaetter->setEnabled(daten);
}

void FrmUebersicht::protokolleCsvGeklickt()
{
    // Each output gets the data that is shown, together with the class label, which is empty for
    // every class.
    m_ausgaben.protokolleAlsCsv(*m_gezeigt, klassenauswahl());
}

void FrmUebersicht::aufgabenCsvGeklickt()
{
    m_ausgaben.aufgabenAlsCsv(*m_gezeigt, klassenauswahl());
}

void FrmUebersicht::druckenGeklickt()
{
    Druckvorlage vorlage;
    vorlage.ordner = QDir::toNativeSeparators(m_ordner);
    // The print carries the date on which it was made.
    vorlage.stand = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    vorlage.zusammenfassung = zusammenfassung();
    // A non-negative value indexes m_gezeigt->schueler, the pupils of the shown part. The print
    // names that pupil, otherwise the class, otherwise "alle".
    const int gewaehlt = m_protokolle->gewaehlterSchueler();
    vorlage.protokollauswahl = gewaehlt >= 0                    ? m_gezeigt->schueler.at(gewaehlt).anzeige()
                               : !klassenauswahl().isEmpty() ? klassenauswahl()
                                                              : QStringLiteral("alle");
    // Only the protocols currently visible on the protocols page are printed.
    vorlage.protokolle = m_protokolle->sichtbareProtokolle();
    m_ausgaben.uebersichtDrucken(*m_gezeigt, vorlage);
}

void FrmUebersicht::auftraegeGeklickt()
{
    m_ausgaben.auftraegeSpeichern(*m_gezeigt, klassenauswahl());
}

void FrmUebersicht::klassenauftragGeklickt()
{
    m_ausgaben.klassenauftragSpeichern(*m_gezeigt, klassenauswahl());
}

void FrmUebersicht::arbeitsblaetterGeklickt()
{
    m_ausgaben.arbeitsblaetterDrucken(*m_gezeigt, klassenauswahl());
}

} // namespace rk::uebersicht
