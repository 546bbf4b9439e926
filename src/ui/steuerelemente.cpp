// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerelemente.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPalette>
#include <QSvgRenderer>

namespace rk::ui {

void setzeHintergrund(QWidget* steuerelement, const QColor& farbe)
{
    QPalette palette = steuerelement->palette();
    palette.setColor(QPalette::Button, farbe);
    palette.setColor(QPalette::Window, farbe);
    palette.setColor(QPalette::Base, farbe);
    // A disabled caption stays legible on the coloured face.
    const QColor gedaempft = farbe.darker(175);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, gedaempft);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, gedaempft);
    steuerelement->setPalette(palette);
    steuerelement->setAutoFillBackground(true);
}

QColor hintergrund(const QWidget* steuerelement)
{
    return steuerelement->palette().color(QPalette::Button);
}

void setzeTextfarbe(QWidget* steuerelement, const QColor& farbe)
{
    QPalette palette = steuerelement->palette();
    palette.setColor(QPalette::WindowText, farbe);
    palette.setColor(QPalette::ButtonText, farbe);
    palette.setColor(QPalette::Text, farbe);
    steuerelement->setPalette(palette);
}

QColor textfarbe(const QWidget* steuerelement)
{
    return steuerelement->palette().color(QPalette::WindowText);
}

QFont schrift(const QString& familie, double punkte, bool fett)
{
    QFont f(familie);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QPixmap bild(const QString& name, const QSize& groesse, qreal pixelverhaeltnis)
{
    QSvgRenderer renderer(QStringLiteral(":/bilder/%1.svg").arg(name));
    QPixmap pixmap(groesse * pixelverhaeltnis);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter maler(&pixmap);
        renderer.render(&maler);
    }
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    return pixmap;
}

void setzeHintergrundbild(QWidget* fenster, const QString& name)
{
    QPalette palette = fenster->palette();
    palette.setBrush(QPalette::Window, QBrush(bild(name, fenster->size(), fenster->devicePixelRatioF())));
    fenster->setPalette(palette);
    fenster->setAutoFillBackground(true);
}

Form::Form(Art art, QWidget* eltern) : QWidget(eltern), m_art(art)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, art == Art::Rahmen);
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing, m_art == Art::Oval);
    const QRectF flaeche = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    maler.setPen(m_rand.alpha() == 0 ? QPen(Qt::NoPen) : QPen(m_rand, 1));
    maler.setBrush(m_art == Art::Rahmen ? QBrush(Qt::NoBrush) : QBrush(m_fuellung));
    if (m_art == Art::Oval)
        maler.drawEllipse(flaeche);
    else
        maler.drawRect(flaeche);
    if (!m_text.isEmpty()) {
        maler.setPen(palette().color(QPalette::WindowText));
        maler.setFont(font());
        maler.drawText(rect().adjusted(width() / 8, 0, -width() / 8, 0), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}

void zentrieren(QWidget* fenster)
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    QRect flaeche = fenster->frameGeometry();
    flaeche.moveCenter(bildschirm->availableGeometry().center());
    fenster->move(flaeche.topLeft());
}

} // namespace rk::ui
