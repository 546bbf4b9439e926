// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The speech thread of the read-aloud mode: the one thread that talks to the
// speech service. The service's client library waits for each answer without
// limit, so the program never calls it itself: it hands its texts to this
// thread and never waits for the service longer than it chooses to.
//
// States; the thread moves them along the arrows, the owner to Beendet:
//
//   Verbindet --(connected)--> RichtetEin --(voice chosen)--> Bereit
//      |                           |                          ^    |
//      | (no connection)           | (no voice)   (returned)  |    | (takes a text)
//      v                           v                          |    v
//   Gescheitert <-------------------------------(failed)----- Spricht
//
//   any state --(owner: beenden())--> Beendet
//
// RichtetEin: the connection chooses its voice, which can take seconds (the
// service lists every voice it has); a text that comes meanwhile waits.
// The thread leaves Gescheitert and Beendet at once: it drops its connection
// and ends. Why it failed goes to the owner once: through verbunden() if
// that has not yet said the connection is made, else through `beiFehler`
// (from the speech thread). Once beenden() has returned, nothing more is
// reported.
//
// Hand-over: one slot holds the text to say next. sagen() puts a text there
// and replaces what still waits in it, so only the latest text waits, however
// slow the service; the thread empties the slot when it takes the text. The
// state, the slot and the time the current call began are guarded by one
// mutex that neither side holds during a call to the service: sagen() never
// waits for the service.
//
// A text the service has not taken after a given time counts as hung
// (haengt()); choosing the voice never does.
//
// The end: beenden() wakes the connection (every call waiting for the service
// returns at once, see Sprachverbindung::aufwecken) and waits for the thread,
// which by then has left the service's library. Only a thread still
// connecting cannot be woken: it is left to itself, holds nothing of the
// program's but the state it shares with this object, and ends as soon as
// the connection is made or fails, dropping it.
//
// Nothing here uses Qt: a thread left to itself may outlive the program's
// objects.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace rk::ui {

// One connection to the speech service, used by the speech thread alone
// (aufwecken() excepted). Its destructor closes it.
class Sprachverbindung {
public:
    virtual ~Sprachverbindung() = default;

    // Makes it ready to speak (chooses the voice). False, and why not (a
    // sentence for the user, UTF-8), when it cannot speak.
    virtual bool einrichten(std::string& grund) = 0;

    // Cuts off what this connection is still saying or has waiting (what
    // other programs say stays), then gives the service `text` (UTF-8).
    // False when the service failed.
    virtual bool sprechen(const std::string& text) = 0;

    // From any thread: every call that waits for the service, and every
    // later one, returns at once and fails.
    virtual void aufwecken() = 0;
};

class Sprechfaden {
public:
    enum class Stand { Verbindet, RichtetEin, Bereit, Spricht, Gescheitert, Beendet };

    // Opens the connection, in the speech thread; nullptr and why not (a
    // sentence for the user, UTF-8) when it cannot.
    using Verbinden = std::function<std::unique_ptr<Sprachverbindung>(std::string& grund)>;
    // After verbunden() said it is connected it cannot speak (any more): the
    // reason einrichten() gave, or empty when a call failed.
    using BeiFehler = std::function<void(const std::string& grund)>;

    // Starts the thread, which connects at once.
    Sprechfaden(Verbinden verbinden, BeiFehler beiFehler);
    ~Sprechfaden();
    Sprechfaden(const Sprechfaden&) = delete;
    Sprechfaden& operator=(const Sprechfaden&) = delete;

    // Waits at most `frist` until the connection is ready, or has failed.
    // True when it is made (ready, or still choosing its voice); else
    // `grund` says why not, or is empty when the service did not answer in
    // time.
    bool verbunden(std::chrono::milliseconds frist, std::string& grund);

    // Says `text` (UTF-8) next; a text still waiting is dropped. Ignored
    // unless connected.
    void sagen(std::string text);

    // The thread has waited for the service to take a text for more than
    // `frist`.
    bool haengt(std::chrono::milliseconds frist) const;

    Stand stand() const;

    // See above; called again it does nothing.
    void beenden();

private:
    struct Gemeinsam;
    static void laufen(std::shared_ptr<Gemeinsam> g, Verbinden verbinden, BeiFehler beiFehler);

    std::shared_ptr<Gemeinsam> m_g;
    std::thread m_faden;
};

} // namespace rk::ui
