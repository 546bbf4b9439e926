// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace rk {

class Programm;

// Runs `handler` under an error trap: any error it raises is reported in a
// message box titled "Fehlermeldung" with `text` and OK, then the program
// ends at once. Returns false when the trap caught an error.
bool mitFehlerfalle(Programm& programm, QWidget* besitzer, const QString& text, const std::function<void()>& handler);

} // namespace rk
