// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A practice that has just ended: the program state as the exercise leaves
// it, and the protocol screen shown through the registry.

#include "evaluation/frm_auswertung.h"
#include "testumgebung.h"

#include <QStringList>

namespace rk::test {

struct Uebung {
    QString name = QStringLiteral("Anna");
    QString klasse = QStringLiteral("3 a");
    int aufgabennummer = 12;
    float startzeit = 36000;
    float zeitstempel = 36539;
    QStringList zeilen{QStringLiteral("7 + 5 = 12 (4s)"), QStringLiteral("3 + 4 = 7"),
                       QStringLiteral("12 - 5 = 7 (F:6 - 3s) (2s)")};
};

// `anzahl` answered lines "i + 1 = …" of the given length (at least 12).
inline QStringList beantworteteZeilen(int anzahl)
{
    QStringList zeilen;
    for (int i = 1; i <= anzahl; ++i)
        zeilen << QStringLiteral("%1 + 1 = %2 (3s)").arg(i).arg(i + 1);
    return zeilen;
}

inline FrmAuswertung& protokollZeigen(Umgebung& u, const Uebung& uebung = Uebung())
{
    Programmzustand& z = u.programm.zustand;
    z.Schuelername = uebung.name;
    z.Klasse = uebung.klasse;
    z.Aufgabennummer = uebung.aufgabennummer;
    z.Startzeit = uebung.startzeit;
    z.Zeitstempel = uebung.zeitstempel;
    z.Aufgabenanzahl = uebung.zeilen.size();
    for (int i = 0; i < uebung.zeilen.size(); ++i)
        z.Protokoll(i + 1) = uebung.zeilen.at(i);
    u.programm.bildschirme.zeigen(BildschirmId::frmAuswertung);
    return u.hole<FrmAuswertung>();
}

} // namespace rk::test
