// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise/uebungsablauf.h"
#include "exercise/uebungslogik.h"
#include "exercise/zahleingabe.h"
#include "shell/bildschirm.h"
#include "shell/uebungskopf.h"

#include <QList>
#include <QSize>

#include <array>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace rk {

class Tafel;

namespace ui {
class Ansage;
class Form;
class Zeitgeber;
} // namespace ui

// Common base of the two exercise screens: the header, the board, the answer
// pad, praise pictures and failure meter, the start and cancel buttons. The
// practice flow decides what comes next, the board shows it and wipes it; the
// screen passes the pupil's clicks to the one and what it decides to the
// other. The screens differ only in their pad, in how they block it during
// the feedback, and in the positions of some controls.
//
// Where the controls lie: frm_uebungen_aufbau.cpp; what happens on each
// event: frm_uebungen.cpp.
class FrmUebungen : public Bildschirm, public Uebungskopf {
    Q_OBJECT
public:
    FrmUebungen(Programm& programm, BildschirmId id);

    // The size of both exercise screens, the largest of the program.
    static QSize groesse();

    void laden() override;
    void entladen() override;
    void kopfSetzen(const Angaben& angaben) override;

    uebung::Bildschirmart art() const { return m_art; }
    const Uebungsablauf& ablauf() const { return m_ablauf; }
    // The pad takes no clicks (during the feedback and before the start).
    virtual bool padGesperrt() const = 0;

    // --- the header ---------------------------------------------------------
    QLabel* lblSoftware;                   // "FENOR - Unterrichtssoftware"
    QLabel* lblFuerAlleKlassen;
    QLabel* lblRechenkerne;
    QLabel* lblName;
    QLabel* lblKlasseBeschriftung;         // "Klasse:"
    QLabel* lblKlasse;
    QLabel* lblAufgabenanzahl;
    QLabel* lblZeitvorgabe;
    QLabel* lblUebungsinhaltBeschriftung;  // "Übungsinhalt:"
    QLabel* lblAuswahl;
    QLabel* lblAufgabennummer;
    QLabel* lblRestzeit;
    QList<QLabel*> lblDurchlauf;           // one label on frmUebungen1, two on frmUebungen2

    // --- the practice ---------------------------------------------------------
    Tafel* tafel;
    QPushButton* cmdStart;
    ui::Zeitgeber* blinktakt;              // the start button blinks until the start
    QList<QPushButton*> cmdErgebnis;       // the answer pad, index = number
    QLabel* lblFehlversuche;
    ui::Form* fehlermeterRahmen;
    std::array<QLabel*, Uebungsablauf::kVersuche> fehlermeterBalken{}; // green to red
    std::array<QLabel*, 5> lobbilder{};    // the fox praises a right answer
    QPushButton* cmdUebungsabbruch;
    QLabel* lblFusszeile;
    QLabel* lblEingabehinweis;             // why a typed number was not given
    ui::Ansage* ansage;                    // a new task, a wrong answer, for a screen reader

    // The number the pupil is typing as the answer.
    const uebung::Zahleingabe& eingabe() const { return m_eingabe; }

protected:
    // Blocks the pad for the feedback, or opens it again.
    virtual void padSperren(bool gesperrt) = 0;
    // Builds the pad buttons; the derived screens call it from their constructor.
    QPushButton* padKnopf(int zahl, QWidget* eltern, const QRect& ort, double punkte);

    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void uebungStarten();
    void startknopfBlinken();
    bool tasteEingeben(const QKeyEvent& taste);
    void eingabeZeigen();
    void antwortGeklickt(int zahl);
    void antwortAuswerten(int zahl);
    void nachDemWischen();
    void abbrechenGeklickt();

    // How a screen reader hears a new task with its news: from the line of
    // news, or from the board as it takes the focus.
    enum class Ansageweg { Nachrichten, Fokus };
    // Shows what the flow presented. Returns true when the practice has
    // ended: the screen is closed then and the caller must not touch it.
    bool darbieten(Uebungsablauf::Darbietung darbietung, Ansageweg weg = Ansageweg::Nachrichten);
    bool uebungBeenden();
    void fehlermeterZeigen(int fehlversuche);
    void fehlermeterVerbergen();
    QLabel* lobbild(int bildnummer) const;

    uebung::Bildschirmart m_art;
    Uebungsablauf m_ablauf;
    uebung::Zahleingabe m_eingabe;
};

// The exercise with the pad 0 to 19: addition, subtraction, division.
class FrmUebungen1 : public FrmUebungen {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmUebungen1;
    explicit FrmUebungen1(Programm& programm);

    bool padGesperrt() const override;

protected:
    void padSperren(bool gesperrt) override;
};

// The exercise with the pad 0 to 100 on a frame that a cover picture hides
// during the feedback: multiplication and the mixed contents.
class FrmUebungen2 : public FrmUebungen {
    Q_OBJECT
public:
    static constexpr BildschirmId kId = BildschirmId::frmUebungen2;
    explicit FrmUebungen2(Programm& programm);

    void laden() override;
    bool padGesperrt() const override;

    QFrame* fraErgebnis;
    QLabel* padAbdeckung;                  // a picture over the pad while it takes no clicks

protected:
    void padSperren(bool gesperrt) override;
};

} // namespace rk
