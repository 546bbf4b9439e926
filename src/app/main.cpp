// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/auftragsstart.h"
#include "app/bildschirmfabrik.h"
#include "app/vorstart.h"
#include "shell/anwendung.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/qt_plattform.h"

int main(int argc, char** argv)
{
    QString auftragsdatei;
    if (const std::optional<int> ende = rk::befehlszeileAnwenden(argc, argv, &auftragsdatei))
        return *ende;
    rk::Anwendung anwendung(argc, argv);
    rk::ui::QtPlattform plattform;
    rk::Programm programm(plattform);
    rk::app::bildschirmeAnmelden(programm.bildschirme);
    if (!auftragsdatei.isEmpty())
        if (const std::optional<int> ende = rk::app::uebungsauftragOeffnen(programm, auftragsdatei, stderr))
            return *ende;
    anwendung.beiUnerwartetemFehler = [&programm] {
        if (programm.beendet())
            return;
        programm.plattform.meldung(nullptr, rk::texte::kFehlerUnerwartet, rk::texte::kTitelFehlermeldung);
        programm.beenden();
    };
    programm.Programmstart();
    return anwendung.exec();
}
