#pragma once

#include "exercise/uebungslogik.h"
#include "shell/bildschirm.h"
#include "state/zaehler.h"

#include <QList>
#include <QSize>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace rk {

namespace ui {
class Form;
class Zeitgeber;
} // namespace ui

// Common base of the two exercise screens: the header, the board with the
// sponge, the answer pad, praise pictures and failure meter, the start and
// cancel buttons, and the five timers of the feedback. The screens differ
// only in their pad, in how they block it during the feedback, and in the
// positions of some controls.
class FrmUebungen : public Bildschirm {
    Q_OBJECT
public:
    FrmUebungen(Programm& programm, BildschirmId id);

    // The size of both exercise screens, the largest of the program.
    static QSize groesse();

    void laden() override;

    // Presents the next task, starts a new run, or ends the practice.
    // Returns true when the practice has ended: the screen is closed then
    // and the caller must not touch it any more.
    bool aufgabenstellung();
    // The new order for the next run, with its first task on the board.
    void SubNeusortierung();
    // Lights the first `Fehlversuche` bars of the failure meter.
    void subKlickometer();

    uebung::Bildschirmart art() const { return m_art; }
    // Positions of the moving parts, in twips.
    int schwammLinks() const { return m_schwammLinks; }
    int abdeckungLinks() const { return m_abdeckungLinks; }
    int abdeckungBreite() const { return m_abdeckungBreite; }
    // The pad takes no clicks (during the feedback and before the start).
    virtual bool padGesperrt() const = 0;

    // --- controls ---------------------------------------------------------
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* lblName;
    QLabel* lblKlasse;
    QLabel* lblAufgabenanzahl;
    QLabel* lblAuswahl;
    QLabel* lblZeitvorgabe;
    QLabel* lblAufgabennummer;
    QLabel* lblRestzeit;
    QLabel* lblAufgabe;                // the board
    QPushButton* cmdStart;
    QLabel* imgSchwamm;                // the sponge
    ui::Form* shpAbdeckung;            // the cover of the full wipe
    QList<QPushButton*> cmdErgebnis;   // the answer pad, index = number
    QList<QLabel*> lblDurchlauf;       // one label on frmUebungen1, two on frmUebungen2
    QLabel* lblFehlversuche;
    ui::Form* shpFehlversuche;
    std::array<QLabel*, 5> Image1{};   // the failure meter, green to red
    std::array<QLabel*, 5> imgFuchs{}; // the praise pictures
    QPushButton* cmdUebungsabbruch;
    QLabel* lblFusszeile;
    ui::Zeitgeber* tmrStart;
    ui::Zeitgeber* tmrPause;
    ui::Zeitgeber* Timer1;             // partial wipe
    ui::Zeitgeber* Timer2;             // return of the sponge
    ui::Zeitgeber* Timer3;             // full wipe

    // --- fields of the screen -------------------------------------------------
    float Aufgabenbeginn = 0;          // clock reading the answer time counts from
    float Antwortzeit = 0;             // timer reading at the click
    bool LetzteAntwortRichtig = false;
    Zaehler Durchlauf;
    Zaehler Fehlversuche;

protected:
    // Blocks the pad for the feedback, or opens it again.
    virtual void padSperren(bool gesperrt) = 0;
    // Builds the pad buttons; the derived screens call it from their constructor.
    QPushButton* padKnopf(int zahl, QWidget* eltern, const QRect& ort, double punkte);

    void closeEvent(QCloseEvent* ereignis) override;

private:
    void cmdStart_Click();
    void cmdErgebnis_Click(int index);
    void antwortAuswerten(int index);
    void cmdUebungsabbruch_Click();
    void tmrStart_Timer();
    void tmrPause_Timer();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    bool uebungBeenden();
    void fehleranzeigeVerbergen();
    void durchlaufAnzeigen();
    QLabel* fuchs(int bildnummer) const;
    void setzeSchwamm(int links);
    void setzeAbdeckung(int links, int breite);

    uebung::Bildschirmart m_art;
    int m_schwammOben = 0;
    int m_schwammBreite = 0;
    int m_schwammHoehe = 0;
    int m_schwammLinks = 0;
    int m_abdeckungLinks = uebung::kAbdeckungErstesLinks;
    int m_abdeckungBreite = uebung::kAbdeckungBreite;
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
    QLabel* pctAbdeckung;

protected:
    void padSperren(bool gesperrt) override;
};

} // namespace rk
