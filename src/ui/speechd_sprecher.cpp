// SPDX-License-Identifier: GPL-3.0-or-later
// The engine of the read-aloud mode, built as the speech module (see
// ui/sprachmodul.h): speech-dispatcher through its client library, with the
// voice of the language asked for, else a German one, whatever the language
// of the system.
//
// It shares the service with a screen reader and other programs, and cuts
// off only its own speech: before each text it cancels what its own
// connection still says or has waiting, and it speaks with the priority
// "message". The service never lets such a text interrupt one of the same
// or a higher priority (a screen reader speaks with "message"): it waits
// until that has been said. Qt's speech engine cancels the speech of every
// client instead, which is why the module does not use it.
//
// Every call to the service is made in the speech thread (ui/sprechfaden.h).

#include "ui/sprachmodul.h"
#include "ui/sprechfaden.h"

#include <QMetaObject>
#include <QObject>

#include <libspeechd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace rk::ui {

namespace {

const QString kDienstAntwortetNicht = QStringLiteral("Der Sprachdienst (speech-dispatcher) antwortet nicht.");
const QString kDienstAntwortetNichtMehr = QStringLiteral("Der Sprachdienst (speech-dispatcher) antwortet nicht mehr.");
const QString kDienstWeg = QStringLiteral("Der Sprachdienst (speech-dispatcher) ist nicht mehr erreichbar.");

// One connection of the client library.
class DienstVerbindung final : public Sprachverbindung {
public:
    // `verbindung` is open (its stream is there): the library closes its
    // socket when a call fails, always in this thread, and a copy of its own
    // lets aufwecken() reach the socket whatever the call has done.
    explicit DienstVerbindung(SPDConnection* verbindung)
        : m_verbindung(verbindung), m_wecker(::dup(verbindung->socket))
    {
    }
    ~DienstVerbindung() override
    {
        spd_close(m_verbindung);
        if (m_wecker >= 0)
            ::close(m_wecker);
    }
    DienstVerbindung(const DienstVerbindung&) = delete;
    DienstVerbindung& operator=(const DienstVerbindung&) = delete;

    bool sprechen(const std::string& text) override
    {
        return spd_cancel(m_verbindung) == 0 && spd_say(m_verbindung, SPD_MESSAGE, text.c_str()) > 0;
    }

    // Shut down, the socket wakes every call that waits on it: each fails.
    void aufwecken() override
    {
        if (m_wecker >= 0)
            ::shutdown(m_wecker, SHUT_RDWR);
    }

private:
    SPDConnection* m_verbindung;
    int m_wecker;
};

// The data of the service's answer to `befehl`, a line each: the answer's
// lines are "NNN-data", its last "NNN message". Nothing when the service
// failed. (The library's own list calls crash on a broken connection.)
std::vector<std::string> liste(SPDConnection* c, const char* befehl)
{
    char* antwort = nullptr;
    std::vector<std::string> daten;
    if (spd_execute_command_with_reply(c, befehl, &antwort) == 0 && antwort) {
        std::string_view rest(antwort);
        while (!rest.empty()) {
            const std::size_t ende = rest.find("\r\n");
            const std::string_view zeile = rest.substr(0, ende);
            if (zeile.size() > 4 && zeile[3] == '-')
                daten.emplace_back(zeile.substr(4));
            if (ende == std::string_view::npos)
                break;
            rest.remove_prefix(ende + 2);
        }
    }
    std::free(antwort);
    return daten;
}

// A voice's language ("de", "de-DE", "en-GB-x-rp") is `sprache` ("de").
bool sprachePasst(std::string_view stimme, const std::string& sprache)
{
    const std::size_t n = sprache.size();
    return stimme.size() >= n && ::strncasecmp(stimme.data(), sprache.c_str(), n) == 0
           && (stimme.size() == n || stimme[n] == '-' || stimme[n] == '_');
}

// Whether the output module in use has a voice for `sprache`. Each voice is
// "name<TAB>language<TAB>variant".
bool hatStimme(SPDConnection* c, const std::string& sprache)
{
    for (const std::string& stimme : liste(c, "LIST SYNTHESIS_VOICES")) {
        const std::size_t anfang = stimme.find('\t');
        if (anfang == std::string::npos)
            continue;
        const std::size_t ende = stimme.find('\t', anfang + 1);
        if (sprachePasst(std::string_view(stimme).substr(anfang + 1, ende == std::string::npos ? ende : ende - anfang - 1),
                         sprache))
            return true;
    }
    return false;
}

// Speaks `sprache` from now on: with the output module in use if it has a
// voice for it, else with the first other one that has. False when none has.
bool spracheWaehlen(SPDConnection* c, const std::string& sprache)
{
    bool gefunden = hatStimme(c, sprache);
    if (!gefunden) {
        const std::vector<std::string> eigenes = liste(c, "GET OUTPUT_MODULE");
        for (const std::string& modul : liste(c, "LIST OUTPUT_MODULES")) {
            if (gefunden || (!eigenes.empty() && modul == eigenes.front()))
                continue;
            gefunden = spd_set_output_module(c, modul.c_str()) == 0 && hatStimme(c, sprache);
        }
        if (!gefunden && !eigenes.empty())
            spd_set_output_module(c, eigenes.front().c_str());
    }
    return gefunden && spd_set_language(c, sprache.c_str()) == 0;
}

// Connects and chooses the voice of `sprache`, else a German one; says in
// `gewaehlt` which.
std::unique_ptr<Sprachverbindung> verbinden(const std::string& sprache, std::string& grund, std::string& gewaehlt)
{
    char* fehler = nullptr;
    // The service is started on demand, as for every client of the session.
    SPDConnection* c = spd_open2("rechenkerne", "vorlesen", nullptr, SPD_MODE_SINGLE, nullptr, 1, &fehler);
    std::free(fehler);
    // The library gives a connection also when the service went away
    // without an answer; it has closed its socket (and dropped its stream)
    // then.
    if (c && !c->stream) {
        spd_close(c);
        c = nullptr;
    }
    if (!c) {
        grund = "Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.";
        return nullptr;
    }
    auto verbindung = std::make_unique<DienstVerbindung>(c);
    if (spracheWaehlen(c, sprache)) {
        gewaehlt = sprache;
    } else if (sprache != "de" && spracheWaehlen(c, "de")) {
        gewaehlt = "de";
    } else {
        grund = "Es ist keine deutsche Stimme installiert.";
        return nullptr;
    }
    return verbindung;
}

class DienstSprecher final : public Sprachmaschine {
public:
    DienstSprecher(const std::string& gewuenscht, int fristMs)
        : m_frist(fristMs),
          m_faden([gewuenscht, gewaehlt = m_gewaehlt](std::string& grund) { return verbinden(gewuenscht, grund, *gewaehlt); },
                  [this] { nachher(kDienstWeg); })
    {
    }
    ~DienstSprecher() override { m_faden.beenden(); }
    DienstSprecher(const DienstSprecher&) = delete;
    DienstSprecher& operator=(const DienstSprecher&) = delete;

    // Waits for the connection as long as the program allows.
    bool verbunden(QString& grund)
    {
        std::string warum;
        if (m_faden.verbunden(m_frist, warum)) {
            sprache = QString::fromStdString(*m_gewaehlt);
            return true;
        }
        grund = warum.empty() ? kDienstAntwortetNicht : QString::fromStdString(warum);
        return false;
    }

    void sagen(const QString& text) override
    {
        if (m_aufgegeben)
            return;
        if (m_faden.haengt(m_frist)) {
            // The service took the last text and has not answered since:
            // nothing more is handed to it.
            m_aufgegeben = true;
            m_faden.beenden();
            nachher(kDienstAntwortetNichtMehr);
            return;
        }
        m_faden.sagen(text.toStdString());
    }

private:
    // Reports `grund` from the event loop of the user-interface thread; from
    // any thread.
    void nachher(const QString& grund)
    {
        QMetaObject::invokeMethod(
            &m_empfang,
            [this, grund] {
                if (beiFehler)
                    beiFehler(grund);
            },
            Qt::QueuedConnection);
    }

    std::chrono::milliseconds m_frist;
    bool m_aufgegeben = false;
    // Receives the reports in the user-interface thread; what is still on
    // its way goes with it. It outlives the thread, which may report until
    // it has ended.
    QObject m_empfang;
    // Written by the speech thread before it counts as connected.
    std::shared_ptr<std::string> m_gewaehlt = std::make_shared<std::string>();
    Sprechfaden m_faden;
};

} // namespace

} // namespace rk::ui

extern "C" Q_DECL_EXPORT rk::ui::Sprachmaschine* rk_sprachdienst_verbinden(const char* sprache, int fristMs,
                                                                          QString* grund)
{
    auto maschine = std::make_unique<rk::ui::DienstSprecher>(sprache, fristMs);
    if (!maschine->verbunden(*grund))
        return nullptr;
    return maschine.release();
}
