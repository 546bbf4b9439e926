// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vorstart.h"

#include "exercise/frm_uebungen.h"
#include "ui/plattform.h"

#include <QGuiApplication>
#include <QScreen>

namespace rk {

namespace {

// The available area of the screen the windows open on, in the pixels of
// the application at factor 1. The scale factor must be fixed before the
// application object exists, so a short-lived one measures the screen first.
QSize verfuegbareFlaeche(char* programm)
{
    // The platform takes the desktop's start notice from the environment
    // and would leave none for the real application.
    const char* const startvermerke[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};
    QList<std::optional<QByteArray>> gemerkt;
    for (const char* name : startvermerke)
        gemerkt.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);

    QSize flaeche;
    {
        int anzahl = 1;
        char* argumente[] = {programm, nullptr};
        QGuiApplication messung(anzahl, argumente);
        if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
            flaeche = bildschirm->availableGeometry().size();
    }
    for (qsizetype i = 0; i < gemerkt.size(); ++i)
        if (gemerkt.at(i))
            qputenv(startvermerke[i], *gemerkt.at(i));
    return flaeche;
}

} // namespace

std::optional<int> befehlszeileAnwenden(int argc, char** argv, Aufruf& aufruf)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    aufruf = befehlszeileLesen(argumente);
    // The file is opened by the bytes given: a name that is no text in the
    // system's encoding (from a zip file made on Windows) would be lost.
    if (aufruf.dateiArgument >= 0)
        aufruf.dateipfad = QByteArray(argv[1 + aufruf.dateiArgument]);
    if (const std::optional<Antwort> antwort = antwortOhneFenster(aufruf)) {
        ui::ausgeben(stdout, antwort->ausgabe);
        ui::ausgeben(stderr, antwort->fehlerausgabe);
        return antwort->code;
    }
    // An option overrides a factor from the environment; without one the
    // environment stays as it is.
    std::optional<double> faktor = aufruf.skalierung;
    if (aufruf.bildschirmfuellend) {
        qunsetenv("QT_SCALE_FACTOR");
        faktor = bildschirmfuellenderFaktor(verfuegbareFlaeche(argv[0]), FrmUebungen::groesse());
    }
    if (faktor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*faktor));
    return std::nullopt;
}

} // namespace rk
