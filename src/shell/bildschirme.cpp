// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/bildschirme.h"

#include "shell/bildschirm.h"
#include "state/programmfehler.h"

#include <QGuiApplication>

namespace rk {

QString bildschirmName(BildschirmId id)
{
    // Each enumerator has a case; a value outside the enum falls through to the empty string
    // below.
    switch (id) {
    case BildschirmId::frmBegruessung: return QStringLiteral("frmBegruessung");
    case BildschirmId::frmStart: return QStringLiteral("frmStart");
    case BildschirmId::frmName: return QStringLiteral("frmName");
    case BildschirmId::frmOptionenAdd: return QStringLiteral("frmOptionenAdd");
    case BildschirmId::frmOptionenSubtr: return QStringLiteral("frmOptionenSubtr");
    case BildschirmId::frmOptionenAddSubtr: return QStringLiteral("frmOptionenAddSubtr");
    case BildschirmId::frmOptionenMult: return QStringLiteral("frmOptionenMult");
    case BildschirmId::frmOptionenDiv: return QStringLiteral("frmOptionenDiv");
    case BildschirmId::frmOptionenMultDiv: return QStringLiteral("frmOptionenMultDiv");
    case BildschirmId::frmOptionenAlle: return QStringLiteral("frmOptionenAlle");
    case BildschirmId::frmZeit: return QStringLiteral("frmZeit");
    case BildschirmId::frmUebungen1: return QStringLiteral("frmUebungen1");
    case BildschirmId::frmUebungen2: return QStringLiteral("frmUebungen2");
    case BildschirmId::frmErgebnisInfo: return QStringLiteral("frmErgebnisInfo");
    case BildschirmId::frmAuswertung: return QStringLiteral("frmAuswertung");
    }
    return {};
}

Bildschirme::Bildschirme(Programm& programm) : m_programm(programm) {}

Bildschirme::~Bildschirme()
{
    // Loaded screens are deleted directly here, since no event loop will run their deferred
    // deletion.
    for (auto& [id, bildschirm] : m_geladen)
        delete bildschirm;
    m_geladen.clear();
    // Screens closed earlier may still be waiting for deleteLater. A QPointer that Qt already
    // nulled gives nullptr, which delete ignores.
    for (const auto& bildschirm : std::as_const(m_zuLoeschen))
        delete bildschirm.data();
}

void Bildschirme::anmelden(BildschirmId id, Fabrik fabrik)
{
    // Replaces a factory registered earlier for the id; a screen already loaded keeps the object
    // the old factory made.
    m_fabriken[id] = std::move(fabrik);
}

Bildschirm* Bildschirme::erzeugen(BildschirmId id)
{
    auto it = m_fabriken.find(id);
    // An empty std::function counts as unregistered too, so it is never called.
    if (it == m_fabriken.end() || !it->second)
        throw Programmfehler("Kein Bildschirm angemeldet: " + bildschirmName(id).toStdString());
    return it->second(m_programm);
}

Bildschirm& Bildschirme::laden(BildschirmId id)
{
    // Already loaded: the same object comes back and its load handler does not run again.
    if (auto it = m_geladen.find(id); it != m_geladen.end())
        return *it->second;
    Bildschirm* bildschirm = erzeugen(id);
    // Stored before laden() runs, so a load handler that asks the registry for its own id gets
    // this object, not a second one.
    m_geladen[id] = bildschirm;
    bildschirm->laden();
    return *bildschirm;
}

Bildschirm* Bildschirme::geladen(BildschirmId id) const
{
    auto it = m_geladen.find(id);
    return it == m_geladen.end() ? nullptr : it->second;
}

bool Bildschirme::sichtbar(BildschirmId id) const
{
    Bildschirm* bildschirm = geladen(id);
    return bildschirm && bildschirm->isVisible();
}

void Bildschirme::zeigen(BildschirmId id, bool modal)
{
    Bildschirm& bildschirm = laden(id);
    // Qt applies a change of modality only when the window is shown again, hence hide first. With
    // modal false, an earlier modality stays in place.
    if (modal && bildschirm.windowModality() != Qt::ApplicationModal) {
        bildschirm.hide();
        bildschirm.setWindowModality(Qt::ApplicationModal);
    }
    bildschirm.show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it cannot stack windows
        bildschirm.raise();
    bildschirm.activateWindow();
}

void Bildschirme::verbergen(BildschirmId id)
{
    // A closed screen is not loaded just to be hidden.
    if (Bildschirm* bildschirm = geladen(id))
        bildschirm->hide();
}

void Bildschirme::schliessen(BildschirmId id)
{
    auto it = m_geladen.find(id);
    if (it == m_geladen.end())
        return;
    Bildschirm* bildschirm = it->second;
    // Erased before entladen and hide, so code they set off already sees the screen as closed:
    // geladen gives nullptr and a second schliessen returns at once.
    m_geladen.erase(it);
    bildschirm->entladen();
    bildschirm->hide();
    bildschirm->setEnabled(false);
    // The screen may be closing itself from one of its own handlers: it is
    // destroyed once control is back in the event loop.
    m_zuLoeschen.removeAll(nullptr);
    m_zuLoeschen.append(QPointer<Bildschirm>(bildschirm));
    bildschirm->deleteLater();
}

void Bildschirme::alleSchliessen()
{
    // Ids that are not loaded return at once in schliessen.
    for (BildschirmId id : kAlleBildschirme)
        schliessen(id);
}

QList<Bildschirm*> Bildschirme::alleGeladenen() const
{
    QList<Bildschirm*> liste;
    // The result follows the enum's order, because std::map keeps its keys sorted.
    for (const auto& [id, bildschirm] : m_geladen)
        liste << bildschirm;
    return liste;
}

} // namespace rk
