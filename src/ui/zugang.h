// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader and the keyboard need beyond what Qt's own controls
// give: picture buttons that are options of a group, pictures and notes that
// are announced the moment they appear, and option groups that are worked
// with the arrow keys.

#include "ui/steuerelemente.h"

#include <QFrame>
#include <QLabel>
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

// A frame that holds one option group (a row of class levels): a screen
// reader tells it as a group, by its accessible name.
class Optionsrahmen : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Gruppe")
public:
    explicit Optionsrahmen(QWidget* eltern);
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

// The frame of a meter that is announced like a Meldung: its accessible name
// says what the meter shows ("3 Fehlversuche").
class Meldungsrahmen : public Form {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Meldung")
public:
    explicit Meldungsrahmen(QWidget* eltern);
};

// Announces a Meldung again that is already visible and has changed (one
// more bar of the failure meter).
void ansagen(QWidget* meldung);

// Makes the buttons of an exclusive group work as one option group at the
// keyboard: the arrow keys move the choice to the next or previous option
// (Right and Down forward, Left and Up back, round the end), choosing it as
// a click does; Tab stops only at the chosen option (or at the first one
// while none is chosen) and leaves the group. Checkable push buttons are
// told to screen readers as radio buttons.
void optionsgruppe(QButtonGroup* gruppe);

} // namespace rk::ui
