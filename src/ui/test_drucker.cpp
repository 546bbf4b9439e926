// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/test_drucker.h"

namespace rk::ui {

// Joins, in drawing order, the text of every call recorded for that page; a page without calls
// gives an empty string.
QString Druckaufzeichnung::textDerSeite(int seite) const
{
    QString text;
    for (const Zeichen& z : zeichen)
        if (z.seite == seite)
            text += z.text;
    return text;
}

// Each job opens a page at once, so a second job on the same recording starts on the page after
// the last page of the first.
TestDruckauftrag::TestDruckauftrag(std::shared_ptr<Druckaufzeichnung> aufzeichnung, QString fehler)
    : m_aufzeichnung(std::move(aufzeichnung)), m_fehler(std::move(fehler))
{
    ++m_aufzeichnung->auftraege;
    ++m_aufzeichnung->seiten;
}

void TestDruckauftrag::zeichne(double xMm, double yMm, const QString& text, const QFont& schrift)
{
    // The current count of pages begun is the page number of this call.
    m_aufzeichnung->zeichen.append({m_aufzeichnung->seiten, xMm, yMm, text, schrift});
    // The callback gets the running total over all jobs, e.g. 3 after the third call.
    if (m_aufzeichnung->beimZeichnen)
        m_aufzeichnung->beimZeichnen(static_cast<int>(m_aufzeichnung->zeichen.size()));
}

void TestDruckauftrag::neueSeite()
{
    ++m_aufzeichnung->seiten;
}

bool TestDruckauftrag::beenden()
{
    // Counted also when the job fails.
    ++m_aufzeichnung->beendet;
    return m_fehler.isEmpty();
}

std::function<std::unique_ptr<Druckauftrag>()> testDrucker(std::shared_ptr<Druckaufzeichnung> aufzeichnung,
                                                           QString fehler)
{
    return [aufzeichnung = std::move(aufzeichnung), fehler = std::move(fehler)] {
        return std::make_unique<TestDruckauftrag>(aufzeichnung, fehler);
    };
}

} // namespace rk::ui
