// SPDX-License-Identifier: GPL-3.0-or-later
// The read-aloud mode around its engine: texts pass to the engine until it
// fails, at the start or later; the first failure is said once, in a box and
// on standard error, and from then on nothing is spoken. A program folder
// without a usable speech module is such a failure at the start. And the
// speech thread of the speech module, with a service the test controls.

#include "ui/sprechfaden.h"
#include "ui/test_plattform.h"
#include "ui/test_sprecher.h"
#include "ui/vorleser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>

using namespace rk;
using namespace std::chrono_literals;

namespace {

QString unmoeglich(const QString& grund)
{
    return QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
}

// A speech service the test controls: connecting and speaking wait while it
// hangs (until it goes on, or the connection is woken), and so does choosing
// the voice while it lists its voices; speaking fails while it is broken,
// choosing the voice when it has none. It records what it was given, whether
// the connection was closed, and what the speech thread reported.
struct Dienst {
    std::mutex sperre;
    std::condition_variable geaendert;
    bool haengt = false;
    bool listetStimmen = false;
    bool keineStimme = false;
    bool kaputt = false;
    int wartend = 0;  // calls waiting while it hangs
    std::vector<std::string> gesagt;
    bool geschlossen = false;
    std::vector<std::string> fehler;  // what the speech thread reported

    void setzen(bool& was, bool wert)
    {
        std::lock_guard<std::mutex> l(sperre);
        was = wert;
        geaendert.notify_all();
    }
    // Waits (a long time at most) until `bedingung` holds.
    template <class Bedingung> bool warten(Bedingung bedingung)
    {
        std::unique_lock<std::mutex> l(sperre);
        return geaendert.wait_for(l, 10s, bedingung);
    }
};

class TestVerbindung final : public ui::Sprachverbindung {
public:
    explicit TestVerbindung(Dienst& dienst) : m_d(dienst) {}
    ~TestVerbindung() override { m_d.setzen(m_d.geschlossen, true); }
    bool einrichten(std::string& grund) override
    {
        std::unique_lock<std::mutex> l(m_d.sperre);
        m_d.geaendert.wait(l, [this] { return !m_d.listetStimmen || m_geweckt; });
        if (m_d.keineStimme)
            grund = "Es ist keine deutsche Stimme installiert.";
        return !m_geweckt && !m_d.keineStimme;
    }
    bool sprechen(const std::string& text) override
    {
        std::unique_lock<std::mutex> l(m_d.sperre);
        ++m_d.wartend;
        m_d.geaendert.notify_all();
        m_d.geaendert.wait(l, [this] { return !m_d.haengt || m_geweckt; });
        --m_d.wartend;
        if (m_geweckt || m_d.kaputt)
            return false;
        m_d.gesagt.push_back(text);
        m_d.geaendert.notify_all();
        return true;
    }
    void aufwecken() override
    {
        std::lock_guard<std::mutex> l(m_d.sperre);
        m_geweckt = true;
        m_d.geaendert.notify_all();
    }

private:
    Dienst& m_d;
    bool m_geweckt = false;
};

// A speech thread connected to `dienst` (connecting waits while it hangs).
std::unique_ptr<ui::Sprechfaden> sprechfaden(Dienst& dienst)
{
    return std::make_unique<ui::Sprechfaden>(
        [&dienst](std::string&) -> std::unique_ptr<ui::Sprachverbindung> {
            dienst.warten([&dienst] { return !dienst.haengt; });
            return std::make_unique<TestVerbindung>(dienst);
        },
        [&dienst](const std::string& grund) {
            std::lock_guard<std::mutex> l(dienst.sperre);
            dienst.fehler.push_back(grund);
            dienst.geaendert.notify_all();
        });
}

} // namespace

class TstVorleser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each step "sagen:TEXT" or "fehler:REASON" (the engine fails).
    void einmalMelden_data()
    {
        QTest::addColumn<bool>("maschine");  // false: none could be set up, "Grund A." at the start
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("gesagt");
        QTest::addColumn<QString>("grund");  // of the one message, empty: none
        QTest::newRow("alles gut") << true << QStringList{"sagen:7 mal 8", "sagen:Richtig!"}
                                   << QStringList{"7 mal 8", "Richtig!"} << QString();
        QTest::newRow("beim Start") << false << QStringList{"sagen:7 mal 8", "fehler:Grund B."} << QStringList{}
                                    << "Grund A.";
        QTest::newRow("später, zweimal")
            << true << QStringList{"sagen:7 mal 8", "fehler:Grund B.", "sagen:Richtig!", "fehler:Grund C."}
            << QStringList{"7 mal 8"} << "Grund B.";
    }
    void einmalMelden()
    {
        QFETCH(bool, maschine);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, gesagt);
        QFETCH(QString, grund);
        ui::TestPlattform plattform;
        auto eigene = std::make_unique<ui::TestSprecher>(plattform);
        ui::TestSprecher& sprecher = *eigene;
        ui::Vorleser vorleser(plattform, maschine ? std::move(eigene) : nullptr);
        QStringList fehlerausgabe;
        vorleser.fehlerausgabe = [&fehlerausgabe](const QString& zeile) { fehlerausgabe << zeile; };
        if (!maschine)
            vorleser.scheitern(QStringLiteral("Grund A."));
        for (const QString& schritt : std::as_const(schritte)) {
            const QString rest = schritt.section(QLatin1Char(':'), 1);
            if (schritt.startsWith(QLatin1String("sagen:")))
                vorleser.sagen(rest);
            else
                sprecher.fehlschlagen(rest);
        }
        QCOMPARE(sprecher.gesagt, gesagt);
        QCOMPARE(vorleser.stumm(), !grund.isEmpty());
        const QStringList meldungen = grund.isEmpty() ? QStringList{} : QStringList{unmoeglich(grund)};
        QCOMPARE(plattform.meldungen(), meldungen);
        for (const auto& aufruf : plattform.aufrufeDerArt(QStringLiteral("meldung")))
            QCOMPARE(aufruf.titel, QStringLiteral("Vorlesen"));
        QStringList zeilen;
        for (const QString& meldung : meldungen)
            zeilen << QStringLiteral("rechenkerne: ") + meldung;
        QCOMPARE(fehlerausgabe, zeilen);
    }

    // A program folder whose speech module is missing or no library.
    void modulUnbrauchbar_data()
    {
        QTest::addColumn<QByteArray>("inhalt");  // of vorlesen.so; empty: no such file
        QTest::addColumn<QString>("anfang");     // of the message
        QTest::newRow("fehlt") << QByteArray() << "Das Vorlesemodul %1/vorlesen.so fehlt.";
        QTest::newRow("keine Bibliothek") << QByteArray("kein Programmcode") << "Das Vorlesemodul lässt sich nicht laden (";
    }
    void modulUnbrauchbar()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, anfang);
        QTemporaryDir ordner;
        if (!inhalt.isEmpty()) {
            QFile modul(ordner.filePath(QStringLiteral("vorlesen.so")));
            QVERIFY(modul.open(QIODevice::WriteOnly));
            modul.write(inhalt);
        }
        ui::TestPlattform plattform;
        const auto vorleser = ui::vorlesenStarten(plattform, ordner.path());
        QVERIFY(vorleser->stumm());
        QCOMPARE(plattform.meldungen().size(), 1);
        QVERIFY2(plattform.meldungen().constFirst().startsWith(unmoeglich(anfang.replace(QStringLiteral("%1"), ordner.path()))),
                 qPrintable(plattform.meldungen().constFirst()));
        vorleser->sagen(QStringLiteral("7 mal 8"));
        QCOMPARE(plattform.meldungen().size(), 1);
    }

    // While the service hangs in one text, the texts that come meanwhile do
    // not wait for it, and only the latest of them is said after it; the
    // thread counts as hung once the call took longer than the time given.
    void sprechfadenNurDerLetzteWartet()
    {
        Dienst dienst;
        const auto faden = sprechfaden(dienst);
        std::string grund;
        QVERIFY(faden->verbunden(10s, grund));
        QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::Bereit);
        dienst.setzen(dienst.haengt, true);
        faden->sagen("7 mal 8");
        QVERIFY(dienst.warten([&dienst] { return dienst.wartend == 1; }));
        for (const char* text : {"Richtig!", "42 geteilt durch 7", "Leider falsch."})
            faden->sagen(text);
        QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::Spricht);
        QVERIFY(faden->haengt(0ms));
        QVERIFY(!faden->haengt(1h));

        dienst.setzen(dienst.haengt, false);
        QVERIFY(dienst.warten([&dienst] { return dienst.gesagt.size() == 2; }));
        QCOMPARE(dienst.gesagt, (std::vector<std::string>{"7 mal 8", "Leider falsch."}));
        QTRY_COMPARE(faden->stand(), ui::Sprechfaden::Stand::Bereit);
        QVERIFY(!faden->haengt(0ms));
        QVERIFY(dienst.fehler.empty());
    }

    // Ending never waits for the service: waiting for a text, hanging in a
    // call (the connection is woken), or still connecting (the thread is left
    // to end by itself once the service answers). Nothing is reported, and
    // the connection is closed.
    void sprechfadenEnde_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::newRow("wartet auf Text") << "wartet";
        QTest::newRow("haengt im Aufruf") << "spricht";
        QTest::newRow("verbindet noch") << "verbindet";
        QTest::newRow("waehlt die Stimme") << "waehlt";
    }
    void sprechfadenEnde()
    {
        QFETCH(QString, wo);
        Dienst dienst;
        dienst.haengt = wo == QLatin1String("verbindet");
        dienst.listetStimmen = wo == QLatin1String("waehlt");
        auto faden = sprechfaden(dienst);
        std::string grund;
        const bool wartet = dienst.haengt || dienst.listetStimmen;
        QCOMPARE(faden->verbunden(wartet ? 10ms : 10s, grund), wo != QLatin1String("verbindet"));
        QCOMPARE(grund, std::string());
        if (wo == QLatin1String("spricht")) {
            dienst.setzen(dienst.haengt, true);
            faden->sagen("7 mal 8");
            QVERIFY(dienst.warten([&dienst] { return dienst.wartend == 1; }));
        }
        faden->beenden();
        QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::Beendet);
        faden->sagen("Richtig!");
        faden.reset();
        dienst.setzen(dienst.haengt, false);
        dienst.setzen(dienst.listetStimmen, false);
        QVERIFY(dienst.warten([&dienst] { return dienst.geschlossen; }));
        QVERIFY(dienst.gesagt.empty());
        QVERIFY(dienst.fehler.empty());
    }

    // A call that fails is reported once, the connection closed; later texts
    // are not handed on.
    void sprechfadenAufrufScheitert()
    {
        Dienst dienst;
        const auto faden = sprechfaden(dienst);
        std::string grund;
        QVERIFY(faden->verbunden(10s, grund));
        dienst.setzen(dienst.kaputt, true);
        faden->sagen("7 mal 8");
        QVERIFY(dienst.warten([&dienst] { return dienst.fehler.size() == 1 && dienst.geschlossen; }));
        QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::Gescheitert);
        faden->sagen("Richtig!");
        QVERIFY(dienst.gesagt.empty());
        QCOMPARE(dienst.fehler, std::vector<std::string>{std::string()});
    }

    // No connection, or no voice: why, at once when it is clear within the
    // time, else reported later (once either way). A text that comes while
    // the voice is still being chosen waits for it.
    void sprechfadenOhneStimme_data()
    {
        QTest::addColumn<bool>("verbindung");
        QTest::addColumn<bool>("stimme");
        QTest::addColumn<bool>("listetLange");
        QTest::newRow("keine Verbindung") << false << false << false;
        QTest::newRow("keine Stimme") << true << false << false;
        QTest::newRow("keine Stimme, spaet") << true << false << true;
        QTest::newRow("Stimme, spaet") << true << true << true;
    }
    void sprechfadenOhneStimme()
    {
        QFETCH(bool, verbindung);
        QFETCH(bool, stimme);
        QFETCH(bool, listetLange);
        Dienst dienst;
        dienst.keineStimme = !stimme;
        dienst.listetStimmen = listetLange;
        std::unique_ptr<ui::Sprechfaden> faden = sprechfaden(dienst);
        if (!verbindung)
            faden = std::make_unique<ui::Sprechfaden>(
                [](std::string& warum) -> std::unique_ptr<ui::Sprachverbindung> {
                    warum = "Der Sprachdienst ist nicht erreichbar.";
                    return nullptr;
                },
                nullptr);
        std::string grund;
        const std::string warum = verbindung ? "Es ist keine deutsche Stimme installiert."
                                             : "Der Sprachdienst ist nicht erreichbar.";
        QCOMPARE(faden->verbunden(listetLange ? 10ms : 10s, grund), listetLange);
        QCOMPARE(grund, listetLange ? std::string() : warum);
        if (!listetLange) {
            QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::Gescheitert);
            faden.reset();
            QVERIFY(dienst.fehler.empty());
            return;
        }
        QCOMPARE(faden->stand(), ui::Sprechfaden::Stand::RichtetEin);
        faden->sagen("7 mal 8");
        faden->sagen("Richtig!");
        QVERIFY(!faden->haengt(0ms));
        dienst.setzen(dienst.listetStimmen, false);
        if (stimme) {
            QVERIFY(dienst.warten([&dienst] { return dienst.gesagt.size() == 1; }));
            QCOMPARE(dienst.gesagt, std::vector<std::string>{"Richtig!"});
        } else {
            QVERIFY(dienst.warten([&dienst] { return dienst.fehler.size() == 1 && dienst.geschlossen; }));
            QCOMPARE(dienst.fehler, std::vector<std::string>{warum});
            QVERIFY(dienst.gesagt.empty());
        }
    }
};

QTEST_MAIN(TstVorleser)
#include "tst_vorleser.moc"
