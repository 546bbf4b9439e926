// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/auftragsstart.h"

#include "app/befehlszeile.h"
#include "evaluation/uebungsauftrag.h"
#include "shell/programm.h"
#include "ui/plattform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace rk::app {

std::optional<int> uebungsauftragOeffnen(Programm& programm, const QByteArray& pfad, std::FILE* fehlerausgabe)
{
    const uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(pfad);
    if (!gelesen.auftrag)
        return auftragAblehnen(programm.plattform, pfad, gelesen.grund, fehlerausgabe, Meldesprache::Schueler);
    const uebungsauftrag::Auftrag& auftrag = *gelesen.auftrag;
    // A teacher's "Sprache:" line: the pupil practises in that language.
    if (!auftrag.sprache.isEmpty())
        programm.spracheWaehlen(auftrag.sprache);
    if (!auftrag.name.isEmpty())
        programm.zustand.Schuelername = auftrag.name;
    if (!auftrag.klasse.isEmpty())
        programm.zustand.Klasse = auftrag.klasse;
    //: The content in the exercise header when a teacher's assignment file has no title of its own.
    const QString inhalt = auftrag.titel.isEmpty() ? QCoreApplication::translate("rk::Auftragsstart", "Übungsauftrag")
                                                   : auftrag.titel;
    //: The tooltip of "Zurück" on the practice time screen when it leads back to the name screen.
    const QString zurueckHinweis = QCoreApplication::translate("rk::Auftragsstart", "Name und Klasse eingeben");
    programm.vorbereitet =
        vorbereiteteUebung(auftrag.aufgaben, inhalt, BildschirmId::frmName, zurueckHinweis);
    return std::nullopt;
}

int auftragAblehnen(ui::Plattform& plattform, const QByteArray& pfad, const QString& grund, std::FILE* fehlerausgabe,
                    Meldesprache sprache)
{
    // A byte of the name that is no UTF-8 shows as "\uFFFD".
    const QString datei = QFile::decodeName(pfad);
    const QString text = uebungsauftrag::nichtZuOeffnen(datei, grund);
    ui::ausgeben(fehlerausgabe, QStringLiteral("rechenkerne: ") + text + QLatin1Char('\n'));
    if (sprache == Meldesprache::Deutsch) {
        plattform.meldung(nullptr, text, uebungsauftrag::kTitel);
        return kCodeFalscherAufruf;
    }
    // The frame in the pupil's language; the reasons are the teacher's
    // German words about the teacher's file and quote its German keywords.
    // Several faulty lines stand one below the other.
    QString rahmen;
    if (grund.contains(QLatin1Char('\n')))
        //: A message when the program cannot open a teacher's assignment file; %1 is the file's name, %2 the reasons (in German, one per line).
        rahmen = QCoreApplication::translate("rk::Auftragsstart",
                                             "Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\nGründe:\n%2");
    else
        //: A message when the program cannot open a teacher's assignment file; %1 is the file's name, %2 the reason (in German).
        rahmen = QCoreApplication::translate("rk::Auftragsstart",
                                             "Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\nGrund: %2");
    //: The title of that message: an "Übungsauftrag" is a file of tasks a teacher gives the pupil.
    plattform.meldung(nullptr, rahmen.arg(QDir::toNativeSeparators(datei), grund),
                      QCoreApplication::translate("rk::Auftragsstart", "Übungsauftrag"));
    return kCodeFalscherAufruf;
}

} // namespace rk::app
