// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether every text of a window fits its place: a label or a button that
// needs more room than it has shows its text cut or clipped.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <QWidget>

namespace rk::test {

// What a control needs for its text beyond what it has; empty when it fits.
inline QString zuEngFuer(const QWidget& w)
{
    const auto sagen = [&w](QSize braucht) {
        return QStringLiteral("%1: braucht %2×%3, hat %4×%5")
            .arg(w.objectName())
            .arg(braucht.width())
            .arg(braucht.height())
            .arg(w.width())
            .arg(w.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        // Shortened with "…" on purpose: the whole text is its tooltip.
        if (!label->toolTip().isEmpty() && label->text().endsWith(QChar(0x2026)))
            return {};
        const QRect innen = label->contentsRect();
        if (label->wordWrap()) {
            const QSize braucht(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
            if (braucht.width() > label->width() || braucht.height() > label->height())
                return sagen(braucht);
            return {};
        }
        // One line needs the height of its letters (a line's leading may be
        // cut), several need their lines.
        const QFontMetrics fm = label->fontMetrics();
        QSize text = fm.size(0, label->text());
        if (!label->text().contains(QLatin1Char('\n')))
            text.setHeight(fm.tightBoundingRect(label->text()).height());
        const QSize braucht = text + label->size() - innen.size() + QSize(2 * label->margin(), 2 * label->margin());
        if (braucht.width() > label->width() || braucht.height() > label->height())
            return sagen(braucht);
        return {};
    }
    if (const auto* knopf = qobject_cast<const QPushButton*>(&w)) {
        if (knopf->text().isEmpty())
            return {};
        // A push button's own size hint is never under the style's least
        // width: the text and its icon inside the button's frame.
        const QStyle* stil = knopf->style();
        const int rand = 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        QSize braucht = knopf->fontMetrics().size(Qt::TextShowMnemonic, knopf->text());
        if (!knopf->icon().isNull())
            braucht.rwidth() += knopf->iconSize().width() + 4;
        braucht += QSize(rand, rand);
        if (braucht.width() > knopf->width() || braucht.height() > knopf->height())
            return sagen(braucht);
        return {};
    }
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(&w)) {
        if (knopf->text().isEmpty())
            return {};
        const QSize braucht = knopf->sizeHint();
        if (braucht.width() > knopf->width())
            return sagen(braucht);
    }
    return {};
}

// Every visible control of `fenster` whose text is cut, by object name.
inline QStringList zuEng(const QWidget& fenster)
{
    QStringList eng;
    for (const QWidget* w : fenster.findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(&fenster))
            continue;
        const QString warum = zuEngFuer(*w);
        if (!warum.isEmpty())
            eng << warum;
    }
    return eng;
}

} // namespace rk::test
