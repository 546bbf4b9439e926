// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/ausgaben.h"

#include "evaluation/protokolldatei.h"
#include "overview/arbeitsblatt.h"
#include "overview/tabellen.h"
#include "ui/dialoge.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace rk::uebersicht {

namespace {

const QString kCsvFilter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");
const QString kAuftragsfilter = QStringLiteral("Übungsaufträge (*.rechenkerne);;Alle Dateien (*)");

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Empty for every class, so the message reads "Bei keinem Schüler ist …"; the pupils of no class
// get only a leading blank, any other selection " der " before it, e.g. "Klasse 3 a" gives " der
// Klasse 3 a".
QString schuelerAuswahl(const QString& klassenauswahl)
{
    if (klassenauswahl.isEmpty())
        return {};
    return klassenauswahl == kOhneKlasse ? QLatin1Char(' ') + kOhneKlasse : QStringLiteral(" der ") + klassenauswahl;
}

// Trace for "Klasse 3 a": the prefix "Klasse " goes, "3 a" loses its blanks to "3a", giving
// "protokolle_3a.csv"; "ohne Klasse" does not start with the prefix, so its blanks become "_" and
// it gives "protokolle_ohne_Klasse.csv".
QString dateivorschlag(const QString& stamm, const QString& klassenauswahl, const QString& endung)
{
    static const QString kKlasse = QStringLiteral("Klasse ");
    if (klassenauswahl.isEmpty())
        return stamm + endung;
    QString klasse = klassenauswahl.startsWith(kKlasse) ? klassenauswahl.mid(kKlasse.size())
                                                        : QString(klassenauswahl).replace(QLatin1Char(' '), QLatin1Char('_'));
    // Removes whitespace other than the plain blank too, such as tabs, in either branch.
    klasse.removeIf([](QChar z) { return z.isSpace(); });
    // What no file name takes, as in the names of the assignments.
    const QString teil = auftragsdateiname(klasse, QString()).chopped(uebungsauftrag::kDateiendung.size());
    // The chop above drops as many trailing characters as uebungsauftrag::kDateiendung has,
    // leaving only the class part of the assignment file name.
    return stamm + QLatin1Char('_') + teil + endung;
}

// The window must stay alive and non-null for as long as this object is used: meldung reads its
// title.
Ausgaben::Ausgaben(ui::Dialoge& dialoge, QWidget* fenster) : m_dialoge(dialoge), m_fenster(fenster) {}

void Ausgaben::setzeProtokollordner(const QString& ordner)
{
    m_protokollordner = ordner;
}

// The folder chosen last comes first, then the protocols' folder, and the home folder only when
// neither is known.
QString Ausgaben::anfangsordner() const
{
    if (!m_letzterOrdner.isEmpty())
        return m_letzterOrdner;
    return m_protokollordner.isEmpty() ? QDir::homePath() : m_protokollordner;
}

void Ausgaben::meldung(const QString& text)
{
    m_dialoge.meldung(m_fenster, text, m_fenster->windowTitle());
}

// An empty path means the dialog was cancelled and nothing is written; dateiSpeichern returns an
// empty reason on success.
void Ausgaben::csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt)
{
    const QString pfad = m_dialoge.speichernUnter(m_fenster, titel, kCsvFilter, vorschlag, anfangsordner());
    if (pfad.isEmpty())
        return;
    // Set before writing, so the next dialog opens in this folder even when this save failed.
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    const QString grund = dateiSpeichern(pfad, inhalt);
    if (!grund.isEmpty())
        meldung(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(QDir::toNativeSeparators(pfad), grund));
}

void Ausgaben::protokolleAlsCsv(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    csvSpeichern(QStringLiteral("Protokolle als CSV speichern"),
                 dateivorschlag(QStringLiteral("protokolle"), klassenauswahl, QStringLiteral(".csv")), protokolleCsv(gezeigt));
}

void Ausgaben::aufgabenAlsCsv(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    csvSpeichern(QStringLiteral("Aufgaben als CSV speichern"),
                 dateivorschlag(QStringLiteral("aufgaben"), klassenauswahl, QStringLiteral(".csv")), aufgabenCsv(gezeigt));
}

// A null print job means the print dialog was cancelled; no message follows.
void Ausgaben::uebersichtDrucken(const Klassenuebersicht& gezeigt, const Druckvorlage& vorlage)
{
    const std::unique_ptr<ui::Druckauftrag> auftrag = m_dialoge.drucken(m_fenster);
    if (!auftrag)
        return;
    if (!uebersicht::uebersichtDrucken(*auftrag, gezeigt, vorlage))
        meldung(QStringLiteral("Das Drucken ist misslungen. ") + auftrag->fehler());
}

// With `jemand` true nothing is shown; otherwise one message names the selection and what there is
// nothing of to do.
bool Ausgaben::jemandHatAuftraege(bool jemand, const QString& klassenauswahl, const QString& nichts)
{
    if (jemand)
        return true;
    meldung(QStringLiteral("Bei keinem Schüler%1 ist eine Aufgabe noch nicht sicher: Es gibt %2.")
                .arg(schuelerAuswahl(klassenauswahl), nichts));
    return false;
}

// Builds the assignments first, so no folder dialog opens when there is nothing to save.
void Ausgaben::auftraegeSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    const QList<Schuelerauftrag> auftraege = uebungsauftraege(gezeigt);
    if (!jemandHatAuftraege(!auftraege.isEmpty(), klassenauswahl, QStringLiteral("keinen Übungsauftrag zu speichern")))
        return;
    const QString ordner =
        m_dialoge.ordnerWaehlen(m_fenster, QStringLiteral("Ordner für die Übungsaufträge wählen"), anfangsordner());
    if (ordner.isEmpty())
        return;
    m_letzterOrdner = ordner;
    const QStringList vorhanden = vorhandeneAuftraege(ordner, auftraege);
    // One question covers all files already present; any answer but Ja leaves the folder
    // untouched.
    if (!vorhanden.isEmpty()
        && m_dialoge.frage(m_fenster,
                           anzahlText(vorhanden.size(), QStringLiteral("Datei"), QStringLiteral("Dateien"))
                               + QStringLiteral(" gibt es schon. Ersetzen?"),
                           m_fenster->windowTitle())
               != ui::Antwort::Ja)
        return;
    // Reached with existing files only after the teacher agreed, so the flag is true exactly when
    // replacing was confirmed.
    const Schreibbericht bericht = auftraegeSchreiben(ordner, auftraege, !vorhanden.isEmpty());
    const QString wo = QDir::toNativeSeparators(ordner);
    if (bericht.fehler.isEmpty()) {
        meldung(anzahlText(bericht.geschrieben, QStringLiteral("Übungsauftrag wurde"), QStringLiteral("Übungsaufträge wurden"))
                + QStringLiteral(" in „%1“ gespeichert.").arg(wo));
        return;
    }
    // On failures, the count written out of all assignments, then each failure on a line of its
    // own.
    meldung(QStringLiteral("%1 von %2 Übungsaufträgen wurden in „%3“ gespeichert. Nicht gespeichert:\n\n%4")
                .arg(bericht.geschrieben)
                .arg(auftraege.size())
                .arg(wo, bericht.fehler.join(QLatin1Char('\n'))));
}

// The title depends on the class selection, and the proposed file name is built from that title.
void Ausgaben::klassenauftragSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    const uebungsauftrag::Auftrag auftrag = klassenauftrag(gezeigt, klassenauftragstitel(klassenauswahl));
    if (!jemandHatAuftraege(!auftrag.aufgaben.isEmpty(), klassenauswahl, QStringLiteral("keinen Klassenauftrag zu speichern")))
        return;
    const QString pfad = m_dialoge.speichernUnter(m_fenster, QStringLiteral("Klassenauftrag speichern"), kAuftragsfilter,
                                                  auftragsdateiname(auftrag.titel, QString()), anfangsordner());
    if (pfad.isEmpty())
        return;
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    // The dialog asked before a file there is replaced.
    const QString grund = auftragsdateiSchreiben(pfad, uebungsauftrag::schreiben(auftrag), true);
    const QString wo = QDir::toNativeSeparators(pfad);
    if (!grund.isEmpty()) {
        meldung(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(wo, grund));
        return;
    }
    meldung(QStringLiteral("Der Klassenauftrag „%1“ mit %2 wurde in „%3“ gespeichert. Die Blitzrunde öffnet ihn mit "
                           "„Aufgaben aus Datei …“.")
                .arg(auftrag.titel, anzahlText(auftrag.aufgaben.size(), QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")),
                     wo));
}

void Ausgaben::arbeitsblaetterDrucken(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    // Taken once, so the generator seed for the sheets and the date printed on them are the same
    // value.
    const QString gedruckt = heute();
    // The sheets are built before the print dialog, so with no sheet no dialog opens.
    const QList<Arbeitsblatt> blaetter = arbeitsblaetter(gezeigt, gedruckt);
    if (!jemandHatAuftraege(!blaetter.isEmpty(), klassenauswahl, QStringLiteral("kein Arbeitsblatt zu drucken")))
        return;
    const std::unique_ptr<ui::Druckauftrag> auftrag = m_dialoge.drucken(m_fenster);
    if (!auftrag)
        return;
    if (!uebersicht::arbeitsblaetterDrucken(*auftrag, blaetter, gedruckt))
        meldung(QStringLiteral("Das Drucken ist misslungen. ") + auftrag->fehler());
}

} // namespace rk::uebersicht
