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
    // Called now and then from the reading thread with the files read and
    // the files found.
    std::function<void(int gelesen, int gefunden)> melden;
};

// An empty text when the folder can be read, otherwise why not.
QString ordnerPruefen(const QString& ordner);

struct Dateiliste {
    QStringList dateien; // relative to the folder, with "/", sorted
    QList<Uebersprungen> uebersprungen; // subfolders that could not be read
};

// Every regular file in the folder and its subfolders, whatever its name.
// A symbolic link to a file counts as that file; links to folders are not
// followed; pipes, sockets and devices are left aside.
Dateiliste dateienSuchen(const QString& ordner, const std::atomic<bool>* abbrechen = nullptr);

// The bytes of a regular file of at most kGroessteDatei bytes; otherwise
// `grund` says why not ("nicht lesbar: keine Berechtigung").
struct Dateiinhalt {
    QByteArray bytes;
    QString grund;
};
Dateiinhalt dateiLesen(const QString& pfad);

struct Einlesergebnis {
    Klassenuebersicht uebersicht;
    QString ordnerFehler; // the folder itself could not be read
    bool abgebrochen = false;
};

// Reads every file of the folder as a protocol and collects the overview;
// the files that are no protocols are listed as skipped with their reason.
Einlesergebnis ordnerEinlesen(const QString& ordner, Fortschritt* fortschritt = nullptr);

} // namespace rk::uebersicht
