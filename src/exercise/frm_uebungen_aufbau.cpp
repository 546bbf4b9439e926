// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controls of the two exercise screens lie and how they look.

#include "exercise/frm_uebungen.h"

#include "exercise/gestaltung.h"
#include "exercise/tafel.h"
#include "shell/programm.h"
#include "ui/ansage.h"
#include "ui/spiegelung.h"
#include "ui/steuerelemente.h"
#include "ui/zeitgeber.h"
#include "ui/zugangsrolle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace rk {

namespace {

using uebung::Bildschirmart;
using ui::kArial;

// Where the controls of each screen lie, in twips.
struct Anordnung {
    Ort software, fuerAlleKlassen, rechenkerne, name, klasseBeschriftung, klasse;
    double klassePunkte;
    Ort aufgabenanzahl, zeitvorgabe, uebungsinhaltBeschriftung, auswahl, aufgabennummer, restzeit;
    Ort tafel, start, schwamm;
    QList<Ort> durchlauf;
    Ort fehlversuche, fehlermeterRahmen;
    int balkenLinks, balkenOben;
    std::array<Ort, 5> lobbild;
    std::array<const char*, 5> lobbildDatei;
    Ort abbruch, fusszeile;
    Ort eingabehinweis;  // over the board, below the header
};

const Anordnung& anordnung(Bildschirmart art)
{
    static const Anordnung klein{
        {600, 360, 4455, 375}, {600, 1680, 4335, 495}, {7080, 1680, 3015, 375},
        {600, 2640, 3975, 375}, {600, 3120, 1095, 375}, {1800, 3120, 2295, 375}, 15.75,
        {5160, 2950, 2655, 375}, {5760, 3240, 2055, 375}, {6240, 2640, 1695, 375},
        {8520, 2640, 3735, 375}, {8520, 2950, 2055, 495}, {8520, 3240, 2895, 495},
        {3120, 4560, 4815, 615}, {3120, 4480, 4815, 735}, {8400, 4410, 750, 945},
        {{1800, 7320, 3975, 495}},
        {960, 7940, 1455, 255}, {840, 7920, 5815, 295},
        2400, 7920,
        {{{9960, 3120, 1545, 2400}, {9960, 3120, 1425, 2400}, {9600, 3720, 2175, 1770},
          {4080, 1440, 1845, 2400}, {3120, 3280, 2235, 945}}},
        {"fuchs_a", "fuchs_b", "fuchs_c", "fuchs_d", "fuchs_e"},
        {8160, 7680, 2775, 615}, {360, 9000, 10455, 255},
        {2895, 3780, 6555, 480},
    };
    // Two labels are a little wider than their twips: Liberation Sans sets
    // "    durchlauf" and "Multiplikation und Division" a few pixels wider
    // than the hinted fonts the sizes were made for.
    static const Anordnung gross{
        {600, 240, 4935, 375}, {600, 1680, 3015, 495}, {6840, 1680, 3135, 495},
        {720, 2640, 4575, 375}, {720, 3120, 1095, 375}, {1920, 3120, 1935, 375}, 14.25,
        {5400, 2950, 2535, 375}, {5880, 3240, 2055, 375}, {6360, 2640, 1695, 375},
        {8520, 2640, 3375, 375}, {8520, 2955, 2055, 495}, {8520, 3240, 2775, 495},
        {3240, 4560, 4815, 615}, {3120, 4480, 4935, 735}, {8600, 4415, 630, 840},
        {{960, 4200, 1455, 495}, {960, 4680, 1455, 495}},
        {1080, 8415, 1455, 255}, {960, 8400, 5820, 300},
        2520, 8400,
        {{{9960, 3000, 1545, 2400}, {4320, 1440, 1845, 2400}, {9840, 2880, 1425, 2400},
          {9480, 3600, 2175, 1770}, {3240, 3280, 2235, 945}}},
        {"fuchs_a", "fuchs_d", "fuchs_b", "fuchs_c", "fuchs_e"},
        {8760, 8225, 2535, 495}, {360, 9000, 10815, 255},
        {2895, 3780, 6555, 480},
    };
    return art == Bildschirmart::Klein ? klein : gross;
}

// What each praise picture shows, as a screen reader says it.
QString lobbildName(const QString& datei)
{
    static const std::array<std::pair<const char*, const char*>, 5> namen{{
        //: Praise after a right answer: a picture of the fox, the program's mascot, as a screen reader says it.
        {"fuchs_a", QT_TRANSLATE_NOOP("rk::FrmUebungen", "Richtig! Der Fuchs zeigt dir den Daumen hoch.")},
        //: Praise after a right answer: a picture of the fox, as a screen reader says it.
        {"fuchs_b", QT_TRANSLATE_NOOP("rk::FrmUebungen", "Richtig! Der Fuchs springt vor Freude.")},
        //: Praise after a right answer: a picture of the fox, as a screen reader says it.
        {"fuchs_c", QT_TRANSLATE_NOOP("rk::FrmUebungen", "Richtig! Der Fuchs freut sich mit einem Stern.")},
        //: Praise after a right answer: a picture of the fox, as a screen reader says it.
        {"fuchs_d", QT_TRANSLATE_NOOP("rk::FrmUebungen", "Richtig! Der Fuchs zeigt dir seine Medaille.")},
        //: Praise after a right answer: a picture of the fox, as a screen reader says it.
        {"fuchs_e", QT_TRANSLATE_NOOP("rk::FrmUebungen", "Richtig! Der Fuchs strahlt zwischen zwei Sternen.")},
    }};
    for (const auto& [bild, name] : namen)
        if (datei == QLatin1String(bild))
            return QCoreApplication::translate("rk::FrmUebungen", name);
    //: Praise after a right answer, as a screen reader says it.
    return QCoreApplication::translate("rk::FrmUebungen", "Richtig!");
}

} // namespace

QSize FrmUebungen::groesse()
{
    return QSize(ui::twips(12015), ui::twips(9510));
}

FrmUebungen::FrmUebungen(Programm& programm, BildschirmId id)
    : Bildschirm(programm, id, Schliessen::MitFrage),
      m_art(id == BildschirmId::frmUebungen1 ? Bildschirmart::Klein : Bildschirmart::Gross),
      m_ablauf(programm.zustand, programm.zufall, programm.plattform),
      m_eingabe(uebung::groessteZahl(m_art))
{
    const Anordnung& a = anordnung(m_art);
    setFixedSize(groesse());
    //: The window title of the practice; "FENOR" and "Rechenkerne" are names.
    setWindowTitle(tr("FENOR-Unterrichtssoftware Mathematik-Rechenkerne"));
    const QColor grau = ui::kGrau;

    //: The header of the practice: the maker's name; "FENOR" is a name.
    lblSoftware = beschriftung(this, "Label1", tr("FENOR - Unterrichtssoftware"), a.software.px(), 14.25, grau);
    lblFuerAlleKlassen = beschriftung(this, "Label2", tr("Für alle Klassen"), a.fuerAlleKlassen.px(), 14.25, grau);
    //: The header of the practice: the program's name (the basic facts of arithmetic).
    lblRechenkerne = beschriftung(this, "Label3", tr("Rechenkerne"), a.rechenkerne.px(), 14.25, grau);
    // The labels read their current text; what each one is, is their description.
    //: What a screen reader says the label is: the pupil's name.
    lblName = beschriftung(this, "lblName", QString(), a.name.px(), 15.75, grau, tr("Name"));
    //: The header: the caption before the pupil's class (form) at school.
    lblKlasseBeschriftung = beschriftung(this, "Label4", tr("Klasse:"), a.klasseBeschriftung.px(), 14.25, grau);
    //: What a screen reader says the label is: the pupil's class (form) at school.
    lblKlasse = beschriftung(this, "lblKlasse", QString(), a.klasse.px(), a.klassePunkte, grau, tr("Klasse"));
    //: What a screen reader says the label is: how many tasks the practice has.
    lblAufgabenanzahl = beschriftung(this, "lblAufgabenanzahl", QString(), a.aufgabenanzahl.px(), 12, grau,
                                     tr("Aufgabenanzahl"));
    lblAufgabenanzahl->setAlignment(Qt::AlignRight | Qt::AlignTop);
    //: What a screen reader says the label is: how much time the practice has.
    lblZeitvorgabe = beschriftung(this, "lblZeitvorgabe", QString(), a.zeitvorgabe.px(), 12, grau, tr("Zeitvorgabe"));
    lblZeitvorgabe->setAlignment(Qt::AlignRight | Qt::AlignTop);
    //: The header: the caption before what is practised (e.g. "Addition").
    lblUebungsinhaltBeschriftung = beschriftung(this, "Label5", tr("Übungsinhalt:"), a.uebungsinhaltBeschriftung.px(),
                                                12, grau);
    //: What a screen reader says the label is: what is practised (e.g. "Addition").
    lblAuswahl = beschriftung(this, "lblAuswahl", QString(), a.auswahl.px(), 12, grau, tr("Übungsinhalt"));
    //: What a screen reader says the label is: which task of the practice this is.
    lblAufgabennummer = beschriftung(this, "lblAufgabennummer", QString(), a.aufgabennummer.px(), 12, grau,
                                     tr("Aufgabennummer"));
    //: What a screen reader says the label is: the time left of the practice.
    lblRestzeit = beschriftung(this, "lblRestzeit", QString(), a.restzeit.px(), 12, grau, tr("Restzeit"));

    tafel = new Tafel(this, p.plattform, p.zustand.Hilfsindex, m_art, a.tafel, a.schwamm);
    connect(tafel, &Tafel::fertig, this, &FrmUebungen::nachDemWischen);
    // The arithmetic reads from the left in every language: the board, the
    // start button on it and the pad stay where they are.
    ui::linksNachRechts(tafel);

    //: The button that starts the practice.
    const QString starten = tr("Übung starten");
    cmdStart = ui::benannt(new QPushButton(starten, this), QStringLiteral("cmdStart"), starten);
    cmdStart->setGeometry(a.start.px());
    cmdStart->setFont(ui::schrift(kArial, 18, true));
    //: The tooltip of the button that starts the practice.
    cmdStart->setToolTip(tr("Zum Übungsstart hier klicken!"));
    connect(cmdStart, &QPushButton::clicked, this, &FrmUebungen::uebungStarten);
    ui::linksNachRechts(cmdStart);

    for (int k = 0; k < a.durchlauf.size(); ++k) {
        const QByteArray name = a.durchlauf.size() == 1 ? QByteArray("lblDurchlauf")
                                                        : QByteArray("lblDurchlauf_") + QByteArray::number(k);
        //: What a screen reader says the label is: which run through all tasks this is.
        lblDurchlauf << beschriftung(this, name.constData(), QString(), a.durchlauf[k].px(), 12, grau,
                                     tr("Aufgabendurchlauf"));
    }

    // The frame is the meter; a screen reader reads it as "3 Fehlversuche"
    // (a wrong answer is announced by the Ansage).
    fehlermeterRahmen = ui::benannt(new ui::Form(ui::Form::Art::Rahmen, this), QStringLiteral("shpFehlversuche"),
                                    uebung::fehlversucheText(0));
    fehlermeterRahmen->setGeometry(a.fehlermeterRahmen.px());
    fehlermeterRahmen->setzeRandfarbe(grau);
    fehlermeterRahmen->hide();
    //: The caption of the meter of wrong answers to the task (one bar for each).
    lblFehlversuche = beschriftung(this, "lblFehlversuche", tr("Fehlversuche:"), a.fehlversuche.px(), 9.75, grau);
    lblFehlversuche->hide();
    // The meter reads from the left in every language: it goes where the
    // language puts it, its caption and bars in their order over it.
    ui::mitVerschieben(lblFehlversuche, fehlermeterRahmen);
    // Left in its place before the bars, in a language written from the
    // right too.
    lblFehlversuche->setAlignment(lblFehlversuche->alignment() | Qt::AlignAbsolute);
    for (int k = 0; k < Uebungsablauf::kVersuche; ++k) {
        QLabel*& balken = fehlermeterBalken[static_cast<std::size_t>(k)];
        //: A bar of the meter of wrong answers, as a screen reader says it: "Fehlversuch 2" is the second wrong answer.
        balken = bildfeld(this, QStringLiteral("Image1_%1").arg(k), tr("Fehlversuch %1").arg(k + 1),
                          QStringLiteral("balken_%1").arg(k),
                          Ort{a.balkenLinks + 840 * k, a.balkenOben, 900, 300}.px());
        balken->hide();
        ui::mitVerschieben(balken, fehlermeterRahmen);
    }
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QString datei = QString::fromLatin1(a.lobbildDatei[i]);
        lobbilder[i] = bildfeld<ui::Meldung>(this, QStringLiteral("imgFuchs_%1").arg(k), lobbildName(datei), datei,
                                             a.lobbild[i].px());
        lobbilder[i]->hide();
        lobbilder[i]->lower(); // the labels stay readable over a praise picture
    }

    //: The button that ends the practice early.
    const QString abbrechen = tr("Übung abbrechen");
    cmdUebungsabbruch = ui::benannt(new QPushButton(abbrechen, this), QStringLiteral("cmdUebungsabbruch"), abbrechen);
    cmdUebungsabbruch->setGeometry(a.abbruch.px());
    cmdUebungsabbruch->setFont(ui::schrift(kArial, 9.75, false));
    //: The tooltip of "Übung abbrechen": the result protocol is shown next.
    cmdUebungsabbruch->setToolTip(tr("Ergebnisprotokoll wird angezeigt"));
    connect(cmdUebungsabbruch, &QPushButton::clicked, this, &FrmUebungen::abbrechenGeklickt);

    lblFusszeile = beschriftung(this, "lblFusszeile", QString(), a.fusszeile.px(), 8, grau);

    // Why a typed number was not given, over the board; announced as it appears.
    lblEingabehinweis = ui::benannt(new ui::Meldung(this), QStringLiteral("lblEingabehinweis"));
    lblEingabehinweis->setGeometry(a.eingabehinweis.px());
    lblEingabehinweis->setFont(ui::schrift(kArial, 9.75, true));
    lblEingabehinweis->setAlignment(Qt::AlignCenter);
    lblEingabehinweis->setWordWrap(true);
    ui::setzeTextfarbe(lblEingabehinweis, ui::kRotbraun);
    lblEingabehinweis->hide();

    ansage = new ui::Ansage(this);

    blinktakt = p.plattform.neuerZeitgeber(this, QStringLiteral("tmrStart"));
    connect(blinktakt, &ui::Zeitgeber::tick, this, &FrmUebungen::startknopfBlinken);

    // The start button lies over the board until the start.
    tafel->raise();
    cmdStart->raise();
}

QPushButton* FrmUebungen::padKnopf(int zahl, QWidget* eltern, const QRect& ort, double punkte)
{
    const QString text = QString::number(zahl);
    auto* knopf = ui::benannt(new QPushButton(text, eltern), QStringLiteral("cmdErgebnis_%1").arg(zahl), text);
    knopf->setGeometry(ort);
    knopf->setFont(ui::schrift(kArial, punkte, true));
    ui::linksNachRechts(knopf);
    connect(knopf, &QPushButton::clicked, this, [this, zahl] { antwortGeklickt(zahl); });
    cmdErgebnis << knopf;
    return knopf;
}

FrmUebungen1::FrmUebungen1(Programm& programm) : FrmUebungen(programm, kId)
{
    // Two rows of ten directly on the window, 0 to 9 above; no tab stop.
    for (int i = 0; i < 20; ++i) {
        QPushButton* knopf = padKnopf(i, this, ui::twipsRect(1800 + 840 * (i % 10), 5640 + 840 * (i / 10), 735, 735),
                                      21.75);
        knopf->setFocusPolicy(Qt::ClickFocus);
    }
}

FrmUebungen2::FrmUebungen2(Programm& programm) : FrmUebungen(programm, kId)
{
    // A group: Tab into it, a screen reader says "Ergebnisse", then each
    // button by its number.
    //: What a screen reader says of the group of answer buttons 0 to 100.
    fraErgebnis = ui::benannt(new ui::Gruppenrahmen(this), QStringLiteral("fraErgebnis"), tr("Ergebnisse"));
    fraErgebnis->setGeometry(ui::twipsRect(840, 5520, 10575, 2655));
    fraErgebnis->setFrameShape(QFrame::NoFrame);
    ui::linksNachRechts(fraErgebnis);
    // 0 alone at the top left; 1 to 50 in five rows of ten on the left half,
    // 51 to 100 on the right half, 100 at the bottom right.
    padKnopf(0, fraErgebnis, ui::twipsRect(120, 240, 495, 465), 12);
    for (int n = 1; n <= 100; ++n) {
        const int k = n - 1;
        padKnopf(n, fraErgebnis,
                 ui::twipsRect(600 + 480 * (k % 10) + 5040 * (k / 50), 240 + 480 * ((k % 50) / 10), 495, 465), 12);
    }
    //: What a screen reader says of the cover over the answer buttons while they take no answer.
    padAbdeckung = bildfeld(this, QStringLiteral("pctAbdeckung"), tr("Bitte warten"),
                            QStringLiteral("abdeckung"), ui::twipsRect(920, 5700, 10380, 2430));
    padAbdeckung->hide();
    ui::linksNachRechts(padAbdeckung);
    padAbdeckung->raise();
    // Tab goes from top to bottom: the start button, the pad, the cancel button.
    QWidget* vorher = cmdStart;
    for (QPushButton* knopf : std::as_const(cmdErgebnis)) {
        setTabOrder(vorher, knopf);
        vorher = knopf;
    }
    setTabOrder(vorher, cmdUebungsabbruch);
}

} // namespace rk
