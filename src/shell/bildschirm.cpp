// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/bildschirm.h"

#include "shell/hilfe.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/spiegelung.h"
#include "ui/sprachen.h"
#include "ui/zeitgeber.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShortcut>

namespace rk {

Bildschirm::Bildschirm(Programm& programm, BildschirmId id, Schliessen schliessen, const QString& hilfethema)
    : QWidget(nullptr), p(programm), m_id(id), m_schliessen(schliessen), m_hilfethema(hilfethema)
{
    // The id is for the program only: a screen reader announces the window
    // by its title, or by the name an untitled screen gives itself.
    setObjectName(bildschirmName(id));
    if (!m_hilfethema.isEmpty()) {
        // F1 (key code 112) before any control: no control ever sees it.
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        f1->setObjectName(QStringLiteral("F1"));
        f1->setContext(Qt::WindowShortcut);
        connect(f1, &QShortcut::activated, this, &Bildschirm::hilfeTaste);
    }
}

Bildschirm::~Bildschirm() = default;

void Bildschirm::entladen()
{
    for (auto* zeitgeber : findChildren<ui::Zeitgeber*>())
        zeitgeber->stoppen();
}

void Bildschirm::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange) {
        ui::spracheMelden(*this, ui::aktuelleSprache());
        texteSetzen();
    }
    if (ereignis->type() == QEvent::LayoutDirectionChange)
        richtungAnwenden();
    QWidget::changeEvent(ereignis);
}

bool Bildschirm::event(QEvent* ereignis)
{
    // Built while a right-to-left language is on: mirrored before it shows.
    if (ereignis->type() == QEvent::Polish) {
        // A screen reader may choose its voice by the window's language.
        ui::spracheMelden(*this, ui::aktuelleSprache());
        richtungAnwenden();
    }
    return QWidget::event(ereignis);
}

void Bildschirm::richtungAnwenden()
{
    const bool spiegelbildlich = layoutDirection() == Qt::RightToLeft;
    if (spiegelbildlich == m_gespiegelt)
        return;
    ui::spiegeln(*this);
    m_gespiegelt = spiegelbildlich;
}

void Bildschirm::hilfeTaste()
{
    HilfeAnzeigen(p, m_hilfethema);
}

void Bildschirm::beimSchliessenDurchBenutzer()
{
    p.bildschirme.schliessen(m_id);
}

void Bildschirm::closeEvent(QCloseEvent* ereignis)
{
    // The registry closes screens without a close event, so every close
    // event that arrives here is a request of the user.
    ereignis->ignore();
    if (p.beendet())
        return;
    if (m_schliessen == Schliessen::MitFrage) {
        if (p.plattform.frage(this, texte::schliessfrage(), texte::titelSicherheitsabfrage()) == ui::Antwort::Ja)
            p.beenden();
        return;
    }
    beimSchliessenDurchBenutzer();
}

} // namespace rk
