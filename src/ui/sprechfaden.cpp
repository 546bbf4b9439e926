// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprechfaden.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <utility>

namespace rk::ui {

struct Sprechfaden::Gemeinsam {
    using Uhr = std::chrono::steady_clock;
    mutable std::mutex sperre;
    std::condition_variable geaendert;
    Stand stand = Stand::Verbindet;
    std::string grund;                   // with Gescheitert before Bereit: why
    bool verbundenGesagt = false;        // verbunden() told the owner it is connected
    std::optional<std::string> naechster;  // the slot: the text to say next
    Uhr::time_point sprichtSeit;         // with Spricht: when the call began
    // From RichtetEin to Spricht: the thread's connection, for aufwecken().
    // The thread clears it under the lock before it drops the connection.
    Sprachverbindung* verbindung = nullptr;
};

Sprechfaden::Sprechfaden(Verbinden verbinden, BeiFehler beiFehler)
    : m_g(std::make_shared<Gemeinsam>()),
      m_faden(&Sprechfaden::laufen, m_g, std::move(verbinden), std::move(beiFehler))
{
}

Sprechfaden::~Sprechfaden()
{
    beenden();
}

void Sprechfaden::laufen(std::shared_ptr<Gemeinsam> g, Verbinden verbinden, BeiFehler beiFehler)
{
    // A service that went away makes writing to its socket raise SIGPIPE,
    // which would end the program; blocked here, the call only fails. The
    // signal goes to the thread that wrote, so this thread's mask suffices.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    pthread_setname_np(pthread_self(), "rk-vorlesen");

    std::string grund;
    std::unique_ptr<Sprachverbindung> verbindung = verbinden(grund);
    {
        std::lock_guard<std::mutex> sperre(g->sperre);
        if (g->stand == Stand::Beendet)
            return;  // given up while connecting: the connection goes with this
        if (!verbindung) {
            g->stand = Stand::Gescheitert;
            g->grund = grund;
        } else {
            g->stand = Stand::RichtetEin;
            g->verbindung = verbindung.get();
        }
    }
    g->geaendert.notify_all();
    if (!verbindung)
        return;

    bool bereit = verbindung->einrichten(grund);
    bool gescheitert = false;
    {
        std::lock_guard<std::mutex> sperre(g->sperre);
        if (g->stand == Stand::Beendet) {
            bereit = false;
        } else if (bereit) {
            g->stand = Stand::Bereit;
        } else {
            g->stand = Stand::Gescheitert;
            g->grund = grund;
            // verbunden() says why, unless it said already it is connected.
            gescheitert = g->verbundenGesagt;
        }
    }
    g->geaendert.notify_all();
    while (bereit) {
        std::string text;
        {
            std::unique_lock<std::mutex> sperre(g->sperre);
            g->geaendert.wait(sperre, [&g] { return g->stand == Stand::Beendet || g->naechster; });
            if (g->stand == Stand::Beendet)
                break;
            text = std::move(*g->naechster);
            g->naechster.reset();
            g->stand = Stand::Spricht;
            g->sprichtSeit = Gemeinsam::Uhr::now();
        }
        const bool gesagt = verbindung->sprechen(text);
        std::lock_guard<std::mutex> sperre(g->sperre);
        if (g->stand == Stand::Beendet)
            break;
        if (!gesagt) {
            g->stand = Stand::Gescheitert;
            grund.clear();
            gescheitert = true;
            break;
        }
        g->stand = Stand::Bereit;
    }
    {
        std::lock_guard<std::mutex> sperre(g->sperre);
        g->verbindung = nullptr;
        g->naechster.reset();
    }
    verbindung.reset();
    if (gescheitert && beiFehler)
        beiFehler(grund);
}

bool Sprechfaden::verbunden(std::chrono::milliseconds frist, std::string& grund)
{
    std::unique_lock<std::mutex> sperre(m_g->sperre);
    m_g->geaendert.wait_for(sperre, frist, [this] {
        return m_g->stand != Stand::Verbindet && m_g->stand != Stand::RichtetEin;
    });
    grund = m_g->stand == Stand::Gescheitert ? m_g->grund : std::string();
    m_g->verbundenGesagt = m_g->stand != Stand::Verbindet && m_g->stand != Stand::Gescheitert;
    return m_g->verbundenGesagt;
}

void Sprechfaden::sagen(std::string text)
{
    {
        std::lock_guard<std::mutex> sperre(m_g->sperre);
        if (m_g->stand != Stand::RichtetEin && m_g->stand != Stand::Bereit && m_g->stand != Stand::Spricht)
            return;
        m_g->naechster = std::move(text);
    }
    m_g->geaendert.notify_all();
}

bool Sprechfaden::haengt(std::chrono::milliseconds frist) const
{
    std::lock_guard<std::mutex> sperre(m_g->sperre);
    return m_g->stand == Stand::Spricht && Gemeinsam::Uhr::now() - m_g->sprichtSeit > frist;
}

Sprechfaden::Stand Sprechfaden::stand() const
{
    std::lock_guard<std::mutex> sperre(m_g->sperre);
    return m_g->stand;
}

void Sprechfaden::beenden()
{
    bool verbindet = false;
    {
        std::lock_guard<std::mutex> sperre(m_g->sperre);
        verbindet = m_g->stand == Stand::Verbindet;
        m_g->stand = Stand::Beendet;
        if (m_g->verbindung)
            m_g->verbindung->aufwecken();
    }
    m_g->geaendert.notify_all();
    if (!m_faden.joinable())
        return;
    if (verbindet)
        m_faden.detach();
    else
        m_faden.join();
}

} // namespace rk::ui
