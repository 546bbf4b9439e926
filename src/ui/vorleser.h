// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/sprecher.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace rk::ui {

class Plattform;

// How long the read-aloud mode waits for the speech service when it
// connects at the start of the program; a service that does not answer by
// then counts as missing. Later, a service that has not answered a text for
// so long counts as hung.
inline constexpr int kSprachdienstFristMs = 2000;

// The title of the message box, in German and in the pupil's language.
inline const QString kTitelVorlesen = QStringLiteral("Vorlesen");
QString titelVorlesen();

// Why the engine cannot speak: in German (standard error), and in the
// pupil's language where it is known (the box); without it the box shows
// the German reason in the pupil's language where the catalogue has it.
struct Vorlesegrund {
    QString deutsch;
    QString uebersetzt;
};

// What the message says: "Vorlesen ist nicht möglich: " and the reason; in
// German, and in the pupil's language.
QString vorlesenUnmoeglich(const QString& grund);
QString vorlesenUnmoeglichUebersetzt(const Vorlesegrund& grund);

// The read-aloud mode of the running program. It speaks through its engine
// until the engine fails, at the start or at any time later; then it says
// why, once, on standard error and in a message box, and from then on it
// says nothing. The program goes on as before. The box never opens while an
// exercise screen is open (the practice's times would run on behind it): it
// waits until the practice is over and comes over the screen that follows.
class Vorleser final : public Sprecher {
public:
    // Without an engine it cannot speak: scheitern() says why.
    Vorleser(Plattform& plattform, std::unique_ptr<Sprachmaschine> maschine);
    ~Vorleser() override;

    void sagen(const QString& text) override;
    void uebungBeginnt() override;
    void uebungEndet() override;
    // Speaks `code` from now on: a new engine with that language's voice,
    // German where the service has none (and one message saying so, in the
    // language). Nothing once it is silent.
    void spracheWechseln(const QString& code) override;

    // Makes the engine for a language, or nullptr and why not; set by
    // vorlesenStarten(), which loads the speech module.
    using Maschinenbau = std::function<std::unique_ptr<Sprachmaschine>(const QString& sprache, Vorlesegrund& grund)>;
    Maschinenbau maschinenbau;
    // The language asked for last. Once the engine has chosen its voice, a
    // German one for another language is told once.
    void spracheBeobachten(const QString& gewuenscht);

    // The engine cannot speak (any more): the message, the first time only.
    void scheitern(const QString& grund);
    void scheitern(const Vorlesegrund& grund);
    bool stumm() const { return m_stumm; }
    // The language its engine speaks ("de", …); empty once it is silent, and
    // while its engine still chooses the voice.
    QString sprache() const;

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
    int m_offeneUebungen = 0;
    void zeigen(const QString& meldung);
    void stimmeGewaehlt();

    QStringList m_wartendeMeldungen;  // the boxes, until the practice is over
    QString m_gewuenscht;             // the language asked for last
    QObject m_nachher;          // the box after the practice comes from the event loop
    QTimer m_stimmenwarten;     // asks the engine until it has chosen its voice
    int m_stimmenfragen = 0;
};

// The read-aloud mode at the start of the program: loads the speech module
// from the program folder and connects to the speech service with a voice
// for `sprache`, else a German one. When that fails, the message has been
// shown when it returns.
std::unique_ptr<Vorleser> vorlesenStarten(Plattform& plattform, const QString& programmordner,
                                          const QString& sprache = QStringLiteral("de"));

} // namespace rk::ui
