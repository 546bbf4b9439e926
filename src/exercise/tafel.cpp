// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/tafel.h"

#include "state/zaehler.h"
#include "ui/plattform.h"
#include "ui/steuerelemente.h"
#include "ui/zeitgeber.h"

#include <QFontMetrics>
#include <QLabel>

namespace rk {

namespace {

constexpr int kPauseMs = 500;
constexpr int kPausentakte = 2;
constexpr int kSchrittMs = 50;

const QColor kKreidegelb{255, 224, 102};

// The cover lies level with the board; only its left edge and width change.
constexpr int kAbdeckungOben = 4440;
constexpr int kAbdeckungHoehe = 735;

// No wipe takes the sponge further left than one step past the end of the
// full wipe.
constexpr int kSchwammGanzLinks = uebung::kVollwischenEnde - uebung::kSchwammschritt;

} // namespace

Tafel::Tafel(QWidget* bildschirm, ui::Plattform& plattform, Zaehler& pausentakte, uebung::Bildschirmart art,
             const Ort& flaeche, const Ort& schwamm)
    : ui::Statuszeile(bildschirm), m_art(art), m_pausentakte(pausentakte), m_schwammOrt(schwamm)
{
    setObjectName(QStringLiteral("tafel"));
    // The widget spans every place its parts reach; it draws nothing itself.
    setGeometry(flaeche.px() | schwamm.px() | Ort{kSchwammGanzLinks, schwamm.o, schwamm.b, schwamm.h}.px()
                | Ort{uebung::kAbdeckungErstesLinks, kAbdeckungOben, uebung::kAbdeckungBreite, kAbdeckungHoehe}.px()
                | Ort{uebung::kAbdeckungLinks, kAbdeckungOben, uebung::kAbdeckungBreite, kAbdeckungHoehe}.px());

    // A monospaced font, so that the sponge meets each character at a fixed
    // position.
    // A screen reader reads what stands on the board, in words (beschreiben).
    lblAufgabe = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblAufgabe"));
    //: What a screen reader says the task is written on: the (chalk) board.
    lblAufgabe->setAccessibleDescription(tr("Tafel"));
    lblAufgabe->setGeometry(hier(flaeche));
    QFont tafelschrift = ui::schrift(QStringLiteral("Courier New"), 30, true);
    tafelschrift.setStyleHint(QFont::Monospace);
    tafelschrift.setFixedPitch(true);
    lblAufgabe->setFont(tafelschrift);
    lblAufgabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setzeTextfarbe(lblAufgabe, Qt::white);
    ui::setzeHintergrund(lblAufgabe, ui::kTafelgruen);

    // A number being typed stands where the answer will stand, in yellow
    // chalk and underlined: not given yet.
    lblEingabe = ui::benannt(new ui::Beschriftung(this), QStringLiteral("lblEingabe"));
    //: What a screen reader says of the number the pupil is typing, not given yet.
    lblEingabe->setAccessibleDescription(tr("Deine Eingabe"));
    QFont eingabeschrift = tafelschrift;
    eingabeschrift.setUnderline(true);
    lblEingabe->setFont(eingabeschrift);
    lblEingabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setzeTextfarbe(lblEingabe, kKreidegelb);
    lblEingabe->hide();

    // The cover and the sponge lie above the board, the sponge on top.
    //: What a screen reader says of the green cover the sponge pulls over the board as it wipes.
    abdeckung = ui::benannt(new ui::Form(ui::Form::Art::Rechteck, this), QStringLiteral("shpAbdeckung"),
                            tr("Abdeckung"));
    abdeckung->setAttribute(Qt::WA_TransparentForMouseEvents);
    abdeckung->setzeFuellfarbe(ui::kTafelgruen);
    abdeckung->hide();
    setzeAbdeckung(uebung::kAbdeckungErstesLinks, uebung::kAbdeckungBreite);

    //: What a screen reader says of the sponge that wipes the board.
    imgSchwamm = bildfeld(this, QStringLiteral("imgSchwamm"), tr("Schwamm"), QStringLiteral("schwamm"),
                          hier(schwamm));
    imgSchwamm->setAttribute(Qt::WA_TransparentForMouseEvents);
    setzeSchwamm(uebung::schwammRuhe(m_art));

    pausentakt = plattform.neuerZeitgeber(this, QStringLiteral("tmrPause"));
    teilwischtakt = plattform.neuerZeitgeber(this, QStringLiteral("Timer1"));
    rueckkehrtakt = plattform.neuerZeitgeber(this, QStringLiteral("Timer2"));
    ganzwischtakt = plattform.neuerZeitgeber(this, QStringLiteral("Timer3"));
    connect(pausentakt, &ui::Zeitgeber::tick, this, &Tafel::pauseZaehlen);
    connect(teilwischtakt, &ui::Zeitgeber::tick, this, &Tafel::teilwischenSchritt);
    connect(rueckkehrtakt, &ui::Zeitgeber::tick, this, &Tafel::rueckkehrSchritt);
    connect(ganzwischtakt, &ui::Zeitgeber::tick, this, &Tafel::ganzWischenSchritt);
}

QRect Tafel::hier(const Ort& ort) const
{
    // Converted on the screen first: twips round to pixels there.
    return ort.px().translated(-pos());
}

void Tafel::beschreiben(const QString& text)
{
    lblAufgabe->setText(text);
    lblAufgabe->setAccessibleName(uebung::tafelInWorten(text));
}

void Tafel::aufgabeZeigen(const QString& aufgabe, const QString& ansageBeimFokus)
{
    beschreiben(aufgabe);
    if (!ansageBeimFokus.isEmpty())
        lblAufgabe->setAccessibleName(ansageBeimFokus);
}

void Tafel::eingabeZeigen(const QString& ziffern)
{
    lblEingabe->setText(ziffern);
    if (ziffern.isEmpty()) {
        lblEingabe->hide();
        return;
    }
    const QFontMetrics masse(lblAufgabe->font());
    const int links = lblAufgabe->x() + masse.horizontalAdvance(lblAufgabe->text());
    lblEingabe->setGeometry(links, lblAufgabe->y(), masse.horizontalAdvance(ziffern) + masse.averageCharWidth(),
                            lblAufgabe->height());
    lblEingabe->show();
}

void Tafel::antwortZeigen(const QString& antwort)
{
    beschreiben(lblAufgabe->text() + antwort);
}

void Tafel::ganzWischen()
{
    m_ganz = true;
    m_pausentakte = 0;
    pausentakt->starten(kPauseMs);
}

void Tafel::teilwischen()
{
    m_ganz = false;
    m_pausentakte = 0;
    pausentakt->starten(kPauseMs);
}

Tafel::Halt Tafel::anhalten()
{
    Halt halt;
    for (ui::Zeitgeber* takt : {pausentakt, teilwischtakt, rueckkehrtakt, ganzwischtakt}) {
        if (takt->laeuft()) {
            halt = {takt, takt->intervall()};
            takt->stoppen();
        }
    }
    return halt;
}

void Tafel::fortsetzen(const Halt& halt)
{
    if (halt.takt)
        halt.takt->starten(halt.intervall);
}

void Tafel::pauseZaehlen()
{
    ++m_pausentakte;
    if (m_pausentakte == kPausentakte) {
        m_pausentakte = 0;
        pausentakt->stoppen();
        (m_ganz ? ganzwischtakt : teilwischtakt)->starten(kSchrittMs);
    }
}

void Tafel::ganzWischenSchritt()
{
    abdeckung->show();
    setzeSchwamm(m_schwammLinks - uebung::kSchwammschritt);
    // The right edge of the cover stays put: it covers the board from the
    // sponge to the right end.
    setzeAbdeckung(m_abdeckungLinks - uebung::kSchwammschritt, m_abdeckungBreite + uebung::kSchwammschritt);
    if (m_schwammLinks < uebung::kVollwischenEnde) {
        ganzwischtakt->stoppen();
        beschreiben(QString());
        abdeckung->hide();
        setzeAbdeckung(uebung::kAbdeckungLinks, uebung::kAbdeckungBreite);
        rueckkehrtakt->starten(kSchrittMs);
    }
}

void Tafel::teilwischenSchritt()
{
    setzeSchwamm(m_schwammLinks - uebung::kSchwammschritt);
    beschreiben(uebung::teilwischen(lblAufgabe->text(), m_art, m_schwammLinks));
    if (uebung::teilwischenFertig(lblAufgabe->text())) {
        teilwischtakt->stoppen();
        rueckkehrtakt->starten(kSchrittMs);
    }
}

void Tafel::rueckkehrSchritt()
{
    setzeSchwamm(m_schwammLinks + uebung::kSchwammschritt);
    if (m_schwammLinks <= uebung::kRueckkehrEnde)
        return;
    // Stopped first, so that no tick comes again while the question at the
    // end of a run is open.
    rueckkehrtakt->stoppen();
    Q_EMIT fertig();
}

void Tafel::setzeSchwamm(int links)
{
    m_schwammLinks = links;
    imgSchwamm->move(hier(Ort{links, m_schwammOrt.o, m_schwammOrt.b, m_schwammOrt.h}).topLeft());
}

void Tafel::setzeAbdeckung(int links, int breite)
{
    m_abdeckungLinks = links;
    m_abdeckungBreite = breite;
    abdeckung->setGeometry(hier(Ort{links, kAbdeckungOben, breite, kAbdeckungHoehe}));
}

} // namespace rk
