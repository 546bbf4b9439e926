// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small building helpers shared by the exercise screens and the notice.

#include "ui/steuerelemente.h"

#include <QBrush>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace rk {

// Left, top, width, height in twips, as the layout tables give them.
struct Ort {
    int l, o, b, h;
    QRect px() const { return ui::twipsRect(l, o, b, h); }
};

// A window background from a picture of the resources drawn at its own size
// from the top left corner; what does not fit the window is cut off.
inline void setzeHintergrundbildInEigenerGroesse(QWidget* fenster, const QString& name, const QSize& groesse)
{
    QPalette palette = fenster->palette();
    palette.setBrush(QPalette::Window, QBrush(ui::bild(name, groesse, fenster->devicePixelRatioF())));
    fenster->setPalette(palette);
    fenster->setAutoFillBackground(true);
}

// A transparent label in Arial bold, its text at the top left. A screen
// reader reads its current text; `bedeutung` tells what the text is
// ("Aufgabennummer"), as the label's description.
inline QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort, double punkte,
                            const QColor& farbe, const QString& bedeutung = QString())
{
    auto* label = ui::benannt(new ui::Beschriftung(text, eltern), QString::fromLatin1(name));
    if (!bedeutung.isEmpty())
        label->setAccessibleDescription(bedeutung);
    label->setGeometry(ort);
    label->setFont(ui::schrift(QStringLiteral("Arial"), punkte, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setzeTextfarbe(label, farbe);
    return label;
}

// A picture of the resources in a label of its own, at its place; its
// accessible name says what it means.
template <class Bild = QLabel>
inline Bild* bildfeld(QWidget* eltern, const QString& name, const QString& zugriffsname, const QString& bild,
                      const QRect& ort)
{
    auto* label = ui::benannt(new Bild(eltern), name, zugriffsname);
    label->setGeometry(ort);
    label->setPixmap(ui::bild(bild, ort.size(), eltern->devicePixelRatioF()));
    return label;
}

} // namespace rk
