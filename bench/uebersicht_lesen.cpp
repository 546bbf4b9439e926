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
//
// The memory a folder takes: protocols written by hand, each of another
// pupil with 20 tasks that no other protocol holds, read in a process of
// their own; its peak (ru_maxrss) against that of plain reading.
//
//   uebersicht_lesen --speicher [protocols]         (default 1000)
//
// Exit code 0 when reading and aggregating stays under 100 MB at its peak.

#include "overview/zufallsklasse.h"

#include "overview/faktentabelle.h"
#include "overview/ordnerlesen.h"
#include "overview/tabellen.h"
#include "overview/uebungsauftraege.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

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

// Protocols as a hand could write them: each of another pupil, with 20
// tasks of large numbers that no other protocol holds, every fourth first
// answered wrong.
qint64 handgeschriebeneSchreiben(const QString& ordner, int anzahl)
{
    namespace pf = protokollformat;
    constexpr int kAufgaben = 20;
    qint64 bytes = 0;
    for (int i = 0; i < anzahl; ++i) {
        QString text = pf::kopfzeile(QStringLiteral("Kind %1").arg(i), QStringLiteral("4 c"), QStringLiteral("12.11.26"))
                       + pf::kZeilenende + pf::kZeilenende + pf::anzahlzeile(kAufgaben) + pf::kZeilenende
                       + pf::zeitzeile(4) + pf::kZeilenende + pf::kZeilenende;
        int fehler = 0;
        for (int t = 0; t < kAufgaben; ++t) {
            const int erste = 100 + i * kAufgaben + t;
            const int zweite = 1 + t % 9;
            const bool mal = t % 2 == 1;
            const int ergebnis = mal ? erste * zweite : erste + zweite;
            text += pf::aufgabenzeile(pf::aufgabentext(mal ? Rechenzeichen::Mal : Rechenzeichen::Plus, erste, zweite),
                                      QString::number(ergebnis));
            if (t % 4 == 0) {
                text += pf::anmerkungFalsch(QString::number(ergebnis + 1), 3);
                ++fehler;
            }
            text += pf::anmerkungRichtig(2) + pf::kZeilenende;
        }
        text += pf::kZeilenende + pf::fehlerzeile(fehler) + pf::kZeilenende;
        QFile datei(QDir(ordner).filePath(QStringLiteral("kind_%1.txt").arg(i)));
        if (datei.open(QIODevice::WriteOnly))
            bytes += datei.write(alsWindows1252(text));
    }
    return bytes;
}

long spitzeKB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// In a process of its own: reads the folder one way and prints the peak
// memory of the process in kB.
int speicherprobe(const QByteArray& art, const QString& ordner)
{
    const int protokolle = art == "zusammenfassen" ? lesenUndZusammenfassen(ordner) : static_cast<int>(nurLesen(ordner) > 0);
    std::printf("%ld %d\n", spitzeKB(), protokolle);
    return 0;
}

// The peak of a fresh process of this program reading `ordner`, in kB, and
// the protocols it recognised; -1 where the process failed.
std::pair<long, int> spitzeBeim(const QString& art, const QString& ordner)
{
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--speicherprobe"), art, ordner});
    if (!probe.waitForFinished(600000) || probe.exitCode() != 0)
        return {-1, 0};
    const QList<QByteArray> teile = probe.readAllStandardOutput().trimmed().split(' ');
    return {teile.value(0).toLong(), teile.value(1).toInt()};
}

int speicher(int anzahl)
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 2;
    const qint64 bytes = handgeschriebeneSchreiben(tmp.path(), anzahl);
    std::printf("%d Protokolle von Hand geschrieben (%.1f MB), je ein Schüler mit 20 eigenen Aufgaben\n", anzahl,
                bytes / 1e6);
    const auto [lesen, dateien] = spitzeBeim(QStringLiteral("lesen"), tmp.path());
    const auto [gesamt, protokolle] = spitzeBeim(QStringLiteral("zusammenfassen"), tmp.path());
    std::printf("nur lesen:                 Spitze %.1f MB\n", lesen / 1024.0);
    std::printf("lesen und zusammenfassen:  Spitze %.1f MB, %d Protokolle erkannt\n", gesamt / 1024.0, protokolle);
    const bool gut = lesen > 0 && protokolle == anzahl && gesamt < 100 * 1024;
    std::printf("Ziel unter 100 MB: %s\n", gut ? "erreicht" : "verfehlt");
    return gut ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    const QByteArray modus = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (modus == "--speicherprobe" && argc > 3)
        return speicherprobe(argv[2], QString::fromLocal8Bit(argv[3]));
    if (modus == "--speicher")
        return speicher(argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 1000);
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
