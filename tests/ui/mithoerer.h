// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QStringList>

#include <utility>

namespace rk::test {

// What a screen reader is told as it happens: every notification that
// shows, with its words, and the name of what takes the focus, in order. The
// praise is kept by its first word.
// The headless platform has no accessibility bus to listen to; Qt tells the
// bus that an object shows exactly where it sends the object its show event,
// so that is where this listens.
class Mithoerer : public QObject {
public:
    Mithoerer() { qApp->installEventFilter(this); }
    ~Mithoerer() override { qApp->removeEventFilter(this); }

    // What was announced since the last call (news are said once the event
    // at hand is handled).
    QStringList neu()
    {
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_gehoert, {});
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // Where the program moves the focus, a screen reader says the name
        // of what takes it (where the pupil moves it, that is no news).
        if (ereignis->type() == QEvent::FocusIn && objekt->isWidgetType()) {
            if (static_cast<QFocusEvent*>(ereignis)->reason() != Qt::OtherFocusReason)
                return false;
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt))
                m_gehoert << QStringLiteral("Fokus: ") + i->text(QAccessible::Name);
            return false;
        }
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType())
            return false;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt);
        if (!i || i->role() != QAccessible::Notification)
            return false;
        const QString text = i->text(QAccessible::Name);
        m_gehoert << (text.startsWith(QLatin1String("Richtig! Der Fuchs")) ? QStringLiteral("Richtig!") : text);
        return false;
    }

private:
    QStringList m_gehoert;
};

} // namespace rk::test
