// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <optional>

namespace rk::ui {

// A read-only text box that a screen reader reads line by line: the caret
// moves with the arrow keys (and Shift with them selects), no key changes the
// text. The caret shows from the first key that moves it on; until then the
// box looks as a read-only box without a caret. Its text is told to screen
// readers with positions always inside the text; Qt's own telling asks the
// text for positions past its ends and warns. A screen reader may be told
// the text in words of its own, line by line, while the screen shows it as
// it stands.
class Lesefeld : public QPlainTextEdit {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Lesefeld")
public:
    explicit Lesefeld(QWidget* eltern);

    // How a screen reader is told the text: `inWorten` turns the whole text
    // into words with the same lines (line i of the words says line i of
    // the text). Without it, or where the lines do not match, the text is
    // told as it stands.
    void setzeSprechweise(std::function<QString(const QString& text)> inWorten);

    // The text as a screen reader is told it.
    QString gesprochen() const;
    // Where a position of the text lies in what is told, and back: the same
    // line, the same column as far as that line reaches.
    int gesprochenAn(int stelleImText) const;
    int imTextAn(int stelleGesprochen) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    struct Lesart {
        QString text;
        QString worte;
        QList<int> zeilenImText;   // where each line begins
        QList<int> zeilenInWorten;
    };
    const Lesart& lesart() const;

    int m_caretbreite;
    std::function<QString(const QString&)> m_inWorten;
    mutable std::optional<Lesart> m_lesart; // for the text it was made of
};

} // namespace rk::ui
