// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/gestaltung.h"
#include "exercise/uebungslogik.h"
#include "ui/zugangsrolle.h"

class QLabel;

namespace rk {

class Zaehler;

namespace ui {
class Form;
class Plattform;
class Zeitgeber;
} // namespace ui

// The board of an exercise screen with its sponge. It shows the task and the
// pupil's answer. After an answer it lets the pupil look for a moment, then
// the sponge wipes: after a right answer the whole board, behind a cover in
// the board's colour that follows it; after a wrong one only the wrong
// number, character by character. Then the sponge returns to its place and
// the board reports that it is done.
//
// A screen reader reads the board in words, as a status bar: the task
// without a role word ("7 mal 8 gleich").
class Tafel : public ui::Statuszeile {
    Q_OBJECT
public:
    // `flaeche` and `schwamm` are where the board and the sponge at rest lie
    // on the screen. The pause counts its ticks in `pausentakte`.
    Tafel(QWidget* bildschirm, ui::Plattform& plattform, Zaehler& pausentakte, uebung::Bildschirmart art,
          const Ort& flaeche, const Ort& schwamm);

    // The task. With `ansageBeimFokus` a screen reader hears that instead of
    // the task when the board takes the focus (the first task with its
    // number), until the board changes.
    void aufgabeZeigen(const QString& aufgabe, const QString& ansageBeimFokus = QString());
    void antwortZeigen(const QString& antwort);
    // The digits the pupil is typing, behind the task; empty: none.
    void eingabeZeigen(const QString& ziffern);

    // After the pause: the whole board, or only the wrong answer.
    void ganzWischen();
    void teilwischen();
    // Stops the pause or the wipe where it stands; fortsetzen() with what
    // anhalten() returned lets it go on from there.
    struct Halt {
        ui::Zeitgeber* takt = nullptr;
        int intervall = 0;
    };
    Halt anhalten();
    void fortsetzen(const Halt& halt);

    // Positions of the moving parts on the screen, in twips.
    int schwammLinks() const { return m_schwammLinks; }
    int abdeckungLinks() const { return m_abdeckungLinks; }
    int abdeckungBreite() const { return m_abdeckungBreite; }

    QLabel* lblAufgabe;            // the board's face: the task and the answer
    QLabel* lblEingabe;            // a number being typed, not given yet
    QLabel* imgSchwamm;
    ui::Form* abdeckung;           // hides the board behind the sponge during the full wipe
    ui::Zeitgeber* pausentakt;
    ui::Zeitgeber* ganzwischtakt;  // moves the sponge (and the cover) to the left
    ui::Zeitgeber* teilwischtakt;  // moves the sponge to the left over the wrong answer
    ui::Zeitgeber* rueckkehrtakt;  // moves the sponge back to its place

Q_SIGNALS:
    void fertig();

private:
    // Writes the board; a screen reader reads it in words ("7 mal 8 gleich").
    void beschreiben(const QString& text);
    void pauseZaehlen();
    void ganzWischenSchritt();
    void teilwischenSchritt();
    void rueckkehrSchritt();
    void setzeSchwamm(int links);
    void setzeAbdeckung(int links, int breite);
    // A place on the screen as a place on this widget.
    QRect hier(const Ort& ort) const;

    uebung::Bildschirmart m_art;
    Zaehler& m_pausentakte;
    Ort m_schwammOrt;
    int m_schwammLinks = 0;
    int m_abdeckungLinks = uebung::kAbdeckungErstesLinks;
    int m_abdeckungBreite = uebung::kAbdeckungBreite;
    bool m_ganz = false;
};

} // namespace rk
