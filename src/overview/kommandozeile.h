// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of rechenkerne-uebersicht:
//   rechenkerne-uebersicht [ORDNER]
//   rechenkerne-uebersicht ORDNER [--klasse KLASSE] [--csv DATEI] [--aufgaben-csv DATEI]
//                          [--auftraege ZIEL] [--klassenauftrag DATEI] [--arbeitsblaetter DATEI.pdf] [--ersetzen]
//   rechenkerne-uebersicht --help

#include <QString>
#include <QStringList>

class QTextStream;

namespace rk::uebersicht {

// Exit codes.
inline constexpr int kErfolg = 0;
inline constexpr int kNichtGeschrieben = 1; // a file could not be written, or was there and stayed
inline constexpr int kFalscherAufruf = 2;   // bad command line or unreadable folder

struct Aufruf {
    enum class Art { Fenster, Dateien, Hilfe, Fehler };
    Art art = Art::Fenster;
    QString ordner;      // empty: the window asks for one
    QString protokolleCsv;
    QString aufgabenCsv;
    QString auftraege;   // the folder for the assignment files
    QString klassenauftrag; // the file of the class's assignment
    QString arbeitsblaetter; // the PDF file of the worksheets
    QString klasse;      // the class whose files are written; empty: every class
    bool ersetzen = false; // assignment files there already are replaced
    QString fehler;      // what is wrong with the command line
};

// The arguments after the program name.
Aufruf aufrufLesen(const QStringList& argumente);
QString hilfetext();

// Writes the CSV files, the assignment files and the worksheets the call
// asks for, without any window (the worksheets need a QGuiApplication, on
// any platform plugin); lists the skipped files with their reasons on
// `meldungen`, and what was written or why not. Returns the exit code.
int dateienSchreiben(const Aufruf& aufruf, QTextStream& meldungen);

} // namespace rk::uebersicht
