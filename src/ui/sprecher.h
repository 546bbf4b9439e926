// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace rk::ui {

// What the screens speak through in the read-aloud mode. Speaking never
// waits: the call returns at once, and the program goes on as it would
// without speech. Vorleser is the one of the running program (silent once
// its engine fails), TestSprecher the double.
class Sprecher {
public:
    virtual ~Sprecher() = default;

    // Speaks `text` now: what is still being spoken is cut off.
    virtual void sagen(const QString& text) = 0;
};

// Says nothing: the program without the read-aloud mode.
Sprecher& stummerSprecher();

// An engine behind the read-aloud mode: the speech module's, or the double.
class Sprachmaschine : public Sprecher {
public:
    // Called with the reason when the engine fails after it was set up. It
    // comes from the event loop of the user-interface thread, never from
    // within sagen().
    std::function<void(const QString& grund)> beiFehler;
};

} // namespace rk::ui
