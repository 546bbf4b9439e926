// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spiegelung.h"

#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace rk::ui {

namespace {

const char* const kLinksNachRechts = "rk_linksNachRechts";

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

void spiegeln(QWidget& fenster)
{
    const int breite = fenster.width();
    for (QObject* objekt : fenster.children()) {
        auto* kind = qobject_cast<QWidget*>(objekt);
        if (!kind || kind->isWindow())
            continue;
        if (istLinksNachRechts(kind))
            continue;
        if (!vomLayoutPlatziert(fenster, kind)) {
            const QRect ort = kind->geometry();
            kind->move(breite - ort.x() - ort.width(), ort.y());
        }
        spiegeln(*kind);
    }
}

} // namespace rk::ui
