// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/auftragsstart.h"
#include "app/bildschirmfabrik.h"
#include "app/blitzstart.h"
#include "app/vorstart.h"
#include "shell/anwendung.h"
#include "shell/programm.h"
#include "shell/texte.h"
#include "ui/qt_plattform.h"
#include "ui/sprachen.h"
#include "ui/vorleser.h"

int main(int argc, char** argv)
{
    // The command line is handled before the application object exists, because the scale factor
    // must be in the environment by then. Help, version and a wrong call end here with their exit
    // code.
    rk::Aufruf aufruf;
    if (const std::optional<int> ende = rk::befehlszeileAnwenden(argc, argv, aufruf))
        return *ende;
    rk::Anwendung anwendung(argc, argv);
    // The pupil's language: as asked for, else the desktop's; German is
    // there already.
    rk::ui::ausgeben(stderr, rk::sprachhinweis(aufruf));
    // An empty code means no --sprache was given.
    const QString sprache = aufruf.sprache.isEmpty() ? rk::ui::desktopSprache() : aufruf.sprache;
    if (sprache != rk::ui::kDeutsch)
        rk::ui::spracheEinrichten(anwendung, sprache);
    rk::ui::QtPlattform plattform;
    // Only with --vorlesen is the speech module loaded at all.
    const std::unique_ptr<rk::ui::Vorleser> vorleser
        = aufruf.vorlesen ? rk::ui::vorlesenStarten(plattform, plattform.programmordner(), sprache) : nullptr;
    // Without a reader, the silent speaker is used, so the round and the screens get a Sprecher
    // either way.
    rk::ui::Sprecher& sprecher = vorleser ? static_cast<rk::ui::Sprecher&>(*vorleser) : rk::ui::stummerSprecher();
    // The class round takes its own path: it has no Programm and no registered screens, and it
    // gets the file by the bytes of its name.
    if (aufruf.blitzrunde)
        return rk::app::blitzrundeAusfuehren(anwendung, plattform, sprecher, aufruf.dateipfad);
    rk::Programm programm(plattform, sprecher);
    rk::app::bildschirmeAnmelden(programm.bildschirme);
    // Whether a file was given is decided by its text; it is opened by the bytes in dateipfad.
    if (!aufruf.datei.isEmpty())
        if (const std::optional<int> ende = rk::app::uebungsauftragOeffnen(programm, aufruf.dateipfad, stderr))
            return *ende;
    // Once the program has ended, errors are ignored, so a failure while shutting down shows no
    // message box.
    anwendung.beiUnerwartetemFehler = [&programm] {
        if (programm.beendet())
            return;
        programm.plattform.meldung(nullptr, rk::texte::fehlerUnerwartet(), rk::texte::titelFehlermeldung());
        programm.beenden();
    };
    // The start comes after the handler is installed, so errors raised by the first screen are
    // caught too.
    programm.Programmstart();
    return anwendung.exec();
}
