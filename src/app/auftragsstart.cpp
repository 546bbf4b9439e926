// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/auftragsstart.h"

#include "app/befehlszeile.h"
#include "evaluation/uebungsauftrag.h"
#include "shell/programm.h"
#include "ui/plattform.h"

#include <QFile>

namespace rk::app {

std::optional<int> uebungsauftragOeffnen(Programm& programm, const QByteArray& pfad, std::FILE* fehlerausgabe)
{
    const uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(pfad);
    if (!gelesen.auftrag)
        return auftragAblehnen(programm.plattform, pfad, gelesen.grund, fehlerausgabe);
    const uebungsauftrag::Auftrag& auftrag = *gelesen.auftrag;
    // A teacher's "Sprache:" line: the pupil practises in that language.
    if (!auftrag.sprache.isEmpty())
        programm.spracheWaehlen(auftrag.sprache);
    if (!auftrag.name.isEmpty())
        programm.zustand.Schuelername = auftrag.name;
    if (!auftrag.klasse.isEmpty())
        programm.zustand.Klasse = auftrag.klasse;
    programm.vorbereitet =
        vorbereiteteUebung(auftrag.aufgaben, auftrag.titel.isEmpty() ? QStringLiteral("Übungsauftrag") : auftrag.titel,
                           BildschirmId::frmName, QStringLiteral("Name und Klasse eingeben"));
    return std::nullopt;
}

int auftragAblehnen(ui::Plattform& plattform, const QByteArray& pfad, const QString& grund, std::FILE* fehlerausgabe)
{
    // A byte of the name that is no UTF-8 shows as "\uFFFD".
    const QString text = uebungsauftrag::nichtZuOeffnen(QFile::decodeName(pfad), grund);
    ui::ausgeben(fehlerausgabe, QStringLiteral("rechenkerne: ") + text + QLatin1Char('\n'));
    plattform.meldung(nullptr, text, uebungsauftrag::kTitel);
    return kCodeFalscherAufruf;
}

} // namespace rk::app
