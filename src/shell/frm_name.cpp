// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_name.h"

#include "shell/hilfe.h"
#include "shell/name_eingabe.h"
#include "shell/programm.h"
#include "shell/rechenart.h"
#include "ui/optionsgruppe.h"
#include "ui/steuerelemente.h"
#include "ui/zugangsrolle.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <utility>

namespace rk {

namespace {

const QString kSchrift = QStringLiteral("Arial");

// Geometry: a column of captions on the left, the boxes and rows beside it.
// Everything stays left of the margin line of the background (x = 525).
constexpr int kRand = 24;
constexpr int kRechts = 512;
constexpr int kSpalte = 140;              // left edge of boxes and rows
constexpr int kSpaltenbreite = kRechts - kSpalte;
constexpr int kKnopfBreite = 32;
constexpr int kKnopfHoehe = 30;
constexpr int kKnopfAbstand = 4;
constexpr int kReiheHoehe = kKnopfHoehe + 8;
constexpr int kKnopf = 136;               // width of a command button

QLabel* beschriftung(QWidget* eltern, const QString& name, const QRect& ort)
{
    auto* label = ui::benannt(new ui::Beschriftung(eltern), name);
    label->setGeometry(ort);
    label->setFont(ui::schrift(kSchrift, 11, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* textfeld(QWidget* eltern, const QString& name, const QRect& ort)
{
    auto* feld = ui::benannt(new QLineEdit(eltern), name);
    feld->setGeometry(ort);
    feld->setFont(ui::schrift(kSchrift, 11, false));
    feld->setValidator(new EinzeiligPruefer(feld));
    return feld;
}

QPushButton* befehlsknopf(QWidget* eltern, const QString& name, int links)
{
    auto* knopf = ui::benannt(new QPushButton(eltern), name);
    knopf->setGeometry(links, 290, kKnopf, 36);
    knopf->setFont(ui::schrift(kSchrift, 11, true));
    return knopf;
}

// Caption and tooltip of a command button; a screen reader names it by its caption.
void beschriften(QPushButton* knopf, const QString& text, const QString& tooltip)
{
    knopf->setText(text);
    knopf->setAccessibleName(text);
    knopf->setToolTip(tooltip);
}

} // namespace

FrmName::FrmName(Programm& programm) : Bildschirm(programm, kId, Schliessen::WieAbbrechen, hilfethemen::kName)
{
    setFixedSize(560, 360);
    setFont(ui::schrift(kSchrift, 10, false));

    // Controls from top to bottom; their order is the order of the Tab key.
    lblHinweis = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblName_1"));
    lblHinweis->setGeometry(kRand, 16, kRechts - kRand, 44);
    lblHinweis->setWordWrap(true);
    lblHinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblHinweis->setFont(ui::schrift(kSchrift, 10.5, true));

    lblNameBeschriftung = beschriftung(this, QStringLiteral("lblName_0"), QRect(kRand, 76, kSpalte - kRand, 28));
    txtName = textfeld(this, QStringLiteral("txtName"), QRect(kSpalte, 76, kSpaltenbreite, 28));

    lblKlasse = beschriftung(this, QStringLiteral("lblKlasse"), QRect(kRand, 124, kSpalte - kRand, kReiheHoehe));
    QStringList stufen;
    QStringList gruppen;
    for (int i = 0; i < 10; ++i) {
        stufen << QString::number(i + 1);
        gruppen << QString(QChar(u'a' + i));
    }
    m_stufen = new QButtonGroup(this);
    fraKlasse1 = knopfreihe(m_stufen, QStringLiteral("fraKlasse1"), 124, klassenstufe,
                            QStringLiteral("klassenstufe_%1"), stufen);
    m_gruppen = new QButtonGroup(this);
    fraKlasse2 = knopfreihe(m_gruppen, QStringLiteral("fraKlasse2"), 124 + kReiheHoehe + 8, optKlassengruppe,
                            QStringLiteral("optKlassengruppe_%1"), gruppen);

    lblFreieEingabe = beschriftung(this, QStringLiteral("Label1"), QRect(kRand, 230, kSpalte - kRand, 28));
    txtKlasse = textfeld(this, QStringLiteral("txtKlasse"), QRect(kSpalte, 230, kSpaltenbreite, 28));

    cmdZurueck = befehlsknopf(this, QStringLiteral("cmdZurueck"), kRand);
    cmdAbbrechen = befehlsknopf(this, QStringLiteral("cmdAbbrechen"), (kRand + kRechts - kKnopf) / 2);
    cmdWeiter = befehlsknopf(this, QStringLiteral("cmdWeiter"), kRechts - kKnopf);
    cmdWeiter->setEnabled(false);
    texteSetzen();

    connect(txtName, &QLineEdit::textChanged, this, &FrmName::txt_Change);
    connect(txtKlasse, &QLineEdit::textChanged, this, &FrmName::txt_Change);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmName::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmName::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmName::cmdAbbrechen_Click);

    txtName->setFocus();
    ui::zentrieren(this);
}

QFrame* FrmName::knopfreihe(QButtonGroup* gruppe, const QString& name, int oben,
                            std::array<QPushButton*, 10>& knoepfe, const QString& knopfname,
                            const QStringList& beschriftungen)
{
    // At most one selected button per row; a click on the selected one leaves
    // it selected, so once chosen a row keeps a choice.
    gruppe->setExclusive(true);
    // A click, the keyboard and a screen reader's toggle all compose the
    // class; a click on the selected button composes it again.
    connect(gruppe, &QButtonGroup::buttonClicked, this, &FrmName::klasse_Click);
    connect(gruppe, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) {
        if (an)
            klasse_Click();
    });

    auto* rahmen = ui::benannt(new ui::Gruppenrahmen(this), name);
    rahmen->setFrameShape(QFrame::NoFrame);
    const int reihe = 10 * kKnopfBreite + 9 * kKnopfAbstand;
    rahmen->setGeometry(kSpalte, oben, kSpaltenbreite, kReiheHoehe);
    const int links = (kSpaltenbreite - reihe) / 2;
    for (int i = 0; i < 10; ++i) {
        const QString& text = beschriftungen[i];
        auto* knopf = ui::benannt(new QPushButton(text, rahmen), knopfname.arg(i));
        knopf->setCheckable(true);
        knopf->setFont(ui::schrift(kSchrift, 11, true));
        knopf->setGeometry(links + i * (kKnopfBreite + kKnopfAbstand), (kReiheHoehe - kKnopfHoehe) / 2, kKnopfBreite,
                           kKnopfHoehe);
        knoepfe[static_cast<std::size_t>(i)] = knopf;
        gruppe->addButton(knopf, i);
    }
    ui::optionsgruppe(gruppe);
    return rahmen;
}

// The level and group captions ("1" … "10", "a" … "j") make the class and
// stay as they are.
void FrmName::texteSetzen()
{
    setWindowTitle(tr("Name und Klasse"));
    lblHinweis->setText(
        tr("Eine Eingabe in beide Felder ist für die eindeutige Zuordnung des Protokolls unbedingt erforderlich!"));
    // A screen reader says the note after the title when the window opens.
    setAccessibleDescription(lblHinweis->text());

    lblNameBeschriftung->setText(tr("Name:"));
    ui::feldBeschriften(lblNameBeschriftung, txtName);
    //: The accessible name of the box for the pupil's name.
    txtName->setAccessibleName(tr("Name"));
    //: Tooltip of the box for the pupil's name.
    txtName->setToolTip(tr("Hier name eingeben"));

    lblKlasse->setText(tr("Klasse:"));
    //: The row of buttons for the class level (the year: 1 to 10).
    const QString stufe = tr("Klassenstufe");
    //: The row of buttons for the class group (the letter: a to j).
    const QString gruppe = tr("Klassengruppe");
    fraKlasse1->setAccessibleName(stufe);
    fraKlasse2->setAccessibleName(gruppe);
    for (QFrame* rahmen : {fraKlasse1, fraKlasse2})
        rahmen->setToolTip(tr("Auswahl der Klasse durch Anklicken der Schalter"));
    for (std::size_t i = 0; i < 10; ++i) {
        //: A button of the class level row; %1 is the level, a number.
        klassenstufe[i]->setAccessibleName(tr("Klassenstufe %1").arg(klassenstufe[i]->text()));
        //: A button of the class group row; %1 is the group, a letter.
        optKlassengruppe[i]->setAccessibleName(tr("Klassengruppe %1").arg(optKlassengruppe[i]->text()));
    }

    //: Stands before the box where the class may be typed freely.
    lblFreieEingabe->setText(tr("Freie Eingabe:"));
    ui::feldBeschriften(lblFreieEingabe, txtKlasse);
    //: The accessible name of the box for the class.
    txtKlasse->setAccessibleName(tr("Klasse"));
    txtKlasse->setToolTip(tr("Bezeichnung der Klasse kann hier frei über tastatur eingetippt werden"));

    beschriften(cmdZurueck, tr("Zurück"), tr("Zurück zur Startseite"));
    beschriften(cmdAbbrechen, tr("Abbrechen"), tr("Names- und Klasseneingabe verlassen"));
    beschriften(cmdWeiter, tr("Weiter"), tr("Aufgaben auswählen"));
}

void FrmName::laden()
{
    // 1. The stored name and class; filling a box runs its change handler.
    if (!p.zustand.Schuelername.isEmpty())
        txtName->setText(p.zustand.Schuelername);
    if (!p.zustand.Klasse.isEmpty())
        txtKlasse->setText(p.zustand.Klasse);
    // 2. Colours.
    for (QPushButton* knopf : {cmdZurueck, cmdAbbrechen, cmdWeiter})
        ui::setzeHintergrund(knopf, ui::kKnopfgruen);
    for (QFrame* rahmen : {fraKlasse1, fraKlasse2})
        ui::setzeHintergrund(rahmen, ui::kHellgruen);
    for (std::size_t i = 0; i < 10; ++i) {
        for (QPushButton* knopf : {klassenstufe[i], optKlassengruppe[i]}) {
            ui::setzeHintergrund(knopf, ui::kHellgruen);
            // The selected level and group wear a clear red-brown frame.
            knopf->setStyleSheet(QStringLiteral(
                "QPushButton { background-color: rgb(176, 208, 181); border: 1px solid rgb(110, 150, 120);"
                " border-radius: 4px; }"
                "QPushButton:hover { border-color: rgb(47, 117, 63); }"
                "QPushButton:focus { border: 2px dashed rgb(47, 117, 63); }"
                "QPushButton:checked { background-color: rgb(150, 190, 158); border: 3px solid rgb(199, 97, 80); }"));
        }
    }
    ui::setzeHintergrundbild(this, QStringLiteral("hintergrund_auswahl"));
}

void FrmName::txt_Change()
{
    // The class may stay empty; only the name is needed to go on.
    cmdWeiter->setEnabled(!txtName->text().isEmpty());
}

void FrmName::klasse_Click()
{
    QString stufe;
    QString gruppe;
    for (std::size_t i = 0; i < 10; ++i) {
        if (klassenstufe[i]->isChecked())
            stufe = klassenstufe[i]->text();
        if (optKlassengruppe[i]->isChecked())
            gruppe = optKlassengruppe[i]->text();
    }
    // Replaces whatever was typed; the change handler only updates cmdWeiter.
    txtKlasse->setText(klasseZusammensetzen(stufe, gruppe));
}

void FrmName::speichern()
{
    p.zustand.Schuelername = txtName->text();
    p.zustand.Klasse = txtKlasse->text();
}

void FrmName::cmdWeiter_Click()
{
    p.bildschirme.verbergen(kId);
    speichern();
    // A prepared task list needs no task sets: on to the practice time.
    p.bildschirme.zeigen(p.vorbereitet ? BildschirmId::frmZeit : auswahlBildschirm(p.rechenart()), true);
}

void FrmName::cmdZurueck_Click()
{
    speichern();
    p.bildschirme.verbergen(kId);
    vorbereitungVerwerfen();
}

void FrmName::cmdAbbrechen_Click()
{
    p.bildschirme.schliessen(kId);
    vorbereitungVerwerfen();
}

// Opened for an assignment file, the name screen stands alone: leaving it
// gives the assignment up, and the start screen comes up.
void FrmName::vorbereitungVerwerfen()
{
    if (std::exchange(p.vorbereitet, std::nullopt))
        p.bildschirme.zeigen(BildschirmId::frmStart);
}

// Enter goes on as Weiter does, when Weiter is enabled. On a focused command
// button it presses that button, as in a dialog.
void FrmName::keyPressEvent(QKeyEvent* ereignis)
{
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (!eingabetaste || (ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        Bildschirm::keyPressEvent(ereignis);
        return;
    }
    ereignis->accept();
    auto* befehl = qobject_cast<QPushButton*>(focusWidget());
    if (befehl && !befehl->isCheckable() && befehl->isEnabled())
        befehl->click();
    else if (cmdWeiter->isEnabled())
        cmdWeiter->click();
}

void FrmName::beimSchliessenDurchBenutzer()
{
    cmdAbbrechen_Click();
}

} // namespace rk
