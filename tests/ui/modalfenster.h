// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Driving a real modal window (a message box, a file dialog) from a test:
// its exec() runs an event loop of its own.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace rk::test {

// Runs `schritt` on the modal window of type T as soon as it is open (in
// the event loop of its exec()).
template <class T>
void sobaldOffen(const std::function<void(T&)>& schritt)
{
    auto* wache = new QTimer;
    wache->setInterval(5);
    QObject::connect(wache, &QTimer::timeout, [wache, schritt] {
        auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!fenster || !fenster->isVisible())
            return;
        wache->stop();
        wache->deleteLater();
        schritt(*fenster);
    });
    wache->start();
}

} // namespace rk::test
