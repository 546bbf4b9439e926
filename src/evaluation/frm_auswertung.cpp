// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/frm_auswertung.h"

#include "evaluation/druckbild.h"
#include "evaluation/protokoll.h"
#include "evaluation/protokolldatei.h"
#include "evaluation/schwierige_aufgaben.h"
#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/lesefeld.h"
#include "ui/steuerelemente.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace rk {

FrmAuswertung::FrmAuswertung(Programm& programm)
    : Bildschirm(programm, kId, Schliessen::MitFrage, hilfethemen::kAuswertung)
{
    setFixedSize(700, 480);

    // Read-only; the caret moves with the arrow keys, so that a screen reader
    // reads the protocol line by line.
    auto* lesefeld = ui::benannt(new ui::Lesefeld(this), QStringLiteral("txtProtokoll"));
    // A screen reader hears each line in words, the signs not as symbols.
    lesefeld->setzeSprechweise(protokollInWorten);
    txtProtokoll = lesefeld;
    txtProtokoll->setPlainText(QStringLiteral("Text1"));
    txtProtokoll->setGeometry(16, 16, 500, 448);
    txtProtokoll->setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    txtProtokoll->setTabChangesFocus(true);
    txtProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProtokoll->setContextMenuPolicy(Qt::NoContextMenu);
    // Clicks and typed characters never reach the text (eventFilter).
    txtProtokoll->installEventFilter(this);
    txtProtokoll->viewport()->installEventFilter(this);

    int y = 16;
    for (auto [feld, name] : {std::pair{&cmdDrucken, "cmdDrucken"},
                              {&cmdSpeichern, "cmdSpeichern"},
                              {&cmdAuswahl, "cmdAuswahl"},
                              {&cmdEnde, "cmdEnde"}}) {
        *feld = ui::benannt(new QPushButton(this), QString::fromLatin1(name));
        (*feld)->setGeometry(532, y, 152, 36);
        y += 48;
    }
    // Below the four, in their look; its caption takes two lines.
    cmdSchwierigeUeben = ui::benannt(new QPushButton(this), QStringLiteral("cmdSchwierigeUeben"));
    cmdSchwierigeUeben->setGeometry(532, y, 152, 52);

    connect(cmdDrucken, &QPushButton::clicked, this, &FrmAuswertung::cmdDrucken_Click);
    connect(cmdSpeichern, &QPushButton::clicked, this, &FrmAuswertung::cmdSpeichern_Click);
    connect(cmdAuswahl, &QPushButton::clicked, this, &FrmAuswertung::cmdAuswahl_Click);
    connect(cmdEnde, &QPushButton::clicked, this, &FrmAuswertung::cmdEnde_Click);
    connect(cmdSchwierigeUeben, &QPushButton::clicked, this, &FrmAuswertung::cmdSchwierigeUeben_Click);
    texteSetzen();
}

void FrmAuswertung::texteSetzen()
{
    //: The title of the protocol screen, which shows the result of a practice.
    setWindowTitle(tr("Auswertung"));
    //: What a screen reader calls the field with the (German) protocol of the practice.
    txtProtokoll->setAccessibleName(tr("Protokoll"));
    //: A button on the protocol screen: prints the protocol.
    cmdDrucken->setText(tr("Drucken"));
    //: A button on the protocol screen: saves the protocol as a file.
    cmdSpeichern->setText(tr("Speichern"));
    //: A button on the protocol screen: back to the choice of a content on the start screen.
    cmdAuswahl->setText(tr("Zurück zur Auswahl"));
    //: A button on the protocol screen: ends the program.
    cmdEnde->setText(tr("Beenden"));
    for (QPushButton* knopf : {cmdDrucken, cmdSpeichern, cmdAuswahl, cmdEnde})
        knopf->setAccessibleName(knopf->text());
    //: A button on the protocol screen in two lines ("\n" breaks the line): practise the tasks that were wrong or slow once more.
    cmdSchwierigeUeben->setText(tr("Schwierige\nAufgaben üben"));
    //: What a screen reader calls the button "Schwierige Aufgaben üben" (the same words on one line).
    cmdSchwierigeUeben->setAccessibleName(tr("Schwierige Aufgaben üben"));
    // Worded from what the practice held, once the protocol is there.
    if (!m_protokoll.isEmpty()) {
        if (m_schwierige)
            //: The tooltip of the button "Schwierige Aufgaben üben".
            cmdSchwierigeUeben->setToolTip(
                tr("Die Aufgaben, die falsch oder langsam waren, mit einigen schnell gelösten noch einmal üben"));
        else
            //: The tooltip of the button "Schwierige Aufgaben üben" when it is disabled: nothing to practise again.
            cmdSchwierigeUeben->setToolTip(tr("Alle Aufgaben waren richtig und schnell."));
        cmdSchwierigeUeben->setAccessibleDescription(cmdSchwierigeUeben->toolTip());
    }
}

QString FrmAuswertung::titelSpeichern()
{
    //: The title of the save dialog and of a message about saving the protocol.
    return tr("Protokoll speichern");
}

void FrmAuswertung::laden()
{
    for (QPushButton* knopf : {cmdDrucken, cmdSpeichern, cmdAuswahl, cmdEnde, cmdSchwierigeUeben})
        ui::setzeHintergrund(knopf, ui::kKnopfgruen);
    cmdDrucken->setEnabled(true);
    cmdSpeichern->setEnabled(true);

    p.zustand.Fehlerzahl = fehlerzahlZaehlen(p.zustand);
    m_protokoll = protokollErstellen(p.zustand, p.plattform.kurzesDatum(p.plattform.heute()));
    txtProtokoll->setPlainText(m_protokoll);

    // The tasks of this practice, kept here: the state gets the next task
    // list as soon as the pupil goes on.
    bool schwierige = false;
    for (int r = 1; r <= p.zustand.Aufgabenanzahl; ++r) {
        if (const std::optional<protokollformat::Aufgabenzeile> zeile =
                protokollformat::aufgabenzeileLesen(p.zustand.Protokoll(r))) {
            schwierige = schwierige || istSchwierig(*zeile);
            m_zeilen.append(*zeile);
        }
    }
    m_schwierige = schwierige;
    cmdSchwierigeUeben->setEnabled(schwierige);
    texteSetzen();
}

bool FrmAuswertung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == txtProtokoll->viewport()) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            cmdDrucken->setFocus(Qt::MouseFocusReason);
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            break;
        }
    } else if (objekt == txtProtokoll && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool fokuswechsel = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
        if (!fokuswechsel && !taste->text().isEmpty()) {
            cmdDrucken->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return Bildschirm::eventFilter(objekt, ereignis);
}

void FrmAuswertung::cmdSpeichern_Click()
{
    // One filter entry: the description "*.txt (Text)" with the pattern *.txt.
    //: The name of the file type in the save dialog; "*.txt" is the pattern of the file names and stays.
    const QString filter = tr("*.txt (Text)") + QStringLiteral(" (*.txt)");
    const QString pfad = p.plattform.speichernDialog(this, titelSpeichern(), filter);
    if (pfad.isEmpty() || p.beendet())
        return;
    const QString grund = protokollSpeichern(pfad, m_protokoll);
    m_gesichert = m_gesichert || grund.isEmpty();
    if (!grund.isEmpty())
        //: %1 is the file's name, %2 the reason (which may stay German).
        p.plattform.meldung(this,
                            tr("Das Protokoll konnte nicht gespeichert werden.\n\nDatei: %1\nGrund: %2")
                                .arg(QDir::toNativeSeparators(pfad), grund),
                            titelSpeichern());
}

void FrmAuswertung::cmdDrucken_Click()
{
    // One print at a time: a click while printing is ignored.
    if (m_druckLaeuft)
        return;
    m_druckLaeuft = true;
    // Events are processed after every character: meanwhile the screen may
    // be closed and destroyed, or the program ended. The print does not
    // depend on the screen: it runs to its end on locals only, so that the
    // document goes out whole, never in part. The screen is reached only
    // through the guard.
    QPointer<FrmAuswertung> selbst(this);
    Programm& programm = p;
    const QString text = m_protokoll;

    std::unique_ptr<ui::Druckauftrag> auftrag = programm.plattform.druckerDialog(this);
    if (!auftrag) {
        if (selbst)
            selbst->m_druckLaeuft = false;
        return;
    }
    const QFont schrift = ui::schrift(QStringLiteral("Arial"), 11, false);
    const QList<Druckzeichen> zeichen =
        druckbild(text, [&](const QString& z) { return auftrag->zeichenbreiteMm(z, schrift); },
                  auftrag->zeilenhoeheMm(schrift));
    for (const Druckzeichen& z : zeichen) {
        if (z.drucken)
            auftrag->zeichne(z.x, z.y, z.zeichen, schrift);
        QCoreApplication::processEvents();
        if (z.neueSeiteDanach)
            auftrag->neueSeite();
    }
    const bool gedruckt = auftrag->beenden();
    if (gedruckt && selbst)
        selbst->m_gesichert = true;
    if (!gedruckt && !programm.beendet()) {
        const QString grund = auftrag->fehler().isEmpty() ? tr("Der Drucker hat einen Fehler gemeldet.") : auftrag->fehler();
        //: %1 is the reason.
        programm.plattform.meldung(selbst, tr("Das Protokoll konnte nicht gedruckt werden.\n\nGrund: %1").arg(grund),
                                   tr("Protokoll drucken"));
    }
    if (selbst)
        selbst->m_druckLaeuft = false;
}

void FrmAuswertung::cmdAuswahl_Click()
{
    // A list of difficult tasks prepared before "Zurück" came back here is
    // given up.
    p.vorbereitet.reset();
    for (BildschirmId id : kAuswahlBildschirme)
        p.bildschirme.schliessen(id);
    p.bildschirme.schliessen(BildschirmId::frmZeit);
    p.bildschirme.zeigen(BildschirmId::frmStart);
    p.bildschirme.schliessen(kId);
}

// The difficult tasks with some that sit, from the practice time screen on
// as any practice. The protocol screen stays hidden meanwhile: "Zurück"
// there comes back to it.
void FrmAuswertung::cmdSchwierigeUeben_Click()
{
    // Enter keeps the protocol: giving it up takes a click on Ja.
    if (!m_gesichert
        && p.plattform.frage(this, tr("Das Protokoll ist noch nicht gespeichert. Trotzdem weiterüben?"),
                             texte::titelSicherheitsabfrage(), ui::Antwort::Nein)
               != ui::Antwort::Ja)
        return;
    if (p.beendet())
        return;
    const QList<Rechenaufgabe> aufgaben = schwierigeAufgaben(m_zeilen, [this](qsizetype anzahl) {
        return static_cast<qsizetype>(p.zufall.naechste() * static_cast<double>(anzahl));
    });
    //: The tooltip of "Zurück" on the practice time screen when it leads back to the protocol.
    const QString zurueckHinweis = tr("Zurück zum Protokoll");
    //: The content shown in the exercise header when the pupil practises the difficult tasks of the last practice.
    p.vorbereitet = vorbereiteteUebung(aufgaben, tr("Schwierige Aufgaben"), kId, zurueckHinweis);
    p.bildschirme.verbergen(kId);
    p.bildschirme.zeigen(BildschirmId::frmZeit, true);
}

void FrmAuswertung::cmdEnde_Click()
{
    if (p.plattform.frage(this, texte::schliessfrage(), texte::titelSicherheitsabfrage()) == ui::Antwort::Ja)
        p.beenden();
}

} // namespace rk
