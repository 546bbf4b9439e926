// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the program (LD_PRELOAD) by the speech service test. Once the
// start screen is up, it picks "Multiplikation" (the program says it) and
// writes "SPRACHPROBE bereit". On a line from standard input it picks
// "Division" (the program hands the text to the speech service) and ends the
// program as the user does: the start screen's close box, then "Ja" in the
// closing question. As Qt is taken down, it writes "SPRACHPROBE faden " and
// the name of each thread still there besides the main thread.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

bool g_beenden = false;

QWidget* fenster(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

QWidget* startfenster()
{
    return fenster("frmStart");
}

void waehlen(QWidget& start, const char* inhalt)
{
    if (auto* knopf = start.findChild<QAbstractButton*>(QString::fromLatin1(inhalt)))
        knopf->click();
}

void pruefen()
{
    static bool bereit = false;
    if (!bereit) {
        // The splash screen's timer ticks at once: no need to wait for it.
        if (QWidget* gruss = fenster("frmBegruessung"))
            if (QObject* timer = gruss->findChild<QObject*>(QStringLiteral("Timer1")))
                QMetaObject::invokeMethod(timer, "tick");
        QWidget* start = startfenster();
        if (!start)
            return;
        waehlen(*start, "optMultiplikation");
        std::printf("SPRACHPROBE bereit\n");
        std::fflush(stdout);
        bereit = true;
        return;
    }
    if (auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); frage && g_beenden)
        if (QAbstractButton* ja = frage->button(QMessageBox::Yes))
            ja->click();
}

void beenden()
{
    char zeile[64];
    if (::read(STDIN_FILENO, zeile, sizeof zeile) <= 0)
        return;
    QWidget* start = startfenster();
    if (!start || g_beenden)
        return;
    g_beenden = true;
    waehlen(*start, "optDivision");
    // The closing question runs its own event loop; the timer answers it.
    QTimer::singleShot(0, start, &QWidget::close);
}

// Called as Qt is taken down: the threads still there besides the main one.
void faedenMelden()
{
    const QString eigener = QString::number(::getpid());
    for (const QString& faden : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (faden == eigener)
            continue;
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(faden));
        if (name.open(QIODevice::ReadOnly))
            std::printf("SPRACHPROBE faden %s\n", name.readAll().trimmed().constData());
    }
    std::fflush(stdout);
}

void einrichten()
{
    qAddPostRoutine(&faedenMelden);
    auto* takt = new QTimer(QCoreApplication::instance());
    QObject::connect(takt, &QTimer::timeout, &pruefen);
    takt->start(50);
    auto* eingabe = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(eingabe, &QSocketNotifier::activated, &beenden);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einrichten)
