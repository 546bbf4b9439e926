// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/frm_zeit.h"

#include "selection/aufgabenliste.h"
#include "selection/auswahlelemente.h"
#include "selection/zeitwahl.h"
#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/rechenart.h"
#include "shell/uebungskopf.h"
#include "state/programmfehler.h"
#include "ui/optionsgruppe.h"
#include "ui/steuerelemente.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <utility>

namespace rk {

namespace {

// How the practice goes without a time limit: the question whether to go
// on comes after a run through the list, 10 tasks at the least, or as many
// as a prepared list holds.
// A single task has a text of its own, so that the German reads right
// whatever the catalogue of its plural forms holds.
QString ohneZeitbegrenzungText(qsizetype aufgaben)
{
    if (aufgaben == 1)
        //: Explains the option "ohne Zeitbegrenzung" (no time limit): after one task the pupil is asked whether to go on.
        return QCoreApplication::translate(
            "rk::FrmZeit", "Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. "
                           "Nach 1 Aufgabe kann entschieden werden, ob  weiterer geübt werden soll oder nicht.");
    const int anzahl = static_cast<int>(aufgaben);
    //: Explains the option "ohne Zeitbegrenzung" (no time limit): after %n tasks the pupil is asked whether to go on.
    return QCoreApplication::translate(
        "rk::FrmZeit",
        "Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. "
        "Nach %n Aufgaben kann entschieden werden, ob  weiterer geübt werden soll oder nicht.",
        nullptr, anzahl);
}

constexpr int kFensterbreite = 560;
constexpr int kFensterhoehe = 420;

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort, bool fett)
{
    auto* l = ui::benannt(new ui::Beschriftung(text, eltern), name);
    l->setGeometry(ort);
    l->setFont(ui::schrift(QStringLiteral("Arial"), 10, fett));
    return l;
}

QString optionstext(int index)
{
    if (index == zeitwahl::kOhneZeitbegrenzung)
        //: An option of the practice time: no time limit.
        return QCoreApplication::translate("rk::FrmZeit", "ohne Zeitbegrenzung");
    //: An option of the practice time: %1 minutes, "min" abbreviating minutes.
    return QCoreApplication::translate("rk::FrmZeit", "%1 min")
        .arg(zeitwahl::kMinuten[static_cast<std::size_t>(index)]);
}

} // namespace

FrmZeit::FrmZeit(Programm& programm) : Bildschirm(programm, kId, Schliessen::WieAbbrechen, hilfethemen::kZeit)
{
    setFixedSize(kFensterbreite, kFensterhoehe);
    // The screen shows no title: a screen reader says what it is for.
    //: What a screen reader says for the practice time screen, which has no title.
    setAccessibleName(tr("Übungszeit wählen"));

    lblMitZeitbegrenzung = beschriftung(
        this, QStringLiteral("Label35"),
        //: Explains the options with a time limit.
        tr("Die Aufgaben werden nach dem Zufallsprinzip so oft wiederholt, bis die "
           "eingestellte Übungsdauer abgelaufen ist."),
        QRect(30, 18, 500, 44), true);
    lblOhneZeitbegrenzung = beschriftung(
        this, QStringLiteral("Label34"),
        ohneZeitbegrenzungText(10),
        QRect(30, 68, 500, 60), false);
    for (QLabel* l : {lblMitZeitbegrenzung, lblOhneZeitbegrenzung}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A screen reader says both explanations when the window opens.
    setAccessibleDescription(lblMitZeitbegrenzung->text() + QLatin1Char(' ') + lblOhneZeitbegrenzung->text());

    // The rectangle around the options: top, right, bottom, left.
    const QRect rechteck(30, 140, 500, 132);
    auto linie = [this](const QString& name, const QRect& ort) {
        auto* l = ui::benannt(new ui::Form(ui::Form::Art::Rechteck, this), name);
        l->setzeFuellfarbe(ui::kTafelgruen);
        l->setGeometry(ort);
        return l;
    };
    linieOben = linie(QStringLiteral("Line1"), QRect(rechteck.left(), rechteck.top(), rechteck.width(), 2));
    linieRechts = linie(QStringLiteral("Line2"), QRect(rechteck.right() - 1, rechteck.top(), 2, rechteck.height()));
    linieUnten = linie(QStringLiteral("Line3"), QRect(rechteck.left(), rechteck.bottom() - 1, rechteck.width(), 2));
    linieLinks = linie(QStringLiteral("Line4"), QRect(rechteck.left(), rechteck.top(), 2, rechteck.height()));

    // One group, at most one option selected: exclusive, except that the
    // program itself may unselect the selected option (abwaehlen).
    m_gruppe = new QButtonGroup(this);
    m_gruppe->setExclusive(true);
    for (int i = 0; i < static_cast<int>(zeitwahl::kMinuten.size()); ++i) {
        const QString text = optionstext(i);
        auto* option = ui::benannt(new Option(text, this), QStringLiteral("optZeit_%1").arg(i), text);
        option->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
        if (i == zeitwahl::kOhneZeitbegrenzung)
            option->setGeometry(46, 232, 200, 26);
        else
            option->setGeometry(46 + (i % 5) * 96, 154 + (i / 5) * 38, 84, 26);
        m_gruppe->addButton(option, i);
        optZeit.append(option);
    }
    optZeit[0]->setChecked(true);
    ui::optionsgruppe(m_gruppe);

    lblFreieZeiteingabe = beschriftung(this, QStringLiteral("Label1"), tr("Freie Zeiteingabe:"),
                                       QRect(30, 296, 140, 26), true);
    txtMinuten = ui::benannt(new QLineEdit(QStringLiteral("5"), this), QStringLiteral("txtMinuten"),
                             tr("Freie Zeiteingabe in Minuten"));
    txtMinuten->setGeometry(172, 294, 56, 30);
    txtMinuten->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    txtMinuten->setAlignment(Qt::AlignRight);
    txtMinuten->installEventFilter(this);
    ui::feldBeschriften(lblFreieZeiteingabe, txtMinuten);
    lblMinutenHoechstens = beschriftung(this, QStringLiteral("Label2"),
                                        //: Stands right of the minutes box; "max." abbreviates "at most", %1 is 60.
                                        tr("Minuten (max. %1)").arg(zeitwahl::kHoechstens),
                                        QRect(238, 296, 200, 26), true);

    const int knopfzeile = 362;
    cmdZurueck = befehlsknopf(this, QStringLiteral("cmdZurueck"), tr("Zurück"),
                              //: Tooltip of "Zurück": back to choosing the tasks.
                              tr("Anzahl Aufgaben wählen"), QRect(65, knopfzeile, 130, 36));
    cmdAbbrechen = befehlsknopf(this, QStringLiteral("cmdAbbrechen"), tr("Abbrechen"), tr("Zurück zum Anfang"),
                                QRect(215, knopfzeile, 130, 36));
    cmdWeiter = befehlsknopf(this, QStringLiteral("cmdWeiter"), tr("Weiter"), tr("Zur Übung"),
                             QRect(365, knopfzeile, 130, 36));

    // A click on an already selected option changes nothing but is a click
    // all the same; toggled covers keyboard and screen reader.
    for (int i = 0; i < optZeit.size(); ++i) {
        connect(optZeit[i], &QRadioButton::clicked, this, [this, i] { optZeit_Click(i); });
        connect(optZeit[i], &QRadioButton::toggled, this, [this, i](bool an) { if (an) optZeit_Click(i); });
    }
    connect(txtMinuten, &QLineEdit::textChanged, this, &FrmZeit::txtMinuten_Change);
    connect(cmdWeiter, &QPushButton::clicked, this, &FrmZeit::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &FrmZeit::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &FrmZeit::cmdAbbrechen_Click);
    ui::zentrieren(this);
}

void FrmZeit::laden()
{
    for (QPushButton* k : {cmdAbbrechen, cmdWeiter, cmdZurueck})
        ui::setzeHintergrund(k, ui::kKnopfgruen);
    for (QRadioButton* option : std::as_const(optZeit))
        setzeKaestchenfarbe(option);
    ui::setzeHintergrundbild(this, QStringLiteral("hintergrund_auswahl"));
    // A prepared task list came from elsewhere: Zurück leads back there,
    // and the question comes after a run of its own size.
    if (p.vorbereitet) {
        cmdZurueck->setToolTip(p.vorbereitet->zurueckHinweis);
        cmdZurueck->setAccessibleDescription(p.vorbereitet->zurueckHinweis);
        lblOhneZeitbegrenzung->setText(ohneZeitbegrenzungText(p.vorbereitet->aufgaben.size()));
        setAccessibleDescription(lblMitZeitbegrenzung->text() + QLatin1Char(' ') + lblOhneZeitbegrenzung->text());
    }
}

void FrmZeit::abwaehlen(int index)
{
    QRadioButton* option = optZeit[index];
    if (!option->isChecked())
        return;
    m_gruppe->setExclusive(false);
    option->setChecked(false);
    m_gruppe->setExclusive(true);
}

void FrmZeit::optZeit_Click(int index)
{
    const int minuten = zeitwahl::kMinuten[static_cast<std::size_t>(index)];
    p.zustand.Zeitvorgabe = minuten;
    txtMinuten->setText(minuten < 1 ? QString() : QString::number(minuten));
    weiterPruefen();
}

// The minutes rule, in this order.
void FrmZeit::txtMinuten_Change()
{
    int v = zeitwahl::minutenWert(txtMinuten->text());
    if (v > 0)
        abwaehlen(zeitwahl::kOhneZeitbegrenzung);
    if (v > zeitwahl::kHoechstens) {
        txtMinuten->clear(); // runs this rule for the empty box at once
        v = 0;
    }
    for (int i = 0; i < zeitwahl::kOhneZeitbegrenzung; ++i) {
        // An option selected here counts as clicked: the box gets its plain
        // number ("05" becomes "5"). Selecting the option that is selected
        // already emits nothing, so that click is made here.
        if (v != zeitwahl::kMinuten[static_cast<std::size_t>(i)])
            abwaehlen(i);
        else if (optZeit[i]->isChecked())
            optZeit_Click(i);
        else
            optZeit[i]->setChecked(true);
    }
    p.zustand.Zeitvorgabe = v;
    weiterPruefen();
}

void FrmZeit::weiterPruefen()
{
    cmdWeiter->setEnabled(p.zustand.Zeitvorgabe != 0 || optZeit[zeitwahl::kOhneZeitbegrenzung]->isChecked());
}

// Only digits and Backspace reach the minutes box; every other character is
// swallowed. Keys that enter no character (cursor keys, Tab) pass.
bool FrmZeit::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == txtMinuten && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const Qt::KeyboardModifiers strgAlt = taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!zeitwahl::tasteErlaubt(taste->text(), strgAlt == Qt::ControlModifier))
            return true;
    }
    return Bildschirm::eventFilter(objekt, ereignis);
}

// The hand-over to the exercise, in this order: the time limit, the task
// list (a prepared one becomes the task list of the practice here; the
// selection screens have built theirs on their Weiter), then the exercise
// screen.
void FrmZeit::cmdWeiter_Click()
{
    p.bildschirme.verbergen(kId);
    p.zustand.Zeitvorgabe = zeitwahl::minutenWert(txtMinuten->text());
    p.zustand.Aufgabennummer = 0;
    const zeitwahl::Uebergabe ziel = p.vorbereitet ? vorbereiteteUebernehmen() : zeitwahl::uebergabe(p.rechenart());
    uebungZeigen(ziel);
}

// The prepared task list becomes the task list of the practice, as the
// ticked sets do on a selection screen's Weiter; nothing of it is kept for
// the practice after this one.
zeitwahl::Uebergabe FrmZeit::vorbereiteteUebernehmen()
{
    const VorbereiteteUebung vorbereitet = *std::exchange(p.vorbereitet, std::nullopt);
    std::vector<katalog::Zeile> zeilen;
    for (const VorbereiteteUebung::Aufgabe& aufgabe : vorbereitet.aufgaben)
        zeilen.push_back({aufgabe.aufgabe, aufgabe.ergebnis});
    aufgabenlisteUebernehmen(p.zustand, p.zufall, p.plattform.timer(), zeilen);
    return {vorbereitet.uebung, vorbereitet.inhalt, false};
}

// The exercise screen with its header filled in is shown; the screens that
// led to it have done their job.
void FrmZeit::uebungZeigen(const zeitwahl::Uebergabe& ziel)
{
    // Loading the exercise screen runs its load step first (which unloads
    // this screen; it stays alive until the handler has returned).
    auto* kopf = dynamic_cast<Uebungskopf*>(&p.bildschirme.laden(ziel.uebung));
    if (!kopf)
        throw Programmfehler("Kein Übungsbildschirm: " + bildschirmName(ziel.uebung).toStdString());
    kopf->kopfSetzen({p.zustand.Schuelername, p.zustand.Klasse, zeitwahl::aufgabenanzahlKopf(p.zustand.Aufgabenanzahl),
                      ziel.auswahl, zeitwahl::zeitvorgabeText(p.zustand.Zeitvorgabe)});
    if (ziel.auswahlEntladen)
        p.bildschirme.schliessen(auswahlBildschirm(p.rechenart()));
    // The protocol the difficult tasks came from, hidden meanwhile, has
    // done its job.
    p.bildschirme.schliessen(BildschirmId::frmAuswertung);
    p.bildschirme.zeigen(ziel.uebung);
    p.bildschirme.verbergen(BildschirmId::frmStart);
    p.bildschirme.schliessen(kId);
}

void FrmZeit::cmdZurueck_Click()
{
    p.bildschirme.verbergen(kId);
    // The screen the prepared list came from is shown as it was before
    // (the name screen modal, the protocol screen not).
    if (p.vorbereitet)
        p.bildschirme.zeigen(p.vorbereitet->herkunft);
    else
        p.bildschirme.zeigen(auswahlBildschirm(p.rechenart()), true);
    p.bildschirme.schliessen(kId);
}

void FrmZeit::cmdAbbrechen_Click()
{
    // A prepared practice is given up: back to the start screen, which is
    // not open beneath this screen then.
    if (std::exchange(p.vorbereitet, std::nullopt)) {
        p.bildschirme.schliessen(BildschirmId::frmAuswertung);
        p.bildschirme.zeigen(BildschirmId::frmStart);
    }
    p.bildschirme.schliessen(kId);
}

void FrmZeit::beimSchliessenDurchBenutzer()
{
    cmdAbbrechen_Click();
}

} // namespace rk
