// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rk::ui {

namespace {

// Something that is announced as it appears, read by its name or, for a
// note without one, by its current text.
class MeldungZugang final : public QAccessibleWidget {
public:
    explicit MeldungZugang(QWidget* meldung) : QAccessibleWidget(meldung, QAccessible::Notification) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* meldungZugang(QObject* objekt)
{
    return new MeldungZugang(static_cast<QWidget*>(objekt));
}

} // namespace

Meldung::Meldung(QWidget* eltern) : QLabel(eltern)
{
    setTextFormat(Qt::PlainText);
    zugangsrolleAnmelden("Meldung", meldungZugang);
}

void ansagen(QWidget* meldung)
{
    if (!meldung || !meldung->isVisible())
        return;
    QAccessibleEvent ereignis(meldung, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
}

Ansage::Ansage(QWidget* eltern) : Statuszeile(eltern), m_meldung(new Meldung(this))
{
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_meldung->setGeometry(0, 0, 0, 0);
    m_meldung->hide();
}

void Ansage::sagen(const QString& text)
{
    if (text.isEmpty())
        return;
    // Said once the event at hand is handled: what the controls report with
    // it (a tick, the focus, a hundred buttons enabled) reaches the screen
    // reader first and neither cuts the news short nor crowds it out. Shown,
    // the note is announced; hidden again at once, it is not announced anew
    // when its window shows again, and its text stays readable.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_meldung->setText(text);
            m_meldung->show();
            m_meldung->hide();
        },
        Qt::QueuedConnection);
}

} // namespace rk::ui
