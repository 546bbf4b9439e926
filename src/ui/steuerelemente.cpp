// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerelemente.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPalette>
#include <QSvgRenderer>
#include <QTextDocument>

namespace rk::ui {

Beschriftung::Beschriftung(QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
}

Beschriftung::Beschriftung(const QString& text, QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void feldBeschriften(QLabel* beschriftung, QWidget* feld)
{
    beschriftung->setBuddy(feld);
    QString name = beschriftung->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    beschriftung->setAccessibleName(name.trimmed());
}

QString klartextTooltip(const QString& text)
{
    if (text.isEmpty() || !Qt::mightBeRichText(text))
        return text;
    // Rich text that shows the characters as they stand, lines kept.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

void gekuerztZeigen(QLabel* label, const QString& text)
{
    const QString gezeigt = label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width());
    label->setText(gezeigt);
    const bool gekuerzt = gezeigt != text;
    label->setToolTip(gekuerzt ? klartextTooltip(text) : QString());
    // Unset, a label tells its current text.
    label->setAccessibleName(gekuerzt ? text : QString());
}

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

void arabischeSchriftEinrichten()
{
    // Where the system has no font of the name, Qt takes the first of its
    // substitutes before it asks the system what the name stands for: the
    // fonts of the package fonts-liberation2 that stand in for these
    // names come first. Asking the system here would cost a tenth of the
    // program's start.
    QFont::insertSubstitutions(kArial, {QStringLiteral("Liberation Sans"), kArabischeSchrift});
    QFont::insertSubstitutions(kCourierNew, {QStringLiteral("Liberation Mono"), kArabischeSchrift});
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

QPoint zentrierterRahmen(const QSize& innen, const QMargins& rahmen, const QRect& verfuegbar)
{
    QRect flaeche(QPoint(), innen.grownBy(rahmen));
    flaeche.moveCenter(verfuegbar.center());
    return flaeche.topLeft();
}

namespace {

// The frame around a window, as far as it is known.
QMargins rahmenVon(const QWidget* fenster)
{
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// Centres its window with the frame it has, and anew whenever that frame
// turns out other than the one it was centred with.
class Zentrierer : public QObject {
public:
    static inline const QString kName = QStringLiteral("zentrierer");

    explicit Zentrierer(QWidget* fenster) : QObject(fenster), m_fenster(fenster)
    {
        setObjectName(kName);
        fenster->installEventFilter(this);
    }

    void zentrieren(const QMargins& rahmen)
    {
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        if (!bildschirm)
            return;
        m_rahmen = rahmen;
        m_fenster->move(zentrierterRahmen(m_fenster->size(), rahmen, bildschirm->availableGeometry()));
    }

protected:
    // A frame of nothing is one not known yet (the window manager has not
    // framed the window): the guess stays until the true frame is there.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const bool geaendert = ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Move;
        if (objekt == m_fenster && geaendert && m_fenster->isVisible()) {
            const QMargins rahmen = rahmenVon(m_fenster);
            if (!rahmen.isNull() && rahmen != m_rahmen)
                zentrieren(rahmen);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QWidget* m_fenster;
    QMargins m_rahmen;
};

// The frame the window manager will draw: that of a visible window of the
// program, as long as the window has none of its own.
QMargins vermuteterRahmen(const QWidget* fenster)
{
    if (fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    for (const QWidget* anderes : QApplication::topLevelWidgets()) {
        if (anderes == fenster || !anderes->isVisible() || anderes->windowFlags().testFlag(Qt::FramelessWindowHint))
            continue;
        if (const QMargins rahmen = rahmenVon(anderes); !rahmen.isNull())
            return rahmen;
    }
    return {};
}

} // namespace

void zentrieren(QWidget* fenster)
{
    // A plain object without meta-object of its own: found by its name.
    auto* zentrierer = static_cast<Zentrierer*>(fenster->findChild<QObject*>(Zentrierer::kName, Qt::FindDirectChildrenOnly));
    if (!zentrierer)
        zentrierer = new Zentrierer(fenster);
    const QMargins rahmen = fenster->isVisible() ? rahmenVon(fenster) : QMargins();
    zentrierer->zentrieren(rahmen.isNull() ? vermuteterRahmen(fenster) : rahmen);
}

} // namespace rk::ui
