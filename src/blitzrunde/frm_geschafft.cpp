// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/frm_geschafft.h"

#include "blitzrunde/anordnung.h"
#include "blitzrunde/vorgaben.h"
#include "exercise/uebungslogik.h"
#include "selection/zeitwahl.h"
#include "ui/plattform.h"
#include "ui/sprecher.h"
#include "ui/steuerelemente.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace rk::blitz {

namespace {

// The same text serves as the window title, the heading and what the speaker says when the list
// appears.
const QString kGeschafft = QStringLiteral("Geschafft!");
const QString kUeberschriftDruck = QStringLiteral("Blitzrunde");

// A task with its solution as the board shows it, and its mark.
QString mitLoesung(const Rundenablauf::Eintrag& e)
{
    // The grid cells, the measuring of the widest cell and the print all use this text, so the
    // three agree. An unmarked task gets no suffix.
    return uebung::tafeltext(e.aufgabe.aufgabe) + e.aufgabe.ergebnis + (e.markiert ? kMarke : QString());
}

} // namespace

// Builds the widgets once. Fonts and sizes are left to gitterFuellen, which runs on every zeigen
// and every resize.
FrmGeschafft::FrmGeschafft(ui::Plattform& plattform, ui::Sprecher& sprecher)
    : m_plattform(plattform), m_sprecher(sprecher)
{
    setObjectName(QStringLiteral("frmGeschafft"));
    setWindowTitle(kGeschafft);
    ui::setzeHintergrund(this, kPapier);
    ui::setzeTextfarbe(this, kTinte);

    auto* haupt = new QVBoxLayout(this);
    lblGeschafft = ui::benannt(new ui::Beschriftung(kGeschafft, this), QStringLiteral("lblGeschafft"));
    lblGeschafft->setAlignment(Qt::AlignCenter);
    ui::setzeTextfarbe(lblGeschafft, ui::kTafelgruen);
    haupt->addWidget(lblGeschafft);

    tabAufgaben = ui::benannt(new QTableWidget(this), QStringLiteral("tabAufgaben"), QStringLiteral("Aufgaben"));
    // The table keeps left-to-right order, so its columns and the task text stay unmirrored even
    // when the rest of the window mirrors.
    tabAufgaben->setLayoutDirection(Qt::LeftToRight);
    tabAufgaben->horizontalHeader()->hide();
    tabAufgaben->verticalHeader()->hide();
    tabAufgaben->setShowGrid(false);
    tabAufgaben->setFrameShape(QFrame::NoFrame);
    tabAufgaben->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabAufgaben->setSelectionMode(QAbstractItemView::NoSelection);
    // Both scroll bars stay off because gitterFuellen divides the viewport among rows and columns.
    // A scroll bar appearing would shrink the very area it measures.
    tabAufgaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabAufgaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With this off, Tab leaves the table for the buttons instead of stepping from cell to cell.
    tabAufgaben->setTabKeyNavigation(false);
    ui::setzeHintergrund(tabAufgaben, kPapier);
    // Stretch 1 gives the table all the height left over by the heading and the button row.
    haupt->addWidget(tabAufgaben, 1);

    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    // Each tuple fills one button member through its pointer and sets its object name. The
    // stretches on both sides centre the row.
    for (auto [feld, name, text] : {std::tuple{&cmdNochEinmal, "cmdNochEinmal", "Noch einmal"},
                                    {&cmdMarkierte, "cmdMarkierte", "Nur die markierten"},
                                    {&cmdDrucken, "cmdDrucken", "Drucken"},
                                    {&cmdBeenden, "cmdBeenden", "Beenden"}}) {
        *feld = ui::benannt(new QPushButton(QString::fromUtf8(text), this), QString::fromLatin1(name));
        ui::setzeHintergrund(*feld, ui::kKnopfgruen);
        knopfzeile->addWidget(*feld);
    }
    knopfzeile->addStretch(1);
    haupt->addLayout(knopfzeile);

    // Three buttons pass straight on as signals, while Drucken is handled here.
    connect(cmdNochEinmal, &QPushButton::clicked, this, &FrmGeschafft::nochEinmalGeklickt);
    connect(cmdMarkierte, &QPushButton::clicked, this, &FrmGeschafft::markierteGeklickt);
    connect(cmdDrucken, &QPushButton::clicked, this, &FrmGeschafft::drucken);
    connect(cmdBeenden, &QPushButton::clicked, this, &FrmGeschafft::beendenGeklickt);
}

void FrmGeschafft::zeigen(std::vector<Rundenablauf::Eintrag> eintraege, const QString& titel, QScreen* bildschirm)
{
    m_eintraege = std::move(eintraege);
    m_titel = titel;
    // When no task is marked, "Nur die markierten" is hidden, since aufgaben(true) would return an
    // empty list.
    const bool markierte = std::any_of(m_eintraege.begin(), m_eintraege.end(),
                                       [](const Rundenablauf::Eintrag& e) { return e.markiert; });
    cmdMarkierte->setVisible(markierte);
    // Without a screen, the window stays where it is.
    if (bildschirm) {
        setScreen(bildschirm);
        setGeometry(bildschirm->geometry());
    }
    // The grid is filled from the current size; resizeEvent fills it again once the full-screen
    // size arrives.
    gitterFuellen();
    showFullScreen();
    activateWindow();
    // gitterFuellen sets the current cell to the first task, so keyboard and screen reader begin
    // there.
    tabAufgaben->setFocus(Qt::OtherFocusReason);
    m_sprecher.sagen(kGeschafft);
}

std::vector<katalog::Zeile> FrmGeschafft::aufgaben(bool nurMarkierte) const
{
    // With nurMarkierte false every entry is taken, with true only the marked ones, keeping their
    // order in both cases.
    std::vector<katalog::Zeile> liste;
    for (const Rundenablauf::Eintrag& e : m_eintraege)
        if (e.markiert || !nurMarkierte)
            liste.push_back(e.aufgabe);
    return liste;
}

// The grid fills the space between the heading and the buttons: as many
// columns as make the letters largest, read down the columns.
void FrmGeschafft::gitterFuellen()
{
    // At least 1, so the font sizes derived from the height never reach 0 before the widget has a
    // size. Buttons keep 14 px even on a low window.
    const int hoehe = std::max(1, height());
    QFont ueberschrift(QStringLiteral("Arial"));
    ueberschrift.setBold(true);
    ueberschrift.setPixelSize(std::max(1, static_cast<int>(hoehe * kGeschafftHoehe)));
    lblGeschafft->setFont(ueberschrift);
    QFont knopfschrift(QStringLiteral("Arial"));
    knopfschrift.setBold(true);
    knopfschrift.setPixelSize(std::max(14, static_cast<int>(hoehe * kKnopfhoehe)));
    for (QPushButton* knopf : {cmdNochEinmal, cmdMarkierte, cmdDrucken, cmdBeenden}) {
        knopf->setFont(knopfschrift);
        // The button is twice the font size high, and as wide as its text plus one font size of
        // padding on each side.
        knopf->setMinimumHeight(knopfschrift.pixelSize() * 2);
        knopf->setMinimumWidth(knopf->fontMetrics().horizontalAdvance(knopf->text()) + knopfschrift.pixelSize() * 2);
    }
    // Applies the new heading and button sizes now, so that the viewport measured below is the
    // space truly left for the grid.
    layout()->activate();

    const int n = static_cast<int>(m_eintraege.size());
    QFont bezug(QStringLiteral("Arial"));
    // Measured at 100 px and divided by 100, the widths become per pixel of font size, which
    // gitter can scale. breitste starts at 1 so an empty list gives no zero width.
    bezug.setPixelSize(100);
    const QFontMetricsF masse(bezug);
    double breitste = 1;
    for (const Rundenablauf::Eintrag& e : m_eintraege)
        breitste = std::max(breitste, masse.horizontalAdvance(mitLoesung(e)));
    const QSize flaeche = tabAufgaben->viewport()->size();
    const Gitter g = gitter(n, breitste / 100.0 * kGitterSpaltenluft, masse.height() / 100.0 * kGitterZeilenluft,
                            flaeche.width(), flaeche.height(), hoehe * kGitterHoechstens);
    QFont schrift(QStringLiteral("Arial"));
    // The letter size gitter returns is floored to whole pixels and held at no less than
    // kGitterMindestensPx.
    schrift.setPixelSize(std::max(kGitterMindestensPx, static_cast<int>(std::floor(g.groesse))));
    tabAufgaben->setFont(schrift);

    // clear() removes the cells; the row and column counts are set anew just after.
    tabAufgaben->clear();
    tabAufgaben->setColumnCount(g.spalten);
    tabAufgaben->setRowCount(g.zeilen);
    for (int spalte = 0; spalte < g.spalten; ++spalte)
        tabAufgaben->setColumnWidth(spalte, flaeche.width() / g.spalten);
    for (int zeile = 0; zeile < g.zeilen; ++zeile)
        tabAufgaben->setRowHeight(zeile, flaeche.height() / g.zeilen);
    for (int i = 0; i < n; ++i) {
        const Rundenablauf::Eintrag& e = m_eintraege[static_cast<std::size_t>(i)];
        auto* zelle = new QTableWidgetItem(mitLoesung(e));
        // The cells are only enabled, so they can neither be selected nor edited.
        zelle->setFlags(Qt::ItemIsEnabled);
        zelle->setTextAlignment(Qt::AlignCenter);
        // In words, as the board says it; the mark as a word.
        QString worte
            = uebung::tafelInWorten(uebung::tafeltext(e.aufgabe.aufgabe) + e.aufgabe.ergebnis, Worte::Deutsch);
        if (e.markiert) {
            worte += QStringLiteral(", markiert");
            zelle->setBackground(kMarkiert);
        }
        zelle->setData(Qt::AccessibleTextRole, worte);
        // The tasks read down the columns: with 4 rows, the task at i = 5 lands in row 1, column
        // 1.
        tabAufgaben->setItem(i % g.zeilen, i / g.zeilen, zelle);
    }
    tabAufgaben->setCurrentCell(0, 0);
}

void FrmGeschafft::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Every change of size, going full screen included, fits the grid anew.
    gitterFuellen();
}

void FrmGeschafft::closeEvent(QCloseEvent* ereignis)
{
    QWidget::closeEvent(ereignis);
    // Closing the window acts like the Beenden button.
    Q_EMIT beendenGeklickt();
}

// The list on one page for the class: the heading (with the file's title),
// the date and the number of tasks, the tasks in columns, the mark explained.
void FrmGeschafft::drucken()
{
    // One print at a time: a click while printing is ignored.
    if (m_druckLaeuft)
        return;
    m_druckLaeuft = true;
    // selbst turns null if the widget is deleted while a dialog is open, so the flag is reset only
    // on a live widget. The platform is held in a local reference so it can still be reached
    // without this.
    QPointer<FrmGeschafft> selbst(this);
    ui::Plattform& plattform = m_plattform;
    // Texts and the marked flag are gathered from the entries before any dialog opens.
    std::vector<QString> texte;
    bool markierte = false;
    for (const Rundenablauf::Eintrag& e : m_eintraege) {
        texte.push_back(mitLoesung(e));
        markierte = markierte || e.markiert;
    }
    // The result is "Blitzrunde – title" with an en dash, or just "Blitzrunde" for ticked sets.
    const QString ueberschrift =
        m_titel.isEmpty() ? kUeberschriftDruck : kUeberschriftDruck + QStringLiteral(" \u2013 ") + m_titel;
    const QString unterzeile = plattform.kurzesDatum(plattform.heute()) + QStringLiteral(" \u00b7 ")
                               + zeitwahl::aufgabenanzahlText(static_cast<int>(texte.size()));
    // The legend appears only when something is marked: the mark without spaces, then "markiert".
    const QString legende = markierte ? kMarke.trimmed() + QStringLiteral(" markiert") : QString();

    std::unique_ptr<ui::Druckauftrag> auftrag = plattform.druckerDialog(this);
    // Without a print job nothing is drawn, and the flag is released for the next click.
    if (!auftrag) {
        if (selbst)
            selbst->m_druckLaeuft = false;
        return;
    }
    // Measured at 10 points, laid out per point.
    const QFont bezug = ui::schrift(QStringLiteral("Arial"), 10, false);
    const auto breite = [&](const QString& text) {
        double mm = 0;
        for (const QChar zeichen : text)
            mm += auftrag->zeichenbreiteMm(QString(zeichen), bezug);
        return mm / 10.0;
    };
    // druckseite returns placed lines, each with its own size and weight, which are drawn one by
    // one.
    for (const Druckzeile& z :
         druckseite(ueberschrift, unterzeile, texte, legende, breite, auftrag->zeilenhoeheMm(bezug) / 10.0))
        auftrag->zeichne(z.x, z.y, z.text, ui::schrift(QStringLiteral("Arial"), z.punkte, z.fett));
    // When finishing fails, the printer's own reason is shown if it gave one; otherwise a general
    // sentence takes its place.
    if (!auftrag->beenden()) {
        const QString grund =
            auftrag->fehler().isEmpty() ? QStringLiteral("Der Drucker hat einen Fehler gemeldet.") : auftrag->fehler();
        plattform.meldung(selbst, QStringLiteral("Die Aufgaben konnten nicht gedruckt werden.\n\nGrund: %1").arg(grund),
                          QStringLiteral("Drucken"));
    }
    if (selbst)
        selbst->m_druckLaeuft = false;
}

} // namespace rk::blitz
