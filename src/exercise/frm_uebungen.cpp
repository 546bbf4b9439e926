// SPDX-License-Identifier: GPL-3.0-or-later
// What the exercise screens do on each event: the load step, the start, an
// answer and its feedback, the end of a wipe, cancelling and the close check.

#include "exercise/frm_uebungen.h"

#include "exercise/abschluss.h"
#include "exercise/frm_ergebnisinfo.h"
#include "exercise/gestaltung.h"
#include "exercise/tafel.h"
#include "shell/fehlerfalle.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "state/programmfehler.h"
#include "ui/ansage.h"
#include "ui/steuerelemente.h"
#include "ui/zeitgeber.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace rk {

namespace {

using uebung::Bildschirmart;
using Art = Uebungsablauf::Darbietung::Art;

const QColor kOrange{255, 102, 0};

} // namespace

// --- load step, header, start, close check ---------------------------------------------

void FrmUebungen::laden()
{
    auto& z = p.zustand;
    // 1. The practice time screen has done its job.
    p.bildschirme.schliessen(BildschirmId::frmZeit);
    // 2. The footer of the start screen.
    lblFusszeile->setText(p.fusszeile());
    // 3. Counters.
    m_ablauf.laden();
    // 4. Labels of the running practice.
    lblAufgabennummer->setText(QString());
    lblRestzeit->setText(QString());
    // 5. The pad.
    for (int i = 0; i < cmdErgebnis.size(); ++i) {
        QPushButton* knopf = cmdErgebnis[i];
        knopf->setText(QString::number(i));
        ui::setzeHintergrund(knopf, ui::kKnopfgruen);
        knopf->setEnabled(false);
    }
    // 6. Colours.
    ui::setzeHintergrund(cmdStart, ui::kKnopfgruen);
    ui::setzeHintergrund(cmdUebungsabbruch, ui::kKnopfgruen);
    for (QLabel* label : {lblAufgabennummer, lblRestzeit, lblAuswahl})
        ui::setzeTextfarbe(label, ui::kRotbraun);
    // The background picture keeps its own size (it is three pixels wider
    // than the window).
    setzeHintergrundbildInEigenerGroesse(this, QStringLiteral("hintergrund_uebung"), QSize(804, 634));
    ui::zentrieren(this);
    // 7. The blink starts in the other phase on frmUebungen2.
    z.Laufindex = m_art == Bildschirmart::Klein ? 0 : 101;
    // 8. The start button begins to blink; it holds the focus: Space or
    // Enter starts.
    blinktakt->starten(1000);
    cmdStart->setFocus(Qt::OtherFocusReason);
    // From here to the close the practice's times run: the read-aloud mode
    // keeps its messages back.
    p.sprecher.uebungBeginnt();
}

void FrmUebungen::entladen()
{
    Bildschirm::entladen();
    // Not when the program ends: no message comes then.
    if (!p.beendet())
        p.sprecher.uebungEndet();
}

void FrmUebungen::kopfSetzen(const Angaben& angaben)
{
    // A long name or title (an assignment's) is shortened to its place.
    ui::gekuerztZeigen(lblName, angaben.name);
    ui::gekuerztZeigen(lblKlasse, angaben.klasse);
    lblAufgabenanzahl->setText(angaben.aufgabenanzahl);
    ui::gekuerztZeigen(lblAuswahl, angaben.auswahl);
    lblZeitvorgabe->setText(angaben.zeitvorgabe);
}

void FrmUebungen::startknopfBlinken()
{
    auto& z = p.zustand;
    ++z.Laufindex;
    if (z.Laufindex % 2 == 0) {
        ui::setzeHintergrund(cmdStart, kOrange);
        //: The start button blinks between "Übung starten!" and this call to click it.
        cmdStart->setText(tr("Klick!"));
        z.Laufindex = 0;
    } else {
        ui::setzeHintergrund(cmdStart, ui::kKnopfgruen);
        //: The blinking start button of the practice.
        cmdStart->setText(tr("Übung starten!"));
    }
}

void FrmUebungen::uebungStarten()
{
    // The first task is said by the board as it takes the focus below: said
    // by the line of news as well, it would be heard twice, and told before
    // the focus moves, it would be cut short.
    if (darbieten(m_ablauf.starten(), Ansageweg::Fokus))
        return;
    m_ablauf.aufgabeOffen();
    cmdStart->hide();
    for (QPushButton* knopf : std::as_const(cmdErgebnis))
        knopf->setEnabled(true);
    blinktakt->stoppen();
    // The focus goes to the board: a screen reader reads the task, and the
    // typed digits appear right there. The board draws no focus frame, so it
    // looks as before.
    tafel->lblAufgabe->setFocus(Qt::OtherFocusReason);
}

void FrmUebungen::closeEvent(QCloseEvent* ereignis)
{
    // While the closing question is open the feedback waits: a tick that
    // ended the practice meanwhile would close this screen under the
    // question. After "Nein" it goes on where it stood.
    const Tafel::Halt halt = tafel->anhalten();
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    Bildschirm::closeEvent(ereignis);
    if (!selbst || programm.beendet())
        return;
    tafel->fortsetzen(halt);
}

// --- presenting tasks and ending the practice -------------------------------------------

bool FrmUebungen::darbieten(Uebungsablauf::Darbietung darbietung, Ansageweg weg)
{
    if (darbietung.art == Art::Uebungsende)
        return uebungBeenden();
    // What changes above the board is announced with the task.
    uebung::Neuigkeiten neu;
    if (lblAufgabennummer->text() != darbietung.aufgabennummer)
        neu.aufgabennummer = darbietung.aufgabennummer;
    lblAufgabennummer->setText(darbietung.aufgabennummer);
    if (!darbietung.restzeit.isEmpty()) {
        if (lblRestzeit->text() != darbietung.restzeit)
            neu.restzeit = darbietung.restzeit;
        lblRestzeit->setText(darbietung.restzeit);
    }
    if (darbietung.durchlauf > 0) {
        const QStringList texte = uebung::durchlaufTexte(m_art, darbietung.durchlauf);
        if (lblDurchlauf.constFirst()->text() != texte.constFirst())
            neu.durchlauf = darbietung.durchlauf;
        for (int k = 0; k < lblDurchlauf.size() && k < texte.size(); ++k)
            lblDurchlauf[k]->setText(texte[k]);
    }
    if (darbietung.art == Art::Durchlaufende) {
        QPointer<FrmUebungen> selbst(this);
        Programm& programm = p;
        const QString frage = uebung::inSchuelersprache(uebung::kFrageFortsetzen);
        programm.sprecher.sagen(frage);
        //: The title of a question box (a question to the pupil, answered Yes or No).
        const ui::Antwort antwort = programm.plattform.frage(this, frage, tr("Abfrage"));
        if (!selbst || programm.beendet())
            return true;
        darbietung = m_ablauf.durchlaufende(antwort == ui::Antwort::Ja);
        if (darbietung.art == Art::Uebungsende)
            return uebungBeenden();
    }
    const QString neuigkeiten = uebung::aufgabenansage(neu, darbietung.tafel);
    tafel->aufgabeZeigen(darbietung.tafel, weg == Ansageweg::Fokus ? neuigkeiten : QString());
    p.sprecher.sagen(uebung::aufgabeInWorten(m_ablauf.aufgabe()));
    if (weg == Ansageweg::Nachrichten)
        ansage->sagen(neuigkeiten);
    return false;
}

bool FrmUebungen::uebungBeenden()
{
    // Nothing of this screen is touched once AbschlussanzeigeZeigen has closed it.
    Programm& programm = p;
    const BildschirmId meine = id();
    programm.bildschirme.laden(BildschirmId::frmAuswertung);
    programm.sprecher.sagen(uebung::inSchuelersprache(uebung::kVorlesenUebungsende));
    AbschlussanzeigeZeigen(programm);
    programm.bildschirme.schliessen(meine);
    return true;
}

void FrmUebungen::abbrechenGeklickt()
{
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    const QString frage = uebung::inSchuelersprache(uebung::kFrageAbbrechen);
    programm.sprecher.sagen(frage);
    if (programm.plattform.frage(this, frage, texte::titelSicherheitsabfrage()) == ui::Antwort::Nein)
        return;
    if (!selbst || programm.beendet())
        return;
    tafel->anhalten();
    if (m_ablauf.abbrechen() == Uebungsablauf::Abbruch::ZumProtokoll) {
        uebungBeenden();
        return;
    }
    const BildschirmId meine = id();
    programm.bildschirme.zeigen(BildschirmId::frmStart);
    programm.bildschirme.schliessen(meine);
}

// --- a typed answer ----------------------------------------------------------------------

void FrmUebungen::keyPressEvent(QKeyEvent* ereignis)
{
    if (tasteEingeben(*ereignis)) {
        ereignis->accept();
        return;
    }
    Bildschirm::keyPressEvent(ereignis);
}

// Digits of the main block and of the keypad, Backspace, Escape and Enter,
// wherever the focus is. Returns whether the key was for the typed answer.
bool FrmUebungen::tasteEingeben(const QKeyEvent& taste)
{
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = taste.key();
    const bool eingabetaste = k == Qt::Key_Return || k == Qt::Key_Enter;
    // Enter on the start button starts, as Space does.
    if (eingabetaste && focusWidget() == cmdStart && cmdStart->isVisible() && cmdStart->isEnabled()) {
        cmdStart->click();
        return true;
    }
    const bool ziffer = k >= Qt::Key_0 && k <= Qt::Key_9;
    if (!ziffer && !eingabetaste && k != Qt::Key_Backspace && k != Qt::Key_Escape)
        return false;
    // While the pad takes no clicks, typing is ignored as a click is.
    if (padGesperrt() || p.beendet())
        return true;
    if (ziffer)
        m_eingabe.ziffer(k - Qt::Key_0);
    else if (k == Qt::Key_Backspace)
        m_eingabe.loeschen();
    else if (k == Qt::Key_Escape)
        m_eingabe.leeren();
    if (!eingabetaste) {
        eingabeZeigen();
        return true;
    }
    const std::optional<int> zahl = m_eingabe.geben();
    eingabeZeigen();
    // Given as if its pad button had been clicked.
    if (zahl)
        antwortGeklickt(*zahl);
    return true;
}

void FrmUebungen::eingabeZeigen()
{
    tafel->eingabeZeigen(m_eingabe.ziffern());
    const QString& hinweis = m_eingabe.hinweis();
    const bool schonDa = lblEingabehinweis->isVisible();
    lblEingabehinweis->setText(hinweis);
    lblEingabehinweis->setVisible(!hinweis.isEmpty());
    // The same number refused once more is said once more.
    if (schonDa && !hinweis.isEmpty())
        ui::ansagen(lblEingabehinweis);
}

// --- an answer and its feedback -----------------------------------------------------------

void FrmUebungen::antwortGeklickt(int zahl)
{
    // A blocked pad takes no answer, also not from the keyboard or a screen
    // reader through the cover of frmUebungen2.
    if (padGesperrt() || p.beendet())
        return;
    mitFehlerfalle(p, this, texte::fehlerSystem(), [this, zahl] { antwortAuswerten(zahl); });
}

void FrmUebungen::antwortAuswerten(int zahl)
{
    // No cancelling and no further answer until the feedback is over.
    cmdUebungsabbruch->setEnabled(false);
    padSperren(true);
    // Digits typed before a click on the pad are dropped with it.
    m_eingabe.leeren();
    eingabeZeigen();
    const QString antwort = cmdErgebnis.at(zahl)->text();
    const Uebungsablauf::Bewertung bewertung = m_ablauf.antworten(antwort);
    tafel->antwortZeigen(antwort);
    if (bewertung == Uebungsablauf::Bewertung::Richtig) {
        p.sprecher.sagen(uebung::inSchuelersprache(uebung::kVorlesenRichtig));
        fehlermeterVerbergen();
        lobbild(p.zustand.Bildnummer)->show();
        tafel->ganzWischen();
        return;
    }
    fehlermeterZeigen(m_ablauf.fehlversuche());
    ansage->sagen(uebung::falschansage(antwort, m_ablauf.fehlversuche()));
    if (bewertung == Uebungsablauf::Bewertung::Falsch) {
        p.sprecher.sagen(uebung::inSchuelersprache(uebung::kVorlesenFalsch));
        tafel->teilwischen();
        return;
    }
    // The fifth failure: the solution notice, then the next task at once,
    // without pause and wipe. The notice is said instead of the feedback.
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    auto& loesungshinweis = programm.bildschirme.hole<FrmErgebnisInfo>();
    programm.sprecher.sagen(loesungshinweis.vorlesetext());
    programm.plattform.modalWarten(loesungshinweis);
    programm.bildschirme.schliessen(FrmErgebnisInfo::kId);
    if (!selbst || programm.beendet())
        return;
    m_ablauf.aufgegeben();
    if (darbieten(m_ablauf.aufgabenstellung()))
        return;
    padSperren(false);
    cmdUebungsabbruch->setEnabled(true);
    m_ablauf.aufgabeOffen();
    fehlermeterVerbergen();
}

void FrmUebungen::nachDemWischen()
{
    if (m_ablauf.letzteAntwortRichtig()) {
        if (darbieten(m_ablauf.aufgabenstellung()))
            return;
    } else {
        // Only the wrong number is gone: the task is said once more.
        ansage->sagen(uebung::aufgabenansage({}, tafel->lblAufgabe->text()));
    }
    m_ablauf.aufgabeOffen();
    padSperren(false);
    lobbild(p.zustand.Bildnummer)->hide();
    cmdUebungsabbruch->setEnabled(true);
}

void FrmUebungen::fehlermeterZeigen(int fehlversuche)
{
    // A screen reader reads the meter by its count.
    fehlermeterRahmen->setAccessibleName(uebung::fehlversucheText(fehlversuche));
    lblFehlversuche->show();
    fehlermeterRahmen->show();
    // Bars are only ever added: a right answer or the solution notice hides
    // the whole meter.
    for (int k = 0; k < Uebungsablauf::kVersuche; ++k)
        if (fehlversuche > k)
            fehlermeterBalken[static_cast<std::size_t>(k)]->show();
}

void FrmUebungen::fehlermeterVerbergen()
{
    lblFehlversuche->hide();
    fehlermeterRahmen->hide();
    for (QLabel* balken : fehlermeterBalken)
        balken->hide();
}

QLabel* FrmUebungen::lobbild(int bildnummer) const
{
    if (bildnummer < 0 || bildnummer >= static_cast<int>(lobbilder.size()))
        throw Programmfehler("Bildnummer außerhalb von imgFuchs: " + std::to_string(bildnummer));
    return lobbilder[static_cast<std::size_t>(bildnummer)];
}

// --- how each screen blocks its pad ---------------------------------------------------------

bool FrmUebungen1::padGesperrt() const
{
    return !cmdErgebnis.constFirst()->isEnabled();
}

void FrmUebungen1::padSperren(bool gesperrt)
{
    for (QPushButton* knopf : std::as_const(cmdErgebnis))
        knopf->setEnabled(!gesperrt);
}

void FrmUebungen2::laden()
{
    ui::setzeHintergrund(fraErgebnis, ui::kHellgruen);
    FrmUebungen::laden();
}

bool FrmUebungen2::padGesperrt() const
{
    return !padAbdeckung->isHidden() || !cmdErgebnis.constFirst()->isEnabled();
}

void FrmUebungen2::padSperren(bool gesperrt)
{
    padAbdeckung->setVisible(gesperrt);
}

} // namespace rk
