// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/name_eingabe.h"

namespace rk {

// Neither part is trimmed: "4" and "c" give "4 c", and two empty parts give " ".
QString klasseZusammensetzen(const QString& stufe, const QString& gruppe)
{
    return stufe + QLatin1Char(' ') + gruppe;
}

namespace {

bool istZeilenumbruch(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028'
        || c == u'\u2029';
}

} // namespace

QString einzeilig(const QString& text)
{
    QString zeile;
    zeile.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is copied as one character. A lone half is dropped in the next
        // branch.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            zeile += c;
            zeile += text[++i];
        } else if (c.isSurrogate()) {
            continue;
        } else if (istZeilenumbruch(c.unicode())) {
            // CR followed by LF counts as one break: "a\r\nb" becomes "a b".
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            zeile += QLatin1Char(' ');
        } else {
            zeile += c;
        }
    }
    return zeile;
}

QValidator::State EinzeiligPruefer::validate(QString& text, int& position) const
{
    // The cursor stays behind the same character it was behind.
    const QString bereinigt = einzeilig(text);
    if (bereinigt != text) {
        // The new position is the length of the cleaned text before the cursor. For "a\r\nb" with
        // the cursor at 3, the text becomes "a b" and the cursor moves to 2.
        position = static_cast<int>(einzeilig(text.left(position)).size());
        text = bereinigt;
    }
    return Acceptable;
}

} // namespace rk
