// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the class round on the real platform timers: how long each
// task and each solution stands on the screen, from the paint that shows it
// to the paint of the next step, against its nominal time; and how long
// after its due time each step is painted (one frame of a 60 Hz screen is
// 16.7 ms). The round runs full screen on the offscreen platform, with its
// bar redrawn every frame.
//
//   blitzrunde_takt [tasks]      (default 5 per speed; runs offscreen unless
//                                 QT_QPA_PLATFORM is set)

#include "blitzrunde/rundenansicht.h"
#include "blitzrunde/vorgaben.h"
#include "shell/anwendung.h"
#include "ui/qt_plattform.h"
#include "ui/sprecher.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

using namespace rk;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// One step of the round: when it happened and when its label was painted.
struct Schritt {
    bool loesung = false;
    double geschehen = 0;   // ms
    double gemalt = -1;     // ms; -1: not yet
};

// Notes the first paint of the task or solution label after each step.
class Maler : public QObject {
public:
    Maler(blitz::Rundenansicht& ansicht, const QElapsedTimer& uhr, std::vector<Schritt>& schritte)
        : m_ansicht(ansicht), m_uhr(uhr), m_schritte(schritte)
    {
        ansicht.lblAufgabe->installEventFilter(this);
        ansicht.lblLoesung->installEventFilter(this);
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Paint || m_schritte.empty() || m_schritte.back().gemalt >= 0)
            return false;
        const bool loesung = m_schritte.back().loesung;
        if (objekt == (loesung ? m_ansicht.lblLoesung : m_ansicht.lblAufgabe))
            m_schritte.back().gemalt = static_cast<double>(m_uhr.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    blitz::Rundenansicht& m_ansicht;
    const QElapsedTimer& m_uhr;
    std::vector<Schritt>& m_schritte;
};

struct Werte {
    double mittel, min, max;
};
Werte werte(const std::vector<double>& v)
{
    const auto [min, max] = std::minmax_element(v.begin(), v.end());
    return {std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()), *min, *max};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    const int anzahl = argc > 1 ? std::max(2, std::atoi(argv[1])) : 5;
    ui::QtPlattform plattform;

    std::printf("Class round on real timers, %d tasks per speed with their solutions, times in ms\n", anzahl);
    std::printf("%-22s %7s %8s %8s %8s %9s   %s\n", "showing", "nominal", "mean", "min", "max", "max dev",
                "painted after due: mean / max");
    bool alleGut = true;
    for (const int zeigenMs : {blitz::kZeigenSekunden.front() * 1000, blitz::kStandardZeigenSekunden * 1000}) {
        std::vector<katalog::Zeile> aufgaben;
        for (int i = 1; i <= anzahl; ++i)
            aufgaben.push_back({QStringLiteral("%1 \u00b7 7").arg(i), QString::number(i * 7)});
        blitz::Rundenansicht ansicht(plattform, ui::stummerSprecher());
        QElapsedTimer uhr;
        std::vector<Schritt> schritte;
        Maler maler(ansicht, uhr, schritte);
        QEventLoop schleife;
        QObject::connect(&ansicht, &blitz::Rundenansicht::beendet, &schleife, &QEventLoop::quit);
        uhr.start();
        // The first task shows as the round starts: it is due when starten() returns.
        ansicht.starten(aufgaben, {zeigenMs, true}, nullptr);
        schritte.push_back({false, static_cast<double>(uhr.nsecsElapsed()) / 1e6, -1});
        QObject::connect(ansicht.ablauf(), &blitz::Rundenablauf::schrittGeaendert, [&] {
            const bool loesung = ansicht.ablauf()->schritt() == blitz::Rundenablauf::Schritt::Loesung;
            schritte.push_back({loesung, static_cast<double>(uhr.nsecsElapsed()) / 1e6, -1});
        });
        schleife.exec();

        // Each showing lasts from its paint to the next step's paint; each
        // step was due its nominal time after the step before it happened.
        std::vector<double> aufgabe, loesung, verspaetung;
        for (std::size_t k = 1; k < schritte.size(); ++k) {
            const Schritt& vorher = schritte[k - 1];
            const Schritt& jetzt = schritte[k];
            const double nominal = vorher.loesung ? blitz::kLoesungMs : zeigenMs;
            (vorher.loesung ? loesung : aufgabe).push_back(jetzt.gemalt - vorher.gemalt);
            verspaetung.push_back(jetzt.gemalt - (vorher.geschehen + nominal));
        }
        const Werte v = werte(verspaetung);
        const bool puenktlich = v.max <= kFrameMs && v.min >= 0;
        for (const auto& [name, nominal, reihe] :
             {std::tuple{QStringLiteral("task %1 s").arg(zeigenMs / 1000), double(zeigenMs), aufgabe},
              std::tuple{QStringLiteral("solution after %1 s").arg(zeigenMs / 1000), double(blitz::kLoesungMs), loesung}}) {
            const Werte w = werte(reihe);
            const double abweichung = std::max(std::abs(w.min - nominal), std::abs(w.max - nominal)) / nominal * 100.0;
            const bool gut = abweichung <= 1.0;
            alleGut = alleGut && gut;
            std::printf("%-22s %7.0f %8.1f %8.1f %8.1f %7.2f %%   %.1f / %.1f  %s\n", qPrintable(name), nominal, w.mittel,
                        w.min, w.max, abweichung, v.mittel, v.max, gut && puenktlich ? "ok" : "ZU WEIT");
        }
        alleGut = alleGut && puenktlich;
    }
    std::printf("%s\n", alleGut ? "every showing within 1 % of nominal, every step painted within one frame of its time"
                                : "some showings off by more than 1 % or steps later than one frame");
    std::fflush(stdout);
    return alleGut ? 0 : 1;
}
