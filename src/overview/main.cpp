// SPDX-License-Identifier: GPL-3.0-or-later
// rechenkerne-uebersicht: the class overview. With --csv, --aufgaben-csv,
// --auftraege, --klassenauftrag or --arbeitsblaetter it writes the tables,
// the assignments or the worksheets without a window (no display needed);
// otherwise it opens its window on the folder given, or asks for one.

#include "overview/frm_uebersicht.h"
#include "overview/kommandozeile.h"
#include "ui/aussehen.h"
#include "ui/qt_dialoge.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace rk::uebersicht;

int main(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Aufruf aufruf = aufrufLesen(argumente);

    switch (aufruf.art) {
    case Aufruf::Art::Hilfe: {
        QTextStream(stdout) << hilfetext();
        return kErfolg;
    }
    case Aufruf::Art::Fehler: {
        QTextStream(stderr) << QStringLiteral("rechenkerne-uebersicht: ") << aufruf.fehler << QStringLiteral(
            "\n„rechenkerne-uebersicht --help“ zeigt, wie es geht.\n");
        return kFalscherAufruf;
    }
    case Aufruf::Art::Dateien: {
        QTextStream fehler(stderr);
        if (aufruf.arbeitsblaetter.isEmpty()) {
            QCoreApplication anwendung(argc, argv);
            return dateienSchreiben(aufruf, fehler);
        }
        // The worksheets are laid out with fonts, on no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication anwendung(argc, argv);
        return dateienSchreiben(aufruf, fehler);
    }
    case Aufruf::Art::Fenster:
        break;
    }

    const rk::ui::Einstellungsordner einstellungen;
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rechenkerne – Klassenübersicht"));
    rk::ui::aussehenEinrichten(anwendung);
    rk::ui::QtDialoge dialoge;
    FrmUebersicht fenster(dialoge);
    fenster.show();
    if (!aufruf.ordner.isEmpty())
        fenster.ordnerOeffnen(aufruf.ordner);
    else
        QTimer::singleShot(0, &fenster, &FrmUebersicht::ordnerWaehlen);
    return anwendung.exec();
}
