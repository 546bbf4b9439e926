// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/zaehler.h"

#include <QString>

namespace rk {

struct Programmzustand;
class Zufall;

namespace ui {
class Plattform;
}

// The practice without its screen: which task comes next, the runs through
// the task list, the time limit, the judging of an answer with its protocol
// annotation, and when the practice ends. The exercise screen drives it and
// shows what it decides.
//
// Its counters live in the program state (Aufgabennummer, Aufgabenzeiger,
// Startzeit, Zeitstempel, Protokoll, Bildnummer), since the result protocol
// reads them there after the screen is gone.
class Uebungsablauf {
public:
    // What presenting the next task brought, and what the header shows.
    struct Darbietung {
        enum class Art {
            Aufgabe,        // a task for the board
            Durchlaufende,  // a run is over and there is no time limit: the pupil is asked whether to go on
            Uebungsende,    // the practice is over: the result protocol follows
        };
        Art art = Art::Uebungsende;
        QString aufgabennummer;  // "7. Aufgabe"
        QString restzeit;        // "noch 14 Minuten"; empty without a time limit: the label stays as it is
        int durchlauf = 0;       // the run for the run label from the second run on; 0 leaves the label
        QString tafel;           // the task followed by " = " (Art::Aufgabe only)
    };

    enum class Bewertung {
        Richtig,
        Falsch,
        Aufgegeben,  // the fifth wrong answer in a row: the solution is shown, then the next task
    };

    // Where cancelling leads: to the protocol once a task has been finished.
    enum class Abbruch { ZumProtokoll, ZumStart };

    static constexpr int kVersuche = 5;

    // `uhr` is asked for nothing but its clock.
    Uebungsablauf(Programmzustand& zustand, Zufall& zufall, const ui::Plattform& uhr);

    // A fresh practice on a freshly loaded screen: no task shown yet, first run.
    void laden();
    // The start button: the practice time counts from now; the first task.
    Darbietung starten();
    // The next task, a new run, or the end of the practice.
    Darbietung aufgabenstellung();
    // The pupil's answer to the question at the end of a run.
    Darbietung durchlaufende(bool fortsetzen);
    // The pad takes answers again: the next answer time counts from now.
    void aufgabeOffen();

    // Judges the answer to the task on the board and writes its annotation
    // into the task's protocol line, except for the fifth wrong answer: that
    // one is written by aufgegeben(), once the solution has been shown.
    Bewertung antworten(const QString& antwort);
    void aufgegeben();

    Abbruch abbrechen();

    // The task on the board: "7 · 8".
    QString aufgabe() const;

    float aufgabenbeginn() const { return m_aufgabenbeginn; }
    float antwortzeit() const { return m_antwortzeit; }
    bool letzteAntwortRichtig() const { return m_letzteAntwortRichtig; }
    int durchlauf() const { return m_durchlauf; }
    int fehlversuche() const { return m_fehlversuche; }

private:
    // Every clock reading of the practice passes through these two.
    float uhrzeit() const;
    double timer() const;

    Darbietung aufgabeAufDieTafel(Darbietung darbietung);
    void neueReihenfolge();

    Programmzustand& z;
    Zufall& m_zufall;
    const ui::Plattform& m_uhr;

    float m_aufgabenbeginn = 0;  // clock reading the answer time counts from
    float m_antwortzeit = 0;     // timer reading at the last answer
    bool m_letzteAntwortRichtig = false;
    Zaehler m_durchlauf;
    Zaehler m_fehlversuche;      // at the task now shown
    QString m_letzteAntwort;     // kept with its time for the annotation after the solution notice
    int m_letzteSekunden = 0;
};

} // namespace rk
