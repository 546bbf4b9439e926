// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Options of a group, exactly one of them chosen: worked with the arrow keys
// and told to screen readers as radio buttons.

#include <QToolButton>

class QButtonGroup;

namespace rk::ui {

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

// Makes the buttons of an exclusive group work as one option group at the
// keyboard: the arrow keys move the choice to the next or previous option
// (Right and Down forward, Left and Up back, round the end), choosing it as
// a click does; Tab stops only at the chosen option (or at the first one
// while none is chosen) and leaves the group. Checkable push buttons are
// told to screen readers as radio buttons.
void optionsgruppe(QButtonGroup* gruppe);

} // namespace rk::ui
