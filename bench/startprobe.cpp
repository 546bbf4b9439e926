// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the program (LD_PRELOAD) by the start-up benchmark. It writes
// "STARTPROBE gruss" when the splash screen is first painted, lets the
// splash screen's timer tick at once, writes "STARTPROBE start" when the
// start screen is first painted, and ends the process there.

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class Beobachter final : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Paint || !objekt->isWidgetType())
            return false;
        const auto* fenster = static_cast<QWidget*>(objekt)->window();
        if (!m_gruss && fenster->objectName() == QLatin1String("frmBegruessung")) {
            m_gruss = true;
            std::printf("STARTPROBE gruss\n");
            std::fflush(stdout);
            if (QObject* timer = fenster->findChild<QObject*>(QStringLiteral("Timer1")))
                QMetaObject::invokeMethod(timer, "tick", Qt::QueuedConnection);
        } else if (fenster->objectName() == QLatin1String("frmStart")) {
            std::printf("STARTPROBE start\n");
            std::fflush(stdout);
            ::_exit(0);
        }
        return false;
    }

private:
    bool m_gruss = false;
};

void einrichten()
{
    QCoreApplication::instance()->installEventFilter(new Beobachter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(einrichten)
