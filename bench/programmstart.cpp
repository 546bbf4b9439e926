// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the program's start: the time from starting the process
// until the splash screen is painted, and until the start screen is painted
// (the splash screen's 3 seconds left out: its timer ticks at once). The
// program runs as installed, on the offscreen platform, with a probe
// preloaded that reports the two paints (bench/startprobe.cpp).
//
//   programmstart [runs] [program options...]     (default 20 runs)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Lauf {
    double gruss = -1; // ms
    double start = -1;
};

Lauf einmal(const QStringList& optionen)
{
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(RK_STARTPROBE));
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    programm.start(QStringLiteral(RK_PROGRAMMORDNER "/rechenkerne"), optionen);
    Lauf lauf;
    QByteArray gelesen;
    while (lauf.start < 0 && programm.waitForReadyRead(10000)) {
        gelesen += programm.readAllStandardOutput();
        const double jetzt = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (lauf.gruss < 0 && gelesen.contains("STARTPROBE gruss"))
            lauf.gruss = jetzt;
        if (gelesen.contains("STARTPROBE start"))
            lauf.start = jetzt;
    }
    programm.waitForFinished(5000);
    return lauf;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication anwendung(argc, argv);
    QStringList argumente = anwendung.arguments().mid(1);
    const int laeufe = argumente.isEmpty() ? 20 : std::max(1, argumente.takeFirst().toInt());
    std::vector<double> gruss, start;
    einmal(argumente); // warms the caches
    for (int i = 0; i < laeufe; ++i) {
        const Lauf lauf = einmal(argumente);
        if (lauf.gruss < 0 || lauf.start < 0) {
            std::fprintf(stderr, "Lauf %d: das Programm hat sich nicht gezeigt.\n", i + 1);
            return 1;
        }
        gruss.push_back(lauf.gruss);
        start.push_back(lauf.start);
    }
    std::printf("%d Starts: Begrüßung gezeigt nach %.1f ms (Median, %.1f bis %.1f), Startbildschirm nach %.1f ms "
                "(Median, %.1f bis %.1f)\n",
                laeufe, median(gruss), *std::min_element(gruss.begin(), gruss.end()),
                *std::max_element(gruss.begin(), gruss.end()), median(start),
                *std::min_element(start.begin(), start.end()), *std::max_element(start.begin(), start.end()));
    return 0;
}
