// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/abschluss.h"

#include "shell/fehlerfalle.h"
#include "shell/programm.h"
#include "shell/texte.h"

namespace rk {

void AbschlussanzeigeZeigen(Programm& p)
{
    mitFehlerfalle(p, nullptr, texte::fehlerAbschluss(), [&p] {
        p.zustand.Fehlerzahl = 0;
        // Closes both exercise screens, whichever of the two ran; uebungBeenden loads
        // frmAuswertung before calling this, so it is ready to be shown.
        p.bildschirme.schliessen(BildschirmId::frmUebungen1);
        p.bildschirme.schliessen(BildschirmId::frmUebungen2);
        p.bildschirme.zeigen(BildschirmId::frmAuswertung);
    });
}

} // namespace rk
