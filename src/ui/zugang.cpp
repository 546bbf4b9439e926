// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaClassInfo>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace rk::ui {

namespace {

// A picture button that is an option: Qt tells a checkable tool button as a
// check box, whatever group it is in.
class OptionZugang final : public QAccessibleWidget {
public:
    explicit OptionZugang(QAbstractButton* knopf) : QAccessibleWidget(knopf, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = true;
        zustand.checked = knopf()->isChecked();
        return zustand;
    }

    // The tooltip stands in for a missing description; where it only
    // repeats the name, the option would be heard twice.
    QString text(QAccessible::Text art) const override
    {
        const QString t = QAccessibleWidget::text(art);
        if (art == QAccessible::Description && t == QAccessibleWidget::text(QAccessible::Name))
            return QString();
        return t;
    }

    QStringList actionNames() const override
    {
        QStringList namen;
        if (widget()->isEnabled())
            namen << toggleAction();
        return namen + QAccessibleWidget::actionNames();
    }

    // As for Qt's own option buttons: toggled, not clicked.
    void doAction(const QString& name) override
    {
        if (name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (widget()->isEnabled())
            knopf()->toggle();
    }

private:
    QAbstractButton* knopf() const { return static_cast<QAbstractButton*>(widget()); }
};

// Something that is announced as it appears, read by its name or, for a
// note without one, by its current text.
class MeldungZugang final : public QAccessibleWidget {
public:
    explicit MeldungZugang(QWidget* meldung) : QAccessibleWidget(meldung, QAccessible::Notification) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(art);
    }
};

// The text of a read-only text box, told with positions kept inside the
// text. Lines are the lines of the text (a line that wraps on screen is read
// whole).
class LesefeldZugang final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LesefeldZugang(QPlainTextEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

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

    QString text(int anfang, int ende) const override
    {
        const QString t = inhalt();
        anfang = innen(anfang, t);
        ende = innen(ende, t);
        return anfang < ende ? t.mid(anfang, ende - anfang) : QString();
    }
    int characterCount() const override { return static_cast<int>(inhalt().size()); }

    int cursorPosition() const override { return feld()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = feld()->textCursor();
        cursor.setPosition(innen(position, inhalt()));
        feld()->setTextCursor(cursor);
    }

    int selectionCount() const override { return feld()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int nummer, int* anfang, int* ende) const override
    {
        const QTextCursor cursor = feld()->textCursor();
        const bool da = nummer == 0 && cursor.hasSelection();
        *anfang = da ? cursor.selectionStart() : 0;
        *ende = da ? cursor.selectionEnd() : 0;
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
        const QString t = inhalt();
        QTextCursor cursor = feld()->textCursor();
        cursor.setPosition(innen(anfang, t));
        cursor.setPosition(innen(ende, t), QTextCursor::KeepAnchor);
        feld()->setTextCursor(cursor);
    }

    QRect characterRect(int position) const override
    {
        const QString t = inhalt();
        if (position < 0 || position >= t.size())
            return QRect();
        QTextCursor cursor(feld()->document());
        cursor.setPosition(position);
        QRect ort = feld()->cursorRect(cursor);
        ort.setWidth(QFontMetrics(feld()->font()).horizontalAdvance(t.at(position)));
        return QRect(feld()->viewport()->mapToGlobal(ort.topLeft()), ort.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint hier = feld()->viewport()->mapFromGlobal(punkt);
        if (!feld()->viewport()->rect().contains(hier))
            return -1;
        return feld()->cursorForPosition(hier).position();
    }
    void scrollToSubstring(int anfang, int ende) override
    {
        setSelection(0, ende, anfang);
        feld()->ensureCursorVisible();
    }
    QString attributes(int position, int* anfang, int* ende) const override
    {
        // One run without attributes over the whole text.
        const int n = characterCount();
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
        const int vorne = p == t.size() ? p : stueckUm(t, p, grenze).first;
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
        if (p < 0 || p >= t.size())
            return kein(anfang, ende);
        const int hinten = stueckUm(t, p, grenze).second;
        if (hinten >= t.size())
            return kein(anfang, ende);
        return stueck(t, hinten, grenze, anfang, ende);
    }

private:
    QPlainTextEdit* feld() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString inhalt() const { return feld()->document()->toPlainText(); }

    static int innen(int position, const QString& t) { return std::clamp(position, 0, static_cast<int>(t.size())); }
    // -1 stands for the end of the text, -2 for the caret.
    int stelle(int position) const
    {
        if (position == -1)
            return characterCount();
        if (position == -2)
            return cursorPosition();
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
            const int anfang = p == 0 ? 0 : static_cast<int>(t.lastIndexOf(QLatin1Char('\n'), p - 1)) + 1;
            const qsizetype umbruch = t.indexOf(QLatin1Char('\n'), p);
            return {anfang, umbruch < 0 ? n : static_cast<int>(umbruch) + 1};
        }
        const QTextBoundaryFinder::BoundaryType art = grenze == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                      : grenze == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                                            : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(art, t);
        finder.setPosition(p);
        const int anfang = finder.isAtBoundary() ? p : static_cast<int>(finder.toPreviousBoundary());
        finder.setPosition(p);
        const int ende = static_cast<int>(finder.toNextBoundary());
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

QAccessibleInterface* zugangsrolle(const QString& klasse, QObject* objekt)
{
    // Asked once per class up the chain; the most derived class decides.
    if (!objekt || !objekt->isWidgetType() || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    const QMetaObject* meta = objekt->metaObject();
    const int info = meta->indexOfClassInfo("Zugangsrolle");
    if (info < 0)
        return nullptr;
    const QLatin1String rolle(meta->classInfo(info).value());
    if (rolle == QLatin1String("Option"))
        if (auto* knopf = qobject_cast<QAbstractButton*>(objekt))
            return new OptionZugang(knopf);
    if (rolle == QLatin1String("Meldung"))
        return new MeldungZugang(static_cast<QWidget*>(objekt));
    if (rolle == QLatin1String("Gruppe"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
    if (rolle == QLatin1String("Statuszeile"))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::StatusBar);
    if (rolle == QLatin1String("Lesefeld"))
        if (auto* feld = qobject_cast<QPlainTextEdit*>(objekt))
            return new LesefeldZugang(feld);
    return nullptr;
}

// Before the first control of such a class is asked for its interface.
void zugangsrollenAnmelden()
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(zugangsrolle);
        return true;
    }();
    (void)angemeldet;
}

// Tab stops at the chosen option only, or at the first while none is chosen.
void tabstopAufDieWahl(QButtonGroup* gruppe)
{
    const QList<QAbstractButton*> knoepfe = gruppe->buttons();
    QAbstractButton* halt = gruppe->checkedButton();
    if (!halt && !knoepfe.isEmpty())
        halt = knoepfe.constFirst();
    for (QAbstractButton* knopf : knoepfe) {
        const int politik = knopf == halt ? (knopf->focusPolicy() | Qt::TabFocus) : (knopf->focusPolicy() & ~Qt::TabFocus);
        knopf->setFocusPolicy(static_cast<Qt::FocusPolicy>(politik));
    }
}

class Optionstasten final : public QObject {
public:
    explicit Optionstasten(QButtonGroup* gruppe) : QObject(gruppe), m_gruppe(gruppe) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        int schritt = 0;
        switch (taste->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            schritt = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            schritt = 1;
            break;
        default:
            return false;
        }
        const QList<QAbstractButton*> knoepfe = m_gruppe->buttons();
        const auto anzahl = knoepfe.size();
        const auto von = knoepfe.indexOf(qobject_cast<QAbstractButton*>(objekt));
        if (von < 0)
            return false;
        for (qsizetype n = 1; n < anzahl; ++n) {
            QAbstractButton* ziel = knoepfe.at(((von + schritt * n) % anzahl + anzahl) % anzahl);
            if (!ziel->isEnabled() || ziel->isHidden())
                continue;
            ziel->click();
            ziel->setFocus(schritt < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
        return true;
    }

private:
    QButtonGroup* m_gruppe;
};

const QColor kFokusfarbe{47, 117, 63};

QPen fokusstift(const QColor& farbe)
{
    QPen stift(farbe, 2, Qt::CustomDashLine);
    stift.setDashPattern({2.0, 2.0});
    return stift;
}

// As the base look: only a focus the keyboard has moved is shown.
void fokusrahmen(const QStyleOption& option, const QRect& ort, QPainter& maler)
{
    if (!(option.state & QStyle::State_HasFocus) || !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(fokusstift(kFokusfarbe));
    maler.drawRect(QRectF(ort).adjusted(1, 1, -1, -1));
    maler.restore();
}

} // namespace

void Fokusstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                              const QWidget* steuerelement) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, maler, steuerelement);
        return;
    }
    QStyleOption mitFokus(*option);
    mitFokus.state |= State_HasFocus;
    fokusrahmen(mitFokus, option->rect, *maler);
}

void Fokusstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                            const QWidget* steuerelement) const
{
    QProxyStyle::drawControl(element, option, maler, steuerelement);
    // The base look shows the focus of a command button by a thin outline only.
    if (element == CE_PushButton)
        fokusrahmen(*option, option->rect.adjusted(3, 3, -3, -3), *maler);
}

void fokusAufDerWahl(QAbstractButton* option, QPainter& maler, qreal einzug, qreal radius)
{
    if (!option->isChecked() || !option->hasFocus() || !option->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(fokusstift(kFokusfarbe));
    maler.drawRoundedRect(QRectF(option->rect()).adjusted(einzug, einzug, -einzug, -einzug), radius, radius);
    maler.restore();
}

Bildoption::Bildoption(QWidget* eltern) : QToolButton(eltern)
{
    zugangsrollenAnmelden();
    setCheckable(true);
}

void Bildoption::paintEvent(QPaintEvent* ereignis)
{
    QToolButton::paintEvent(ereignis);
    QPainter maler(this);
    fokusAufDerWahl(this, maler, 6.5, 6);
}

Gruppenrahmen::Gruppenrahmen(QWidget* eltern) : QFrame(eltern)
{
    zugangsrollenAnmelden();
}

Meldung::Meldung(QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
    zugangsrollenAnmelden();
}

void ansagen(QWidget* meldung)
{
    if (!meldung || !meldung->isVisible())
        return;
    QAccessibleEvent ereignis(meldung, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
}

Statuszeile::Statuszeile(QWidget* eltern) : QWidget(eltern)
{
    zugangsrollenAnmelden();
}

Ansage::Ansage(QWidget* eltern) : Statuszeile(eltern), m_meldung(new Meldung(this))
{
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_meldung->setGeometry(0, 0, 0, 0);
    m_meldung->hide();
}

void Ansage::sagen(const QString& text)
{
    if (text.isEmpty())
        return;
    // Said once the event at hand is handled: what the controls report with
    // it (a tick, the focus, a hundred buttons enabled) reaches the screen
    // reader first and neither cuts the news short nor crowds it out. Shown,
    // the note is announced; hidden again at once, it is not announced anew
    // when its window shows again, and its text stays readable.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_meldung->setText(text);
            m_meldung->show();
            m_meldung->hide();
        },
        Qt::QueuedConnection);
}

Lesefeld::Lesefeld(QWidget* eltern) : QPlainTextEdit(eltern), m_caretbreite(cursorWidth())
{
    zugangsrollenAnmelden();
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setCursorWidth(0);
}

void Lesefeld::keyPressEvent(QKeyEvent* ereignis)
{
    const QTextCursor vorher = textCursor();
    QPlainTextEdit::keyPressEvent(ereignis);
    if (textCursor() != vorher)
        setCursorWidth(m_caretbreite);
}

void optionsgruppe(QButtonGroup* gruppe)
{
    auto* tasten = new Optionstasten(gruppe);
    for (QAbstractButton* knopf : gruppe->buttons()) {
        // Qt tells a checkable push button as a radio button once it is
        // exclusive; the group keeps deciding which one is chosen.
        if (qobject_cast<QPushButton*>(knopf))
            knopf->setAutoExclusive(true);
        knopf->installEventFilter(tasten);
    }
    tabstopAufDieWahl(gruppe);
    QObject::connect(gruppe, &QButtonGroup::buttonToggled, gruppe, [gruppe](QAbstractButton*, bool an) {
        if (an)
            tabstopAufDieWahl(gruppe);
    });
}

} // namespace rk::ui
