// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blitzrunde/rundenablauf.h"

#include <QWidget>

#include <vector>

class QLabel;
class QScreen;

namespace rk::ui {
class Ansage;
class Plattform;
class Sprecher;
class Statuszeile;
class Zeitgeber;
} // namespace rk::ui

namespace rk::blitz {

// The calm bar below the task: it shrinks towards its middle as the task's
// time runs out.
class Zeitbalken : public QWidget {
    Q_OBJECT
public:
    explicit Zeitbalken(QWidget* eltern);
    void setzeAnteil(double anteil);
    double anteil() const { return m_anteil; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    double m_anteil = 0;
};

// The round on the projector, full screen: one task at a time in large dark
// letters on light paper, its number small in a corner, the shrinking bar,
// the solution beside the task, "Pause". The keys of the keyboard and of a
// presenter remote, and a click, work the round (Rundenablauf); with the
// read-aloud mode each task and each solution is spoken as it appears, and
// a screen reader hears them in words.
class Rundenansicht : public QWidget {
    Q_OBJECT
public:
    Rundenansicht(ui::Plattform& plattform, ui::Sprecher& sprecher);

    // A new round of `aufgaben`, full screen on `bildschirm` (none: where
    // the window is): the first task shows.
    void starten(std::vector<katalog::Zeile> aufgaben, Rundenwahl wahl, QScreen* bildschirm);
    Rundenablauf* ablauf() const { return m_ablauf; }

    // What a frame of the bar is drawn at (the benchmark measures it).
    ui::Zeitgeber* bildtakt() const { return m_bildtakt; }

    ui::Statuszeile* tafel;    // the task with its solution, for a screen reader in words
    QLabel* lblAufgabe;        // "7 · 8 = "
    QLabel* lblLoesung;        // "56" after the task's time
    QLabel* lblNummer;         // "3 / 20"
    QLabel* lblPause;
    Zeitbalken* balken;
    ui::Ansage* ansage;

Q_SIGNALS:
    void beendet();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void schrittZeigen();
    void pauseZeigen();
    void nummerZeigen();
    void balkenZeigen();
    void groessenAnpassen();

    ui::Plattform& m_plattform;
    ui::Sprecher& m_sprecher;
    ui::Zeitgeber* m_bildtakt;
    Rundenablauf* m_ablauf = nullptr;
};

} // namespace rk::blitz
