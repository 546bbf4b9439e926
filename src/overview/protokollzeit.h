// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When a protocol was written, as far as the overview can tell: the date of
// its line 1, and the file it was saved in. One order for the whole
// overview: the table of protocols, a pupil's course, the spelling that
// wins a tie, and the protocols that decide whether a fact sits.

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QStringView>

namespace rk::uebersicht {

// The date of line 1. The program writes it in the short date format of the
// computer it runs on; read are the German forms d.M.yy (20yy) and d.M.yyyy
// and, failing those, the short date format of `gebietsschema` (a two-digit
// year there is 20yy too). Invalid for any other text.
QDate datumLesen(QStringView text, const QLocale& gebietsschema);

// A protocol's place in time.
struct Protokollzeit {
    QDate datum;          // invalid where the text is no date
    qint64 geaendert = 0; // the file's modification time, ns since 1970; 0 where not known
    QByteArray pfad;      // the file's name as the folder listing gives it (to open it again)
};

// The order in time: by date, the protocols whose date cannot be read after
// all others (they count as the latest: the table of protocols shows them
// last). Where the date is the same, or neither can be read, by the file's
// modification time, so that a day's protocols stand in the order they were
// saved ("Anna (2).txt" after "Anna.txt"); where that is the same too, or
// not known, by the bytes of the file's name (the order the folder is read
// in). True when `x` comes before `y`.
bool frueher(const Protokollzeit& x, const Protokollzeit& y);

} // namespace rk::uebersicht
