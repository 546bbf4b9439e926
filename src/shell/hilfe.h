// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk {

class Programm;

// The help file: HTMLHelp/FENOR_Hilfe.qch in the program's folder,
// determined at each call.
QString hilfedatei(const Programm& programm);

// Opens the help file at a topic ("page#anchor"); empty: the start page.
// The topic is given as the German page; in another language the help
// opens on that language's page (hilfeseite). Returns at once; the help
// window belongs to no screen.
void HilfeAnzeigen(Programm& programm, const QString& thema);

// The page of the help that a topic opens in a language: in German the
// topic itself; in another language the one page of that language,
// "sprachen/hilfe_<code>.htm", at the anchor of the topic's section
// ("#start", "#name", "#auswahl", "#zeit", "#uebung", "#protokoll",
// "#speichern", "#f1"). The start page of the help and a topic without a
// section of its own open the language's page at its top.
QString hilfeseite(const QString& thema, const QString& sprache);

namespace hilfethemen {
inline const QString kStart = QStringLiteral("_Programminformationen/programmablauf.htm#HP2");
inline const QString kName = QStringLiteral("_Programminformationen/programmablauf.htm#HP4");
inline const QString kAuswahl = QStringLiteral("_Programminformationen/programmablauf.htm#HP5");
inline const QString kZeit = QStringLiteral("_Programminformationen/programmablauf.htm#HP6");
inline const QString kAuswertung = QStringLiteral("_Programminformationen/programmablauf.htm");
} // namespace hilfethemen

} // namespace rk
