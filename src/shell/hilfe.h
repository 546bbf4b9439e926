// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk {

class Programm;

// The help file: HTMLHelp/FENOR_Hilfe.qch in the program's folder,
// determined at each call.
QString hilfedatei(const Programm& programm);

// Opens the help file at a topic ("page#anchor"); empty: the start page.
// Returns at once; the help window belongs to no screen.
void HilfeAnzeigen(Programm& programm, const QString& thema);

namespace hilfethemen {
inline const QString kStart = QStringLiteral("_Programminformationen/programmablauf.htm#HP2");
inline const QString kName = QStringLiteral("_Programminformationen/programmablauf.htm#HP4");
inline const QString kAuswahl = QStringLiteral("_Programminformationen/programmablauf.htm#HP5");
inline const QString kZeit = QStringLiteral("_Programminformationen/programmablauf.htm#HP6");
inline const QString kAuswertung = QStringLiteral("_Programminformationen/programmablauf.htm");
} // namespace hilfethemen

} // namespace rk
