// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vorleser.h"

#include "ui/plattform.h"
#include "ui/sprachmodul.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace rk::ui {

namespace {

// The engine of the speech module in `ordner`, or nullptr and why not.
std::unique_ptr<Sprachmaschine> sprachmodulLaden(const QString& ordner, QString& grund)
{
    const QString pfad = QDir(ordner).filePath(QString::fromLatin1(kSprachmodulDatei));
    if (!QFileInfo::exists(pfad)) {
        grund = QStringLiteral("Das Vorlesemodul %1 fehlt.").arg(QDir::toNativeSeparators(pfad));
        return nullptr;
    }
    QLibrary modul(pfad);
    // The module stays loaded to the end, past the library clean-up at exit:
    // its engine and the engine's thread run in it.
    modul.setLoadHints(QLibrary::PreventUnloadHint);
    if (!modul.load()) {
        grund = modul.errorString().contains(QLatin1String("libQt6TextToSpeech"))
                    ? QStringLiteral("Die Sprachausgabe ist nicht installiert (Paket libqt6texttospeech6).")
                    : QStringLiteral("Das Vorlesemodul lässt sich nicht laden (%1).").arg(modul.errorString());
        return nullptr;
    }
    const auto verbinden = reinterpret_cast<SprachmodulEinstieg>(modul.resolve(kSprachmodulEinstieg));
    if (!verbinden) {
        grund = QStringLiteral("Das Vorlesemodul %1 passt nicht zu diesem Programm.").arg(QDir::toNativeSeparators(pfad));
        return nullptr;
    }
    return std::unique_ptr<Sprachmaschine>(verbinden(kSprachdienstFristMs, &grund));
}

} // namespace

QString vorlesenUnmoeglich(const QString& grund)
{
    return QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
}

Vorleser::Vorleser(Plattform& plattform, std::unique_ptr<Sprachmaschine> maschine)
    : fehlerausgabe([](const QString& zeile) { ausgeben(stderr, zeile + QLatin1Char('\n')); }),
      m_plattform(plattform), m_maschine(std::move(maschine)), m_stumm(!m_maschine)
{
    if (m_maschine)
        m_maschine->beiFehler = [this](const QString& grund) { scheitern(grund); };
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

void Vorleser::scheitern(const QString& grund)
{
    m_stumm = true;
    if (m_gemeldet)
        return;
    m_gemeldet = true;
    const QString meldung = vorlesenUnmoeglich(grund);
    // First on standard error: the box waits for the user.
    if (fehlerausgabe)
        fehlerausgabe(QStringLiteral("rechenkerne: ") + meldung);
    m_plattform.meldung(nullptr, meldung, kTitelVorlesen);
}

std::unique_ptr<Vorleser> vorlesenStarten(Plattform& plattform, const QString& programmordner)
{
    QString grund;
    auto vorleser = std::make_unique<Vorleser>(plattform, sprachmodulLaden(programmordner, grund));
    if (vorleser->stumm())
        vorleser->scheitern(grund);
    return vorleser;
}

} // namespace rk::ui
