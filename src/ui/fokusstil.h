// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QAbstractButton;
class QPainter;

namespace rk::ui {

// The program's look with a keyboard focus that is easy to see: where the
// keyboard has put the focus (not the mouse), a dashed dark green frame, as
// the option buttons of the name screen wear it.
class Fokusstil : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                       const QWidget* steuerelement = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* steuerelement = nullptr) const override;
};

// Draws the keyboard focus of a chosen option inside the frame that shows
// the choice (the focus frame of the look would be hidden under it).
void fokusAufDerWahl(QAbstractButton* option, QPainter& maler, qreal einzug, qreal radius);

} // namespace rk::ui
