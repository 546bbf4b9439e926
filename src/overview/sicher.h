// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which facts sit. A task line is sicher when it has no failed attempt and
// every answer in it came within 3 seconds (istSicher). For a pupil a fact
// is sicher when its lines in the pupil's last two protocols that hold it
// are sicher, in both, or in the one where only one holds it: once right
// and quick is not yet learnt, and a slip long ago is forgotten.

#include <QList>

#include <algorithm>
#include <array>

namespace rk::uebersicht {

// The lines of one protocol that hold a task, as one pupil answered them.
struct ZeilenImProtokoll {
    int protokoll = -1;      // index in Klassenuebersicht::protokolle
    bool sicher = true;      // every line of the task in it is sicher
    int fehlversuche = 0;
    int laengsteAntwort = 0; // seconds, the slowest answer in the lines
};

// The lines of a task that decide whether it sits for a pupil: those in the
// last two of the pupil's protocols that hold it, in the order of time
// (`frueher`). The protocols may come in any order.
class EntscheidendeZeilen {
public:
    // A line of the task in protocol `protokoll`. It joins the lines of that
    // protocol where it is one of the last two already; otherwise the
    // protocol becomes one of them when it is later than one of them or
    // fewer than two are known. `vorDiesem(anderes)` tells whether the
    // protocol `anderes` comes before `protokoll` in time.
    template <class Zeitfolge>
    void zeile(int protokoll, bool sicher, int fehlversuche, int laengsteAntwort, Zeitfolge vorDiesem)
    {
        for (int i = 0; i < m_anzahl; ++i) {
            ZeilenImProtokoll& bisher = m_protokolle[i];
            if (bisher.protokoll == protokoll) {
                bisher.sicher = bisher.sicher && sicher;
                bisher.fehlversuche += fehlversuche;
                bisher.laengsteAntwort = std::max(bisher.laengsteAntwort, laengsteAntwort);
                return;
            }
        }
        const ZeilenImProtokoll neu{protokoll, sicher, fehlversuche, laengsteAntwort};
        if (m_anzahl == 0) {
            m_protokolle[0] = neu;
            m_anzahl = 1;
        } else if (vorDiesem(m_protokolle[0].protokoll)) {
            m_protokolle[1] = m_protokolle[0];
            m_protokolle[0] = neu;
            m_anzahl = 2;
        } else if (m_anzahl == 1 || vorDiesem(m_protokolle[1].protokoll)) {
            m_protokolle[1] = neu;
            m_anzahl = 2;
        }
    }

    // The protocols after they were ordered anew: `neu` holds the new index
    // of each old one.
    void protokolleUmnummerieren(const QList<int>& neu);

    bool sicher() const;
    // Failed attempts and the slowest answer (seconds) in these lines.
    int fehlversuche() const;
    int laengsteAntwort() const;
    // The protocols, the latest first (one or two once a line was counted).
    const ZeilenImProtokoll* begin() const { return m_protokolle.data(); }
    const ZeilenImProtokoll* end() const { return m_protokolle.data() + m_anzahl; }

private:
    std::array<ZeilenImProtokoll, 2> m_protokolle; // the latest first
    int m_anzahl = 0;                              // how many of them hold lines
};

} // namespace rk::uebersicht
