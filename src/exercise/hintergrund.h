#pragma once

#include "ui/steuerelemente.h"

#include <QBrush>
#include <QPalette>
#include <QSize>
#include <QWidget>

namespace rk {

// A window background from a picture of the resources drawn at its own size
// from the top left corner; what does not fit the window is cut off.
inline void setzeHintergrundbildInEigenerGroesse(QWidget* fenster, const QString& name, const QSize& groesse)
{
    QPalette palette = fenster->palette();
    palette.setBrush(QPalette::Window, QBrush(ui::bild(name, groesse, fenster->devicePixelRatioF())));
    fenster->setPalette(palette);
    fenster->setAutoFillBackground(true);
}

} // namespace rk
