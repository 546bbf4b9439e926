// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the class overview's reading: writes random practices of a
// class with the program's own protocol writer into a temporary folder and
// measures reading and aggregating them (which facts sit included) against
// just reading their bytes.
//
//   uebersicht_lesen [protocols] [repetitions]     (default 10000 and 5)
//
// Exit code 0 when the median of reading and aggregating stays under 1 s
// and within 2.5 times the median of plain reading.

#include "overview/zufallsklasse.h"

#include "overview/faktentabelle.h"
#include "overview/ordnerlesen.h"
#include "overview/tabellen.h"
#include "overview/uebungsauftraege.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace rk;
using namespace rk::uebersicht;

namespace {

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Every file of the folder read, nothing more: the same walk, the same reads.
// Not inlined, so that a profiler can tell the two measures apart.
[[gnu::noinline]] qint64 nurLesen(const QString& ordner)
{
    qint64 bytes = 0;
    for (const Fundstelle& datei : dateienSuchen(ordner).dateien)
        bytes += dateiLesen(ordner, datei.pfad).bytes.size();
    return bytes;
}

// Reading, aggregating (which facts sit for whom comes out of the same pass),
// and what the window builds from it: the tables of facts, each pupil's
// course, hardest tasks and facts not sicher yet, and the assignments.
[[gnu::noinline]] int lesenUndZusammenfassen(const QString& ordner)
{
    const Einlesergebnis e = ordnerEinlesen(ordner);
    int zellen = 0;
    for (Rechenzeichen z : {Rechenzeichen::Plus, Rechenzeichen::Minus, Rechenzeichen::Mal, Rechenzeichen::Durch})
        zellen += static_cast<int>(faktentabelleErstellen(e.uebersicht, z).zellen.size());
    for (int s = 0; s < e.uebersicht.schueler.size(); ++s)
        zellen += static_cast<int>(verlauf(e.uebersicht, s).size() + schwierigsteAufgaben(e.uebersicht, s, 5).size()
                                   + nochNichtSicher(e.uebersicht, s).size());
    zellen += static_cast<int>(uebungsauftraege(e.uebersicht).size());
    return static_cast<int>(e.uebersicht.protokolle.size()) + zellen * 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    const int anzahl = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10000;
    const int wiederholungen = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;

    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 2;
    test::Klassenplan plan;
    plan.schueler = 30;
    plan.protokolle = anzahl;
    plan.tage = 180;
    QElapsedTimer uhr;
    uhr.start();
    const qint64 bytes = test::zufallsklasseSchreiben(tmp.path(), plan);
    std::printf("%d Protokolle geschrieben (%.1f MB) in %.1f s\n", anzahl, bytes / 1e6, uhr.elapsed() / 1000.0);

    nurLesen(tmp.path()); // warm the cache
    std::vector<double> lesen;
    std::vector<double> gesamt;
    int protokolle = 0;
    for (int i = 0; i < wiederholungen; ++i) {
        uhr.restart();
        nurLesen(tmp.path());
        lesen.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        protokolle = lesenUndZusammenfassen(tmp.path());
        gesamt.push_back(uhr.nsecsElapsed() / 1e6);
    }
    const double l = median(lesen);
    const double g = median(gesamt);
    std::printf("nur lesen:                 Median %.0f ms (%.0f–%.0f ms)\n", l,
                *std::min_element(lesen.begin(), lesen.end()), *std::max_element(lesen.begin(), lesen.end()));
    std::printf("lesen und zusammenfassen:  Median %.0f ms (%.0f–%.0f ms), %d Protokolle erkannt\n", g,
                *std::min_element(gesamt.begin(), gesamt.end()), *std::max_element(gesamt.begin(), gesamt.end()),
                protokolle);
    std::printf("Verhältnis %.2f (Ziel höchstens 2,5), Ziel unter 1000 ms für 10 000 Dateien\n", g / l);
    const bool gut = protokolle == anzahl && g / l <= 2.5 && g * 10000.0 / anzahl < 1000.0;
    std::printf("%s\n", gut ? "Ziel erreicht" : "Ziel verfehlt");
    return gut ? 0 : 1;
}
