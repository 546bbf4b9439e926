// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/sprecher.h"

#include <memory>

namespace rk::ui {

class Plattform;

// How long the read-aloud mode waits for the speech service when it
// connects at the start of the program; a service that does not answer by
// then counts as missing.
inline constexpr int kSprachdienstFristMs = 2000;

inline const QString kTitelVorlesen = QStringLiteral("Vorlesen");
// What the message says: "Vorlesen ist nicht möglich: " and the reason.
QString vorlesenUnmoeglich(const QString& grund);

// The read-aloud mode of the running program. It speaks through its engine
// until the engine fails, at the start or at any time later; then it says
// why, once, in a message box and on standard error, and from then on it
// says nothing. The program goes on as before.
class Vorleser final : public Sprecher {
public:
    // Without an engine it cannot speak: scheitern() says why.
    Vorleser(Plattform& plattform, std::unique_ptr<Sprachmaschine> maschine);
    ~Vorleser() override;

    void sagen(const QString& text) override;

    // The engine cannot speak (any more): the message, the first time only.
    void scheitern(const QString& grund);
    bool stumm() const { return m_stumm; }

    // Where the message goes besides the box: standard error, as
    // "rechenkerne: " and the message on a line of its own.
    std::function<void(const QString& zeile)> fehlerausgabe;

private:
    Plattform& m_plattform;
    // Kept until the end even after it failed: it may be the one that
    // reported the failure, from within its own call.
    std::unique_ptr<Sprachmaschine> m_maschine;
    bool m_stumm;
    bool m_gemeldet = false;
};

// The read-aloud mode at the start of the program: loads the speech module
// from the program folder and connects to the speech service. When that
// fails, the message has been shown when it returns.
std::unique_ptr<Vorleser> vorlesenStarten(Plattform& plattform, const QString& programmordner);

} // namespace rk::ui
