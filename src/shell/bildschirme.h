// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm_id.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>

namespace rk {

class Bildschirm;
class Programm;

// The registry of screens. A screen is closed (not loaded), hidden (loaded,
// keeping its contents) or visible. Loading creates it and runs its load
// handler; closing destroys it, so it starts afresh next time.
//
// The registry knows screens only by their id and their base class: the
// program's composition root registers how each one is made.
class Bildschirme {
public:
    using Fabrik = std::function<Bildschirm*(Programm&)>;

    explicit Bildschirme(Programm& programm);
    ~Bildschirme();
    Bildschirme(const Bildschirme&) = delete;
    Bildschirme& operator=(const Bildschirme&) = delete;

    void anmelden(BildschirmId id, Fabrik fabrik);

    // The screen, loaded first if it is closed.
    Bildschirm& laden(BildschirmId id);
    template <class T> T& hole() { return static_cast<T&>(laden(T::kId)); }

    // The screen if it is loaded, else nullptr.
    Bildschirm* geladen(BildschirmId id) const;
    template <class T> T* falls() const { return static_cast<T*>(geladen(T::kId)); }
    bool sichtbar(BildschirmId id) const;

    // Shows the screen (loading it first). A modal screen takes all input
    // until it is hidden or closed; shown again, it is modal again.
    void zeigen(BildschirmId id, bool modal = false);
    void verbergen(BildschirmId id);
    void schliessen(BildschirmId id);
    void alleSchliessen();

    QList<Bildschirm*> alleGeladenen() const;

private:
    Bildschirm* erzeugen(BildschirmId id);

    Programm& m_programm;
    std::map<BildschirmId, Fabrik> m_fabriken;
    std::map<BildschirmId, Bildschirm*> m_geladen;
    QList<QPointer<Bildschirm>> m_zuLoeschen;
};

} // namespace rk
