// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of the program, as plain functions: what it asks for,
// what is printed for it, and the factor that fills the screen. Started
// without arguments, the program starts as ever.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace rk {

// What a command line asks for.
struct Aufruf {
    enum class Art { Starten, Hilfe, Version, Fehler };
    Art art = Art::Starten;
    std::optional<double> skalierung; // --skalierung FAKTOR
    bool bildschirmfuellend = false;  // --bildschirmfuellend
    bool vorlesen = false;            // --vorlesen
    bool blitzrunde = false;          // --blitzrunde: the class round instead of a practice
    QString sprache;                  // --sprache CODE, a language of the program; empty: the desktop's
    QString unbekannteSprache;        // --sprache with a code the program does not have
    QString datei;                    // an assignment file to practise (or for the round); empty: none
    qsizetype dateiArgument = -1;     // its place among the arguments
    QByteArray dateipfad;             // its name as the bytes given (befehlszeileAnwenden)
    QString fehler;                   // with Art::Fehler: why the line was refused
};

// The arguments after the program name.
Aufruf befehlszeileLesen(const QStringList& argumente);

// A factor as a teacher writes it: a number from 1 to 4 with a decimal comma
// or point ("1,5", "2", "1.25"); nothing for anything else.
std::optional<double> faktorLesen(const QString& text);

// What a call prints before it ends without a window: standard output,
// standard error and the exit code.
struct Antwort {
    QString ausgabe;
    QString fehlerausgabe;
    int code = 0;
};
// Nothing when the program is to start.
std::optional<Antwort> antwortOhneFenster(const Aufruf& aufruf);
// The line on standard error for a language the program does not have: it
// starts in German. Empty when there is nothing to say.
QString sprachhinweis(const Aufruf& aufruf);

QString gebrauchstext();
inline constexpr int kCodeFalscherAufruf = 2;

// --bildschirmfuellend: the largest factor, in steps of kFaktorschritt from
// 1 to 4, at which a window of `fenster` pixels (factor 1) with the frame the
// desktop draws around it fits into `verfuegbar`; 1 when not even that fits.
inline constexpr double kFaktorschritt = 0.25;
inline constexpr QSize kFensterrahmen{16, 48}; // borders and title bar, unscaled
double bildschirmfuellenderFaktor(const QSize& verfuegbar, const QSize& fenster);
bool passt(const QSize& verfuegbar, const QSize& fenster, double faktor);

} // namespace rk
