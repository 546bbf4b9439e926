// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

namespace rk {

// The class put together from the caption of a class level and of a class
// group: level, one blank, group. Either may be empty ("4 ", " c", " ").
QString klasseZusammensetzen(const QString& stufe, const QString& gruppe);

// The text as one line: every line break (CR LF, CR, LF, vertical tab, form
// feed, next line, line and paragraph separator) becomes one blank, and a
// half of a character (a lone UTF-16 surrogate, as left by cutting a long
// text at the box's limit) is dropped. Everything else stays as it is.
QString einzeilig(const QString& text);

// Keeps a one-line box on one line, whatever way the text comes in (typing,
// pasting, dropping, an input method, a screen reader, the program): the box
// never holds a line break, so neither does anything taken from it.
class EinzeiligPruefer final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;
};

} // namespace rk
