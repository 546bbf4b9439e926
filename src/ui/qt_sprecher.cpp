// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt engine of the read-aloud mode, built as the speech module (see
// ui/sprachmodul.h): Qt's TextToSpeech with the speech-dispatcher engine and
// a German voice, whatever the language of the system.
//
// Everything that talks to the speech service runs in a thread of its own.
// The service's client library waits for each of its answers without limit,
// and the program must not stop with a service that does not answer: the
// program waits for the connection only so long, and hands each text to the
// thread without waiting for it.

#include "ui/sprachmodul.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QObject>
#include <QTextToSpeech>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace rk::ui {

namespace {

const QString kDienstAntwortetNicht = QStringLiteral("Der Sprachdienst (speech-dispatcher) antwortet nicht.");

// The German voice among the languages the service offers: German as
// spoken in Germany if there is one, else any German.
QLocale deutscheSprache(const QList<QLocale>& sprachen)
{
    QLocale gefunden(QLocale::C);
    for (const QLocale& sprache : sprachen) {
        if (sprache.language() != QLocale::German)
            continue;
        if (sprache.territory() == QLocale::Germany)
            return sprache;
        if (gefunden.language() != QLocale::German)
            gefunden = sprache;
    }
    return gefunden;
}

// The engine, in the speech thread.
class Stimme final : public QObject {
    Q_OBJECT
public:
    // Connects to the service and chooses the German voice. Returns why it
    // cannot speak; empty when it can.
    QString verbinden()
    {
        const QString engine = QStringLiteral("speechd");
        if (!QTextToSpeech::availableEngines().contains(engine))
            return QStringLiteral("Die Sprachausgabe für speech-dispatcher ist nicht installiert "
                                  "(Paket qt6-speech-speechd-plugin).");
        // It connects at once, and starts with the voice of the system's
        // language; an error about that voice does not matter here.
        m_tts = new QTextToSpeech(engine, this);
        if (m_tts->errorReason() == QTextToSpeech::ErrorReason::Initialization)
            return QStringLiteral("Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.");
        const QLocale deutsch = deutscheSprache(m_tts->availableLocales());
        if (deutsch.language() == QLocale::German)
            m_tts->setLocale(deutsch);
        if (deutsch.language() != QLocale::German || m_tts->locale().language() != QLocale::German)
            return QStringLiteral("Es ist keine deutsche Stimme installiert.");
        connect(m_tts, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString& text) {
            Q_EMIT fehler(QStringLiteral("Die Sprachausgabe meldet \u201e%1\u201c.").arg(text));
        });
        return {};
    }

    // Cuts off what is being spoken, then speaks `text`.
    void sagen(const QString& text)
    {
        m_tts->stop();
        m_tts->say(text);
    }

Q_SIGNALS:
    void fehler(const QString& grund);

private:
    QTextToSpeech* m_tts = nullptr;
};

// What the program and the speech thread share. The program gives up
// waiting for a connection after its time; the thread then ends by itself
// once the service answers or goes away.
struct Verbindung {
    enum class Stand { Verbindet, Bereit, Gescheitert, Aufgegeben };
    std::mutex sperre;
    std::condition_variable geaendert;
    Stand stand = Stand::Verbindet;
    QString grund;                 // with Gescheitert
    Stimme* stimme = nullptr;      // with Bereit: lives in the thread until it ends
    QEventLoop* schleife = nullptr;
    bool beendet = false;          // the thread has ended
    // The text the thread is to speak next, and whether a call to speak it
    // is on its way: a text that comes before the thread took the last one
    // replaces it, so old texts never pile up behind a slow service.
    QString naechster;
    bool unterwegs = false;
    // While the thread hands a text to the service: since when (ms on a
    // steady clock), else 0.
    std::atomic<qint64> sprichtSeit{0};
};

void sprechfaden(std::shared_ptr<Verbindung> v)
{
    {
        QEventLoop schleife;
        Stimme stimme;
        const QString grund = stimme.verbinden();
        bool bereit = false;
        {
            std::lock_guard<std::mutex> sperre(v->sperre);
            if (v->stand == Verbindung::Stand::Verbindet) {
                bereit = grund.isEmpty();
                v->stand = bereit ? Verbindung::Stand::Bereit : Verbindung::Stand::Gescheitert;
                v->grund = grund;
                if (bereit) {
                    v->stimme = &stimme;
                    v->schleife = &schleife;
                }
            }
        }
        v->geaendert.notify_all();
        if (bereit)
            schleife.exec();
    }
    {
        std::lock_guard<std::mutex> sperre(v->sperre);
        v->beendet = true;
    }
    v->geaendert.notify_all();
}

qint64 jetztMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class QtSprecher final : public Sprachmaschine {
public:
    QtSprecher(std::shared_ptr<Verbindung> verbindung, int fristMs) : m_v(std::move(verbindung)), m_fristMs(fristMs)
    {
        QObject::connect(m_v->stimme, &Stimme::fehler, &m_empfang, [this](const QString& grund) { melden(grund); },
                         Qt::QueuedConnection);
    }

    ~QtSprecher() override
    {
        QEventLoop* schleife = m_v->schleife;
        QMetaObject::invokeMethod(m_v->stimme, [schleife] { schleife->quit(); }, Qt::QueuedConnection);
        // Closing the connection cuts off what is being spoken. A service
        // that does not answer is not waited for.
        std::unique_lock<std::mutex> sperre(m_v->sperre);
        m_v->geaendert.wait_for(sperre, std::chrono::milliseconds(m_fristMs), [this] { return m_v->beendet; });
    }

    void sagen(const QString& text) override
    {
        if (m_haengt)
            return;
        const qint64 seit = m_v->sprichtSeit.load();
        if (seit != 0 && jetztMs() - seit > m_fristMs) {
            // The service took the last text and has not answered since:
            // nothing more is handed to it.
            m_haengt = true;
            {
                std::lock_guard<std::mutex> sperre(m_v->sperre);
                m_v->naechster.clear();
            }
            QMetaObject::invokeMethod(
                &m_empfang, [this] { melden(QStringLiteral("Der Sprachdienst (speech-dispatcher) antwortet nicht mehr.")); },
                Qt::QueuedConnection);
            return;
        }
        {
            std::lock_guard<std::mutex> sperre(m_v->sperre);
            m_v->naechster = text;
            if (m_v->unterwegs)
                return;
            m_v->unterwegs = true;
        }
        Verbindung* v = m_v.get();
        QMetaObject::invokeMethod(
            m_v->stimme,
            [v] {
                QString jetzt;
                {
                    std::lock_guard<std::mutex> sperre(v->sperre);
                    jetzt = std::exchange(v->naechster, QString());
                    v->unterwegs = false;
                }
                if (jetzt.isEmpty())
                    return;
                v->sprichtSeit.store(jetztMs());
                v->stimme->sagen(jetzt);
                v->sprichtSeit.store(0);
            },
            Qt::QueuedConnection);
    }

private:
    void melden(const QString& grund)
    {
        if (beiFehler)
            beiFehler(grund);
    }

    std::shared_ptr<Verbindung> m_v;
    int m_fristMs;
    bool m_haengt = false;
    // Receives the engine's failures in the user-interface thread; what is
    // still on its way is dropped with it.
    QObject m_empfang;
};

} // namespace

} // namespace rk::ui

extern "C" Q_DECL_EXPORT rk::ui::Sprachmaschine* rk_sprachmaschine_verbinden(int fristMs, QString* grund)
{
    using rk::ui::Verbindung;
    auto v = std::make_shared<Verbindung>();
    std::thread(rk::ui::sprechfaden, v).detach();
    std::unique_lock<std::mutex> sperre(v->sperre);
    if (!v->geaendert.wait_for(sperre, std::chrono::milliseconds(fristMs),
                               [&v] { return v->stand != Verbindung::Stand::Verbindet; })) {
        v->stand = Verbindung::Stand::Aufgegeben;
        *grund = rk::ui::kDienstAntwortetNicht;
        return nullptr;
    }
    if (v->stand != Verbindung::Stand::Bereit) {
        *grund = v->grund;
        return nullptr;
    }
    sperre.unlock();
    return new rk::ui::QtSprecher(v, fristMs);
}

#include "qt_sprecher.moc"
