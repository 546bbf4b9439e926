#include "shell/anwendung.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/qt_plattform.h"

int main(int argc, char** argv)
{
    rk::Anwendung anwendung(argc, argv);
    rk::ui::QtPlattform plattform;
    rk::Programm programm(plattform);
    anwendung.beiUnerwartetemFehler = [&programm] {
        if (programm.beendet())
            return;
        programm.plattform.meldung(nullptr, rk::texte::kFehlerUnerwartet, rk::texte::kTitelFehlermeldung);
        programm.beenden();
    };
    programm.Programmstart();
    return anwendung.exec();
}
