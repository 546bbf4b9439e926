// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a control tells a screen reader what it is where Qt's own telling is
// wrong or missing: its class names a role in the class info "Zugangsrolle"
// (classes derived from it inherit the role), and the interface of that role
// is registered here. Two parts of a window are nothing but such a role: a
// group of controls and a part that shows how things stand.

#include <QFrame>
#include <QWidget>

class QAccessibleInterface;

namespace rk::ui {

// Makes the accessible interface of a control whose class has the role.
using Zugangsfabrik = QAccessibleInterface* (*)(QObject* objekt);

// Registers the interface of a role; called by the constructor of every
// control of such a class, before a screen reader may ask for it. The same
// role again changes nothing.
void zugangsrolleAnmelden(const char* rolle, Zugangsfabrik fabrik);

// A frame that holds a group of controls (a row of class levels, the answer
// pad): a screen reader tells it as a group, by its accessible name, when the
// focus moves into it.
class Gruppenrahmen : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Gruppe")
public:
    explicit Gruppenrahmen(QWidget* eltern);
};

// A part of a window that shows how things stand (the board with its task):
// a screen reader tells it as a status bar. Orca reads a label inside one by
// its text alone, without the role word "Beschriftung".
class Statuszeile : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("Zugangsrolle", "Statuszeile")
public:
    explicit Statuszeile(QWidget* eltern);
};

} // namespace rk::ui
