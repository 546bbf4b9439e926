// SPDX-License-Identifier: GPL-3.0-or-later
// The read-aloud mode with the real engine: the speech module of the program
// folder, Qt's speech library and a speech-dispatcher of the test's own (its
// own socket, its own configuration, an output module that writes what it is
// to say into a file instead of playing it). Nothing of the user's session
// or of a speech service of the system is used: the client finds the service
// only through SPEECHD_ADDRESS, and starting the system's service on demand
// is switched off in the test's own configuration folder.

#include "exercise/uebungslogik.h"
#include "exercise/uebungsumgebung.h"
#include "ui/test_plattform.h"
#include "ui/sprachen.h"
#include "ui/vorleser.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace rk;
using test::klick;
using Vorlesen = test::Umgebung::Vorlesen;

namespace {

const QString kOrdner = QStringLiteral(RK_PROGRAMMORDNER);
const QString kKeineStimme = QStringLiteral("F\u00fcr diese Sprache gibt es keine Stimme. Es wird auf Deutsch vorgelesen.");
const test::Aufgabe kSiebenMalAcht{QStringLiteral("7 \u00b7 8"), QStringLiteral("56")};

QString unmoeglich(const QString& grund)
{
    return QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
}

QString datei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void schreiben(const QString& pfad, const QString& text)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A speech-dispatcher of the test's own, with the voices given ("de",
// "en"): each text it is to say is appended to a file as "language|text".
// With a time to speak, each text takes that long: it is written to a file
// of the texts begun at once, and to the file of the texts said at the end;
// a text cut off is begun and never said.
class Sprachdienst {
public:
    Sprachdienst(const QString& ordner, const QStringList& stimmen, double sprechdauer = 0)
        : m_socket(ordner + QStringLiteral("/dienst.sock")), m_gesagt(ordner + QStringLiteral("/gesagt.txt")),
          m_begonnen(ordner + QStringLiteral("/begonnen.txt"))
    {
        const QString konfiguration = ordner + QStringLiteral("/konfiguration/speech-dispatcher");
        schreiben(konfiguration + QStringLiteral("/speechd.conf"),
                  QStringLiteral("AddModule \"textlog\" \"sd_generic\" \"textlog.conf\"\n"
                                 "DefaultModule textlog\n"
                                 "AudioOutputMethod \"alsa\"\n"
                                 "DisableAutoSpawn\n"));
        // The module puts in the text for the first "$DATA" only.
        QString modul = QStringLiteral("GenericExecuteSynth \"%1\"\n")
                            .arg(sprechdauer > 0 ? QStringLiteral("t='$DATA'; echo $t >> %1; sleep %2; echo '$LANGUAGE|'$t >> %3")
                                                       .arg(m_begonnen, QString::number(sprechdauer), m_gesagt)
                                                 : QStringLiteral("echo '$LANGUAGE|$DATA' >> %1").arg(m_gesagt));
        for (const QString& stimme : stimmen)
            modul += QStringLiteral("AddVoice \"%1\" \"male1\" \"%1\"\nGenericLanguage \"%1\" \"%1\" \"utf-8\"\n").arg(stimme);
        modul += QStringLiteral("DefaultVoice \"%1\"\n").arg(stimmen.constFirst());
        schreiben(konfiguration + QStringLiteral("/modules/textlog.conf"), modul);
        // No sound card: the output goes nowhere.
        schreiben(ordner + QStringLiteral("/heim/.asoundrc"), QStringLiteral("pcm.!default { type null }\n"));

        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), ordner + QStringLiteral("/heim"));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner + QStringLiteral("/heim"));
        m_prozess.setProcessEnvironment(umgebung);
        m_prozess.setStandardOutputFile(QProcess::nullDevice());
        m_prozess.setStandardErrorFile(QProcess::nullDevice());
        m_prozess.start(QStringLiteral("speech-dispatcher"),
                        {QStringLiteral("-C"), konfiguration, QStringLiteral("-S"), m_socket, QStringLiteral("-s"),
                         QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-m"),
                         QStringLiteral("/usr/lib/speech-dispatcher-modules")});
    }
    ~Sprachdienst() { beenden(); }

    // Started and listening on its socket.
    bool bereit()
    {
        if (!m_prozess.waitForStarted(5000))
            return false;
        for (int i = 0; i < 500 && !QFileInfo::exists(m_socket); ++i)
            QTest::qWait(10);
        return QFileInfo::exists(m_socket);
    }
    QByteArray adresse() const { return "unix_socket:" + m_socket.toLocal8Bit(); }
    // What the output module was given so far, a line each.
    QStringList gesagt() const { return datei(m_gesagt).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // With a time to speak: the texts whose speaking began, a line each.
    QStringList begonnen() const { return datei(m_begonnen).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // The service stops answering, and goes on.
    void anhalten() { ::kill(static_cast<pid_t>(m_prozess.processId()), SIGSTOP); }
    void weiter() { ::kill(static_cast<pid_t>(m_prozess.processId()), SIGCONT); }
    // The service goes away.
    void beenden()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        weiter();
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(5000))
            m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }

private:
    QString m_socket;
    QString m_gesagt;
    QString m_begonnen;
    QProcess m_prozess;
};

// A socket on which a service takes every connection and never answers:
// the system accepts the connections, nobody reads them.
class StummerDienst {
public:
    explicit StummerDienst(const QString& pfad) : m_pfad(pfad.toLocal8Bit())
    {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, m_pfad.constData(), sizeof(adresse.sun_path) - 1);
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        m_bereit = m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0
                   && ::listen(m_socket, 8) == 0;
    }
    // Gone: the connections waiting on it end.
    ~StummerDienst()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool bereit() const { return m_bereit; }
    QByteArray adresse() const { return "unix_socket:" + m_pfad; }

private:
    QByteArray m_pfad;
    int m_socket = -1;
    bool m_bereit = false;
};

} // namespace

class TstSprachdienst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        // Where the client library would start a service of its own when it
        // finds none: the configuration there forbids it.
        schreiben(m_ordner.filePath(QStringLiteral("ohne_start/speech-dispatcher/speechd.conf")),
                  QStringLiteral("DisableAutoSpawn\n"));
        qputenv("XDG_CONFIG_HOME", m_ordner.filePath(QStringLiteral("ohne_start")).toLocal8Bit());
        // The system speaks English: the voice is German all the same.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { test::aufraeumen(); }

    // The task on the board reaches the service in words and in German; a
    // service without a German voice is reported, and nothing is said.
    void aufgabeAufDeutsch_data()
    {
        QTest::addColumn<QStringList>("stimmen");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("gesagt");
        QTest::newRow("deutsche und englische Stimme") << QStringList{"en", "de"} << QStringList{}
                                                        << QStringList{"de|7 mal 8"};
        QTest::newRow("nur englisch") << QStringList{"en"}
                                      << QStringList{unmoeglich("Es ist keine deutsche Stimme installiert.")}
                                      << QStringList{};
    }
    void aufgabeAufDeutsch()
    {
        QFETCH(QStringList, stimmen);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, gesagt);
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), stimmen);
        QVERIFY2(dienst.bereit(), "speech-dispatcher startet nicht (scripts/setup installiert ihn)");
        qputenv("SPEECHD_ADDRESS", dienst.adresse());

        test::Umgebung u(Vorlesen::Modul, kOrdner);
        QCOMPARE(u.plattform.meldungen(), meldungen);
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, {kSiebenMalAcht});
        klick(f.cmdStart);
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("7 \u00b7 8 = "));
        if (!gesagt.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), gesagt, 10000);
        QCOMPARE(dienst.gesagt(), gesagt);
        QCOMPARE(u.plattform.meldungen(), meldungen);
    }

    // A Ukrainian pupil: the task on the board reaches the service in
    // Ukrainian words, with the Ukrainian voice.
    void aufgabeAufUkrainisch()
    {
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), {"de", "uk"});
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());

        test::Umgebung u(Vorlesen::Modul, kOrdner);
        u.programm.spracheWaehlen(QStringLiteral("uk"));
        QTRY_COMPARE_WITH_TIMEOUT(u.vorleser->sprache(), QStringLiteral("uk"), 10000);
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, {kSiebenMalAcht});
        klick(f.cmdStart);
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("7 \u00b7 8 = "));
        const QStringList gesagt{QStringLiteral("uk|7 \u043f\u043e\u043c\u043d\u043e\u0436\u0438\u0442\u0438 "
                                                "\u043d\u0430 8")};
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), gesagt, 10000);
        ui::deutschEinrichten(*QCoreApplication::instance());
    }

    // Asked for another language, the module speaks with its voice when the
    // service has one, else with the German one (and says which it speaks);
    // without a German voice either it cannot speak.
    void spracheWaehlen_data()
    {
        QTest::addColumn<QStringList>("stimmen");
        QTest::addColumn<QString>("gewuenscht");
        QTest::addColumn<QString>("gewaehlt");  // empty: silent
        QTest::newRow("ukrainisch da") << QStringList{"de", "uk"} << "uk" << "uk";
        QTest::newRow("persisch fehlt") << QStringList{"de", "en"} << "fa" << "de";
        QTest::newRow("keine Stimme") << QStringList{"en"} << "tr" << QString();
    }
    void spracheWaehlen()
    {
        QFETCH(QStringList, stimmen);
        QFETCH(QString, gewuenscht);
        QFETCH(QString, gewaehlt);
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), stimmen);
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());
        ui::TestPlattform plattform;
        const auto vorleser = ui::vorlesenStarten(plattform, kOrdner, gewuenscht);
        QCOMPARE(vorleser->sprache(), gewaehlt);
        QStringList meldungen;
        if (gewaehlt.isEmpty())
            meldungen << unmoeglich("Es ist keine deutsche Stimme installiert.");
        else if (gewaehlt != gewuenscht)
            meldungen << kKeineStimme;
        QTRY_COMPARE_WITH_TIMEOUT(plattform.meldungen(), meldungen, 10000);
        vorleser->sagen(QStringLiteral("Richtig!"));
        if (!gewaehlt.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), QStringList{gewaehlt + QStringLiteral("|Richtig!")}, 10000);
        QCOMPARE(plattform.meldungen(), meldungen);
    }

    // The pupil picks another language while the program runs: from then on
    // it speaks with that language's voice, or, where the service has none,
    // on in German, saying so once.
    void spracheWechseln_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("ukrainisch") << "uk" << "uk";
        QTest::newRow("arabisch fehlt") << "ar" << "de";
    }
    void spracheWechseln()
    {
        QFETCH(QString, neu);
        QFETCH(QString, gewaehlt);
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), {"de", "uk"});
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());
        ui::TestPlattform plattform;
        const auto vorleser = ui::vorlesenStarten(plattform, kOrdner, QStringLiteral("de"));
        QTRY_COMPARE_WITH_TIMEOUT(vorleser->sprache(), QStringLiteral("de"), 10000);
        vorleser->sagen(QStringLiteral("eins"));
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), QStringList{"de|eins"}, 10000);

        vorleser->spracheWechseln(neu);
        QTRY_COMPARE_WITH_TIMEOUT(vorleser->sprache(), gewaehlt, 10000);
        vorleser->sagen(QStringLiteral("zwei"));
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), (QStringList{"de|eins", gewaehlt + QStringLiteral("|zwei")}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(plattform.meldungen(),
                                  gewaehlt == neu ? QStringList{} : QStringList{kKeineStimme}, 10000);
    }

    // Another program speaks a long text (with the priority of a screen
    // reader) while the program says several: that text is said to its end,
    // and of the program's texts only the last, after it. The program cuts off
    // only its own speech, also while it is being said.
    void andereWerdenNichtUnterbrochen()
    {
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), {QStringLiteral("de")}, 0.8);
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());
        test::Umgebung u(Vorlesen::Modul, kOrdner);
        QVERIFY(!u.vorleser->stumm());
        const QString lang = QStringLiteral("Der Bildschirmleser liest einen langen Text");
        QCOMPARE(QProcess::execute(QStringLiteral("spd-say"), {QStringLiteral("--priority"), QStringLiteral("message"),
                                                               QStringLiteral("--language"), QStringLiteral("de"), lang}),
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(dienst.begonnen(), QStringList{lang}, 10000);
        for (const QString& text : {QStringLiteral("7 mal 8"), QStringLiteral("Richtig!"), QStringLiteral("13 minus 8")}) {
            u.vorleser->sagen(text);
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dienst.gesagt().isEmpty(), 10000);
        QCOMPARE(dienst.gesagt().constFirst(), QStringLiteral("de|") + lang);
        QTRY_COMPARE_WITH_TIMEOUT(dienst.begonnen().size(), 2, 10000);

        // Its own text, cut off while it is being said.
        u.vorleser->sagen(QStringLiteral("Leider falsch."));
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt().size(), 2, 10000);
        QCOMPARE(dienst.begonnen(), (QStringList{lang, "13 minus 8", "Leider falsch."}));
        QCOMPARE(dienst.gesagt(), (QStringList{"de|" + lang, "de|Leider falsch."}));
    }

    // Without a service (none on the socket, none started on demand), the
    // program says so once and the practice goes on, silent.
    void ohneDienst()
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + m_ordner.filePath(QStringLiteral("keiner.sock")).toLocal8Bit());
        test::Umgebung u(Vorlesen::Modul, kOrdner);
        const QStringList meldung{unmoeglich("Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.")};
        QCOMPARE(u.plattform.meldungen(), meldung);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("meldung")).constFirst().titel, ui::kTitelVorlesen);
        QVERIFY(u.vorleser->stumm());
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        klick(f.cmdStart);
        QVERIFY(test::richtigAntworten(u, f));
        QCOMPARE(f.lblAufgabennummer->text(), QStringLiteral("2. Aufgabe"));
        QCOMPARE(u.plattform.meldungen(), meldung);
    }

    // A service that takes the connection and never answers counts as
    // missing once its time is up.
    void dienstAntwortetNicht()
    {
        StummerDienst dienst(m_ordner.filePath(QStringLiteral("stumm.sock")));
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());
        test::Umgebung u(Vorlesen::Modul, kOrdner);
        QCOMPARE(u.plattform.meldungen(),
                 QStringList{unmoeglich("Der Sprachdienst (speech-dispatcher) antwortet nicht.")});
        QVERIFY(u.vorleser->stumm());
    }

    // A service that stops answering while the program runs, or goes away:
    // the program never waits for it, and says so at the next text (after
    // the time, when it hangs): on standard error at once, in the box once
    // the practice is over.
    void dienstVerstummt_data()
    {
        QTest::addColumn<bool>("angehalten");  // else ended
        QTest::addColumn<QString>("grund");
        QTest::newRow("angehalten") << true << "Der Sprachdienst (speech-dispatcher) antwortet nicht mehr.";
        QTest::newRow("beendet") << false << "Der Sprachdienst (speech-dispatcher) ist nicht mehr erreichbar.";
    }
    void dienstVerstummt()
    {
        QFETCH(bool, angehalten);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), {QStringLiteral("de")});
        QVERIFY(dienst.bereit());
        qputenv("SPEECHD_ADDRESS", dienst.adresse());
        test::Umgebung u(Vorlesen::Modul, kOrdner);
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, test::zehnAdditionen());
        klick(f.cmdStart);
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt().size(), 1, 10000);

        QString zweite;
        if (angehalten) {
            dienst.anhalten();
            QVERIFY(test::richtigAntworten(u, f));  // "Richtig!", then the next task
            zweite = QStringLiteral("de|") + uebung::aufgabeInWorten(f.tafel->lblAufgabe->text().chopped(3));
            QTest::qWait(ui::kSprachdienstFristMs + 200);
        } else {
            dienst.beenden();
        }
        QVERIFY(test::richtigAntworten(u, f));
        const QString meldung = unmoeglich(grund);
        QTRY_COMPARE(u.fehlerausgabe, QStringList{QStringLiteral("rechenkerne: ") + meldung});
        QVERIFY(u.plattform.meldungen().isEmpty());

        if (angehalten) {
            // Back again, it gets no text that came while it did not answer:
            // the program said it would be silent.
            dienst.weiter();
            QTest::qWait(1000);
            QVERIFY2(!dienst.gesagt().contains(zweite), qPrintable(dienst.gesagt().join(QStringLiteral(" / "))));
        }

        u.plattform.antworten = {ui::Antwort::Ja};
        klick(f.cmdUebungsabbruch);
        QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
        QTRY_COMPARE(u.plattform.meldungen(), QStringList{meldung});
    }

    // The program itself with --vorlesen and no service: the message on
    // standard error (and in a box that waits for OK), and it runs on.
    void programmOhneDienst()
    {
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("SPEECHD_ADDRESS"),
                        QStringLiteral("unix_socket:") + m_ordner.filePath(QStringLiteral("keiner.sock")));
        programm.setProcessEnvironment(umgebung);
        programm.setReadChannel(QProcess::StandardError);
        programm.start(kOrdner + QStringLiteral("/rechenkerne"), {QStringLiteral("--vorlesen")});
        // Its lines of its own, apart from what Qt may say about the session.
        QString fehler;
        const auto eigeneZeilen = [&fehler] {
            QStringList zeilen = fehler.split(QLatin1Char('\n'));
            zeilen.removeLast();  // not complete yet
            return zeilen.filter(QRegularExpression(QStringLiteral("^rechenkerne: ")));
        };
        while (eigeneZeilen().isEmpty() && programm.waitForReadyRead(30000))
            fehler += QString::fromLocal8Bit(programm.readAllStandardError());
        QCOMPARE(eigeneZeilen(), QStringList{QStringLiteral("rechenkerne: ")
                                             + unmoeglich("Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.")});
        QVERIFY(!programm.waitForFinished(300));
        QCOMPARE(programm.state(), QProcess::Running);
        programm.kill();
        programm.waitForFinished(5000);
    }

    // The program ends while the service hangs in the middle of a text: it
    // ends at once and normally, and when Qt is taken down, no thread of the
    // speech module is left (waiting in the service's client library, to go
    // on in a program half gone once the service answers). The probe in the
    // program lists the threads still there then: Qt's own carry their names,
    // a thread started without one is named like the program.
    void endeWaehrendDienstHaengt()
    {
        QTemporaryDir ordner;
        Sprachdienst dienst(ordner.path(), {QStringLiteral("de")});
        QVERIFY(dienst.bereit());
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("SPEECHD_ADDRESS"), QString::fromLocal8Bit(dienst.adresse()));
        umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(RK_SPRACHPROBE));
        // In the sanitizer build the probe comes before the sanitizer's runtime.
        umgebung.insert(QStringLiteral("ASAN_OPTIONS"), umgebung.value(QStringLiteral("ASAN_OPTIONS"))
                                                            + QStringLiteral(":verify_asan_link_order=0"));
        programm.setProcessEnvironment(umgebung);
        programm.setStandardErrorFile(QProcess::nullDevice());
        programm.start(kOrdner + QStringLiteral("/rechenkerne"), {QStringLiteral("--vorlesen")});
        QString ausgabe;
        while (!ausgabe.contains(QLatin1String("SPRACHPROBE bereit")) && programm.waitForReadyRead(30000))
            ausgabe += QString::fromLocal8Bit(programm.readAllStandardOutput());
        QVERIFY2(ausgabe.contains(QLatin1String("SPRACHPROBE bereit")), qPrintable(ausgabe));
        QTRY_COMPARE_WITH_TIMEOUT(dienst.gesagt(), QStringList{"de|Multiplikation"}, 10000);

        dienst.anhalten();
        QElapsedTimer uhr;
        uhr.start();
        programm.write("ende\n");
        QVERIFY(programm.waitForFinished(30000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        // Generous: it waits for nothing.
        QVERIFY2(uhr.elapsed() < 4000, qPrintable(QString::number(uhr.elapsed())));
        ausgabe += QString::fromLocal8Bit(programm.readAllStandardOutput());
        const QStringList faeden = ausgabe.split(QLatin1Char('\n')).filter(QStringLiteral("SPRACHPROBE faden "));
        for (const QString& faden : {QStringLiteral("rechenkerne"), QStringLiteral("rk-vorlesen")})
            QVERIFY2(!faeden.contains(QStringLiteral("SPRACHPROBE faden ") + faden), qPrintable(faeden.join(QLatin1Char(','))));
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(TstSprachdienst)
#include "tst_sprachdienst.moc"
