// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/frm_optionen.h"

#include "selection/aufgabenliste.h"
#include "selection/auswahlelemente.h"
#include "shell/fehlerfalle.h"
#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/ansage.h"
#include "ui/steuerelemente.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rk {

namespace {

constexpr int kBreite = 640;
constexpr int kHoehe = 480;

// The practice content whose selection screen has this id.
Rechenart rechenartVon(BildschirmId id)
{
    for (Rechenart art : {Rechenart::Addition, Rechenart::Subtraktion, Rechenart::Multiplikation, Rechenart::Division,
                          Rechenart::AddSubtr, Rechenart::MultDiv, Rechenart::Alle})
        if (auswahlBildschirm(art) == id)
            return art;
    return Rechenart::Addition;
}

// The tooltips differ a little from screen to screen, as they always have.
QString tooltipZurueck(Rechenart art)
{
    if (art == Rechenart::Multiplikation)
        //: Tooltip of "Zurück" on one selection screen; means the same as "Name und Klasse eingeben".
        return QCoreApplication::translate("rk::FrmOptionen", "Name und Klassen eingeben");
    //: Tooltip of "Zurück" on a selection screen: back to the name screen.
    return QCoreApplication::translate("rk::FrmOptionen", "Name und Klasse eingeben");
}

QString tooltipAbbrechen(Rechenart art)
{
    if (art == Rechenart::Alle)
        //: Tooltip of "Abbrechen" on one selection screen; means the same as "Zurück zum Anfang".
        return QCoreApplication::translate("rk::FrmOptionen", "Zum Anfang");
    //: Tooltip of "Abbrechen": back to the start screen.
    return QCoreApplication::translate("rk::FrmOptionen", "Zurück zum Anfang");
}

} // namespace

FrmOptionen::FrmOptionen(Programm& programm, BildschirmId id)
    : Bildschirm(programm, id, Schliessen::WieAbbrechen, hilfethemen::kAuswahl),
      m_katalog(katalog::fuer(rechenartVon(id)))
{
    const Rechenart art = rechenartVon(id);
    setFixedSize(kBreite, kHoehe);

    lblProgrammbezeichnung = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblProgrammbezeichnung"));
    lblProgrammbezeichnung->setGeometry(20, 14, kBreite - 40, 40);
    lblProgrammbezeichnung->setAlignment(Qt::AlignCenter);
    lblProgrammbezeichnung->setFont(ui::schrift(QStringLiteral("Arial"), 18, true));
    ui::setzeTextfarbe(lblProgrammbezeichnung, ui::kTafelgruen);

    kaestchenAnlegen(art);

    lblAufgzahl = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAufgzahl"));
    lblAufgzahl->setGeometry(20, 382, kBreite - 40, 30);
    lblAufgzahl->setAlignment(Qt::AlignCenter);
    lblAufgzahl->setFont(ui::schrift(QStringLiteral("Arial"), 12, true));

    const int knopfzeile = 426;
    cmdZurueck = befehlsknopf(this, QStringLiteral("cmdZurueck"), QRect(95, knopfzeile, 130, 36));
    cmdAbbrechen = befehlsknopf(this, QStringLiteral("cmdAbbrechen"), QRect(255, knopfzeile, 130, 36));
    cmdWeiter = befehlsknopf(this, QStringLiteral("cmdWeiter"), QRect(415, knopfzeile, 130, 36));
    cmdWeiter->setEnabled(false);
    ansage = new ui::Ansage(this);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmOptionen::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmOptionen::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmOptionen::cmdAbbrechen_Click);
    texteSetzen();
    ui::zentrieren(this);
}

// The catalogue's captions, the buttons and the count, the count worded
// from the number the count label shows.
void FrmOptionen::texteSetzen()
{
    const Rechenart art = rechenartVon(id());
    const QString ueberschrift = katalog::uebersetzt(m_katalog.ueberschrift);
    // The screen shows no title: a screen reader announces it by its heading.
    setAccessibleName(ueberschrift);
    lblProgrammbezeichnung->setText(ueberschrift);
    for (const Kaestchenfeld& f : m_felder) {
        if (QGroupBox* rahmen = f.rahmen) {
            const QString titel = katalog::uebersetzt(f.feld->rahmentitel);
            rahmen->setTitle(titel);
            rahmen->setAccessibleName(titel);
        }
        for (int i = 0; i < f.kaestchen->size(); ++i) {
            const QString& deutsch = i < f.feld->alleIndex() ? f.feld->saetze[static_cast<std::size_t>(i)].beschriftung
                                                             : f.feld->alleBeschriftung;
            const QString text = katalog::uebersetzt(deutsch);
            f.kaestchen->at(i)->setText(text);
            f.kaestchen->at(i)->setAccessibleName(text);
        }
    }
    befehlsknopfBeschriften(cmdZurueck, tr("Zurück"), tooltipZurueck(art));
    befehlsknopfBeschriften(cmdAbbrechen, tr("Abbrechen"), tooltipAbbrechen(art));
    befehlsknopfBeschriften(cmdWeiter, tr("Weiter"),
                            //: Tooltip of "Weiter": on to choosing the practice time.
                            tr("Zeit auswählen"));
    zahlZeigen(m_aufgabenzahl);
}

// The count label and what the disabled Weiter lacks, for n ticked tasks.
void FrmOptionen::zahlZeigen(int n)
{
    lblAufgzahl->setText(aufgabenzahlText(n));
    lblAufgzahl->setAccessibleName(aufgabenzahlGesprochen(n));
    // A disabled Weiter says what it lacks.
    cmdWeiter->setAccessibleDescription(genugAufgaben(n) ? cmdWeiter->toolTip() : fehlendeAufgaben(n));
}

QCheckBox* FrmOptionen::kaestchen(const QString& name, int index, QWidget* eltern)
{
    auto* k = ui::benannt(new Kaestchen(eltern), name + QLatin1Char('_') + QString::number(index));
    k->setFont(ui::schrift(QStringLiteral("Arial"), 10, false));
    return k;
}

// The boxes of the screen's catalogue, arranged by its kind: two frames of
// nine boxes side by side, two columns of five boxes, or the four operations
// in two rows with the all-box below them in the middle.
void FrmOptionen::kaestchenAnlegen(Rechenart art)
{
    for (const katalog::Feld& feld : m_katalog.felder) {
        QList<QCheckBox*>* liste = feld.name == QLatin1String("chkoUe")   ? &chkoUe
                                   : feld.name == QLatin1String("chkmUe") ? &chkmUe
                                                                          : &chkFolge;
        QWidget* eltern = this;
        QGroupBox* rahmen = nullptr;
        if (!feld.rahmen.isEmpty()) {
            rahmen = ui::benannt(new QGroupBox(this), feld.rahmen);
            rahmen->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
            rahmen->setAlignment(Qt::AlignHCenter);
            rahmen->setGeometry(feld.name == QLatin1String("chkoUe") ? 40 : 330, 64, 270, 306);
            (feld.name == QLatin1String("chkoUe") ? fraOhneUeberschreitung : fraMitUeberschreitung) = rahmen;
            eltern = rahmen;
        }
        const int anzahl = feld.alleIndex() + 1;
        for (int i = 0; i < anzahl; ++i) {
            QCheckBox* k = kaestchen(feld.name, i, eltern);
            if (!feld.rahmen.isEmpty()) {
                k->setGeometry(16, 32 + i * 29, 238, 24);
            } else if (art == Rechenart::Alle) {
                const int x = i == 4 ? 220 : (i % 2 == 0 ? 100 : 340);
                const int y = i == 4 ? 260 : 110 + (i / 2) * 62;
                k->setGeometry(x, y, 200, 36);
            } else {
                k->setGeometry(i < 5 ? 90 : 350, 84 + (i % 5) * 56, 200, 34);
            }
            liste->append(k);
        }
        m_felder.push_back({&feld, liste, rahmen});
        const std::size_t nummer = m_felder.size() - 1;
        // toggled: mouse, keyboard and a screen reader's Toggle alike.
        for (QCheckBox* k : std::as_const(*liste))
            connect(k, &QCheckBox::toggled, this, [this, nummer] { chk_Click(nummer); });
    }
}

void FrmOptionen::laden()
{
    for (QPushButton* k : {cmdAbbrechen, cmdWeiter, cmdZurueck})
        ui::setzeHintergrund(k, ui::kKnopfgruen);
    for (QGroupBox* rahmen : {fraOhneUeberschreitung, fraMitUeberschreitung})
        if (rahmen)
            ui::setzeHintergrund(rahmen, ui::kKaestchengruen);
    for (const Kaestchenfeld& f : m_felder)
        for (QCheckBox* k : std::as_const(*f.kaestchen))
            setzeKaestchenfarbe(k);
    ui::setzeHintergrundbild(this, QStringLiteral("hintergrund_auswahl"));
}

// A tick changed: while the all-box of the array is ticked, every box of the
// array stays ticked. The ticks set here come back through toggled and are
// let pass; the count runs once, after all ticks are set.
void FrmOptionen::chk_Click(std::size_t feld)
{
    if (m_regelLaeuft)
        return;
    m_regelLaeuft = true;
    const QList<QCheckBox*>& liste = *m_felder[feld].kaestchen;
    if (liste.back()->isChecked())
        for (QCheckBox* k : liste)
            k->setChecked(true);
    m_regelLaeuft = false;
    subAufgabenzahl();
}

void FrmOptionen::subAufgabenzahl()
{
    int summe = 0;
    for (const katalog::Satz* satz : angekreuzteSaetze())
        summe += satz->gewicht();
    p.zustand.Aufgabenanzahl = summe;
    cmdWeiter->setEnabled(genugAufgaben(summe));
    zahlZeigen(summe);
    if (summe != m_aufgabenzahl)
        ansage->sagen(aufgabenzahlAnsage(summe));
    m_aufgabenzahl = summe;
}

// The ticked task sets in build order; the all-boxes hold none.
std::vector<const katalog::Satz*> FrmOptionen::angekreuzteSaetze() const
{
    std::vector<const katalog::Satz*> saetze;
    for (const Kaestchenfeld& f : m_felder)
        for (std::size_t i = 0; i < f.feld->saetze.size(); ++i)
            if (f.kaestchen->at(static_cast<qsizetype>(i))->isChecked())
                saetze.push_back(&f.feld->saetze[i]);
    return saetze;
}

void FrmOptionen::cmdWeiter_Click()
{
    mitFehlerfalle(p, this, texte::fehlerZuordnung(), [this] {
        aufgabenlisteErstellen(p.zustand, p.zufall, p.plattform.timer(), angekreuzteSaetze());
        p.bildschirme.verbergen(id());
        p.bildschirme.zeigen(BildschirmId::frmZeit, true);
    });
}

void FrmOptionen::cmdZurueck_Click()
{
    p.bildschirme.verbergen(id());
    p.bildschirme.zeigen(BildschirmId::frmName, true);
}

void FrmOptionen::cmdAbbrechen_Click()
{
    p.bildschirme.schliessen(id());
}

} // namespace rk
