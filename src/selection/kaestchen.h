#pragma once

#include "ui/steuerelemente.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>

namespace rk {

// Check boxes and option buttons of the selection screens: the light green
// face, with a white indicator so that the tick stays easy to see.
inline void setzeKaestchenfarbe(QWidget* kaestchen)
{
    ui::setzeHintergrund(kaestchen, ui::kKaestchengruen);
    QPalette palette = kaestchen->palette();
    palette.setColor(QPalette::Base, Qt::white);
    kaestchen->setPalette(palette);
}

// A check box that takes a click anywhere on its green face, not only on
// the indicator and the caption.
class Kaestchen : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// An option button that takes a click anywhere on its green face.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace rk
