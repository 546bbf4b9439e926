// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spiegelung.h"

#include <QHash>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace rk::ui {

namespace {

// Name of the dynamic property that marks a control as arithmetic; linksNachRechts() sets it and
// istLinksNachRechts() reads it, so both must use this one key.
const char* const kLinksNachRechts = "rk_linksNachRechts";
const char* const kAnker = "rk_anker";

// True only when the parent has a layout and `kind` is one of its items; spiegeln() leaves those
// to the layout, which mirrors them itself.
bool vomLayoutPlatziert(const QWidget& eltern, QWidget* kind)
{
    return eltern.layout() && eltern.layout()->indexOf(kind) >= 0;
}

} // namespace

void linksNachRechts(QWidget* steuerelement)
{
    steuerelement->setProperty(kLinksNachRechts, true);
    steuerelement->setLayoutDirection(Qt::LeftToRight);
}

bool istLinksNachRechts(const QWidget* steuerelement)
{
    return steuerelement->property(kLinksNachRechts).toBool();
}

void mitVerschieben(QWidget* teil, QWidget* anker)
{
    // Stored as QObject* so that spiegeln() can read it back with value<QObject*>(); the type
    // inside the QVariant must match for that read to succeed.
    teil->setProperty(kAnker, QVariant::fromValue(static_cast<QObject*>(anker)));
    teil->setLayoutDirection(Qt::LeftToRight);
}

void spiegeln(QWidget& fenster)
{
    const int breite = fenster.width();
    // Where each control stood before: a part moves by as much as its
    // anchor, wherever the anchor comes in the list.
    QHash<const QObject*, QRect> vorher;
    for (QObject* objekt : fenster.children())
        if (auto* kind = qobject_cast<QWidget*>(objekt))
            vorher.insert(kind, kind->geometry());
    for (QObject* objekt : fenster.children()) {
        auto* kind = qobject_cast<QWidget*>(objekt);
        // Separate windows parented here are skipped, since their place is not inside `fenster`.
        if (!kind || kind->isWindow())
            continue;
        if (const auto* anker = kind->property(kAnker).value<QObject*>()) {
            const QRect a = vorher.value(anker);
            // Moves the part by the anchor's shift, taken from `vorher` so the anchor's own move
            // does not count twice. For example, with breite 400 and the anchor at x 50 and width
            // 100, the anchor goes to 250, a shift of 200 (400 − 100 − 100), so a bar at 60 goes
            // to 260. Anchored parts are not descended into.
            kind->move(kind->x() + breite - 2 * a.x() - a.width(), kind->y());
            continue;
        }
        // Neither moved nor descended into, so everything inside keeps its order.
        if (istLinksNachRechts(kind))
            continue;
        if (!vomLayoutPlatziert(fenster, kind)) {
            const QRect ort = kind->geometry();
            kind->move(breite - ort.x() - ort.width(), ort.y());
        }
        // Layout-placed children are descended into as well, and each child mirrors its own
        // children within its own width.
        spiegeln(*kind);
    }
}

} // namespace rk::ui
