#include "exercise/frm_uebungen.h"

#include "exercise/abschluss.h"
#include "exercise/frm_ergebnisinfo.h"
#include "exercise/gestaltung.h"
#include "state/zeitrechnung.h"
#include "shell/fehlerfalle.h"
#include "shell/frm_start.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/steuerelemente.h"
#include "ui/zeitgeber.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace rk {

namespace {

using uebung::Bildschirmart;

const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");
const QColor kOrange{255, 102, 0};

// Left, top, width, height in twips.
struct Ort {
    int l, o, b, h;
    QRect px() const { return ui::twipsRect(l, o, b, h); }
};

// Where the controls of each screen lie.
struct Anordnung {
    Ort label1, label2, label3, name, label4, klasse;
    double klassePunkte;
    Ort aufgabenanzahl, zeitvorgabe, label5, auswahl, aufgabennummer, restzeit;
    Ort tafel, start, schwamm;
    QList<Ort> durchlauf;
    Ort fehlversuche, fehlversucheRahmen;
    int balkenLinks, balkenOben;
    std::array<Ort, 5> fuchs;
    std::array<const char*, 5> fuchsBild;
    Ort abbruch, fusszeile;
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
    };
    return art == Bildschirmart::Klein ? klein : gross;
}

QLabel* bildfeld(QWidget* eltern, const QString& name, const QString& zugriffsname, const QString& bild,
                 const QRect& ort)
{
    auto* label = ui::benannt(new QLabel(eltern), name, zugriffsname);
    label->setGeometry(ort);
    label->setPixmap(ui::bild(bild, ort.size(), eltern->devicePixelRatioF()));
    return label;
}

} // namespace

// --- building the screen --------------------------------------------------------

QSize FrmUebungen::groesse()
{
    return QSize(ui::twips(12015), ui::twips(9510));
}

FrmUebungen::FrmUebungen(Programm& programm, BildschirmId id)
    : Bildschirm(programm, id, Schliessen::MitFrage),
      m_art(id == BildschirmId::frmUebungen1 ? Bildschirmart::Klein : Bildschirmart::Gross)
{
    const Anordnung& a = anordnung(m_art);
    setFixedSize(groesse());
    setWindowTitle(QStringLiteral("FENOR-Unterrichtssoftware Mathematik-Rechenkerne"));
    const QColor grau = ui::kGrau;

    Label1 = beschriftung(this, "Label1", QStringLiteral("FENOR - Unterrichtssoftware"), a.label1.px(), 14.25, grau);
    Label2 = beschriftung(this, "Label2", QStringLiteral("Für alle Klassen"), a.label2.px(), 14.25, grau);
    Label3 = beschriftung(this, "Label3", QStringLiteral("Rechenkerne"), a.label3.px(), 14.25, grau);
    lblName = beschriftung(this, "lblName", QString(), a.name.px(), 15.75, grau, QStringLiteral("Name"));
    Label4 = beschriftung(this, "Label4", QStringLiteral("Klasse:"), a.label4.px(), 14.25, grau);
    lblKlasse = beschriftung(this, "lblKlasse", QString(), a.klasse.px(), a.klassePunkte, grau,
                             QStringLiteral("Klasse"));
    lblAufgabenanzahl = beschriftung(this, "lblAufgabenanzahl", QString(), a.aufgabenanzahl.px(), 12, grau,
                                     QStringLiteral("Aufgabenanzahl"));
    lblAufgabenanzahl->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblZeitvorgabe = beschriftung(this, "lblZeitvorgabe", QString(), a.zeitvorgabe.px(), 12, grau,
                                  QStringLiteral("Zeitvorgabe"));
    lblZeitvorgabe->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label5 = beschriftung(this, "Label5", QStringLiteral("Übungsinhalt:"), a.label5.px(), 12, grau);
    lblAuswahl = beschriftung(this, "lblAuswahl", QString(), a.auswahl.px(), 12, grau, QStringLiteral("Übungsinhalt"));
    lblAufgabennummer = beschriftung(this, "lblAufgabennummer", QString(), a.aufgabennummer.px(), 12, grau,
                                     QStringLiteral("Aufgabennummer"));
    lblRestzeit = beschriftung(this, "lblRestzeit", QString(), a.restzeit.px(), 12, grau, QStringLiteral("Restzeit"));

    // The board: a monospaced font, so that the sponge meets each character
    // at a fixed position.
    lblAufgabe = ui::benannt(new QLabel(this), QStringLiteral("lblAufgabe"), QStringLiteral("Tafel"));
    lblAufgabe->setGeometry(a.tafel.px());
    QFont tafelschrift = ui::schrift(kCourier, 30, true);
    tafelschrift.setStyleHint(QFont::Monospace);
    tafelschrift.setFixedPitch(true);
    lblAufgabe->setFont(tafelschrift);
    lblAufgabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setzeTextfarbe(lblAufgabe, Qt::white);

    cmdStart = ui::benannt(new QPushButton(QStringLiteral("Übung starten"), this), QStringLiteral("cmdStart"),
                           QStringLiteral("Übung starten"));
    cmdStart->setGeometry(a.start.px());
    cmdStart->setFont(ui::schrift(kArial, 18, true));
    cmdStart->setToolTip(QStringLiteral("Zum Übungsstart hier klicken!"));
    connect(cmdStart, &QPushButton::clicked, this, &FrmUebungen::cmdStart_Click);

    // The cover and the sponge lie above the board, the sponge on top.
    shpAbdeckung = ui::benannt(new ui::Form(ui::Form::Art::Rechteck, this), QStringLiteral("shpAbdeckung"),
                               QStringLiteral("Abdeckung"));
    shpAbdeckung->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpAbdeckung->hide();
    setzeAbdeckung(uebung::kAbdeckungErstesLinks, uebung::kAbdeckungBreite);

    m_schwammOben = a.schwamm.o;
    m_schwammBreite = a.schwamm.b;
    m_schwammHoehe = a.schwamm.h;
    imgSchwamm = bildfeld(this, QStringLiteral("imgSchwamm"), QStringLiteral("Schwamm"), QStringLiteral("schwamm"),
                          a.schwamm.px());
    imgSchwamm->setAttribute(Qt::WA_TransparentForMouseEvents);
    setzeSchwamm(uebung::schwammRuhe(m_art));

    for (int k = 0; k < a.durchlauf.size(); ++k) {
        const QByteArray name = a.durchlauf.size() == 1 ? QByteArray("lblDurchlauf")
                                                        : QByteArray("lblDurchlauf_") + QByteArray::number(k);
        lblDurchlauf << beschriftung(this, name.constData(), QString(), a.durchlauf[k].px(), 12, grau,
                                     QStringLiteral("Aufgabendurchlauf"));
    }

    shpFehlversuche = ui::benannt(new ui::Form(ui::Form::Art::Rahmen, this), QStringLiteral("shpFehlversuche"),
                                  QStringLiteral("Fehlversuche"));
    shpFehlversuche->setGeometry(a.fehlversucheRahmen.px());
    shpFehlversuche->setzeRandfarbe(grau);
    shpFehlversuche->hide();
    lblFehlversuche = beschriftung(this, "lblFehlversuche", QStringLiteral("Fehlversuche:"), a.fehlversuche.px(),
                                   9.75, grau);
    lblFehlversuche->hide();
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = bildfeld(this, QStringLiteral("Image1_%1").arg(k), QStringLiteral("Fehlversuch %1").arg(k + 1),
                             QStringLiteral("balken_%1").arg(k),
                             Ort{a.balkenLinks + 840 * k, a.balkenOben, 900, 300}.px());
        Image1[i]->hide();
    }
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        imgFuchs[i] = bildfeld(this, QStringLiteral("imgFuchs_%1").arg(k), QStringLiteral("Der Fuchs lobt dich"),
                               QString::fromLatin1(a.fuchsBild[i]), a.fuchs[i].px());
        imgFuchs[i]->hide();
        imgFuchs[i]->lower(); // the labels stay readable over a praise picture
    }

    cmdUebungsabbruch = ui::benannt(new QPushButton(QStringLiteral("Übung abbrechen"), this),
                                    QStringLiteral("cmdUebungsabbruch"), QStringLiteral("Übung abbrechen"));
    cmdUebungsabbruch->setGeometry(a.abbruch.px());
    cmdUebungsabbruch->setFont(ui::schrift(kArial, 9.75, false));
    cmdUebungsabbruch->setToolTip(QStringLiteral("Ergebnisprotokoll wird angezeigt"));
    connect(cmdUebungsabbruch, &QPushButton::clicked, this, &FrmUebungen::cmdUebungsabbruch_Click);

    lblFusszeile = beschriftung(this, "lblFusszeile", QString(), a.fusszeile.px(), 8, grau,
                                QStringLiteral("Fußzeile"));

    tmrStart = p.plattform.neuerZeitgeber(this, QStringLiteral("tmrStart"));
    tmrPause = p.plattform.neuerZeitgeber(this, QStringLiteral("tmrPause"));
    Timer1 = p.plattform.neuerZeitgeber(this, QStringLiteral("Timer1"));
    Timer2 = p.plattform.neuerZeitgeber(this, QStringLiteral("Timer2"));
    Timer3 = p.plattform.neuerZeitgeber(this, QStringLiteral("Timer3"));
    connect(tmrStart, &ui::Zeitgeber::tick, this, &FrmUebungen::tmrStart_Timer);
    connect(tmrPause, &ui::Zeitgeber::tick, this, &FrmUebungen::tmrPause_Timer);
    connect(Timer1, &ui::Zeitgeber::tick, this, &FrmUebungen::Timer1_Timer);
    connect(Timer2, &ui::Zeitgeber::tick, this, &FrmUebungen::Timer2_Timer);
    connect(Timer3, &ui::Zeitgeber::tick, this, &FrmUebungen::Timer3_Timer);

    // Drawing order: the start button over the board, cover and sponge
    // above both.
    lblAufgabe->raise();
    cmdStart->raise();
    shpAbdeckung->raise();
    imgSchwamm->raise();
}

QPushButton* FrmUebungen::padKnopf(int zahl, QWidget* eltern, const QRect& ort, double punkte)
{
    const QString text = QString::number(zahl);
    auto* knopf = ui::benannt(new QPushButton(text, eltern), QStringLiteral("cmdErgebnis_%1").arg(zahl), text);
    knopf->setGeometry(ort);
    knopf->setFont(ui::schrift(kArial, punkte, true));
    connect(knopf, &QPushButton::clicked, this, [this, zahl] { cmdErgebnis_Click(zahl); });
    cmdErgebnis << knopf;
    return knopf;
}

// --- load step, start step, close check ---------------------------------------------

void FrmUebungen::laden()
{
    auto& z = p.zustand;
    // 1. The practice time screen has done its job.
    p.bildschirme.schliessen(BildschirmId::frmZeit);
    // 2. The footer of the start screen.
    const auto* start = p.bildschirme.falls<FrmStart>();
    lblFusszeile->setText(start ? start->lblFusszeile->text() : texte::kFusszeile);
    // 3. Counters.
    z.Aufgabennummer = 0;
    z.Aufgabenzeiger = 0;
    Durchlauf = 1;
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
    ui::setzeHintergrund(lblAufgabe, ui::kTafelgruen);
    for (QLabel* label : {lblAufgabennummer, lblRestzeit, lblAuswahl})
        ui::setzeTextfarbe(label, ui::kRotbraun);
    shpAbdeckung->setzeFuellfarbe(ui::kTafelgruen);
    // The background picture keeps its own size (it is three pixels wider
    // than the window).
    setzeHintergrundbildInEigenerGroesse(this, QStringLiteral("hintergrund_uebung"), QSize(804, 634));
    ui::zentrieren(this);
    // 7. The blink starts in the other phase on frmUebungen2.
    z.Laufindex = m_art == Bildschirmart::Klein ? 0 : 101;
    // 8. The start button begins to blink.
    tmrStart->starten(1000);
}

void FrmUebungen::cmdStart_Click()
{
    auto& z = p.zustand;
    z.Startzeit = p.plattform.uhrzeit();
    z.Aufgabennummer = 0;
    z.Aufgabenzeiger = 0;
    Durchlauf = 1;
    if (aufgabenstellung())
        return;
    Aufgabenbeginn = p.plattform.uhrzeit();
    cmdStart->hide();
    for (QPushButton* knopf : std::as_const(cmdErgebnis))
        knopf->setEnabled(true);
    tmrStart->stoppen();
}

void FrmUebungen::closeEvent(QCloseEvent* ereignis)
{
    // While the closing question is open the feedback waits: a tick that
    // ended the practice meanwhile would close this screen under the
    // question. After "Nein" it goes on where it stood.
    ui::Zeitgeber* wartend = nullptr;
    int intervall = 0;
    for (ui::Zeitgeber* zeitgeber : {tmrPause, Timer1, Timer2, Timer3}) {
        if (zeitgeber->laeuft()) {
            wartend = zeitgeber;
            intervall = zeitgeber->intervall();
            zeitgeber->stoppen();
        }
    }
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    Bildschirm::closeEvent(ereignis);
    if (!selbst || programm.beendet())
        return;
    if (wartend)
        wartend->starten(intervall);
}

// --- task presentation ------------------------------------------------------------

bool FrmUebungen::aufgabenstellung()
{
    auto& z = p.zustand;
    // 1.-2. Clock reading and time check.
    z.Zeitstempel = p.plattform.uhrzeit();
    const int minuten = verstricheneMinuten(z.Startzeit, z.Zeitstempel);
    if (uebung::zeitAbgelaufen(z.Zeitvorgabe, minuten))
        return uebungBeenden();
    // 3. Task number.
    ++z.Aufgabennummer;
    lblAufgabennummer->setText(uebung::aufgabennummerText(z.Aufgabennummer));
    // 4. Remaining time, only with a time limit.
    if (z.Zeitvorgabe > 0)
        lblRestzeit->setText(uebung::restzeitText(z.Zeitvorgabe, minuten));
    // 5. Next position.
    ++z.Aufgabenzeiger;
    // 6. Run label from the second run on.
    if (Durchlauf > 1)
        durchlaufAnzeigen();
    // 7. End of the run, or the next task on the board.
    if (z.Aufgabenzeiger > z.Aufgabenanzahl) {
        if (z.Zeitvorgabe != 0) {
            SubNeusortierung();
        } else {
            QPointer<FrmUebungen> selbst(this);
            Programm& programm = p;
            const ui::Antwort antwort = programm.plattform.frage(
                this, QStringLiteral("Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?"),
                QStringLiteral("Abfrage"));
            if (!selbst || programm.beendet())
                return true;
            if (antwort == ui::Antwort::Ja) {
                SubNeusortierung();
            } else {
                --z.Aufgabennummer;
                return uebungBeenden();
            }
        }
    } else {
        lblAufgabe->setText(uebung::tafeltext(z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 0)));
    }
    // 8. The last task of the run is on the board.
    if (z.Aufgabenzeiger == z.Aufgabenanzahl)
        ++Durchlauf;
    return false;
}

void FrmUebungen::SubNeusortierung()
{
    auto& z = p.zustand;
    p.zufall.saeen(p.plattform.timer());
    uebung::neueReihenfolge(z.Reihenfolge, z.Aufgabenanzahl, [this] { return p.zufall.naechste(); });
    z.Aufgabenzeiger = 1;
    lblAufgabe->setText(uebung::tafeltext(z.Aufgaben(z.Reihenfolge(1), 0)));
}

bool FrmUebungen::uebungBeenden()
{
    // Nothing of this screen is touched once AbschlussanzeigeZeigen has closed it.
    Programm& programm = p;
    const BildschirmId meine = id();
    programm.bildschirme.laden(BildschirmId::frmAuswertung);
    AbschlussanzeigeZeigen(programm);
    programm.bildschirme.schliessen(meine);
    return true;
}

void FrmUebungen::durchlaufAnzeigen()
{
    const QStringList texte = uebung::durchlaufTexte(m_art, Durchlauf);
    for (int k = 0; k < lblDurchlauf.size() && k < texte.size(); ++k)
        lblDurchlauf[k]->setText(texte[k]);
}

// --- cancelling ---------------------------------------------------------------------

void FrmUebungen::cmdUebungsabbruch_Click()
{
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    if (programm.plattform.frage(this, QStringLiteral("Soll die Übung wirklich beendet werden?"),
                                 texte::kTitelSicherheitsabfrage) == ui::Antwort::Nein)
        return;
    if (!selbst || programm.beendet())
        return;
    Timer1->stoppen();
    Timer2->stoppen();
    Timer3->stoppen();
    auto& z = programm.zustand;
    if (z.Aufgabennummer > 1) {
        --z.Aufgabennummer;
        uebungBeenden();
        return;
    }
    const BildschirmId meine = id();
    programm.bildschirme.zeigen(BildschirmId::frmStart);
    programm.bildschirme.schliessen(meine);
}

// --- answer evaluation --------------------------------------------------------------

void FrmUebungen::cmdErgebnis_Click(int index)
{
    // A blocked pad takes no answer, also not from the keyboard or a screen
    // reader through the cover of frmUebungen2.
    if (padGesperrt() || p.beendet())
        return;
    mitFehlerfalle(p, this, texte::kFehlerSystem, [this, index] { antwortAuswerten(index); });
}

void FrmUebungen::antwortAuswerten(int index)
{
    auto& z = p.zustand;
    // 1. The feedback begins: no cancelling, no further answer.
    cmdUebungsabbruch->setEnabled(false);
    padSperren(true);
    // 2.-3. Time and answer.
    Antwortzeit = static_cast<float>(p.plattform.timer());
    const QString antwort = cmdErgebnis.at(index)->text();
    lblAufgabe->setText(lblAufgabe->text() + antwort);
    const int r = z.Reihenfolge(z.Aufgabenzeiger);
    const int sekunden = antwortsekunden(Aufgabenbeginn, Antwortzeit);
    // 4.-5. Right answer: praise, then pause and full wipe.
    if (antwort == z.Aufgaben(r, 1)) {
        LetzteAntwortRichtig = true;
        Fehlversuche = 0;
        fehleranzeigeVerbergen();
        z.Bildnummer = static_cast<int>(std::floor(p.zufall.naechste() * 5));
        fuchs(z.Bildnummer)->show();
        z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungRichtig(sekunden);
        z.Hilfsindex = 0;
        tmrPause->starten(500);
        return;
    }
    // 6. Wrong answer: the failure meter.
    LetzteAntwortRichtig = false;
    lblFehlversuche->show();
    shpFehlversuche->show();
    ++Fehlversuche;
    subKlickometer();
    if (Fehlversuche < 5) {
        z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungFalsch(antwort, sekunden);
        z.Hilfsindex = 0;
        tmrPause->starten(500);
        return;
    }
    // The fifth failure: the solution notice, then the next task at once.
    QPointer<FrmUebungen> selbst(this);
    Programm& programm = p;
    programm.plattform.modalWarten(programm.bildschirme.hole<FrmErgebnisInfo>());
    programm.bildschirme.schliessen(FrmErgebnisInfo::kId);
    if (!selbst || programm.beendet())
        return;
    z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungFalsch(antwort, sekunden);
    z.Protokoll(r) = z.Protokoll(r) + uebung::kNichtGeloest;
    if (aufgabenstellung())
        return;
    padSperren(false);
    cmdUebungsabbruch->setEnabled(true);
    Aufgabenbeginn = p.plattform.uhrzeit();
    fehleranzeigeVerbergen();
    Fehlversuche = 0;
}

void FrmUebungen::fehleranzeigeVerbergen()
{
    lblFehlversuche->hide();
    shpFehlversuche->hide();
    for (QLabel* balken : Image1)
        balken->hide();
}

void FrmUebungen::subKlickometer()
{
    for (int k = 0; k < 5; ++k)
        if (Fehlversuche > k)
            Image1[static_cast<std::size_t>(k)]->show();
}

QLabel* FrmUebungen::fuchs(int bildnummer) const
{
    if (bildnummer < 0 || bildnummer >= static_cast<int>(imgFuchs.size()))
        throw Programmfehler("Bildnummer außerhalb von imgFuchs: " + std::to_string(bildnummer));
    return imgFuchs[static_cast<std::size_t>(bildnummer)];
}

// --- timers and animations ------------------------------------------------------------

void FrmUebungen::tmrStart_Timer()
{
    auto& z = p.zustand;
    ++z.Laufindex;
    if (z.Laufindex % 2 == 0) {
        ui::setzeHintergrund(cmdStart, kOrange);
        cmdStart->setText(QStringLiteral("Klick!"));
        z.Laufindex = 0;
    } else {
        ui::setzeHintergrund(cmdStart, ui::kKnopfgruen);
        cmdStart->setText(QStringLiteral("Übung starten!"));
    }
}

void FrmUebungen::tmrPause_Timer()
{
    auto& z = p.zustand;
    ++z.Hilfsindex;
    if (z.Hilfsindex == 2) {
        z.Hilfsindex = 0;
        tmrPause->stoppen();
        (LetzteAntwortRichtig ? Timer3 : Timer1)->starten(50);
    }
}

void FrmUebungen::Timer3_Timer()
{
    shpAbdeckung->show();
    setzeSchwamm(m_schwammLinks - uebung::kSchwammschritt);
    setzeAbdeckung(m_abdeckungLinks - uebung::kSchwammschritt, m_abdeckungBreite + uebung::kSchwammschritt);
    if (m_schwammLinks < uebung::kVollwischenEnde) {
        Timer3->stoppen();
        lblAufgabe->setText(QString());
        shpAbdeckung->hide();
        setzeAbdeckung(uebung::kAbdeckungLinks, uebung::kAbdeckungBreite);
        Timer2->starten(50);
    }
}

void FrmUebungen::Timer1_Timer()
{
    setzeSchwamm(m_schwammLinks - uebung::kSchwammschritt);
    lblAufgabe->setText(uebung::teilwischen(lblAufgabe->text(), m_art, m_schwammLinks));
    if (uebung::teilwischenFertig(lblAufgabe->text())) {
        Timer1->stoppen();
        Timer2->starten(50);
    }
}

void FrmUebungen::Timer2_Timer()
{
    setzeSchwamm(m_schwammLinks + uebung::kSchwammschritt);
    if (m_schwammLinks <= uebung::kRueckkehrEnde)
        return;
    // Stopped first, so that no tick comes again while the question at the
    // end of a run is open.
    Timer2->stoppen();
    if (LetzteAntwortRichtig && aufgabenstellung())
        return;
    Aufgabenbeginn = p.plattform.uhrzeit();
    padSperren(false);
    fuchs(p.zustand.Bildnummer)->hide();
    cmdUebungsabbruch->setEnabled(true);
}

void FrmUebungen::setzeSchwamm(int links)
{
    m_schwammLinks = links;
    imgSchwamm->move(Ort{links, m_schwammOben, m_schwammBreite, m_schwammHoehe}.px().topLeft());
}

void FrmUebungen::setzeAbdeckung(int links, int breite)
{
    m_abdeckungLinks = links;
    m_abdeckungBreite = breite;
    shpAbdeckung->setGeometry(Ort{links, 4440, breite, 735}.px());
}

// --- the two screens ---------------------------------------------------------------------

FrmUebungen1::FrmUebungen1(Programm& programm) : FrmUebungen(programm, kId)
{
    // Two rows of ten directly on the window, 0 to 9 above; no tab stop.
    for (int i = 0; i < 20; ++i) {
        QPushButton* knopf = padKnopf(i, this, ui::twipsRect(1800 + 840 * (i % 10), 5640 + 840 * (i / 10), 735, 735),
                                      21.75);
        knopf->setFocusPolicy(Qt::ClickFocus);
    }
}

bool FrmUebungen1::padGesperrt() const
{
    return !cmdErgebnis.constFirst()->isEnabled();
}

void FrmUebungen1::padSperren(bool gesperrt)
{
    for (QPushButton* knopf : std::as_const(cmdErgebnis))
        knopf->setEnabled(!gesperrt);
}

FrmUebungen2::FrmUebungen2(Programm& programm) : FrmUebungen(programm, kId)
{
    fraErgebnis = ui::benannt(new QFrame(this), QStringLiteral("fraErgebnis"), QStringLiteral("Ergebnisse"));
    fraErgebnis->setGeometry(ui::twipsRect(840, 5520, 10575, 2655));
    fraErgebnis->setFrameShape(QFrame::NoFrame);
    // 0 alone at the top left; 1 to 50 in five rows of ten on the left half,
    // 51 to 100 on the right half, 100 at the bottom right.
    padKnopf(0, fraErgebnis, ui::twipsRect(120, 240, 495, 465), 12);
    for (int n = 1; n <= 100; ++n) {
        const int k = n - 1;
        padKnopf(n, fraErgebnis,
                 ui::twipsRect(600 + 480 * (k % 10) + 5040 * (k / 50), 240 + 480 * ((k % 50) / 10), 495, 465), 12);
    }
    pctAbdeckung = bildfeld(this, QStringLiteral("pctAbdeckung"), QStringLiteral("Bitte warten"),
                            QStringLiteral("abdeckung"), ui::twipsRect(920, 5700, 10380, 2430));
    pctAbdeckung->hide();
    pctAbdeckung->raise();
}

void FrmUebungen2::laden()
{
    ui::setzeHintergrund(fraErgebnis, ui::kHellgruen);
    FrmUebungen::laden();
}

bool FrmUebungen2::padGesperrt() const
{
    return !pctAbdeckung->isHidden() || !cmdErgebnis.constFirst()->isEnabled();
}

void FrmUebungen2::padSperren(bool gesperrt)
{
    pctAbdeckung->setVisible(gesperrt);
}

} // namespace rk
