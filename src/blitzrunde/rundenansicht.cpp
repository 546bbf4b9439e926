// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/rundenansicht.h"

#include "blitzrunde/anordnung.h"
#include "blitzrunde/vorgaben.h"
#include "exercise/uebungslogik.h"
#include "ui/plattform.h"
#include "ui/sprecher.h"
#include "ui/steuerelemente.h"
#include "ui/zeitgeber.h"
#include "ui/ansage.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace rk::blitz {

Zeitbalken::Zeitbalken(QWidget* eltern) : QWidget(eltern)
{
    // Mouse events pass through the bar to the view beneath it, so a click on the bar still
    // reaches Rundenansicht::mousePressEvent and moves the round on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Zeitbalken::setzeAnteil(double anteil)
{
    // The frame timer sets the share every few milliseconds; clamping first and returning on an
    // unchanged value means a repaint happens only when the bar really changes.
    anteil = std::clamp(anteil, 0.0, 1.0);
    if (anteil == m_anteil)
        return;
    m_anteil = anteil;
    update();
}

void Zeitbalken::paintEvent(QPaintEvent*)
{
    // The bar is scaled from a full width of kBalkenbreite of the widget and then centred, so it
    // shrinks towards its middle; for example, a width of 1000 and a share of 0.5 give 600 × 0.5 =
    // 300 pixels, spanning 350 to 650.
    const double voll = width() * kBalkenbreite;
    QRectF balken(0, 0, voll * m_anteil, height());
    balken.moveCenter(QRectF(rect()).center());
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(ui::kKnopfgruen);
    // A corner radius of half the height gives the bar round ends at any height.
    maler.drawRoundedRect(balken, height() / 2.0, height() / 2.0);
}

Rundenansicht::Rundenansicht(ui::Plattform& plattform, ui::Sprecher& sprecher)
    : m_plattform(plattform), m_sprecher(sprecher), m_bildtakt(plattform.neuerZeitgeber(this, QStringLiteral("bildtakt")))
{
    setObjectName(QStringLiteral("frmBlitzrundeLaeuft"));
    setWindowTitle(QStringLiteral("Blitzrunde"));
    setFocusPolicy(Qt::StrongFocus);
    ui::setzeHintergrund(this, kPapier);
    ui::setzeTextfarbe(this, kTinte);

    // Three rows: the number in the corner and "Pause" above the task, the
    // task in the middle, the bar below it; the rows above and below are
    // equally high, so that the task stands in the middle of the screen.
    auto* raster = new QGridLayout(this);
    raster->setSpacing(0);
    // The number and "Pause" share cell (0, 0) and are kept apart by alignment: the number sits at
    // the top right, "Pause" at the bottom centre, just above the task.
    lblNummer = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblNummer"));
    ui::setzeTextfarbe(lblNummer, ui::kGrau);
    raster->addWidget(lblNummer, 0, 0, Qt::AlignRight | Qt::AlignTop);

    lblPause = ui::benannt(new ui::Beschriftung(QStringLiteral("Pause"), this), QStringLiteral("lblPause"));
    ui::setzeTextfarbe(lblPause, ui::kRotbraun);
    lblPause->hide();
    raster->addWidget(lblPause, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);

    // The task and, beside it, its solution: the task stands still when the
    // solution comes. Arithmetic reads left to right in every language.
    tafel = ui::benannt(new ui::Statuszeile(this), QStringLiteral("tafel"));
    // Left to right is forced, so under a right-to-left layout the solution still follows the
    // task.
    tafel->setLayoutDirection(Qt::LeftToRight);
    auto* zeile = new QHBoxLayout(tafel);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    // The stretches on both sides keep task and solution centred together as one line.
    zeile->addStretch(1);
    lblAufgabe = ui::benannt(new ui::Beschriftung(tafel), QStringLiteral("lblAufgabe"));
    lblLoesung = ui::benannt(new ui::Beschriftung(tafel), QStringLiteral("lblLoesung"));
    ui::setzeTextfarbe(lblLoesung, ui::kTafelgruen);
    for (QLabel* teil : {lblAufgabe, lblLoesung}) {
        teil->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        zeile->addWidget(teil);
    }
    zeile->addStretch(1);
    raster->addWidget(tafel, 1, 0);

    balken = ui::benannt(new Zeitbalken(this), QStringLiteral("balken"));
    raster->addWidget(balken, 2, 0, Qt::AlignTop);
    raster->setRowStretch(0, 1);
    raster->setRowStretch(2, 1);

    // No child takes focus, so every key reaches this view's keyPressEvent.
    for (QWidget* teil : {static_cast<QWidget*>(lblNummer), static_cast<QWidget*>(lblPause),
                          static_cast<QWidget*>(tafel), static_cast<QWidget*>(balken)})
        teil->setFocusPolicy(Qt::NoFocus);
    ansage = new ui::Ansage(this);
    // Each tick reads the remaining share afresh; the null check covers ticks before any round has
    // started.
    connect(m_bildtakt, &ui::Zeitgeber::tick, this, [this] {
        if (m_ablauf)
            balken->setzeAnteil(m_ablauf->rest());
    });
    // Sizes are set once here, before any round, so the widgets have fonts even at the first show.
    groessenAnpassen();
}

void Rundenansicht::starten(std::vector<katalog::Zeile> aufgaben, Rundenwahl wahl, QScreen* bildschirm)
{
    // The old round is disconnected before its deferred deletion, so signals it sends in the
    // meantime no longer change this view.
    if (m_ablauf) {
        m_ablauf->disconnect(this);
        m_ablauf->deleteLater();
    }
    m_ablauf = new Rundenablauf(m_plattform, std::move(aufgaben), wahl, this);
    connect(m_ablauf, &Rundenablauf::schrittGeaendert, this, &Rundenansicht::schrittZeigen);
    connect(m_ablauf, &Rundenablauf::pauseGeaendert, this, &Rundenansicht::pauseZeigen);
    connect(m_ablauf, &Rundenablauf::folgeGeaendert, this, &Rundenansicht::nummerZeigen);
    // The frame timer stops with the round's end, so no ticks come after the end.
    connect(m_ablauf, &Rundenablauf::beendet, this, [this] {
        m_bildtakt->stoppen();
        Q_EMIT beendet();
    });
    // On the screen the set-up was on: the projector.
    if (bildschirm) {
        // The screen and its geometry are set before showFullScreen, so the window fills that
        // screen and not the one it was on.
        setScreen(bildschirm);
        setGeometry(bildschirm->geometry());
    }
    showFullScreen();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    // The round starts only after its signals are connected and the window is shown, so the first
    // step change already reaches schrittZeigen.
    m_ablauf->starten();
}

void Rundenansicht::schrittZeigen()
{
    // At Ende there is no current task, so aufgabe() is not read.
    if (!m_ablauf || m_ablauf->schritt() == Rundenablauf::Schritt::Ende)
        return;
    const katalog::Zeile& aufgabe = m_ablauf->aufgabe();
    const QString tafeltext = uebung::tafeltext(aufgabe.aufgabe);
    const bool loesung = m_ablauf->schritt() == Rundenablauf::Schritt::Loesung;
    lblAufgabe->setText(tafeltext);
    lblAufgabe->setAccessibleName(uebung::tafelInWorten(tafeltext, Worte::Deutsch));
    lblLoesung->setText(loesung ? aufgabe.ergebnis : QString());
    // Sizes are recomputed after the text is set, because the font size depends on the task's
    // text.
    groessenAnpassen();
    nummerZeigen();
    lblPause->setVisible(m_ablauf->pausiert());
    balkenZeigen();
    // In the solution step the whole line with its result is spoken; otherwise the task is spoken,
    // and the screen reader also hears its number.
    if (loesung) {
        const QString worte = uebung::tafelInWorten(tafeltext + aufgabe.ergebnis, Worte::Deutsch);
        m_sprecher.sagen(worte);
        ansage->sagen(worte);
        return;
    }
    m_sprecher.sagen(uebung::aufgabeInWorten(aufgabe.aufgabe, Worte::Deutsch));
    uebung::Neuigkeiten neu;
    neu.aufgabennummer = uebung::aufgabennummerText(m_ablauf->nummer(), Worte::Deutsch);
    ansage->sagen(uebung::aufgabenansage(neu, tafeltext, Worte::Deutsch));
}

void Rundenansicht::pauseZeigen()
{
    const bool pausiert = m_ablauf->pausiert();
    lblPause->setVisible(pausiert);
    balkenZeigen();
    // On resuming, the screen reader hears again what the board shows.
    ansage->sagen(pausiert ? lblPause->text()
                           : uebung::tafelInWorten(lblAufgabe->text() + lblLoesung->text(), Worte::Deutsch));
}

void Rundenansicht::nummerZeigen()
{
    // The screen shows "3 / 20"; a screen reader gets "3 von 20".
    lblNummer->setText(QStringLiteral("%1 / %2").arg(m_ablauf->nummer()).arg(m_ablauf->anzahl()));
    lblNummer->setAccessibleName(QStringLiteral("%1 von %2").arg(m_ablauf->nummer()).arg(m_ablauf->anzahl()));
}

// The bar stands for the task's time: it shows while that runs, and stands
// still in the pause.
void Rundenansicht::balkenZeigen()
{
    const double rest = m_ablauf->rest();
    // With no time left the bar is hidden; the timer runs only while time remains and the round is
    // not paused, so in a pause the bar stands still at its share.
    balken->setVisible(rest > 0);
    balken->setzeAnteil(rest);
    if (rest > 0 && !m_ablauf->pausiert()) {
        if (!m_bildtakt->laeuft())
            m_bildtakt->starten(kBildtaktMs);
    } else {
        m_bildtakt->stoppen();
    }
}

// Every size follows the screen's height; the task's letters are a third of
// it unless the task with its solution would then be too wide.
void Rundenansicht::groessenAnpassen()
{
    // The height is at least 1, so a widget that is not yet laid out gives no zero sizes.
    const int hoehe = std::max(1, height());
    // At a height of 1080 the margin is 27 pixels on every side.
    const int aussen = static_cast<int>(hoehe * kRand);
    layout()->setContentsMargins(aussen, aussen, aussen, aussen);
    const auto pixel = [hoehe](double anteil, bool fett) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(fett);
        f.setPixelSize(std::max(1, static_cast<int>(hoehe * anteil)));
        return f;
    };
    lblNummer->setFont(pixel(kNummernhoehe, false));
    lblPause->setFont(pixel(kPausenhoehe, true));
    // The bar is at least 2 pixels high; at 1080 it is 18.
    balken->setFixedHeight(std::max(2, static_cast<int>(hoehe * kBalkenhoehe)));
    auto* raster = static_cast<QGridLayout*>(layout());
    const int rand = raster->contentsMargins().top();
    // Rows 0 and 2 each get a quarter of the inner height: (1080 − 54) / 4 = 256.
    raster->setRowMinimumHeight(0, (hoehe - 2 * rand) / 4);
    raster->setRowMinimumHeight(2, (hoehe - 2 * rand) / 4);

    QString ergebnis;
    // The result counts even while only the task shows, so the font is sized for the whole line
    // and does not jump when the solution appears.
    if (m_ablauf && m_ablauf->schritt() != Rundenablauf::Schritt::Ende)
        ergebnis = m_ablauf->aufgabe().ergebnis;
    QFont schrift = aufgabenschrift();
    schrift.setPixelSize(aufgabengroesse(lblAufgabe->text() + ergebnis, size()));
    lblAufgabe->setFont(schrift);
    lblLoesung->setFont(schrift);
    // The solution's place is kept while the task shows alone.
    lblLoesung->setMinimumWidth(QFontMetrics(schrift).horizontalAdvance(ergebnis));
}

void Rundenansicht::keyPressEvent(QKeyEvent* ereignis)
{
    // Keys with Ctrl, Alt or Meta go to the base class, so the round does not take system
    // shortcuts.
    if (!m_ablauf || (ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    // A held key repeats: only its first press counts.
    if (ereignis->isAutoRepeat())
        return;
    switch (ereignis->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_ablauf->weiter();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_ablauf->zurueck();
        break;
    case Qt::Key_W:
        m_ablauf->zuruecklegen();
        break;
    case Qt::Key_P:
    case Qt::Key_B:
    case Qt::Key_Period:
        m_ablauf->pause();
        break;
    // Esc asks the round to end; the window does not close itself, since the end follows through
    // the round's beendet signal.
    case Qt::Key_Escape:
        m_ablauf->beenden();
        break;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

void Rundenansicht::mousePressEvent(QMouseEvent* ereignis)
{
    // Only a left click moves on; other buttons go to the base class.
    if (m_ablauf && ereignis->button() == Qt::LeftButton)
        m_ablauf->weiter();
    else
        QWidget::mousePressEvent(ereignis);
}

void Rundenansicht::resizeEvent(QResizeEvent* ereignis)
{
    // The base class handles the event first, then every size follows the new height.
    QWidget::resizeEvent(ereignis);
    groessenAnpassen();
}

// Closing the window ends the round as Esc does: the end follows.
void Rundenansicht::closeEvent(QCloseEvent* ereignis)
{
    // While a round runs, closing is refused and the round is ended instead; once it is at Ende, a
    // close goes through normally.
    if (m_ablauf && m_ablauf->schritt() != Rundenablauf::Schritt::Ende) {
        ereignis->ignore();
        m_ablauf->beenden();
        return;
    }
    QWidget::closeEvent(ereignis);
}

} // namespace rk::blitz
