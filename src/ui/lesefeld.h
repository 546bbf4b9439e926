// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace rk::ui {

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

} // namespace rk::ui
