// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace rk::ui {

// A timer that ticks on the user-interface thread. It runs exactly while it
// is started; starten(n) (re)starts it with n milliseconds, starten(0) and
// stoppen() stop it.
class Zeitgeber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Zeitgeber() override = default;

    virtual void starten(int intervallMs) = 0;
    virtual void stoppen() = 0;
    virtual bool laeuft() const = 0;
    virtual int intervall() const = 0;

Q_SIGNALS:
    void tick();
};

} // namespace rk::ui
