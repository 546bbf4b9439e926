// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts that several screens share, in the pupil's language.

#include <QCoreApplication>
#include <QString>

namespace rk::texte {

inline QString schliessfrage()
{
    return QCoreApplication::translate("rk::texte", "Soll das Programm wirklich beendet werden?");
}
inline QString titelSicherheitsabfrage()
{
    return QCoreApplication::translate("rk::texte", "Sicherheitsabfrage");
}
inline QString titelFehlermeldung()
{
    return QCoreApplication::translate("rk::texte", "Fehlermeldung");
}
inline QString fehlerZuordnung()
{
    return QCoreApplication::translate(
        "rk::texte", "Bei der Zuordnung der Aufgaben ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!");
}
inline QString fehlerSystem()
{
    return QCoreApplication::translate("rk::texte",
                                       "Es ist ein Systemfehler aufgetreten. Bitte starten Sie das Programm neu!");
}
inline QString fehlerAbschluss()
{
    return QCoreApplication::translate(
        "rk::texte",
        "Beim Generieren der Abschlussanzeige ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!");
}
// For an error in a handler that has no trap of its own.
inline QString fehlerUnerwartet()
{
    return QCoreApplication::translate("rk::texte",
                                       "Es ist ein unerwarteter Fehler aufgetreten. Bitte starten Sie das Programm neu!");
}

inline QString fusszeile()
{
    //: The footer of the start screen; "FENOR" and "Rechenkerne" are names.
    return QCoreApplication::translate(
        "rk::texte", "FENOR-Unterrichtssoftware  \u00b7  Mathematik: Training Rechenkerne  \u00b7  Version 3.0");
}

} // namespace rk::texte
