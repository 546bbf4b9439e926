// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_start.h"

#include "shell/frm_begruessung.h"
#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/optionsgruppe.h"
#include "ui/sprachen.h"
#include "ui/steuerelemente.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace rk {

namespace {

// One row per practice content. inhalt() indexes the table by the Rechenart value, and the
// constructor places buttons by it, so the rows must stay in enum order with values 0 to 6.
struct Inhalt {
    Rechenart art;
    const char* name;         // object name of the option button
    const char* bild;         // picture of the resources
    // The caption fields hold untranslated source texts marked with QT_TRANSLATE_NOOP in the
    // context "rk::FrmStart"; FrmStart's tr() translates them where they are shown.
    const char* auswahl;      // caption of lblAuswahl
    const char* aufgabenzahl; // caption of lblAufgabenzahl
};

// Built once on the first call and then handed out by reference.
const std::array<Inhalt, 7>& inhalte()
{
    static const std::array<Inhalt, 7> tabelle{{
        {Rechenart::Addition, "optAddition", "op_addition",
         //: The content chosen on the start screen; the German text ends with a blank.
         QT_TRANSLATE_NOOP("rk::FrmStart", "Addition "), QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 80 Aufgaben")},
        {Rechenart::Subtraktion, "optSubtraktion", "op_subtraktion",
         QT_TRANSLATE_NOOP("rk::FrmStart", "Subtraktion"), QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 80 Aufgaben")},
        {Rechenart::Multiplikation, "optMultiplikation", "op_multiplikation",
         QT_TRANSLATE_NOOP("rk::FrmStart", "Multiplikation"), QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 90 Aufgaben")},
        {Rechenart::Division, "optDivision", "op_division",
         QT_TRANSLATE_NOOP("rk::FrmStart", "Division"), QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 90 Aufgaben")},
        {Rechenart::AddSubtr, "optAddSubtr", "op_addsubtr",
         QT_TRANSLATE_NOOP("rk::FrmStart", "Addition und Subtraktion"),
         QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 160 Aufgaben")},
        {Rechenart::MultDiv, "optMultDiv", "op_multdiv",
         QT_TRANSLATE_NOOP("rk::FrmStart", "Multiplikation und Division"),
         QT_TRANSLATE_NOOP("rk::FrmStart", "10 bis 180 Aufgaben")},
        {Rechenart::Alle, "optAlle", "op_alle",
         //: The mixed content of all four operations, chosen on the start screen.
         QT_TRANSLATE_NOOP("rk::FrmStart", "Alle Rechenkerne"), QT_TRANSLATE_NOOP("rk::FrmStart", "80 bis 340 Aufgaben")},
    }};
    return tabelle;
}

// Precondition: art is one of the seven values, because the index is not checked against the
// table's size.
const Inhalt& inhalt(Rechenart art)
{
    return inhalte()[static_cast<std::size_t>(art)];
}

// The same colour as the background in the style sheet that laden() gives the buttons.
const QColor kStartknopf{176, 208, 181};
constexpr int kOptionsknopf = 88;    // square option buttons
constexpr int kAbstand = 10;

} // namespace

FrmStart::FrmStart(Programm& programm)
    : Bildschirm(programm, kId, Schliessen::MitFrage, hilfethemen::kStart)
{
    setFixedSize(800, 600);
    // Mouse tracking makes mouseMoveEvent arrive without a pressed button, so moving over the
    // screen shows the speech bubble.
    setMouseTracking(true);
    const QColor grau = ui::kGrau;

    lblSoftware = ui::benannt(new ui::Beschriftung(this), QStringLiteral("Label1"));
    lblSoftware->setGeometry(24, 16, 420, 28);
    lblSoftware->setFont(ui::schrift(QStringLiteral("Arial"), 14, true));
    ui::setzeTextfarbe(lblSoftware, grau);

    lblSlogan = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblSlogan"));
    lblSlogan->setGeometry(24, 46, 420, 40);
    lblSlogan->setFont(ui::schrift(QStringLiteral("Arial"), 22, true));
    ui::setzeTextfarbe(lblSlogan, ui::kTafelgruen);

    lblFuerAlleKlassen = ui::benannt(new ui::Beschriftung(this), QStringLiteral("Label3"));
    lblFuerAlleKlassen->setGeometry(24, 90, 300, 26);
    lblFuerAlleKlassen->setFont(ui::schrift(QStringLiteral("Arial"), 12, true));
    ui::setzeTextfarbe(lblFuerAlleKlassen, grau);

    lblText = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblText"));
    lblText->setGeometry(24, 132, 340, 250);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setFont(ui::schrift(QStringLiteral("Arial"), 10.5, false));

    imgMaskottchen = ui::benannt(new ui::Beschriftung(this), QStringLiteral("imgMafu"));
    imgMaskottchen->setGeometry(36, 410, 120, 150);
    imgMaskottchen->setPixmap(ui::bild(QStringLiteral("maskottchen"), QSize(120, 150), devicePixelRatioF()));
    imgMaskottchen->setMouseTracking(true);
    // Moves over the mascot go through eventFilter, which hides the bubble and marks the event as
    // handled.
    imgMaskottchen->installEventFilter(this);

    sprechblasenPunkt = ui::benannt(new ui::Form(ui::Form::Art::Oval, this), QStringLiteral("shpSprechbl1"));
    sprechblasenPunkt->setGeometry(156, 420, 22, 16);
    sprechblase = ui::benannt(new ui::Form(ui::Form::Art::Oval, this), QStringLiteral("shpSprechbl2"));
    sprechblase->setGeometry(172, 356, 210, 72);
    sprechblase->setFont(ui::schrift(QStringLiteral("Arial"), 10, true));
    for (ui::Form* form : {sprechblasenPunkt, sprechblase}) {
        form->setzeRandfarbe(QColor(90, 130, 100));
        // The bubble shapes let mouse events through to the screen beneath, so they do not catch
        // the moves that show or hide them.
        form->setAttribute(Qt::WA_TransparentForMouseEvents);
        form->setVisible(false);
    }

    // The seven contents as a pyramid: the four single operations on top,
    // the two pairs below, all mixed at the bottom.
    m_gruppe = new QButtonGroup(this);
    m_gruppe->setExclusive(true);
    const int links = 396;
    const int oben = 120;
    const int zeile = kOptionsknopf + kAbstand;
    // Worked numbers: a row step is 88 + 10 = 98, so the top row sits at x 396, 494, 592 and 690.
    // mitte is 396 + (352 + 30) / 2 = 587. The pair row sits at x 494 and 592 with y 218, under
    // the second and third buttons. The mixed button sits at x 543 with y 316, centred on 587.
    const int mitte = links + (4 * kOptionsknopf + 3 * kAbstand) / 2;
    const std::array<QPoint, 7> orte{{
        {links, oben}, {links + zeile, oben}, {links + 2 * zeile, oben}, {links + 3 * zeile, oben},
        {mitte - kAbstand / 2 - kOptionsknopf, oben + zeile},
        {mitte + kAbstand / 2, oben + zeile},
        {mitte - kOptionsknopf / 2, oben + 2 * zeile},
    }};
    std::array<QToolButton*, 7> knoepfe{};
    for (const Inhalt& i : inhalte()) {
        // The enum value is the index into orte and knoepfe and the button's id in the group.
        const auto index = static_cast<std::size_t>(i.art);
        auto* knopf = ui::benannt(new ui::Bildoption(this), QString::fromLatin1(i.name));
        knopf->setIcon(QIcon(ui::bild(QString::fromLatin1(i.bild), QSize(72, 72), devicePixelRatioF())));
        knopf->setIconSize(QSize(72, 72));
        knopf->setGeometry(QRect(orte[index], QSize(kOptionsknopf, kOptionsknopf)));
        knopf->setFocusPolicy(Qt::StrongFocus);
        m_gruppe->addButton(knopf, static_cast<int>(index));
        const Rechenart art = i.art;
        // clicked also covers a click on the button that is already checked, which emits no
        // toggled.
        connect(knopf, &QToolButton::clicked, this, [this, art] {
            m_geklickt = true;
            opt_Click(art);
        });
        // toggled also fires when the check changes from code. The toggled handler alone reads the
        // choice aloud, so only a change of content is spoken.
        connect(knopf, &QToolButton::toggled, this, [this, art](bool an) {
            if (!an)
                return;
            m_geklickt = true;
            opt_Click(art);
            auswahlVorlesen();
        });
        knoepfe[index] = knopf;
    }
    // These assignments rely on the enum order of the table rows.
    optAddition = knoepfe[0];
    optSubtraktion = knoepfe[1];
    optMultiplikation = knoepfe[2];
    optDivision = knoepfe[3];
    optAddSubtr = knoepfe[4];
    optMultDiv = knoepfe[5];
    optAlle = knoepfe[6];
    ui::optionsgruppe(m_gruppe);

    lblHinweis = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblHinweis"));
    lblHinweis->setGeometry(396, 430, 280, 24);
    lblHinweis->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    ui::setzeTextfarbe(lblHinweis, grau);

    lblAuswahl = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAuswahl"));
    lblAuswahl->setGeometry(396, 456, 290, 30);
    lblAuswahl->setFont(ui::schrift(QStringLiteral("Arial"), 15, true));

    lblAufgabenzahl = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAufgabenzahl"));
    lblAufgabenzahl->setGeometry(396, 488, 290, 24);
    lblAufgabenzahl->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    ui::setzeTextfarbe(lblAufgabenzahl, grau);

    cmdWeiter = ui::benannt(new QToolButton(this), QStringLiteral("cmdWeiter"));
    cmdWeiter->setIcon(QIcon(ui::bild(QStringLiteral("weiter"), QSize(56, 56), devicePixelRatioF())));
    cmdWeiter->setIconSize(QSize(56, 56));
    cmdWeiter->setGeometry(704, 456, 72, 72);
    cmdWeiter->setFocusPolicy(Qt::StrongFocus);
    connect(cmdWeiter, &QToolButton::clicked, this, &FrmStart::cmdWeiter_Click);

    lblFusszeile = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblFusszeile"));
    lblFusszeile->setGeometry(0, 572, 800, 22);
    lblFusszeile->setAlignment(Qt::AlignCenter);
    lblFusszeile->setFont(ui::schrift(QStringLiteral("Arial"), 8, false));
    ui::setzeTextfarbe(lblFusszeile, grau);

    // The language of the pupil's screens, by its own name: a list of every
    // language, each in its own words and script.
    cmdSprache = ui::benannt(new QToolButton(this), QStringLiteral("cmdSprache"));
    cmdSprache->setIcon(QIcon(ui::bild(QStringLiteral("globus"), QSize(28, 28), devicePixelRatioF())));
    cmdSprache->setIconSize(QSize(28, 28));
    cmdSprache->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdSprache->setGeometry(596, 16, 180, 40);
    cmdSprache->setFont(ui::schrift(QStringLiteral("Arial"), 11, true));
    cmdSprache->setFocusPolicy(Qt::StrongFocus);
    sprachliste = new QMenu(cmdSprache);
    // Each language in its own script, the Arabic letters of the program's font.
    sprachliste->setFont(ui::schrift(QStringLiteral("Arial"), 11, false));
    auto* sprachgruppe = new QActionGroup(sprachliste);
    for (const ui::Sprache& sprache : ui::sprachen()) {
        QAction* eintrag = sprachliste->addAction(sprache.eigenerName);
        eintrag->setObjectName(QStringLiteral("sprache_") + sprache.code);
        eintrag->setCheckable(true);
        sprachgruppe->addAction(eintrag);
        const QString code = sprache.code;
        connect(eintrag, &QAction::triggered, this, [this, code] { sprache_Click(code); });
    }
    // The list opens below the button and the program goes on meanwhile
    // (no nested event loop, as a button's own menu would run).
    connect(cmdSprache, &QToolButton::clicked, this, &FrmStart::cmdSprache_Click);

    // Addition is selected at first; the labels carry their design captions
    // (a click on Addition later writes "Addition " with its blank).
    optAddition->setChecked(true);
    // The setChecked call above can run the toggled handler, which sets the flag. Resetting it
    // keeps texteSetzen on the first captions until the pupil picks a content.
    m_geklickt = false;
    // Fills every caption. While the window title is still empty, it leaves the title and the
    // description to laden().
    texteSetzen();
    // Tab order: the language button, then the seven contents from left to right and top to
    // bottom, then Weiter.
    setTabOrder(cmdSprache, optAddition);
    setTabOrder(optAddition, optSubtraktion);
    setTabOrder(optSubtraktion, optMultiplikation);
    setTabOrder(optMultiplikation, optDivision);
    setTabOrder(optDivision, optAddSubtr);
    setTabOrder(optAddSubtr, optMultDiv);
    setTabOrder(optMultDiv, optAlle);
    setTabOrder(optAlle, cmdWeiter);
    ui::zentrieren(this);
}

// Each sentence is translated on its own. The "\r\r" pairs mark paragraph breaks, which
// titelUndBeschreibungSetzen turns into line breaks.
QString FrmStart::beschreibung()
{
    return tr("Dieses Programm wurde speziell für den Unterricht entwickelt. ")
         + tr("Es hilft dem Schüler bei der Wissensaneignung und unterstützt den Lehrer bei der Festigung des vermittelten Stoffes.")
         + QStringLiteral("\r\r")
         + tr("In dieser Version werden die Rechenkerne der vier Rechenarten trainiert. ")
         + tr("Ihre Beherrschung bildet die Voraussetzung für ein erfolgreiches Lernen in den höheren Klassen.")
         + QStringLiteral("\r\r")
         + tr("Viel Erfolg!");
}

// Sets every caption in the current language. It can run again, and then it keeps the current
// selection.
void FrmStart::texteSetzen()
{
    //: The maker's name, as on the program's box; "FENOR" is a name.
    lblSoftware->setText(tr("FENOR-Unterrichtssoftware"));
    //: "Rechenkerne", the basic facts of arithmetic, is the program's name.
    lblSlogan->setText(tr("Training Rechenkerne"));
    lblFuerAlleKlassen->setText(tr("Für alle Klassen"));
    imgMaskottchen->setAccessibleName(tr("Mafu, der Rechenfuchs"));
    sprechblase->setzeText(tr("Klick auf ein Bild und dann auf den Pfeil!"));
    for (const Inhalt& i : inhalte()) {
        QToolButton* knopf = optionFuer(i.art);
        knopf->setAccessibleName(inhaltsname(i.art));
        knopf->setToolTip(inhaltsname(i.art));
        // A screen reader says the name once, then how many tasks it offers.
        knopf->setAccessibleDescription(tr(i.aufgabenzahl));
    }
    lblHinweis->setText(tr("Ausgewählter Übungsinhalt:"));
    // After a pick, the labels follow the checked button in the new language, for example
    // "Addition " with its blank. Before a pick they keep the first captions, "Addition" without
    // the blank.
    if (m_geklickt) {
        opt_Click(gewaehlteRechenart());
    } else {
        lblAuswahl->setText(tr("Addition"));
        lblAufgabenzahl->setText(tr("10 bis 80 Aufgaben"));
    }
    cmdWeiter->setAccessibleName(tr("Name und Klasse eingeben"));
    cmdWeiter->setToolTip(tr("Name und Klasse eingeben"));
    lblFusszeile->setText(texte::fusszeile());
    // The language's own name, whatever the language; a screen reader hears
    // what the button is for in the pupil's language.
    const QString sprache = ui::aktuelleSprache();
    cmdSprache->setText(ui::eigenerName(sprache));
    cmdSprache->setToolTip(tr("Sprache wählen"));
    cmdSprache->setAccessibleDescription(tr("Sprache wählen"));
    // The action group is exclusive by default, so checking this entry unchecks the one checked
    // before. If no entry has this code, the checks stay as they were.
    if (QAction* eintrag = sprachliste->findChild<QAction*>(QStringLiteral("sprache_") + sprache))
        eintrag->setChecked(true);
    // Title and description once the screen is loaded.
    if (!windowTitle().isEmpty())
        titelUndBeschreibungSetzen();
}

void FrmStart::titelUndBeschreibungSetzen()
{
    setWindowTitle(tr("FENOR-Unterrichtssoftware Mathematik: Training Rechenkerne"));
    // A carriage return breaks the line on screen. A screen reader says the
    // description after the title when the window opens.
    lblText->setText(QString(beschreibung()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // A screen reader gets the same text that the label shows.
    setAccessibleDescription(lblText->text());
}

void FrmStart::laden()
{
    // 1. The splash screen has done its job.
    if (auto* begruessung = p.bildschirme.falls<FrmBegruessung>()) {
        // The splash screen's display time is stopped before that screen is closed.
        begruessung->anzeigedauer->stoppen();
        p.bildschirme.schliessen(BildschirmId::frmBegruessung);
    }
    // 2. Colours.
    for (QToolButton* knopf : {cmdWeiter, optAddition, optSubtraktion, optMultiplikation, optDivision, optAddSubtr,
                               optMultDiv, optAlle}) {
        // The palette background and the style sheet use the same colour.
        ui::setzeHintergrund(knopf, kStartknopf);
        // The selected content wears a clear red-brown frame.
        knopf->setStyleSheet(QStringLiteral(
            "QToolButton { background-color: rgb(176, 208, 181); border: 2px solid rgb(110, 150, 120); border-radius: 10px; }"
            "QToolButton:hover { border-color: rgb(47, 117, 63); }"
            "QToolButton:focus { border-style: dashed; }"
            "QToolButton:checked { border: 5px solid rgb(199, 97, 80); }"));
    }
    // The bubble is filled in the same colour as the buttons.
    sprechblasenPunkt->setzeFuellfarbe(kStartknopf);
    sprechblase->setzeFuellfarbe(kStartknopf);
    ui::setzeTextfarbe(lblAuswahl, ui::kRotbraun);
    // 3. Title. 4. Description.
    titelUndBeschreibungSetzen();
    ui::setzeHintergrundbild(this, QStringLiteral("hintergrund_start"));
}

QToolButton* FrmStart::optionFuer(Rechenart art) const
{
    // Maps a content to its button. Covers every value, unlike inhalt(), which reads the table.
    switch (art) {
    case Rechenart::Addition: return optAddition;
    case Rechenart::Subtraktion: return optSubtraktion;
    case Rechenart::Multiplikation: return optMultiplikation;
    case Rechenart::Division: return optDivision;
    case Rechenart::AddSubtr: return optAddSubtr;
    case Rechenart::MultDiv: return optMultDiv;
    case Rechenart::Alle: return optAlle;
    }
    // Reached only for a value outside the seven contents.
    return optAddition;
}

// The group is exclusive, so at most one button is checked. If none is checked, the result is
// Alle.
Rechenart FrmStart::gewaehlteRechenart() const
{
    if (optAddition->isChecked()) return Rechenart::Addition;
    if (optSubtraktion->isChecked()) return Rechenart::Subtraktion;
    if (optMultiplikation->isChecked()) return Rechenart::Multiplikation;
    if (optDivision->isChecked()) return Rechenart::Division;
    if (optAddSubtr->isChecked()) return Rechenart::AddSubtr;
    if (optMultDiv->isChecked()) return Rechenart::MultDiv;
    return Rechenart::Alle;
}

// Both captions come from the table row and are translated here. For example, Division shows
// "Division" and "10 bis 90 Aufgaben".
void FrmStart::opt_Click(Rechenart art)
{
    lblAuswahl->setText(tr(inhalt(art).auswahl));
    lblAufgabenzahl->setText(tr(inhalt(art).aufgabenzahl));
}

void FrmStart::cmdSprache_Click()
{
    // The button's bottom-left corner in screen coordinates: with a height of 40, the menu opens
    // 40 pixels below the button's top.
    sprachliste->popup(cmdSprache->mapToGlobal(QPoint(0, cmdSprache->height())));
}

void FrmStart::sprache_Click(const QString& code)
{
    // Programm::spracheWaehlen does nothing for an unknown code or for the language already in
    // use.
    p.spracheWaehlen(code);
}

void FrmStart::auswahlVorlesen()
{
    // Said when the pupil picks a content, not for the choice the screen
    // starts with.
    if (isVisible())
        p.sprecher.sagen(lblAuswahl->text().trimmed());
}

void FrmStart::cmdWeiter_Click()
{
    // From here a practice takes the way through the task sets.
    p.vorbereitet.reset();
    p.bildschirme.zeigen(BildschirmId::frmName, true);
}

void FrmStart::sprechblaseZeigen(bool sichtbar)
{
    sprechblasenPunkt->setVisible(sichtbar);
    sprechblase->setVisible(sichtbar);
}

void FrmStart::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Any move that reaches the screen itself shows the bubble. Moves over the mascot are handled
    // in eventFilter instead.
    sprechblaseZeigen(true);
    Bildschirm::mouseMoveEvent(ereignis);
}

bool FrmStart::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Returning true here ends the handling of the move. Other objects and events go on to the
    // base class.
    if (objekt == imgMaskottchen && ereignis->type() == QEvent::MouseMove) {
        sprechblaseZeigen(false);
        return true;
    }
    return Bildschirm::eventFilter(objekt, ereignis);
}

} // namespace rk
