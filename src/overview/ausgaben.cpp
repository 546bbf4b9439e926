// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/ausgaben.h"

#include "evaluation/protokolldatei.h"
#include "overview/arbeitsblatt.h"
#include "overview/tabellen.h"
#include "ui/dialoge.h"

#include <QDate>
#include <QDir>
#include <QWidget>

namespace rk::uebersicht {

namespace {

const QString kCsvFilter = QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)");

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString schuelerAuswahl(const QString& klassenauswahl)
{
    if (klassenauswahl.isEmpty())
        return {};
    return klassenauswahl == kOhneKlasse ? QLatin1Char(' ') + kOhneKlasse : QStringLiteral(" der ") + klassenauswahl;
}

Ausgaben::Ausgaben(ui::Dialoge& dialoge, QWidget* fenster) : m_dialoge(dialoge), m_fenster(fenster) {}

void Ausgaben::meldung(const QString& text)
{
    m_dialoge.meldung(m_fenster, text, m_fenster->windowTitle());
}

void Ausgaben::csvSpeichern(const QString& titel, const QString& vorschlag, const QByteArray& inhalt)
{
    const QString pfad = m_dialoge.speichernUnter(m_fenster, titel, kCsvFilter, vorschlag);
    if (pfad.isEmpty())
        return;
    const QString grund = dateiSpeichern(pfad, inhalt);
    if (!grund.isEmpty())
        meldung(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(QDir::toNativeSeparators(pfad), grund));
}

void Ausgaben::protokolleAlsCsv(const Klassenuebersicht& gezeigt)
{
    csvSpeichern(QStringLiteral("Protokolle als CSV speichern"), QStringLiteral("protokolle.csv"), protokolleCsv(gezeigt));
}

void Ausgaben::aufgabenAlsCsv(const Klassenuebersicht& gezeigt)
{
    csvSpeichern(QStringLiteral("Aufgaben als CSV speichern"), QStringLiteral("aufgaben.csv"), aufgabenCsv(gezeigt));
}

void Ausgaben::uebersichtDrucken(const Klassenuebersicht& gezeigt, const Druckvorlage& vorlage)
{
    const std::unique_ptr<ui::Druckauftrag> auftrag = m_dialoge.drucken(m_fenster);
    if (!auftrag)
        return;
    if (!uebersicht::uebersichtDrucken(*auftrag, gezeigt, vorlage))
        meldung(QStringLiteral("Das Drucken ist misslungen. ") + auftrag->fehler());
}

bool Ausgaben::jemandHatAuftraege(const QList<Schuelerauftrag>& auftraege, const QString& klassenauswahl,
                                  const QString& nichts)
{
    if (!auftraege.isEmpty())
        return true;
    meldung(QStringLiteral("Bei keinem Schüler%1 ist eine Aufgabe noch nicht sicher: Es gibt %2.")
                .arg(schuelerAuswahl(klassenauswahl), nichts));
    return false;
}

void Ausgaben::auftraegeSpeichern(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    const QList<Schuelerauftrag> auftraege = uebungsauftraege(gezeigt);
    if (!jemandHatAuftraege(auftraege, klassenauswahl, QStringLiteral("keinen Übungsauftrag zu speichern")))
        return;
    const QString ordner = m_dialoge.ordnerWaehlen(m_fenster, QStringLiteral("Ordner für die Übungsaufträge wählen"),
                                                   m_auftragsordner.isEmpty() ? QDir::homePath() : m_auftragsordner);
    if (ordner.isEmpty())
        return;
    m_auftragsordner = ordner;
    const QStringList vorhanden = vorhandeneAuftraege(ordner, auftraege);
    if (!vorhanden.isEmpty()
        && m_dialoge.frage(m_fenster,
                           anzahlText(vorhanden.size(), QStringLiteral("Datei"), QStringLiteral("Dateien"))
                               + QStringLiteral(" gibt es schon. Ersetzen?"),
                           m_fenster->windowTitle())
               != ui::Antwort::Ja)
        return;
    const Schreibbericht bericht = auftraegeSchreiben(ordner, auftraege, !vorhanden.isEmpty());
    const QString wo = QDir::toNativeSeparators(ordner);
    if (bericht.fehler.isEmpty()) {
        meldung(anzahlText(bericht.geschrieben, QStringLiteral("Übungsauftrag wurde"), QStringLiteral("Übungsaufträge wurden"))
                + QStringLiteral(" in „%1“ gespeichert.").arg(wo));
        return;
    }
    meldung(QStringLiteral("%1 von %2 Übungsaufträgen wurden in „%3“ gespeichert. Nicht gespeichert:\n\n%4")
                .arg(bericht.geschrieben)
                .arg(auftraege.size())
                .arg(wo, bericht.fehler.join(QLatin1Char('\n'))));
}

void Ausgaben::arbeitsblaetterDrucken(const Klassenuebersicht& gezeigt, const QString& klassenauswahl)
{
    const QList<Schuelerauftrag> auftraege = uebungsauftraege(gezeigt);
    if (!jemandHatAuftraege(auftraege, klassenauswahl, QStringLiteral("kein Arbeitsblatt zu drucken")))
        return;
    const std::unique_ptr<ui::Druckauftrag> auftrag = m_dialoge.drucken(m_fenster);
    if (!auftrag)
        return;
    if (!uebersicht::arbeitsblaetterDrucken(*auftrag, auftraege, heute()))
        meldung(QStringLiteral("Das Drucken ist misslungen. ") + auftrag->fehler());
}

} // namespace rk::uebersicht
