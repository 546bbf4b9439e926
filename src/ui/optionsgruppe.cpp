// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionsgruppe.h"

#include "ui/fokusstil.h"
#include "ui/zugangsrolle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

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

QAccessibleInterface* optionZugang(QObject* objekt)
{
    if (auto* knopf = qobject_cast<QAbstractButton*>(objekt))
        return new OptionZugang(knopf);
    return nullptr;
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

} // namespace

Bildoption::Bildoption(QWidget* eltern) : QToolButton(eltern)
{
    zugangsrolleAnmelden("Option", optionZugang);
    setCheckable(true);
}

void Bildoption::paintEvent(QPaintEvent* ereignis)
{
    QToolButton::paintEvent(ereignis);
    QPainter maler(this);
    fokusAufDerWahl(this, maler, 6.5, 6);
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
