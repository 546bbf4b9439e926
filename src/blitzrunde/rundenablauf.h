// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selection/katalog.h"

#include <QObject>

#include <vector>

namespace rk::ui {
class Plattform;
class Zeitgeber;
} // namespace rk::ui

namespace rk::blitz {

// How a round shows its tasks.
struct Rundenwahl {
    int zeigenMs = 0;           // how long a task shows; 0: bis zum Weiterklick
    bool loesungZeigen = true;  // the solution after the task, or straight on
};

// The sequence of a class round, without widgets: which task shows, whether
// its solution stands beside it, what comes next and when. It runs on the
// program's clock and one timer of the platform, so that a test drives it on
// the fake clock.
//
// A task shows for its time, then its solution for kLoesungMs, then the next
// task; "bis zum Weiterklick" waits for weiter() at every step, and without
// the solution the next task follows the task directly. After the last step
// the round ends.
class Rundenablauf : public QObject {
    Q_OBJECT
public:
    enum class Schritt { Aufgabe, Loesung, Ende };

    // The tasks in the order they are to show.
    Rundenablauf(ui::Plattform& plattform, std::vector<katalog::Zeile> aufgaben, Rundenwahl wahl,
                 QObject* besitzer = nullptr);

    // The first task shows.
    void starten();

    // What the keys do. weiter() and zurueck() also end a pause; both, and
    // pause(), are let pass within kKleinsterAbstandMs of the last change.
    void weiter();        // the next step at once
    void zurueck();       // the task before this one shows afresh (the first: itself)
    void zuruecklegen();  // this task once more, three tasks later
    void pause();         // the time stands still, or goes on
    void beenden();       // the round ends here

    Schritt schritt() const { return m_schritt; }
    bool pausiert() const { return m_pausiert; }
    int nummer() const { return m_stelle + 1; }                     // "3" of "3 / 20"
    int anzahl() const { return static_cast<int>(m_folge.size()); } // grows with each task put back
    const katalog::Zeile& aufgabe() const;
    // Whether this showing of the task has been put back (W once per showing).
    bool zurueckgelegt() const;
    // The share of the task's time still to come, from 1 down to 0; it stands
    // still in the pause. 0 where no time runs (solution, bis zum Weiterklick).
    double rest() const;

    // The tasks shown, each once in the order it first showed; `markiert`
    // for those put back.
    struct Eintrag {
        katalog::Zeile aufgabe;
        bool markiert = false;
    };
    std::vector<Eintrag> gezeigte() const;

Q_SIGNALS:
    void schrittGeaendert();   // a task or its solution appears (also a task shown afresh)
    void pauseGeaendert();
    void folgeGeaendert();     // a task was put back: the count grew
    void beendet();

private:
    void aufgabeZeigen();
    void loesungZeigen();
    void naechsteAufgabe();
    void zeitAbgelaufen();
    // Starts the time of a step that lasts `ms`; 0: it waits for the teacher.
    void zeitStarten(int ms);
    bool laeuft() const;  // a task or its solution shows
    bool zuFrueh() const;
    void geaendert();

    ui::Plattform& m_plattform;
    ui::Zeitgeber* m_zeit;
    std::vector<katalog::Zeile> m_aufgaben;
    Rundenwahl m_wahl;
    std::vector<int> m_folge;           // the showings: indices into m_aufgaben
    std::vector<bool> m_gelegt;         // per showing: put back already
    std::vector<int> m_wieOft;          // per task: how often it was put back
    std::vector<int> m_reihe;           // tasks in the order they first showed
    int m_stelle = 0;
    Schritt m_schritt = Schritt::Aufgabe;
    bool m_pausiert = false;
    double m_ende = 0;                  // clock reading when the running step ends
    double m_dauer = 0;                 // seconds of the running step; 0: none runs
    double m_uebrig = 0;                // seconds left when the pause began
    double m_letzteAenderung = -1e9;
};

} // namespace rk::blitz
