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

    // Speaks `text` now: what it is still saying is cut off (what other
    // programs say, a screen reader's speech, is not).
    virtual void sagen(const QString& text) = 0;

    // An exercise screen opens and closes again. While one is open the
    // practice's clock runs, and nothing of the read-aloud mode may stop the
    // pupil: a message waits until it is closed.
    virtual void uebungBeginnt() {}
    virtual void uebungEndet() {}

    // The pupil chose another language (a code of ui::sprachen()): from now
    // on it speaks in that language's voice.
    virtual void spracheWechseln(const QString& code) { (void)code; }
};

// Says nothing: the program without the read-aloud mode.
Sprecher& stummerSprecher();

// An engine behind the read-aloud mode: the speech module's, or the double.
class Sprachmaschine : public Sprecher {
public:
    // The language it speaks, a code such as "de": the one asked for when
    // the speech service has a voice for it, else German; empty while it
    // still chooses its voice.
    virtual QString sprache() const { return QStringLiteral("de"); }

    // Called with the reason when the engine fails after it was set up. It
    // comes from the event loop of the user-interface thread, never from
    // within sagen().
    std::function<void(const QString& grund)> beiFehler;
};

} // namespace rk::ui
