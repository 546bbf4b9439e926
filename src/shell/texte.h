// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk::texte {

inline const QString kSchliessfrage = QStringLiteral("Soll das Programm wirklich beendet werden?");
inline const QString kTitelSicherheitsabfrage = QStringLiteral("Sicherheitsabfrage");
inline const QString kTitelFehlermeldung = QStringLiteral("Fehlermeldung");
inline const QString kFehlerZuordnung = QStringLiteral(
    "Bei der Zuordnung der Aufgaben ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!");
inline const QString kFehlerSystem = QStringLiteral(
    "Es ist ein Systemfehler aufgetreten. Bitte starten Sie das Programm neu!");
inline const QString kFehlerAbschluss = QStringLiteral(
    "Beim Generieren der Abschlussanzeige ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!");
// For an error in a handler that has no trap of its own.
inline const QString kFehlerUnerwartet = QStringLiteral(
    "Es ist ein unerwarteter Fehler aufgetreten. Bitte starten Sie das Programm neu!");

inline const QString kFusszeile = QStringLiteral(
    "FENOR-Unterrichtssoftware  \u00b7  Mathematik: Training Rechenkerne  \u00b7  Version 3.0");

} // namespace rk::texte
