// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fokusstil.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOption>

namespace rk::ui {

namespace {

const QColor kFokusfarbe{47, 117, 63};

QPen fokusstift(const QColor& farbe)
{
    // A dash pattern counts in pen widths, so with width 2 each dash and each gap is 4 pixels
    // long.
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
    // Inset by one pixel so that the two-pixel line stays inside `ort`.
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
    // State_HasFocus is set on a copy, so only the keyboard-change test of fokusrahmen decides
    // whether this frame is drawn.
    QStyleOption mitFokus(*option);
    mitFokus.state |= State_HasFocus;
    fokusrahmen(mitFokus, option->rect, *maler);
}

void Fokusstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                            const QWidget* steuerelement) const
{
    // The button is drawn first, so the frame lies on top of it, 3 pixels inside its edge.
    QProxyStyle::drawControl(element, option, maler, steuerelement);
    // The base look shows the focus of a command button by a thin outline only.
    if (element == CE_PushButton)
        fokusrahmen(*option, option->rect.adjusted(3, 3, -3, -3), *maler);
}

void fokusAufDerWahl(QAbstractButton* option, QPainter& maler, qreal einzug, qreal radius)
{
    // Only the checked option that holds the focus, in a window where the keyboard moved the
    // focus, gets the frame; einzug and radius place it inside the frame of the choice.
    if (!option->isChecked() || !option->hasFocus() || !option->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(fokusstift(kFokusfarbe));
    maler.drawRoundedRect(QRectF(option->rect()).adjusted(einzug, einzug, -einzug, -einzug), radius, radius);
    maler.restore();
}

} // namespace rk::ui
