#pragma once

#include "ui/steuerelemente.h"

#include <QPalette>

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

} // namespace rk
