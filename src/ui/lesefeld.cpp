// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lesefeld.h"

#include "ui/zugangsrolle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace rk::ui {

namespace {

// The text of a read-only text box as it is told, with positions kept
// inside it. Lines are the lines of the text (a line that wraps on screen is
// read whole); the caret and the selection are where they are in the text,
// on the same line.
class LesefeldZugang final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LesefeldZugang(Lesefeld* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    // Only the text interface is added; every other interface comes from QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.multiLine = true;
        zustand.selectableText = true;
        return zustand;
    }

    // Positions count in the spoken text. Both ends are clamped into it, and a reversed or empty
    // range gives an empty string (text(5, 2) is empty).
    QString text(int anfang, int ende) const override
    {
        const QString t = inhalt();
        anfang = innen(anfang, t);
        ende = innen(ende, t);
        return anfang < ende ? t.mid(anfang, ende - anfang) : QString();
    }
    int characterCount() const override { return static_cast<int>(inhalt().size()); }

    // The document's caret is translated to the spoken text by line and column.
    int cursorPosition() const override { return feld()->gesprochenAn(feld()->textCursor().position()); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = feld()->textCursor();
        // A position given by the screen reader is translated back into the document before the
        // caret moves.
        cursor.setPosition(feld()->imTextAn(position));
        feld()->setTextCursor(cursor);
    }

    int selectionCount() const override { return feld()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int nummer, int* anfang, int* ende) const override
    {
        const QTextCursor cursor = feld()->textCursor();
        // Only selection 0 exists; any other number, or no selection, gives 0 to 0.
        const bool da = nummer == 0 && cursor.hasSelection();
        *anfang = da ? feld()->gesprochenAn(cursor.selectionStart()) : 0;
        *ende = da ? feld()->gesprochenAn(cursor.selectionEnd()) : 0;
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int) override
    {
        QTextCursor cursor = feld()->textCursor();
        cursor.clearSelection();
        feld()->setTextCursor(cursor);
    }
    void setSelection(int, int anfang, int ende) override
    {
        // The anchor goes to anfang and the caret to ende, so a range given backwards is selected
        // backwards with the caret at ende.
        QTextCursor cursor = feld()->textCursor();
        cursor.setPosition(feld()->imTextAn(anfang));
        cursor.setPosition(feld()->imTextAn(ende), QTextCursor::KeepAnchor);
        feld()->setTextCursor(cursor);
    }

    // Where the character told at a position stands on the screen: the
    // character of the text at the same place.
    QRect characterRect(int position) const override
    {
        if (position < 0 || position >= characterCount())
            return QRect();
        // Measures the document character at the same line and column, not the spoken one.
        const QString t = feld()->document()->toPlainText();
        const int imText = feld()->imTextAn(position);
        QTextCursor cursor(feld()->document());
        cursor.setPosition(imText);
        QRect ort = feld()->cursorRect(cursor);
        // The width is that character's advance; it is 0 when the translated position is the end
        // of the text.
        ort.setWidth(imText < t.size() ? QFontMetrics(feld()->font()).horizontalAdvance(t.at(imText)) : 0);
        // cursorRect is in viewport coordinates and is mapped to the screen coordinates the
        // interface reports.
        return QRect(feld()->viewport()->mapToGlobal(ort.topLeft()), ort.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint hier = feld()->viewport()->mapFromGlobal(punkt);
        // A point outside the visible area has no character and gives -1.
        if (!feld()->viewport()->rect().contains(hier))
            return -1;
        return feld()->gesprochenAn(feld()->cursorForPosition(hier).position());
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        // Selects from ende back to anfang, so the caret lands on anfang and ensureCursorVisible
        // scrolls the start of the range into view.
        setSelection(0, ende, anfang);
        feld()->ensureCursorVisible();
    }
    QString attributes(int position, int* anfang, int* ende) const override
    {
        // One run without attributes over the whole text.
        const int n = characterCount();
        // The end position n still belongs to the single run; anything outside gets -1.
        const bool innerhalb = position >= 0 && position <= n;
        *anfang = innerhalb ? 0 : -1;
        *ende = innerhalb ? n : -1;
        return QString();
    }

    // Qt's own items of a text ask for positions past its ends, and in one
    // case run for ever: these are found here, with a position always
    // inside the text.
    QString textBeforeOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang,
                             int* ende) const override
    {
        const QString t = inhalt();
        const int p = stelle(position);
        if (p < 0 || p > t.size())
            return kein(anfang, ende);
        // The item before p is the one holding the character just before the item at p starts. At
        // the end of the text it is the item of the last character. With "ab\ncd", LineBoundary
        // and position 4: the line at 4 starts at 3, so "ab\n" from 0 to 3 is returned.
        const int vorne = p == t.size() ? p : stueckUm(t, p, grenze).first;
        // Nothing lies before the first item, so the result is -1 and -1.
        if (vorne <= 0)
            return kein(anfang, ende);
        return stueck(t, vorne - 1, grenze, anfang, ende);
    }
    QString textAtOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        const QString t = inhalt();
        const int p = stelle(position);
        if (p < 0 || p > t.size())
            return kein(anfang, ende);
        // At the end of the text the item is empty, from n to n, rather than -1.
        if (p == t.size()) {
            *anfang = *ende = p;
            return QString();
        }
        return stueck(t, p, grenze, anfang, ende);
    }
    QString textAfterOffset(int position, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        const QString t = inhalt();
        const int p = stelle(position);
        // From the last character or past it there is nothing after.
        if (p < 0 || p >= t.size())
            return kein(anfang, ende);
        // The next item starts where the item around p ends. With "ab\ncd" and p 1, that line ends
        // at 3, so "cd" from 3 to 5 is returned.
        const int hinten = stueckUm(t, p, grenze).second;
        if (hinten >= t.size())
            return kein(anfang, ende);
        return stueck(t, hinten, grenze, anfang, ende);
    }

private:
    // widget() is the Lesefeld given to the constructor, so the cast holds.
    Lesefeld* feld() const { return static_cast<Lesefeld*>(widget()); }
    // Every position of this interface counts in the spoken text, not in the document's text.
    QString inhalt() const { return feld()->gesprochen(); }

    static int innen(int position, const QString& t) { return std::clamp(position, 0, static_cast<int>(t.size())); }
    // -1 stands for the end of the text, -2 for the caret.
    int stelle(int position) const
    {
        if (position == -1)
            return characterCount();
        if (position == -2)
            return cursorPosition();
        // Any other value passes through unchanged; callers reject it when it lies outside.
        return position;
    }
    static QString kein(int* anfang, int* ende)
    {
        *anfang = *ende = -1;
        return QString();
    }
    // The item of the text around position p (inside the text): a line
    // from its first character to behind its line break, a word, a
    // sentence, a character, or the whole text.
    static std::pair<int, int> stueckUm(const QString& t, int p, QAccessible::TextBoundaryType grenze)
    {
        const int n = static_cast<int>(t.size());
        if (grenze == QAccessible::NoBoundary)
            return {0, n};
        if (grenze == QAccessible::LineBoundary || grenze == QAccessible::ParagraphBoundary) {
            // A line ends behind its line feed, so the feed belongs to the line it ends. The
            // search starts at p - 1 so that a feed at p itself does not start the line at p + 1:
            // in "ab\ncd", p 2 gives 0 to 3.
            const int anfang = p == 0 ? 0 : static_cast<int>(t.lastIndexOf(QLatin1Char('\n'), p - 1)) + 1;
            const qsizetype umbruch = t.indexOf(QLatin1Char('\n'), p);
            return {anfang, umbruch < 0 ? n : static_cast<int>(umbruch) + 1};
        }
        // Paragraphs are taken as lines above; every type not named here is taken as sentence.
        const QTextBoundaryFinder::BoundaryType art = grenze == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                      : grenze == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                                            : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(art, t);
        finder.setPosition(p);
        // At a boundary, p starts the item; otherwise the item starts at the boundary before p.
        // The finder is set to p again because toPreviousBoundary moved it.
        const int anfang = finder.isAtBoundary() ? p : static_cast<int>(finder.toPreviousBoundary());
        finder.setPosition(p);
        const int ende = static_cast<int>(finder.toNextBoundary());
        // The finder gives -1 when there is no boundary; the start is then 0 and the end the
        // text's end.
        return {std::max(anfang, 0), ende < 0 ? n : ende};
    }
    static QString stueck(const QString& t, int p, QAccessible::TextBoundaryType grenze, int* anfang, int* ende)
    {
        const auto [a, e] = stueckUm(t, p, grenze);
        *anfang = a;
        *ende = e;
        return t.mid(a, e - a);
    }
};

QList<int> zeilenanfaenge(const QString& text)
{
    QList<int> anfaenge{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\n'))
            anfaenge.append(static_cast<int>(i) + 1);
    return anfaenge;
}

// Where line `zeile` of a text ends, before its line feed.
int zeilenende(const QString& text, const QList<int>& zeilen, qsizetype zeile)
{
    // The last line ends at the end of the text.
    return zeile + 1 < zeilen.size() ? zeilen.at(zeile + 1) - 1 : static_cast<int>(text.size());
}

// A position in one of two texts with the same lines, in the other: the same
// line, the same column as far as that line reaches; the end of a line is
// the end of the line.
int umrechnen(int stelle, const QString& von, const QList<int>& zeilenVon, const QString& nach,
              const QList<int>& zeilenNach)
{
    stelle = std::clamp(stelle, 0, static_cast<int>(von.size()));
    const qsizetype zeile = std::upper_bound(zeilenVon.begin(), zeilenVon.end(), stelle) - zeilenVon.begin() - 1;
    const int ende = zeilenende(nach, zeilenNach, zeile);
    // The end of a line maps to the end of the same line: from "12\n3" to "zwölf\ndrei", position
    // 2 gives 5 and position 4 gives 10.
    if (stelle == zeilenende(von, zeilenVon, zeile))
        return ende;
    // Any other column is kept but cut to the line's end: position 3 in "zwölf" maps back to 2,
    // the end of "12".
    return std::min(zeilenNach.at(zeile) + (stelle - zeilenVon.at(zeile)), ende);
}

QAccessibleInterface* lesefeldZugang(QObject* objekt)
{
    // An object that is not a Lesefeld gets nullptr.
    if (auto* feld = qobject_cast<Lesefeld*>(objekt))
        return new LesefeldZugang(feld);
    return nullptr;
}

} // namespace

// m_caretbreite keeps the caret width the widget starts with, before it is set to 0 below.
Lesefeld::Lesefeld(QWidget* eltern) : QPlainTextEdit(eltern), m_caretbreite(cursorWidth())
{
    zugangsrolleAnmelden("Lesefeld", lesefeldZugang);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The caret stays invisible until a key moves it (see keyPressEvent).
    setCursorWidth(0);
}

void Lesefeld::setzeSprechweise(std::function<QString(const QString& text)> inWorten)
{
    m_inWorten = std::move(inWorten);
    // The cached reading is dropped, so the next lesart() applies the new function even when the
    // text is unchanged.
    m_lesart.reset();
}

const Lesefeld::Lesart& Lesefeld::lesart() const
{
    QString text = document()->toPlainText();
    // The reading is reused only while the document text equals the cached one, so any change of
    // the text is picked up on the next call.
    if (m_lesart && m_lesart->text == text)
        return *m_lesart;
    Lesart lesart;
    lesart.zeilenImText = zeilenanfaenge(text);
    // Without a function, the spoken text is the document's text.
    lesart.worte = m_inWorten ? m_inWorten(text) : text;
    lesart.zeilenInWorten = zeilenanfaenge(lesart.worte);
    // A spoken text with a different number of lines would break the line-and-column mapping of
    // umrechnen (zeilenNach.at could run past its end), so the document's text is spoken instead.
    if (lesart.zeilenInWorten.size() != lesart.zeilenImText.size()) {
        lesart.worte = text;
        lesart.zeilenInWorten = lesart.zeilenImText;
    }
    lesart.text = std::move(text);
    m_lesart = std::move(lesart);
    return *m_lesart;
}

QString Lesefeld::gesprochen() const
{
    return lesart().worte;
}

// Maps a document position to the spoken text; imTextAn below maps the other way.
int Lesefeld::gesprochenAn(int stelleImText) const
{
    const Lesart& l = lesart();
    return umrechnen(stelleImText, l.text, l.zeilenImText, l.worte, l.zeilenInWorten);
}

int Lesefeld::imTextAn(int stelleGesprochen) const
{
    const Lesart& l = lesart();
    return umrechnen(stelleGesprochen, l.worte, l.zeilenInWorten, l.text, l.zeilenImText);
}

void Lesefeld::keyPressEvent(QKeyEvent* ereignis)
{
    const QTextCursor vorher = textCursor();
    QPlainTextEdit::keyPressEvent(ereignis);
    // Only a key that moves the caret makes it visible; a click or a key that leaves the cursor
    // unchanged keeps it hidden.
    if (textCursor() != vorher)
        setCursorWidth(m_caretbreite);
}

} // namespace rk::ui
