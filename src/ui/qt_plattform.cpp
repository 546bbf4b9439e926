// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_plattform.h"

#include "ui/qt_dialoge.h"
#include "ui/qt_drucker.h"
#include "ui/qt_hilfefenster.h"
#include "ui/qt_speicherdialog.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTime>
#include <QTimer>

namespace rk::ui {

namespace {

// Runs one QTimer held by value and re-emits each of its timeouts as the Zeitgeber's tick signal.
class QtZeitgeber final : public Zeitgeber {
public:
    QtZeitgeber(QObject* besitzer) : Zeitgeber(besitzer)
    {
        // A precise timer keeps to the millisecond, where Qt's default coarse timer may drift by
        // up to 5% of the interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Zeitgeber::tick);
    }
    void starten(int intervallMs) override
    {
        // Zero or a negative interval stops the timer instead of starting one that would fire on
        // every pass of the event loop.
        if (intervallMs <= 0) {
            stoppen();
            return;
        }
        m_timer.start(intervallMs);
    }
    void stoppen() override { m_timer.stop(); }
    bool laeuft() const override { return m_timer.isActive(); }
    // A stopped timer reports 0, not the interval it last ran with.
    int intervall() const override { return m_timer.isActive() ? m_timer.interval() : 0; }

private:
    QTimer m_timer;
};

// Ends a local event loop once the watched window is hidden or destroyed.
class VerbergenBeobachter final : public QObject {
public:
    VerbergenBeobachter(QWidget& fenster, QEventLoop& schleife) : m_schleife(schleife)
    {
        fenster.installEventFilter(this);
        // A window deleted without a Hide event reaching the filter still ends the loop.
        connect(&fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
    }
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Hide)
            m_schleife.quit();
        // The Hide event is only watched, never swallowed: the window still receives it.
        return false;
    }

private:
    QEventLoop& m_schleife;
};

} // namespace

// The start is taken as the time of day in ms, e.g. 28,800,000 at 08:00:00.000.
QtPlattform::QtPlattform() : m_startMs(QTime::currentTime().msecsSinceStartOfDay())
{
    m_seitStart.start();
}

double QtPlattform::timer() const
{
    // Seconds since midnight at start plus the time elapsed: 28,800,000 ms and 1.5e9 ns give
    // (28,800,000 + 1,500) / 1000 = 28,801.5. Past midnight the value keeps rising above 86,400
    // instead of wrapping.
    return (static_cast<double>(m_startMs) + static_cast<double>(m_seitStart.nsecsElapsed()) / 1e6) / 1000.0;
}

QDate QtPlattform::heute() const
{
    return QDate::currentDate();
}

QString QtPlattform::kurzesDatum(const QDate& datum) const
{
    return QLocale::system().toString(datum, QLocale::ShortFormat);
}

Zeitgeber* QtPlattform::neuerZeitgeber(QObject* besitzer, const QString& name)
{
    auto* zeitgeber = new QtZeitgeber(besitzer);
    zeitgeber->setObjectName(name);
    return zeitgeber;
}

Antwort QtPlattform::frageStellen(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe)
{
    return qtFrage(besitzer, text, titel, vorgabe);
}

void QtPlattform::meldung(QWidget* besitzer, const QString& text, const QString& titel)
{
    qtMeldung(besitzer, text, titel);
}

void QtPlattform::modalWarten(QWidget& fenster)
{
    // Becomes null if the window is destroyed while the loop runs, so the code after the loop
    // never touches a deleted window.
    QPointer<QWidget> beobachtet(&fenster);
    QEventLoop schleife;
    VerbergenBeobachter beobachter(fenster, schleife);
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    // A window already hidden or deleted during show() would never end the loop, so it is only
    // entered while the window is still visible.
    if (beobachtet && beobachtet->isVisible())
        schleife.exec();
    // The watcher dies when this method returns, but the window may live on.
    if (beobachtet)
        beobachtet->removeEventFilter(&beobachter);
}

QString QtPlattform::speichernDialog(QWidget* besitzer, const QString& titel, const QString& filter)
{
    // The first save dialog of a run gets an empty start folder.
    const QString pfad = qtSpeichernDialog(besitzer, titel, filter, QString(), m_letzterOrdner);
    // A cancelled dialog returns an empty path and keeps the remembered folder.
    if (!pfad.isEmpty())
        m_letzterOrdner = QFileInfo(pfad).absolutePath();
    return pfad;
}

QString QtPlattform::oeffnenDialog(QWidget* besitzer, const QString& titel, const QString& filter)
{
    // Qt's own dialog, as the save dialog: the same on every desktop.
    QFileDialog dialog(besitzer, titel, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<Druckauftrag> QtPlattform::druckerDialog(QWidget* besitzer)
{
    return qtDruckerDialog(besitzer);
}

void QtPlattform::hilfeOeffnen(const QString& hilfedatei, const QString& thema)
{
    hilfefensterOeffnen(hilfedatei, thema);
}

QString QtPlattform::programmordner() const
{
    return QCoreApplication::applicationDirPath();
}

void QtPlattform::beenden()
{
    // Hiding each top-level window sends it a Hide event, which ends any local loop that
    // modalWarten is running for it.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        fenster->hide();
    QCoreApplication::exit(0);
}

} // namespace rk::ui
