// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vorleser.h"

#include "ui/plattform.h"
#include "ui/sprachmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <utility>

namespace rk::ui {

namespace {

constexpr char kKontext[] = "rk::Vorleser";

// A reason with a value in it: in German, and in the pupil's language.
Vorlesegrund grundMit(const char* text, const QString& wert)
{
    return {QString::fromUtf8(text).arg(wert), QCoreApplication::translate(kKontext, text).arg(wert)};
}

// The engine of the speech module in `ordner`, or nullptr and why not.
std::unique_ptr<Sprachmaschine> sprachmodulLaden(const QString& ordner, const QString& sprache, Vorlesegrund& grund)
{
    const QString pfad = QDir(ordner).filePath(QString::fromLatin1(kSprachmodulDatei));
    if (!QFileInfo::exists(pfad)) {
        //: %1 is the path of the speech module's file.
        grund = grundMit(QT_TRANSLATE_NOOP("rk::Vorleser", "Das Vorlesemodul %1 fehlt."), QDir::toNativeSeparators(pfad));
        return nullptr;
    }
    QLibrary modul(pfad);
    // The module stays loaded to the end, past the library clean-up at exit:
    // its engine and the engine's thread run in it.
    modul.setLoadHints(QLibrary::PreventUnloadHint);
    if (!modul.load()) {
        grund = modul.errorString().contains(QLatin1String("libspeechd"))
                    //: "libspeechd2" is the name of a package.
                    ? grundMit(QT_TRANSLATE_NOOP("rk::Vorleser", "Die Sprachausgabe ist nicht installiert (Paket %1)."),
                               QStringLiteral("libspeechd2"))
                    //: %1 is the system's own message, often in English.
                    : grundMit(QT_TRANSLATE_NOOP("rk::Vorleser", "Das Vorlesemodul lässt sich nicht laden (%1)."),
                               modul.errorString());
        return nullptr;
    }
    const auto verbinden = reinterpret_cast<SprachmodulEinstieg>(modul.resolve(kSprachmodulEinstieg));
    if (!verbinden) {
        //: %1 is the path of the speech module's file.
        grund = grundMit(QT_TRANSLATE_NOOP("rk::Vorleser", "Das Vorlesemodul %1 passt nicht zu diesem Programm."),
                         QDir::toNativeSeparators(pfad));
        return nullptr;
    }
    QString deutsch;
    auto maschine = std::unique_ptr<Sprachmaschine>(verbinden(sprache.toLatin1().constData(), kSprachdienstFristMs, &deutsch));
    grund = {deutsch, {}};
    return maschine;
}

// How often and how long the read-aloud mode asks its engine whether it has
// chosen its voice: a service may take seconds to list its voices.
constexpr int kStimmenfrageMs = 250;
constexpr int kStimmenfragenHoechstens = 240;

} // namespace

QString vorlesenUnmoeglich(const QString& grund)
{
    return QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
}

QString titelVorlesen()
{
    //: The title of the message when reading aloud does not work.
    return QCoreApplication::translate("rk::Vorleser", "Vorlesen");
}

QString vorlesenUnmoeglichUebersetzt(const Vorlesegrund& grund)
{
    // The engine's reasons are German texts of the catalogue (or the
    // system's words, which stay as they are).
    const QString uebersetzt =
        grund.uebersetzt.isEmpty() ? QCoreApplication::translate(kKontext, grund.deutsch.toUtf8().constData())
                                   : grund.uebersetzt;
    //: The message when reading aloud does not work; %1 is the reason.
    return QCoreApplication::translate("rk::Vorleser", "Vorlesen ist nicht möglich: %1").arg(uebersetzt);
}

Vorleser::Vorleser(Plattform& plattform, std::unique_ptr<Sprachmaschine> maschine)
    : fehlerausgabe([](const QString& zeile) { ausgeben(stderr, zeile + QLatin1Char('\n')); }),
      m_plattform(plattform), m_maschine(std::move(maschine)), m_stumm(!m_maschine)
{
    if (m_maschine)
        m_maschine->beiFehler = [this](const QString& grund) { scheitern(grund); };
    m_stimmenwarten.setInterval(kStimmenfrageMs);
    QObject::connect(&m_stimmenwarten, &QTimer::timeout, &m_nachher, [this] { stimmeGewaehlt(); });
}

Vorleser::~Vorleser()
{
    if (m_maschine)
        m_maschine->beiFehler = nullptr;
}

void Vorleser::sagen(const QString& text)
{
    if (!m_stumm)
        m_maschine->sagen(text);
}

void Vorleser::uebungBeginnt()
{
    ++m_offeneUebungen;
}

void Vorleser::uebungEndet()
{
    if (m_offeneUebungen > 0)
        --m_offeneUebungen;
    if (m_offeneUebungen > 0 || m_wartendeMeldungen.isEmpty())
        return;
    // Not from within the closing of the screen: once the next screen is up.
    QTimer::singleShot(0, &m_nachher, [this] {
        if (m_offeneUebungen > 0)
            return;
        for (const QString& meldung : std::exchange(m_wartendeMeldungen, QStringList()))
            m_plattform.meldung(nullptr, meldung, titelVorlesen());
    });
}

void Vorleser::zeigen(const QString& meldung)
{
    if (m_offeneUebungen > 0)
        m_wartendeMeldungen.append(meldung);
    else
        m_plattform.meldung(nullptr, meldung, titelVorlesen());
}

void Vorleser::spracheWechseln(const QString& code)
{
    if (m_stumm || code == m_gewuenscht || !maschinenbau)
        return;
    Vorlesegrund grund;
    std::unique_ptr<Sprachmaschine> neu = maschinenbau(code, grund);
    if (!neu) {
        scheitern(grund);
        return;
    }
    m_maschine->beiFehler = nullptr;
    m_maschine = std::move(neu);
    m_maschine->beiFehler = [this](const QString& warum) { scheitern(warum); };
    spracheBeobachten(code);
}

void Vorleser::spracheBeobachten(const QString& gewuenscht)
{
    m_gewuenscht = gewuenscht;
    m_stimmenfragen = 0;
    m_stimmenwarten.start();
    stimmeGewaehlt();
}

void Vorleser::stimmeGewaehlt()
{
    const QString gewaehlt = sprache();
    if (m_stumm || (gewaehlt.isEmpty() && ++m_stimmenfragen < kStimmenfragenHoechstens))
        return;
    m_stimmenwarten.stop();
    if (gewaehlt.isEmpty() || gewaehlt == m_gewuenscht)
        return;
    //: A message box when the pupil's language has no voice for reading aloud;
    //: the program then reads in German.
    zeigen(QCoreApplication::translate("rk::Vorleser",
                                       "Für diese Sprache gibt es keine Stimme. Es wird auf Deutsch vorgelesen."));
}

QString Vorleser::sprache() const
{
    return m_stumm ? QString() : m_maschine->sprache();
}

void Vorleser::scheitern(const QString& grund)
{
    scheitern(Vorlesegrund{grund, {}});
}

void Vorleser::scheitern(const Vorlesegrund& grund)
{
    m_stumm = true;
    if (m_gemeldet)
        return;
    m_gemeldet = true;
    // First on standard error, in German: the box waits for the user.
    if (fehlerausgabe)
        fehlerausgabe(QStringLiteral("rechenkerne: ") + vorlesenUnmoeglich(grund.deutsch));
    // The box in the pupil's language.
    zeigen(vorlesenUnmoeglichUebersetzt(grund));
}

std::unique_ptr<Vorleser> vorlesenStarten(Plattform& plattform, const QString& programmordner, const QString& sprache)
{
    Vorlesegrund grund;
    auto vorleser = std::make_unique<Vorleser>(plattform, sprachmodulLaden(programmordner, sprache, grund));
    if (vorleser->stumm()) {
        vorleser->scheitern(grund);
        return vorleser;
    }
    vorleser->maschinenbau = [programmordner](const QString& code, Vorlesegrund& warum) {
        return sprachmodulLaden(programmordner, code, warum);
    };
    vorleser->spracheBeobachten(sprache);
    return vorleser;
}

} // namespace rk::ui
