// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/hilfe.h"

#include "shell/programm.h"
#include "ui/sprachen.h"

#include <QDir>

namespace rk {

namespace {

// Every page of the German help with a section of its own, and the anchor
// of that section on a language's page.
struct Abschnitt {
    QString thema;
    const char* anker;
};

const QList<Abschnitt>& abschnitte()
{
    const QString ablauf = QStringLiteral("_Programminformationen/programmablauf.htm");
    static const QList<Abschnitt> liste{
        {hilfethemen::kStart, "start"},
        {hilfethemen::kName, "name"},
        {hilfethemen::kAuswahl, "auswahl"},
        {hilfethemen::kZeit, "zeit"},
        {ablauf + QStringLiteral("#Uebung"), "uebung"},
        // The protocol screen opens the German flow at its top, which sends
        // the reader on to the protocol; a language's page goes there at once.
        {hilfethemen::kAuswertung, "protokoll"},
        {ablauf + QStringLiteral("#Protokoll"), "protokoll"},
        {ablauf + QStringLiteral("#Speichern"), "speichern"},
        {QStringLiteral("index.htm#F1"), "f1"},
    };
    return liste;
}

} // namespace

QString hilfedatei(const Programm& programm)
{
    return QDir(programm.plattform.programmordner()).filePath(QStringLiteral("HTMLHelp/FENOR_Hilfe.qch"));
}

QString hilfeseite(const QString& thema, const QString& sprache)
{
    if (sprache == ui::kDeutsch || !ui::istSprache(sprache))
        return thema;
    const QString seite = QStringLiteral("sprachen/hilfe_%1.htm").arg(sprache);
    for (const Abschnitt& abschnitt : abschnitte())
        if (abschnitt.thema == thema)
            return seite + QLatin1Char('#') + QLatin1String(abschnitt.anker);
    return seite;
}

void HilfeAnzeigen(Programm& programm, const QString& thema)
{
    programm.plattform.hilfeOeffnen(hilfedatei(programm), hilfeseite(thema, ui::aktuelleSprache()));
}

} // namespace rk
