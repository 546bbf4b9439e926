// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rk::ui {

// Opens the program's help window at a topic. qchPfad is the compressed help file
// (…/HTMLHelp/FENOR_Hilfe.qch); the collection FENOR_Hilfe.qhc beside it is opened
// read-only, so nothing is ever written. thema is a page path inside the help,
// optionally with an anchor ("_Programminformationen/programmablauf.htm#HP4"),
// or empty for the start page.
//
// The window is one top-level window without owner: it stays open when the calling
// screen closes, and the calling screen stays usable. A window that is already open
// is reused and brought to the front. A missing help file or an unknown topic shows
// no message: the window then stays empty or shows the start page.
void hilfefensterOeffnen(const QString& qchPfad, const QString& thema);

// The address shown in the help window now (qthelp://…), empty if no window is open.
QString hilfefensterAktuelleUrl();

// Closes and destroys the help window, if one is open.
void hilfefensterSchliessen();

} // namespace rk::ui
