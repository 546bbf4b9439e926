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
// until that has been said. (It does stop the reading of a long text with
// the lower priority "text" for it, as for a screen reader's messages.) Qt's
// speech engine cancels the speech of every client instead, which is why
// the module does not use it.
//
// Every call to the service is made in the speech thread (ui/sprechfaden.h).

#include "ui/sprachmodul.h"
#include "ui/sprechfaden.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <libspeechd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace rk::ui {

namespace {

// The reasons are German; the program shows them in the pupil's language
// where its catalogue has them (context "rk::Vorleser").
const QString kDienstAntwortetNicht =
    QString::fromUtf8(QT_TRANSLATE_NOOP("rk::Vorleser", "Der Sprachdienst (speech-dispatcher) antwortet nicht."));
const QString kDienstAntwortetNichtMehr =
    QString::fromUtf8(QT_TRANSLATE_NOOP("rk::Vorleser", "Der Sprachdienst (speech-dispatcher) antwortet nicht mehr."));
const QString kDienstWeg =
    QString::fromUtf8(QT_TRANSLATE_NOOP("rk::Vorleser", "Der Sprachdienst (speech-dispatcher) ist nicht mehr erreichbar."));

// The language the connection speaks, once it has chosen its voice; read by
// the program, written by the speech thread.
struct Sprachwahl {
    std::mutex sperre;
    std::string sprache;
};

// A voice's language ("de", "de-DE", "en-GB-x-rp") is `sprache` ("de").
bool sprachePasst(std::string_view stimme, const std::string& sprache)
{
    const std::size_t n = sprache.size();
    return stimme.size() >= n && ::strncasecmp(stimme.data(), sprache.c_str(), n) == 0
           && (stimme.size() == n || stimme[n] == '-' || stimme[n] == '_');
}

// An answer of the service is complete with its last line, "NNN message"
// (the lines before are "NNN-data").
bool antwortVollstaendig(const std::string& antwort)
{
    const std::size_t n = antwort.size();
    if (n < 6 || antwort.compare(n - 2, 2, "\r\n") != 0)
        return false;
    const std::size_t davor = antwort.rfind("\r\n", n - 3);
    const std::size_t zeile = davor == std::string::npos ? 0 : davor + 2;
    return n - zeile >= 6 && antwort[zeile + 3] == ' ';
}

// One connection of the client library.
class DienstVerbindung final : public Sprachverbindung {
public:
    // `verbindung` is open (its stream is there): the library closes its
    // socket when a call fails, always in this thread, and a copy of its own
    // lets aufwecken() reach the socket whatever the call has done.
    DienstVerbindung(SPDConnection* verbindung, std::string gewuenscht, std::shared_ptr<Sprachwahl> wahl)
        : m_verbindung(verbindung), m_wecker(::dup(verbindung->socket)), m_gewuenscht(std::move(gewuenscht)),
          m_wahl(std::move(wahl))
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

    // The voice of the language asked for, else a German one.
    bool einrichten(std::string& grund) override
    {
        std::string gewaehlt = m_gewuenscht;
        if (!spracheWaehlen(gewaehlt)) {
            gewaehlt = "de";
            if (m_gewuenscht == gewaehlt || !spracheWaehlen(gewaehlt)) {
                grund = QT_TRANSLATE_NOOP("rk::Vorleser", "Es ist keine deutsche Stimme installiert.");
                return false;
            }
        }
        std::lock_guard<std::mutex> sperre(m_wahl->sperre);
        m_wahl->sprache = gewaehlt;
        return true;
    }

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
    // The data of the service's answer to `befehl`, a line each; nothing
    // when the service failed. Read straight from the socket: the library
    // reads an answer a byte at a time, which takes seconds for the ten
    // thousand voices a synthesizer may list (and its own list calls crash
    // on a broken connection). Between the library's calls nothing of an
    // answer waits unread: its stream has no buffer.
    std::vector<std::string> liste(const char* befehl)
    {
        const std::string anfrage = std::string(befehl) + "\r\n";
        if (::send(m_wecker, anfrage.data(), anfrage.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(anfrage.size()))
            return {};
        std::string antwort;
        std::vector<char> puffer(1 << 16);
        while (!antwortVollstaendig(antwort)) {
            const ssize_t n = ::recv(m_wecker, puffer.data(), puffer.size(), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return {};
            antwort.append(puffer.data(), static_cast<std::size_t>(n));
        }
        std::vector<std::string> daten;
        std::string_view rest(antwort);
        for (std::size_t ende; (ende = rest.find("\r\n")) != std::string_view::npos; rest.remove_prefix(ende + 2)) {
            const std::string_view zeile = rest.substr(0, ende);
            if (zeile.size() > 4 && zeile[3] == '-')
                daten.emplace_back(zeile.substr(4));
            else if (zeile.empty() || zeile[0] != '2')
                return {};
        }
        return daten;
    }

    // Whether the output module in use has a voice for `sprache`. Each voice
    // is "name<TAB>language<TAB>variant".
    bool hatStimme(const std::string& sprache)
    {
        for (const std::string& stimme : liste("LIST SYNTHESIS_VOICES")) {
            const std::size_t anfang = stimme.find('\t');
            if (anfang == std::string::npos)
                continue;
            const std::size_t ende = stimme.find('\t', anfang + 1);
            const std::size_t laenge = ende == std::string::npos ? ende : ende - anfang - 1;
            if (sprachePasst(std::string_view(stimme).substr(anfang + 1, laenge), sprache))
                return true;
        }
        return false;
    }

    // Speaks `sprache` from now on: with the output module in use if it has
    // a voice for it, else with the first other one that has. False when
    // none has.
    bool spracheWaehlen(const std::string& sprache)
    {
        bool gefunden = hatStimme(sprache);
        if (!gefunden) {
            const std::vector<std::string> eigenes = liste("GET OUTPUT_MODULE");
            for (const std::string& modul : liste("LIST OUTPUT_MODULES")) {
                if (gefunden || (!eigenes.empty() && modul == eigenes.front()))
                    continue;
                gefunden = spd_set_output_module(m_verbindung, modul.c_str()) == 0 && hatStimme(sprache);
            }
            if (!gefunden && !eigenes.empty())
                spd_set_output_module(m_verbindung, eigenes.front().c_str());
        }
        return gefunden && spd_set_language(m_verbindung, sprache.c_str()) == 0;
    }

    SPDConnection* m_verbindung;
    int m_wecker;
    std::string m_gewuenscht;
    std::shared_ptr<Sprachwahl> m_wahl;
};

// Connects to the service.
std::unique_ptr<Sprachverbindung> verbinden(const std::string& gewuenscht, std::shared_ptr<Sprachwahl> wahl,
                                            std::string& grund)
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
        grund = QT_TRANSLATE_NOOP("rk::Vorleser", "Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.");
        return nullptr;
    }
    return std::make_unique<DienstVerbindung>(c, gewuenscht, std::move(wahl));
}

class DienstSprecher final : public Sprachmaschine {
public:
    DienstSprecher(const std::string& gewuenscht, int fristMs)
        : m_frist(fristMs),
          m_faden([gewuenscht, wahl = m_wahl](std::string& grund) { return verbinden(gewuenscht, wahl, grund); },
                  [this](const std::string& grund) {
                      nachher(grund.empty() ? kDienstWeg : QString::fromStdString(grund));
                  })
    {
    }
    ~DienstSprecher() override { m_faden.beenden(); }
    DienstSprecher(const DienstSprecher&) = delete;
    DienstSprecher& operator=(const DienstSprecher&) = delete;

    // Waits for the connection and its voice as long as the program allows.
    // A service that answers but takes longer to list its voices speaks once
    // it has; when it has no voice to speak, that is reported later.
    bool verbunden(QString& grund)
    {
        std::string warum;
        if (m_faden.verbunden(m_frist, warum))
            return true;
        grund = warum.empty() ? kDienstAntwortetNicht : QString::fromStdString(warum);
        return false;
    }

    QString sprache() const override
    {
        std::lock_guard<std::mutex> sperre(m_wahl->sperre);
        return QString::fromStdString(m_wahl->sprache);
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
    std::shared_ptr<Sprachwahl> m_wahl = std::make_shared<Sprachwahl>();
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
