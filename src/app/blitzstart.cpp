// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/blitzstart.h"

#include "app/auftragsstart.h"
#include "blitzrunde/blitzrunde.h"
#include "blitzrunde/frm_blitzrunde.h"
#include "shell/anwendung.h"
#include "shell/texte.h"
#include "state/zufall.h"
#include "ui/plattform.h"

namespace rk::app {

// A non-empty path is loaded into the set-up before anything shows. A non-empty reason means the
// file is refused: auftragAblehnen's result becomes the exit code and the set-up window stays
// hidden. An empty path shows the set-up with nothing chosen.
std::optional<int> blitzrundeOeffnen(blitz::Blitzrunde& runde, ui::Plattform& plattform, const QByteArray& pfad,
                                     std::FILE* fehlerausgabe)
{
    if (!pfad.isEmpty())
        if (const QString grund = runde.einrichtung().dateiLaden(pfad); !grund.isEmpty())
            return auftragAblehnen(plattform, pfad, grund, fehlerausgabe);
    runde.zeigen();
    return std::nullopt;
}

int blitzrundeAusfuehren(Anwendung& anwendung, ui::Plattform& plattform, ui::Sprecher& sprecher,
                         const QByteArray& pfad)
{
    // The random source and the round live on this stack frame. The round keeps a reference to the
    // source, and both must outlive anwendung.exec().
    Zufall zufall;
    blitz::Blitzrunde runde(plattform, sprecher, zufall);
    if (const std::optional<int> ende = blitzrundeOeffnen(runde, plattform, pfad, stderr))
        return *ende;
    // This is set only once the set-up is open. An unexpected error then shows a message and ends
    // the program through the platform.
    anwendung.beiUnerwartetemFehler = [&plattform] {
        plattform.meldung(nullptr, texte::fehlerUnerwartet(), texte::titelFehlermeldung());
        plattform.beenden();
    };
    return anwendung.exec();
}

} // namespace rk::app
