// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zugang.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMetaClassInfo>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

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

Optionsrahmen::Optionsrahmen(QWidget* eltern) : QFrame(eltern)
{
    zugangsrollenAnmelden();
}

Meldung::Meldung(QWidget* eltern) : QLabel(eltern)
{
    zugangsrollenAnmelden();
}

Meldungsrahmen::Meldungsrahmen(QWidget* eltern) : Form(Form::Art::Rahmen, eltern)
{
    zugangsrollenAnmelden();
}

void ansagen(QWidget* meldung)
{
    if (!meldung || !meldung->isVisible())
        return;
    QAccessibleEvent ereignis(meldung, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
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
