// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader and the keyboard need beyond what Qt's own controls
// give: picture buttons that are options of a group, pictures and notes that
// are announced the moment they appear, news announced without a picture,
// a read-only text box read line by line, and option groups that are worked
// with the arrow keys.

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QToolButton>

class QAbstractButton;
class QButtonGroup;
class QPainter;

namespace rk::ui {

// The program's look with a keyboard focus that is easy to see: where the
// keyboard has put the focus (not the mouse), a dashed dark green frame, as
// the option buttons of the name screen wear it.
class Fokusstil : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* steuerelement = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* steuerelement = nullptr) const override;
};

// Draws the keyboard focus of a chosen option inside the frame that shows
// the choice (the focus frame of the look would be hidden under it).
void fokusAufDerWahl(QAbstractButton* option, QPainter& maler, qreal einzug, qreal radius);

// A picture button that is one option of a group, exactly one of them
// chosen (the contents of the start screen). A screen reader hears a radio
// button with its state; its action "Toggle" chooses it, as a click does.
class Bildoption : public QToolButton {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Option")
public:
    explicit Bildoption(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

// A frame that holds a group of controls (a row of class levels, the answer
// pad): a screen reader tells it as a group, by its accessible name, when the
// focus moves into it.
class Gruppenrahmen : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Gruppe")
public:
    explicit Gruppenrahmen(QWidget* eltern);
};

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

// A part of a window that shows how things stand (the board with its task):
// a screen reader tells it as a status bar. Orca reads a label inside one by
// its text alone, without the role word "Beschriftung".
class Statuszeile : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Statuszeile")
public:
    explicit Statuszeile(QWidget* eltern);
};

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

// A read-only text box that a screen reader reads line by line: the caret
// moves with the arrow keys (and Shift with them selects), no key changes the
// text. The caret shows from the first key that moves it on; until then the
// box looks as a read-only box without a caret. Its text is told to screen
// readers with positions always inside the text; Qt's own telling asks the
// text for positions past its ends and warns.
class Lesefeld : public QPlainTextEdit {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Lesefeld")
public:
    explicit Lesefeld(QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int m_caretbreite;
};

// Makes the buttons of an exclusive group work as one option group at the
// keyboard: the arrow keys move the choice to the next or previous option
// (Right and Down forward, Left and Up back, round the end), choosing it as
// a click does; Tab stops only at the chosen option (or at the first one
// while none is chosen) and leaves the group. Checkable push buttons are
// told to screen readers as radio buttons.
void optionsgruppe(QButtonGroup* gruppe);

} // namespace rk::ui
