// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdio>
#include <optional>

namespace rk {
class Anwendung;
namespace blitz {
class Blitzrunde;
}
namespace ui {
class Plattform;
class Sprecher;
} // namespace ui
} // namespace rk

namespace rk::app {

// `rechenkerne --blitzrunde [DATEI]`: shows the set-up of the class round,
// with the tasks of the assignment file at `pfad` (the bytes of its name, as
// given) chosen where one is given.
// A file the round cannot use is refused as for a practice (its reason on
// `fehlerausgabe` and in a message box): nothing shows, and the exit code
// for a wrong call comes back.
std::optional<int> blitzrundeOeffnen(blitz::Blitzrunde& runde, ui::Plattform& plattform, const QByteArray& pfad,
                                     std::FILE* fehlerausgabe);

// The program as the class round, until it ends: its exit code.
int blitzrundeAusfuehren(Anwendung& anwendung, ui::Plattform& plattform, ui::Sprecher& sprecher,
                         const QByteArray& pfad);

} // namespace rk::app
