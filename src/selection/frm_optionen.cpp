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

QString tooltipZurueck(Rechenart art)
{
    return art == Rechenart::Multiplikation ? QStringLiteral("Name und Klassen eingeben")
                                            : QStringLiteral("Name und Klasse eingeben");
}

QString tooltipAbbrechen(Rechenart art)
{
    return art == Rechenart::Alle ? QStringLiteral("Zum Anfang") : QStringLiteral("Zurück zum Anfang");
}

} // namespace

FrmOptionen::FrmOptionen(Programm& programm, BildschirmId id)
    : Bildschirm(programm, id, Schliessen::WieAbbrechen, hilfethemen::kAuswahl),
      m_katalog(katalog::fuer(rechenartVon(id)))
{
    const Rechenart art = rechenartVon(id);
    setFixedSize(kBreite, kHoehe);

    // The screen shows no title: a screen reader announces it by its heading.
    setAccessibleName(m_katalog.ueberschrift);
    lblProgrammbezeichnung = ui::benannt(new ui::Beschriftung(m_katalog.ueberschrift, this), QStringLiteral("lblProgrammbezeichnung"));
    lblProgrammbezeichnung->setGeometry(20, 14, kBreite - 40, 40);
    lblProgrammbezeichnung->setAlignment(Qt::AlignCenter);
    lblProgrammbezeichnung->setFont(ui::schrift(QStringLiteral("Arial"), 18, true));
    ui::setzeTextfarbe(lblProgrammbezeichnung, ui::kTafelgruen);

    kaestchenAnlegen(art);

    lblAufgzahl = ui::benannt(new ui::Beschriftung(aufgabenzahlText(0), this), QStringLiteral("lblAufgzahl"),
                              aufgabenzahlGesprochen(0));
    lblAufgzahl->setGeometry(20, 382, kBreite - 40, 30);
    lblAufgzahl->setAlignment(Qt::AlignCenter);
    lblAufgzahl->setFont(ui::schrift(QStringLiteral("Arial"), 12, true));

    const int knopfzeile = 426;
    cmdZurueck = befehlsknopf(this, QStringLiteral("cmdZurueck"), QStringLiteral("Zurück"), tooltipZurueck(art),
                              QRect(95, knopfzeile, 130, 36));
    cmdAbbrechen = befehlsknopf(this, QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"), tooltipAbbrechen(art),
                                QRect(255, knopfzeile, 130, 36));
    cmdWeiter = befehlsknopf(this, QStringLiteral("cmdWeiter"), QStringLiteral("Weiter"), QStringLiteral("Zeit auswählen"),
                             QRect(415, knopfzeile, 130, 36));
    cmdWeiter->setEnabled(false);
    cmdWeiter->setAccessibleDescription(fehlendeAufgaben(0));
    ansage = new ui::Ansage(this);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmOptionen::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmOptionen::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmOptionen::cmdAbbrechen_Click);
    ui::zentrieren(this);
}

QCheckBox* FrmOptionen::kaestchen(const QString& name, int index, const QString& text, QWidget* eltern)
{
    auto* k = ui::benannt(new Kaestchen(text, eltern), name + QLatin1Char('_') + QString::number(index), text);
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
        if (!feld.rahmen.isEmpty()) {
            auto* rahmen = ui::benannt(new QGroupBox(feld.rahmentitel, this), feld.rahmen, feld.rahmentitel);
            rahmen->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
            rahmen->setAlignment(Qt::AlignHCenter);
            rahmen->setGeometry(feld.name == QLatin1String("chkoUe") ? 40 : 330, 64, 270, 306);
            (feld.name == QLatin1String("chkoUe") ? fraOhneUeberschreitung : fraMitUeberschreitung) = rahmen;
            eltern = rahmen;
        }
        const int anzahl = feld.alleIndex() + 1;
        for (int i = 0; i < anzahl; ++i) {
            const QString text = i < feld.alleIndex() ? feld.saetze[static_cast<std::size_t>(i)].beschriftung
                                                      : feld.alleBeschriftung;
            QCheckBox* k = kaestchen(feld.name, i, text, eltern);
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
        m_felder.push_back({&feld, liste});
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
    lblAufgzahl->setText(aufgabenzahlText(summe));
    lblAufgzahl->setAccessibleName(aufgabenzahlGesprochen(summe));
    cmdWeiter->setEnabled(genugAufgaben(summe));
    // A disabled Weiter says what it lacks.
    cmdWeiter->setAccessibleDescription(genugAufgaben(summe) ? cmdWeiter->toolTip() : fehlendeAufgaben(summe));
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
