// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/rundenablauf.h"

#include "blitzrunde/vorgaben.h"
#include "ui/plattform.h"
#include "ui/zeitgeber.h"

#include <algorithm>
#include <cmath>

namespace rk::blitz {

Rundenablauf::Rundenablauf(ui::Plattform& plattform, std::vector<katalog::Zeile> aufgaben, Rundenwahl wahl,
                           QObject* besitzer)
    : QObject(besitzer),
      m_plattform(plattform),
      m_zeit(plattform.neuerZeitgeber(this, QStringLiteral("rundenzeit"))),
      m_aufgaben(std::move(aufgaben)),
      m_wahl(wahl),
      m_gelegt(m_aufgaben.size(), false),
      m_wieOft(m_aufgaben.size(), 0)
{
    // Each task starts as one showing, in the given order. m_gelegt grows with m_folge, while
    // m_wieOft stays one entry per task.
    for (int i = 0; i < static_cast<int>(m_aufgaben.size()); ++i)
        m_folge.push_back(i);
    connect(m_zeit, &ui::Zeitgeber::tick, this, &Rundenablauf::zeitAbgelaufen);
}

void Rundenablauf::starten()
{
    m_stelle = 0;
    // A round without tasks ends at once and still emits beendet.
    if (m_folge.empty()) {
        beenden();
        return;
    }
    aufgabeZeigen();
}

const katalog::Zeile& Rundenablauf::aufgabe() const
{
    // An empty round returns this static empty row, so callers always receive a valid reference.
    static const katalog::Zeile keine;
    if (m_folge.empty())
        return keine;
    return m_aufgaben[static_cast<std::size_t>(m_folge[static_cast<std::size_t>(m_stelle)])];
}

bool Rundenablauf::zurueckgelegt() const
{
    return !m_gelegt.empty() && m_gelegt[static_cast<std::size_t>(m_stelle)];
}

double Rundenablauf::rest() const
{
    // Only a timed task step has a share left, which is why the solution step and bis zum
    // Weiterklick give 0.
    if (m_schritt != Schritt::Aufgabe || m_dauer <= 0)
        return 0;
    // While paused, the frozen remainder counts. For example, 1 s left of 4 s gives 0.25.
    const double uebrig = m_pausiert ? m_uebrig : m_ende - m_plattform.timer();
    return std::clamp(uebrig / m_dauer, 0.0, 1.0);
}

std::vector<Rundenablauf::Eintrag> Rundenablauf::gezeigte() const
{
    std::vector<Eintrag> liste;
    for (int i : m_reihe)
        liste.push_back({m_aufgaben[static_cast<std::size_t>(i)], m_wieOft[static_cast<std::size_t>(i)] > 0});
    return liste;
}

bool Rundenablauf::laeuft() const
{
    return m_schritt != Schritt::Ende && !m_folge.empty();
}

bool Rundenablauf::zuFrueh() const
{
    // The clock reads in seconds, hence the ×1000. The start value of -1e9 lets the first key
    // through.
    return (m_plattform.timer() - m_letzteAenderung) * 1000.0 < kKleinsterAbstandMs;
}

void Rundenablauf::geaendert()
{
    m_letzteAenderung = m_plattform.timer();
}

void Rundenablauf::weiter()
{
    if (!laeuft() || zuFrueh())
        return;
    m_pausiert = false;
    if (m_schritt == Schritt::Aufgabe && m_wahl.loesungZeigen)
        loesungZeigen();
    else
        naechsteAufgabe();
}

void Rundenablauf::zurueck()
{
    if (!laeuft() || zuFrueh())
        return;
    m_pausiert = false;
    // At the first showing the index stays 0, so that task shows again and its time starts afresh.
    m_stelle = std::max(0, m_stelle - 1);
    aufgabeZeigen();
}

void Rundenablauf::zuruecklegen()
{
    // Not subject to the short-interval check, but allowed only once per showing and
    // kHoechstensZurueckgelegt times per task.
    if (!laeuft() || zurueckgelegt())
        return;
    const auto stelle = static_cast<std::size_t>(m_stelle);
    const auto aufgabe = static_cast<std::size_t>(m_folge[stelle]);
    if (m_wieOft[aufgabe] >= kHoechstensZurueckgelegt)
        return;
    // The copy goes kZuruecklegenAbstand showings later, or at the end when fewer remain. m_gelegt
    // gets its entry at the same index so that both stay parallel.
    const auto wohin = std::min(stelle + kZuruecklegenAbstand, m_folge.size());
    m_folge.insert(m_folge.begin() + static_cast<std::ptrdiff_t>(wohin), static_cast<int>(aufgabe));
    m_gelegt.insert(m_gelegt.begin() + static_cast<std::ptrdiff_t>(wohin), false);
    m_gelegt[stelle] = true;
    ++m_wieOft[aufgabe];
    Q_EMIT folgeGeaendert();
}

void Rundenablauf::pause()
{
    if (!laeuft() || zuFrueh())
        return;
    if (!m_pausiert) {
        // The remaining seconds are kept and the timer stops. On resume, a new end is set and the
        // timer restarts with the rest rounded up to at least 1 ms.
        m_uebrig = m_dauer > 0 ? std::max(0.0, m_ende - m_plattform.timer()) : 0.0;
        m_zeit->stoppen();
        m_pausiert = true;
    } else {
        m_pausiert = false;
        if (m_dauer > 0) {
            m_ende = m_plattform.timer() + m_uebrig;
            m_zeit->starten(std::max(1, static_cast<int>(std::ceil(m_uebrig * 1000.0))));
        }
    }
    geaendert();
    Q_EMIT pauseGeaendert();
}

void Rundenablauf::beenden()
{
    // A second call does nothing, so beendet is emitted once.
    if (m_schritt == Schritt::Ende)
        return;
    m_zeit->stoppen();
    m_dauer = 0;
    m_schritt = Schritt::Ende;
    m_pausiert = false;
    geaendert();
    Q_EMIT beendet();
}

void Rundenablauf::aufgabeZeigen()
{
    m_schritt = Schritt::Aufgabe;
    const int aufgabe = m_folge[static_cast<std::size_t>(m_stelle)];
    // Only the first showing is recorded, so gezeigte lists each task once.
    if (std::find(m_reihe.begin(), m_reihe.end(), aufgabe) == m_reihe.end())
        m_reihe.push_back(aufgabe);
    zeitStarten(m_wahl.zeigenMs);
    geaendert();
    Q_EMIT schrittGeaendert();
}

void Rundenablauf::loesungZeigen()
{
    m_schritt = Schritt::Loesung;
    // The solution runs on its own time only when tasks are timed; in bis zum Weiterklick it also
    // waits.
    zeitStarten(m_wahl.zeigenMs > 0 ? kLoesungMs : 0);
    geaendert();
    Q_EMIT schrittGeaendert();
}

void Rundenablauf::naechsteAufgabe()
{
    // anzahl grows with every task put back, so the end is checked against its current value.
    if (m_stelle + 1 >= anzahl()) {
        beenden();
        return;
    }
    ++m_stelle;
    aufgabeZeigen();
}

void Rundenablauf::zeitStarten(int ms)
{
    m_zeit->stoppen();
    // With 0 ms no timer starts, m_dauer stays 0 and rest() gives 0.
    m_dauer = ms / 1000.0;
    m_ende = m_plattform.timer() + m_dauer;
    if (ms > 0)
        m_zeit->starten(ms);
}

void Rundenablauf::zeitAbgelaufen()
{
    m_zeit->stoppen();
    // A tick arriving during a pause changes nothing; the time goes on from m_uebrig when the
    // pause ends.
    if (m_pausiert)
        return;
    if (m_schritt == Schritt::Aufgabe && m_wahl.loesungZeigen)
        loesungZeigen();
    else if (m_schritt != Schritt::Ende)
        naechsteAufgabe();
}

} // namespace rk::blitz
