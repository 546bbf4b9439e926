// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/auftragsstart.h"

#include "app/befehlszeile.h"
#include "evaluation/uebungsauftrag.h"
#include "shell/programm.h"
#include "ui/plattform.h"

#include <QDir>
#include <QFile>

namespace rk::app {

std::optional<int> uebungsauftragOeffnen(Programm& programm, const QByteArray& pfad, std::FILE* fehlerausgabe)
{
    const uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(pfad);
    if (!gelesen.auftrag) {
        // A byte of the name that is no UTF-8 shows as "\uFFFD". Several
        // faulty lines stand one below the other.
        const bool mehrere = gelesen.grund.contains(QLatin1Char('\n'));
        const QString text = QStringLiteral("Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\n%2%3")
                                 .arg(QDir::toNativeSeparators(QFile::decodeName(pfad)),
                                      mehrere ? QStringLiteral("Gründe:\n") : QStringLiteral("Grund: "), gelesen.grund);
        ui::ausgeben(fehlerausgabe, QStringLiteral("rechenkerne: ") + text + QLatin1Char('\n'));
        programm.plattform.meldung(nullptr, text, QStringLiteral("Übungsauftrag"));
        return kCodeFalscherAufruf;
    }
    const uebungsauftrag::Auftrag& auftrag = *gelesen.auftrag;
    if (!auftrag.name.isEmpty())
        programm.zustand.Schuelername = auftrag.name;
    if (!auftrag.klasse.isEmpty())
        programm.zustand.Klasse = auftrag.klasse;
    programm.vorbereitet =
        vorbereiteteUebung(auftrag.aufgaben, auftrag.titel.isEmpty() ? QStringLiteral("Übungsauftrag") : auftrag.titel,
                           BildschirmId::frmName, QStringLiteral("Name und Klasse eingeben"));
    return std::nullopt;
}

} // namespace rk::app
