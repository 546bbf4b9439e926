// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a folder of saved protocols. Only reads: nothing is created,
// changed, moved or deleted. Runs on any thread.

#include "overview/klassenuebersicht.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <functional>

namespace rk::uebersicht {

// No protocol comes near this size; a larger file is not read.
inline constexpr qint64 kGroessteDatei = 1024 * 1024;

// Progress of a reading run and its cancel flag, shared with another thread.
struct Fortschritt {
    std::atomic<bool> abbrechen{false};
    // Called from the reading thread with the files read and the files
    // found: before the first file, every 64 files, and at the end of a run
    // that was not cancelled.
    std::function<void(int gelesen, int gefunden)> melden;
};

// An empty text when the folder can be read, otherwise why not.
QString ordnerPruefen(const QString& ordner);

// A file of the folder. Its name is bytes, as the folder listing gives them:
// a zip file from Windows brings names that are no UTF-8 ("J\xF6rg.txt"),
// which no text can hold and give back. The file is opened by those bytes
// and shown with a replacement character for what cannot be read.
struct Fundstelle {
    QByteArray pfad; // relative to the folder, with "/"
    QString name;    // the same as shown
    bool verweis = false; // a symbolic link to a file
};

struct Dateiliste {
    QList<Fundstelle> dateien; // by the bytes of their names
    QList<Uebersprungen> uebersprungen; // subfolders that could not be read
};

// Every regular file in the folder and its subfolders, whatever its name.
// A symbolic link to a file counts as that file; links to folders are not
// followed; pipes, sockets and devices are left aside.
Dateiliste dateienSuchen(const QString& ordner, const std::atomic<bool>* abbrechen = nullptr);

// The bytes of a regular file of at most kGroessteDatei bytes; otherwise
// `grund` says why not ("nicht lesbar: keine Berechtigung"). The device and
// inode tell the file apart from every other, under whatever name it was
// opened.
struct Dateiinhalt {
    QByteArray bytes;
    QString grund;
    quint64 geraet = 0;
    quint64 inode = 0;
    qint64 geaendert = 0; // the modification time, ns since 1970
};
Dateiinhalt dateiLesen(const QByteArray& pfad);
// A file of `ordner` found by dateienSuchen.
Dateiinhalt dateiLesen(const QString& ordner, const QByteArray& pfad);

struct Einlesergebnis {
    Klassenuebersicht uebersicht;
    QString ordnerFehler; // the folder itself could not be read
    bool abgebrochen = false;
};

// Reads every file of the folder as a protocol and collects the overview;
// the files that are no protocols are listed as skipped with their reason,
// but for assignment files, which are only counted.
// Each file is read once: a file reached by several names (links of either
// kind) counts under its own name where the folder has it, else under the
// first; the other names are skipped as the same file. A protocol of the
// same bytes as one read (a copy, the same practice saved twice) is
// skipped too: of such files the one in the fewest subfolders counts, among
// those the first by name.
Einlesergebnis ordnerEinlesen(const QString& ordner, Fortschritt* fortschritt = nullptr);

} // namespace rk::uebersicht
