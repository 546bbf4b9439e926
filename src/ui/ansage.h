// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader announces as it happens, wherever the focus is: a
// picture or note the moment it appears, and news that show nowhere.

#include "ui/zugangsrolle.h"

#include <QLabel>

namespace rk::ui {

// A picture or a short note that tells the pupil something as it appears
// (praise, a number the pad does not have). A screen reader announces it when
// it is shown, wherever the focus is. A picture says what it means by its
// accessible name; a note is read by its current text.
class Meldung : public QLabel {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Meldung")
public:
    explicit Meldung(QWidget* eltern);
};

// Announces a Meldung again that is already visible and has changed (the same
// number refused once more).
void ansagen(QWidget* meldung);

// News for a screen reader that a sighted pupil reads elsewhere on the screen
// or gathers from several places at once: a new task with its number, a judged
// answer, the count of ticked tasks. Nothing shows: the line has no size and
// no object name. A screen reader hears each text once as it is said, wherever
// the focus is, in its own words and without a role word (Orca speaks a
// notification as it appears, and one inside a status bar without the word
// "Benachrichtigung").
class Ansage : public Statuszeile {
    Q_OBJECT
public:
    explicit Ansage(QWidget* eltern);

    // Says `text` once the event at hand is handled; the same text again is
    // said again. An empty text says nothing.
    void sagen(const QString& text);

private:
    Meldung* m_meldung;
};

} // namespace rk::ui
