// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/steuerelemente.h"

#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace rk {

// Caption and tooltip of a command button; the tooltip is also told to
// screen readers.
inline void befehlsknopfBeschriften(QPushButton* knopf, const QString& text, const QString& tooltip)
{
    knopf->setText(text);
    knopf->setAccessibleName(text);
    knopf->setToolTip(tooltip);
    knopf->setAccessibleDescription(tooltip);
}

// A command button of the selection and time screens in bold Arial,
// captioned later; the colour comes at loading.
inline QPushButton* befehlsknopf(QWidget* eltern, const QString& name, const QRect& ort)
{
    auto* knopf = ui::benannt(new QPushButton(eltern), name);
    knopf->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
    knopf->setGeometry(ort);
    return knopf;
}

// The same, captioned at once.
inline QPushButton* befehlsknopf(QWidget* eltern, const QString& name, const QString& text, const QString& tooltip,
                                 const QRect& ort)
{
    QPushButton* knopf = befehlsknopf(eltern, name, ort);
    befehlsknopfBeschriften(knopf, text, tooltip);
    return knopf;
}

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
