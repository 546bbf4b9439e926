// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zugangsrolle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QMetaClassInfo>

namespace rk::ui {

namespace {

struct Rolle {
    QLatin1String name;
    Zugangsfabrik fabrik;
};

// A function-local static, so the list exists on first use, whichever constructor registers first;
// zugangsrolleAnmelden fills it and zugangsrolle reads it.
QList<Rolle>& rollen()
{
    static QList<Rolle> angemeldet;
    return angemeldet;
}

QAccessibleInterface* zugangsrolle(const QString& klasse, QObject* objekt)
{
    // Asked once per class up the chain; the most derived class decides.
    if (!objekt || !objekt->isWidgetType() || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    const QMetaObject* meta = objekt->metaObject();
    // indexOfClassInfo also searches the base classes, so a class derived from one with
    // "Zugangsrolle" gets the same role.
    const int info = meta->indexOfClassInfo("Zugangsrolle");
    if (info < 0)
        return nullptr;
    const QLatin1String rolle(meta->classInfo(info).value());
    for (const Rolle& r : std::as_const(rollen()))
        if (r.name == rolle)
            return r.fabrik(objekt);
    return nullptr;
}

QAccessibleInterface* gruppe(QObject* objekt)
{
    // The cast holds because zugangsrolle hands only widget types to a factory.
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
}

QAccessibleInterface* statuszeile(QObject* objekt)
{
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::StatusBar);
}

} // namespace

void zugangsrolleAnmelden(const char* rolle, Zugangsfabrik fabrik)
{
    // The static initializer installs the factory exactly once, at the first registration.
    static const bool installiert = [] {
        QAccessible::installFactory(zugangsrolle);
        return true;
    }();
    (void)installiert;
    // A role already listed keeps its first factory; each call is a linear scan of the list.
    for (const Rolle& r : std::as_const(rollen()))
        if (r.name == QLatin1String(rolle))
            return;
    rollen().append({QLatin1String(rolle), fabrik});
}

Gruppenrahmen::Gruppenrahmen(QWidget* eltern) : QFrame(eltern)
{
    zugangsrolleAnmelden("Gruppe", gruppe);
}

Statuszeile::Statuszeile(QWidget* eltern) : QWidget(eltern)
{
    zugangsrolleAnmelden("Statuszeile", statuszeile);
}

} // namespace rk::ui
