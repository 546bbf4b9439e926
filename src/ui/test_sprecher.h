// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/sprecher.h"

#include <QStringList>

namespace rk::ui {

class Plattform;

// The speaking double: it records what was said and what was cut off.
// Speaking takes time on the platform's clock (the fake clock in tests), so
// a text is cut off when the next one comes before its end.
class TestSprecher final : public Sprachmaschine {
public:
    explicit TestSprecher(const Plattform& uhr);

    // Seconds of speaking per character, about the pace of a speech
    // synthesizer at its usual rate.
    double sekundenJeZeichen = 0.08;

    QStringList gesagt;       // every text, in the order it was given
    QStringList abgebrochen;  // the texts cut off before their end, in order

    // The text still being spoken, empty when all is said.
    QString spricht() const;

    // The engine fails at run time (the service went away, ...): it reports
    // `grund`, as the real one does, from the event loop.
    void fehlschlagen(const QString& grund);

    void sagen(const QString& text) override;

private:
    const Plattform& m_uhr;
    QString m_laufend;
    double m_ende = 0;
};

} // namespace rk::ui
