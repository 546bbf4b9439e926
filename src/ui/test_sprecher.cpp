// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/test_sprecher.h"

#include "ui/plattform.h"

namespace rk::ui {

TestSprecher::TestSprecher(const Plattform& uhr) : m_uhr(uhr) {}

QString TestSprecher::spricht() const
{
    // A text counts as still spoken only while the clock is before its end; at exactly m_ende it
    // is finished.
    return m_uhr.timer() < m_ende ? m_laufend : QString();
}

void TestSprecher::fehlschlagen(const QString& grund)
{
    if (beiFehler)
        beiFehler(grund);
}

void TestSprecher::sagen(const QString& text)
{
    const QString unterbrochen = spricht();
    if (!unterbrochen.isEmpty())
        abgebrochen << unterbrochen;
    gesagt << text;
    m_laufend = text;
    // For example, ten characters at 0.08 seconds each end 0.8 seconds from now, and any sagen()
    // before then lists this text in abgebrochen.
    m_ende = m_uhr.timer() + sekundenJeZeichen * static_cast<double>(text.size());
}

} // namespace rk::ui
