// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/frm_ergebnisinfo.h"

#include "exercise/gestaltung.h"
#include "exercise/uebungslogik.h"
#include "shell/programm.h"
#include "ui/steuerelemente.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace rk {

FrmErgebnisInfo::FrmErgebnisInfo(Programm& programm) : Bildschirm(programm, kId)
{
    // A fixed dialog frame without title text, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString());
    setFixedSize(ui::twips(3525), ui::twips(2640));

    //: The heading of the notice after the fifth wrong answer to a task.
    const QString ueberschrift = tr("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst!");
    lblNichtGeloest = beschriftung(this, "Label1", ueberschrift, ui::twipsRect(240, 240, 3045, 495), 9.75, Qt::black);
    // It wraps inside the window with the same margin on both sides; at
    // 3375 twips it would reach past the window's edge and cut "Mal" off.
    lblNichtGeloest->setWordWrap(true);
    // The notice has no title: a screen reader announces it by its heading.
    setAccessibleName(ueberschrift);
    //: The notice after the fifth wrong answer: the task with its answer follows below ("7 · 8 = 56").
    lblRichtigeLoesung = beschriftung(this, "Label2", tr("Die richtige Lösung ist:"),
                                      ui::twipsRect(240, 960, 2295, 255), 9.75, Qt::black);
    lblErgebnis = beschriftung(this, "lblErgebnis", QString(), ui::twipsRect(840, 1440, 2295, 375), 12,
                               QColor(192, 0, 0));
    //: The notice after the fifth wrong answer: the pupil should remember the solution.
    lblGutMerken = beschriftung(this, "Label3", tr("Gut merken!"), ui::twipsRect(240, 1920, 2295, 375), 12, Qt::black);
    //: The button that closes the notice.
    const QString ok = tr("OK");
    cmdOK = ui::benannt(new QPushButton(ok, this), QStringLiteral("cmdOK"), ok);
    cmdOK->setGeometry(ui::twipsRect(2400, 2040, 855, 375));
    cmdOK->setFont(ui::schrift(QStringLiteral("Arial"), 9.75, true));
    cmdOK->setShortcut(QKeySequence(Qt::Key_Return));
    // The Enter key of the keypad as well: a pupil who types the answers on
    // the keypad presses that one.
    auto* eingabetaste = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    connect(eingabetaste, &QShortcut::activated, cmdOK, &QPushButton::animateClick);
    connect(cmdOK, &QPushButton::clicked, this, [this] { p.bildschirme.schliessen(kId); });
}

void FrmErgebnisInfo::laden()
{
    const auto& z = p.zustand;
    const int r = z.Reihenfolge(z.Aufgabenzeiger);
    m_loesung = z.Aufgaben(r, 0) + QStringLiteral(" = ") + z.Aufgaben(r, 1);
    lblErgebnis->setText(m_loesung);
    lblErgebnis->setAccessibleName(uebung::tafelInWorten(m_loesung));
    // A screen reader says it after the heading as the notice opens.
    setAccessibleDescription(uebung::loesungsansage(m_loesung));
    ui::setzeHintergrund(cmdOK, ui::kKnopfgruen);
    setzeHintergrundbildInEigenerGroesse(this, QStringLiteral("hinweis_hintergrund"), QSize(800, 600));
    ui::zentrieren(this);
    cmdOK->setFocus();
}

QString FrmErgebnisInfo::vorlesetext() const
{
    return lblNichtGeloest->text() + QLatin1Char(' ') + uebung::loesungsansage(m_loesung);
}

} // namespace rk
