// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/sprachen.h"

#include <QTemporaryDir>

class QApplication;

namespace rk::ui {

// The look of both programs: the Fusion style with a keyboard focus that is
// easy to see, and German standard texts.
void aussehenEinrichten(QApplication& anwendung);

// Sends every settings file of the process (Qt's file dialog keeps its
// folder history in one) to `ordner` instead of the user's and the system's
// configuration. An empty folder: no settings file is read or written at
// all.
void einstellungenUmleiten(const QString& ordner);

// A folder of this run for the settings that Qt's own dialogs keep (the save
// dialog's history of folders), removed when the run ends. The programs read
// no configuration and write nothing but what the user saves: the next pupil
// at the same login must not find the folders of the last one in the save
// dialog. Made before the application object, so that it is there before
// anything can read settings, and it outlives every dialog.
class Einstellungsordner {
public:
    Einstellungsordner();

private:
    QTemporaryDir m_ordner;
};

} // namespace rk::ui
