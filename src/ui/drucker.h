// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFont;

namespace rk::ui {

// A print job on pages addressed in millimetres. Obtained from the printer
// dialog of the platform; the job is sent by beenden().
class Druckauftrag {
public:
    virtual ~Druckauftrag() = default;

    virtual double zeichenbreiteMm(const QString& zeichen, const QFont& schrift) = 0;
    virtual double zeilenhoeheMm(const QFont& schrift) = 0;
    virtual void zeichne(double xMm, double yMm, const QString& text, const QFont& schrift) = 0;
    virtual void neueSeite() = 0;
    virtual bool beenden() = 0;          // false when the printer failed
    virtual QString fehler() const = 0;  // why it failed
};

} // namespace rk::ui
