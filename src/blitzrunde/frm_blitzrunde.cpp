// SPDX-License-Identifier: GPL-3.0-or-later
#include "blitzrunde/frm_blitzrunde.h"

#include "blitzrunde/anordnung.h"
#include "blitzrunde/aufgabenwahl.h"
#include "blitzrunde/vorgaben.h"
#include "evaluation/uebungsauftrag.h"
#include "selection/aufgabenliste.h"
#include "selection/auswahlelemente.h"
#include "ui/plattform.h"
#include "ui/steuerelemente.h"
#include "ui/ansage.h"
#include "ui/optionsgruppe.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace rk::blitz {

namespace {

// The window title, which is also the heading.
const QString kTitel = QStringLiteral("Blitzrunde");
// The text ends in a space and an ellipsis; chopped(2) drops both for the file dialog's title.
const QString kAusDatei = QStringLiteral("Aufgaben aus Datei …");
const QColor kKaestchenlinie{205, 224, 214};
// The side of one square of the paper pattern, in pixels.
constexpr int kKaestchen = 16;
// Assignment files are offered first, with any file as the second choice.
const QString kDateiFilter = QStringLiteral("Rechenkerne-Übungsauftrag (*.rechenkerne);;Alle Dateien (*)");

QFont arial(double punkte, bool fett)
{
    return ui::schrift(QStringLiteral("Arial"), punkte, fett);
}

// Makes a named command button: bold 11 pt, at least 36 px high, on the button green.
QPushButton* befehl(const QString& name, const QString& text, QWidget* eltern)
{
    auto* knopf = ui::benannt(new QPushButton(text, eltern), name);
    knopf->setFont(arial(11, true));
    knopf->setMinimumHeight(36);
    ui::setzeHintergrund(knopf, ui::kKnopfgruen);
    return knopf;
}

// Green frames are the inner frames of a content: a smaller font on the box green. Outer frames
// keep the plain background.
QGroupBox* rahmen(const QString& name, const QString& titel, QWidget* eltern, bool gruen)
{
    auto* r = ui::benannt(new QGroupBox(titel, eltern), name);
    r->setFont(arial(gruen ? 10 : 11, true));
    if (gruen)
        ui::setzeHintergrund(r, ui::kKaestchengruen);
    return r;
}

// The options of a group, in the font of the selection screens (the frame's
// own font is bold).
QWidget* zeile(QWidget* steuerelement)
{
    steuerelement->setFont(arial(10, false));
    return steuerelement;
}

} // namespace

// Builds the four content frames, the file row, the count line, the three option groups and the
// start button, top to bottom.
FrmBlitzrunde::FrmBlitzrunde(ui::Plattform& plattform, QWidget* eltern) : QDialog(eltern), m_plattform(plattform)
{
    setObjectName(QStringLiteral("frmBlitzrunde"));
    setWindowTitle(kTitel);

    auto* haupt = new QVBoxLayout(this);
    haupt->setSpacing(10);
    auto* ueberschrift = ui::benannt(new ui::Beschriftung(kTitel, this), QStringLiteral("lblProgrammbezeichnung"));
    ueberschrift->setFont(arial(18, true));
    ueberschrift->setAlignment(Qt::AlignCenter);
    ui::setzeTextfarbe(ueberschrift, ui::kTafelgruen);
    haupt->addWidget(ueberschrift);

    // --- Aufgaben ---------------------------------------------------------------------
    auto* aufgaben = rahmen(QStringLiteral("fraAufgaben"), QStringLiteral("Aufgaben"), this, false);
    auto* aufgabenLayout = new QVBoxLayout(aufgaben);
    auto* inhalte = new QHBoxLayout;
    for (Rechenart art : kInhalte)
        inhalte->addWidget(inhaltsrahmen(art), 0, Qt::AlignTop);
    aufgabenLayout->addLayout(inhalte);
    auto* dateizeile = new QHBoxLayout;
    cmdDatei = befehl(QStringLiteral("cmdDatei"), kAusDatei, aufgaben);
    connect(cmdDatei, &QPushButton::clicked, this, &FrmBlitzrunde::dateiWaehlen);
    dateizeile->addWidget(cmdDatei);
    // The title comes from the file: plain text, whatever it holds.
    lblDatei = ui::benannt(new ui::Beschriftung(aufgaben), QStringLiteral("lblDatei"));
    lblDatei->setFont(arial(11, true));
    ui::setzeTextfarbe(lblDatei, ui::kRotbraun);
    dateizeile->addWidget(lblDatei, 1);
    aufgabenLayout->addLayout(dateizeile);
    // The count line starts at 0, matching the start button being disabled.
    lblAufgzahl = ui::benannt(new ui::Beschriftung(aufgabenAusgewaehlt(0), aufgaben), QStringLiteral("lblAufgzahl"));
    lblAufgzahl->setFont(arial(12, true));
    lblAufgzahl->setAlignment(Qt::AlignCenter);
    aufgabenLayout->addWidget(lblAufgzahl);
    haupt->addWidget(aufgaben);

    // --- Anzahl, Zeigen, Lösung --------------------------------------------------------
    QStringList anzahlen;
    for (int n : kAnzahlen)
        anzahlen << QString::number(n);
    // "alle" comes after every entry of kAnzahlen, so its button index equals kAnzahlen.size();
    // anzahl() turns that into 0.
    anzahlen << QStringLiteral("alle");
    QStringList zeiten;
    for (int s : kZeigenSekunden)
        zeiten << QStringLiteral("%1 s").arg(s);
    zeiten << QStringLiteral("bis zum Weiterklick");
    auto* optionen = new QHBoxLayout;
    // The default count is preselected by its position in kAnzahlen, found with std::find.
    optionen->addWidget(optionsrahmen(QStringLiteral("Anzahl"), anzahlen,
                                      static_cast<int>(std::find(kAnzahlen.begin(), kAnzahlen.end(), kStandardanzahl)
                                                       - kAnzahlen.begin()),
                                      optAnzahl));
    // The default time is preselected by its position in kZeigenSekunden; the last button, "bis
    // zum Weiterklick", follows them.
    optionen->addWidget(optionsrahmen(QStringLiteral("Zeigen"), zeiten,
                                      static_cast<int>(std::find(kZeigenSekunden.begin(), kZeigenSekunden.end(),
                                                                 kStandardZeigenSekunden)
                                                       - kZeigenSekunden.begin()),
                                      optZeigen));
    // The first option means "show the solution"; wahl() reads only that button.
    optionen->addWidget(optionsrahmen(QStringLiteral("Lösung"),
                                      {QStringLiteral("danach zeigen"), QStringLiteral("nicht zeigen")}, 0, optLoesung));
    haupt->addLayout(optionen);

    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    cmdStarten = befehl(QStringLiteral("cmdStarten"), QStringLiteral("Blitzrunde starten"), this);
    cmdStarten->setMinimumWidth(220);
    cmdStarten->setDefault(true);
    // The button stays disabled until zaehlen() finds at least one task.
    cmdStarten->setEnabled(false);
    // The click is only forwarded as a signal; the owner reads the choices and starts the round.
    connect(cmdStarten, &QPushButton::clicked, this, &FrmBlitzrunde::startenGeklickt);
    knopfzeile->addWidget(cmdStarten);
    haupt->addLayout(knopfzeile);

    // The announcer speaks the count and file title that zaehlen() passes to it.
    ansage = new ui::Ansage(this);
    adjustSize();
    ui::zentrieren(this);
}

// A content's task sets under its name: the two frames of the addition and
// subtraction screens side by side, or the one column of the
// multiplication and division screens.
QGroupBox* FrmBlitzrunde::inhaltsrahmen(Rechenart art)
{
    // A field with a frame name gets its own green frame; otherwise its column sits directly in
    // the content's frame.
    auto* inhalt = rahmen(QStringLiteral("fra") + inhaltsname(art), inhaltsname(art), this, false);
    auto* nebeneinander = new QHBoxLayout(inhalt);
    for (const katalog::Feld& feld : katalog::fuer(art).felder) {
        QWidget* eltern = inhalt;
        if (!feld.rahmen.isEmpty()) {
            auto* unterrahmen = rahmen(feld.rahmen, feld.rahmentitel, inhalt, true);
            unterrahmen->setAlignment(Qt::AlignHCenter);
            eltern = unterrahmen;
            nebeneinander->addWidget(eltern, 0, Qt::AlignTop);
        }
        auto* untereinander = new QVBoxLayout;
        untereinander->setSpacing(4);
        if (feld.rahmen.isEmpty())
            nebeneinander->addLayout(untereinander);
        else
            eltern->setLayout(untereinander);
        // The field's index is taken before push_back, so it is this field's position in
        // satzfelder and the lambdas below can refer to it.
        Satzfeld satzfeld{&feld, {}};
        const std::size_t nummer = satzfelder.size();
        // Boxes 0 to alleIndex()−1 stand for the sets, and box alleIndex() is the "all" box.
        for (int i = 0; i <= feld.alleIndex(); ++i) {
            const QString text = i < feld.alleIndex() ? feld.saetze[static_cast<std::size_t>(i)].beschriftung
                                                      : feld.alleBeschriftung;
            // Each box is named after its field and its index, e.g. "<feld>_0".
            auto* k = ui::benannt(new Kaestchen(text, eltern), feld.name + QLatin1Char('_') + QString::number(i), text);
            zeile(k);
            setzeKaestchenfarbe(k);
            k->setMinimumHeight(24);
            untereinander->addWidget(k);
            // toggled: mouse, keyboard and a screen reader's Toggle alike.
            connect(k, &QCheckBox::toggled, this, [this, nummer, i](bool an) { kaestchenGeaendert(nummer, i, an); });
            satzfeld.kaestchen.append(k);
        }
        untereinander->addStretch(1);
        satzfelder.push_back(satzfeld);
    }
    return inhalt;
}

QGroupBox* FrmBlitzrunde::optionsrahmen(const QString& titel, const QStringList& texte, int gewaehlt,
                                        QList<QRadioButton*>& knoepfe)
{
    auto* r = rahmen(QStringLiteral("fra") + titel, titel, this, false);
    auto* nebeneinander = new QHBoxLayout(r);
    // A QButtonGroup is exclusive by default, so one option per frame is checked; the button ids
    // equal the positions.
    auto* gruppe = new QButtonGroup(r);
    for (int i = 0; i < texte.size(); ++i) {
        auto* option = ui::benannt(new Option(texte.at(i), r), QStringLiteral("opt%1_%2").arg(titel).arg(i));
        zeile(option);
        setzeKaestchenfarbe(option);
        option->setMinimumHeight(28);
        option->setChecked(i == gewaehlt);
        gruppe->addButton(option, i);
        nebeneinander->addWidget(option);
        knoepfe.append(option);
    }
    ui::optionsgruppe(gruppe);
    return r;
}

// setChecked() inside this handler emits toggled again. m_regelLaeuft makes those nested calls
// return at once, so the rule runs once per user action and zaehlen() runs once. Example: ticking
// "all" for three sets ticks all three, and their three nested calls do nothing.
void FrmBlitzrunde::kaestchenGeaendert(std::size_t feld, int index, bool an)
{
    if (m_regelLaeuft)
        return;
    m_regelLaeuft = true;
    const Satzfeld& f = satzfelder[feld];
    const int alle = f.feld->alleIndex();
    // The all-box ticks and unticks its sets; it is ticked while they all are.
    if (index == alle) {
        for (int i = 0; i < alle; ++i)
            f.kaestchen.at(i)->setChecked(an);
    } else {
        bool alleAn = true;
        for (int i = 0; i < alle; ++i)
            alleAn = alleAn && f.kaestchen.at(i)->isChecked();
        f.kaestchen.at(alle)->setChecked(alleAn);
    }
    // A ticked set takes the place of the file.
    if (an && !m_datei.empty()) {
        // Clearing the file makes gewaehlteAufgaben() read the boxes again.
        m_datei.clear();
        m_dateititel.clear();
        lblDatei->clear();
    }
    m_regelLaeuft = false;
    // Counting comes after the guard is released, so it sees every box already updated.
    zaehlen();
}

// Reads the file by its name as text; the title falls back to the file name.
QString FrmBlitzrunde::dateiLaden(const QString& pfad)
{
    return auftragNehmen(uebungsauftrag::dateiLesen(pfad), QFileInfo(pfad).fileName());
}

// Reads the file by the bytes given; the name is decoded only for the fallback title.
QString FrmBlitzrunde::dateiLaden(const QByteArray& pfad)
{
    return auftragNehmen(uebungsauftrag::dateiLesen(pfad), QFileInfo(QFile::decodeName(pfad)).fileName());
}

// On failure, the reason comes back and nothing here changes. On success, every box is unticked
// under the guard, so no rule or count runs per box. The file's tasks then replace the boxes'
// choice.
QString FrmBlitzrunde::auftragNehmen(const uebungsauftrag::Leseergebnis& gelesen, const QString& dateiname)
{
    if (!gelesen.auftrag)
        return gelesen.grund;
    m_regelLaeuft = true;
    for (const Satzfeld& f : satzfelder)
        for (QCheckBox* k : f.kaestchen)
            k->setChecked(false);
    m_regelLaeuft = false;
    m_datei = zeilen(gelesen.auftrag->aufgaben);
    // A file without a title is shown under its file name.
    m_dateititel = gelesen.auftrag->titel.isEmpty() ? dateiname : gelesen.auftrag->titel;
    lblDatei->setText(m_dateititel);
    m_gezaehlt = -1;  // said with the title, even where the count stays
    zaehlen();
    // Focus moves to the start button, which is the default button, so Enter starts the round.
    cmdStarten->setFocus(Qt::OtherFocusReason);
    return QString();
}

void FrmBlitzrunde::dateiWaehlen()
{
    // An empty path means the dialog was cancelled; nothing changes then.
    const QString pfad = m_plattform.oeffnenDialog(this, kAusDatei.chopped(2), kDateiFilter);
    if (pfad.isEmpty())
        return;
    const QString grund = dateiLaden(pfad);
    // A refused file leaves the previous choice as it was and only shows the reason.
    if (!grund.isEmpty())
        m_plattform.meldung(this, uebungsauftrag::nichtZuOeffnen(pfad, grund), uebungsauftrag::kTitel);
}

// Updates the count line and the start button on every call. It announces only when the count
// differs from the last one, so a change that leaves the count as it was stays silent.
void FrmBlitzrunde::zaehlen()
{
    const int n = static_cast<int>(gewaehlteAufgaben().size());
    lblAufgzahl->setText(aufgabenAusgewaehlt(n));
    cmdStarten->setEnabled(n > 0);
    if (n != m_gezaehlt)
        ansage->sagen(m_dateititel.isEmpty() ? lblAufgzahl->text()
                                             : m_dateititel + QStringLiteral(". ") + lblAufgzahl->text());
    m_gezaehlt = n;
}

// A loaded file takes precedence over the boxes. Otherwise the tasks of every ticked set box are
// joined in field order; the "all" box adds none of its own, since only the set indices are read.
std::vector<katalog::Zeile> FrmBlitzrunde::gewaehlteAufgaben() const
{
    if (!m_datei.empty())
        return m_datei;
    std::vector<katalog::Zeile> aufgaben;
    for (const Satzfeld& f : satzfelder)
        for (std::size_t i = 0; i < f.feld->saetze.size(); ++i)
            if (f.kaestchen.at(static_cast<qsizetype>(i))->isChecked())
                aufgaben.insert(aufgaben.end(), f.feld->saetze[i].zeilen.begin(), f.feld->saetze[i].zeilen.end());
    return aufgaben;
}

// If none of the count buttons is checked, "alle" is, and the result is 0, which rundenaufgaben()
// treats as every task.
int FrmBlitzrunde::anzahl() const
{
    for (std::size_t i = 0; i < kAnzahlen.size(); ++i)
        if (optAnzahl.at(static_cast<qsizetype>(i))->isChecked())
            return kAnzahlen[i];
    return 0;
}

// If no timed button is checked ("bis zum Weiterklick"), zeigenMs keeps the value Rundenwahl gives
// it.
Rundenwahl FrmBlitzrunde::wahl() const
{
    Rundenwahl w;
    for (std::size_t i = 0; i < kZeigenSekunden.size(); ++i)
        if (optZeigen.at(static_cast<qsizetype>(i))->isChecked())
            w.zeigenMs = kZeigenSekunden[i] * 1000;
    // The first Lösung button is "danach zeigen".
    w.loesungZeigen = optLoesung.constFirst()->isChecked();
    return w;
}

QString FrmBlitzrunde::dateititel() const
{
    // No title comes back when no file is loaded, so the end screen gets none.
    return m_datei.empty() ? QString() : m_dateititel;
}

// The squared paper of the selection screens, whatever the window's size.
void FrmBlitzrunde::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), kPapier);
    maler.setPen(QPen(kKaestchenlinie, 1));
    // Lines run every kKaestchen pixels, starting half a square in: a 40 px wide window gets
    // vertical lines at x = 8 and 24.
    for (int x = kKaestchen / 2; x < width(); x += kKaestchen)
        maler.drawLine(x, 0, x, height());
    for (int y = kKaestchen / 2; y < height(); y += kKaestchen)
        maler.drawLine(0, y, width(), y);
}

// QDialog's reject() covers Escape and closing the window. The signal follows the base call, and
// the owning round ends the program on it.
void FrmBlitzrunde::reject()
{
    QDialog::reject();
    Q_EMIT geschlossen();
}

} // namespace rk::blitz
