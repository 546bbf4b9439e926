// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each pupil's assignment of what does not sit yet: the facts that are not
// sicher, as an assignment file the program opens for a practice, and as
// a worksheet on paper. Pure data and functions but for the writing.

#include "evaluation/uebungsauftrag.h"
#include "overview/klassenuebersicht.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace rk::uebersicht {

// An assignment holds at most this many tasks, the first in the order of
// nochNichtSicher.
inline constexpr int kAuftragsaufgaben = 20;

struct Schuelerauftrag {
    int schueler = -1; // index in Klassenuebersicht::schueler
    // The date of the pupil's latest protocol whose date can be read;
    // invalid where none can.
    QDate stand;
    uebungsauftrag::Auftrag auftrag;
    QString datei; // the file name, without a folder
};

// "Noch nicht sicher (Stand 17.11.2026)"; "Noch nicht sicher" without a date.
QString auftragstitel(const QDate& stand);

// "Anna 3 a.rechenkerne", "Ben.rechenkerne" without a class: a name that
// Windows and Linux both take. Each of < > : " / \ | ? * and every control
// character becomes "_", and so does a dot at the start (a hidden file);
// a name that Windows keeps for a device (CON, PRN, AUX, NUL, COM0 to
// COM9, LPT0 to LPT9, also with a dot and more after it, as "Nul.x") gets
// "_" behind it. Blanks at the ends are dropped; a name longer than 200
// bytes is cut. Without name and class it is "Ohne Namen.rechenkerne".
QString auftragsdateiname(const QString& name, const QString& klasse);

// One assignment per pupil who has a task of the program that is not
// sicher yet, in the order of the pupils: name and class as the overview
// shows them, the title of `auftragstitel`, and the first
// kAuftragsaufgaben of those tasks. Tasks the program has no task set for
// (a protocol changed by hand) are left out. Two pupils whose file names
// would be the same (also where only upper and lower case differ, as a
// Windows folder or a USB stick takes them) are told apart by a number:
// "Anna 3 a (2).rechenkerne".
QList<Schuelerauftrag> uebungsauftraege(const Klassenuebersicht& uebersicht);

// The title of a class's assignment: "Klasse 3 a – noch nicht sicher" for
// `klassenauswahl` "Klasse 3 a", "Ohne Klasse – noch nicht sicher" for the
// pupils without a class, "Alle Klassen – noch nicht sicher" for an empty one.
QString klassenauftragstitel(const QString& klassenauswahl);

// The assignment of a whole class (the pupils of `uebersicht`), without name
// and class: at most kAuftragsaufgaben of the facts that are not sicher yet
// for at least one pupil, those not sicher for the most pupils first, on a
// tie the higher failure rate of the class, then aufgabeVor. Tasks the
// program has no task set for are left out. No task when every fact sits.
uebungsauftrag::Auftrag klassenauftrag(const Klassenuebersicht& uebersicht, const QString& titel);

// The file names of `auftraege` that something in `ordner` has already.
QStringList vorhandeneAuftraege(const QString& ordner, const QList<Schuelerauftrag>& auftraege);

struct Schreibbericht {
    int geschrieben = 0;
    // One German line per file not written: "„/pfad/Anna 3 a.rechenkerne“: Grund".
    QStringList fehler;
};

// Writes one assignment file at `pfad` through a file beside it that is
// renamed once complete. With `ersetzen` false a file that is there already
// stays as it is; with `ersetzen` it is replaced, and a link there by a file
// (what it points to is never written). An empty text on success, otherwise
// the reason in German words.
QString auftragsdateiSchreiben(const QString& pfad, const QByteArray& inhalt, bool ersetzen);

// Writes the assignments into `ordner`, nowhere else, each through a file
// beside it that is renamed once complete. With `ersetzen` false a file
// that is there already is left as it is and reported; with `ersetzen` a
// link there is replaced by a file, what it points to is never written.
Schreibbericht auftraegeSchreiben(const QString& ordner, const QList<Schuelerauftrag>& auftraege, bool ersetzen);

} // namespace rk::uebersicht
