// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the feedback chains on the real platform timers: for a right
// and a wrong answer on both exercise screens, the time from the click on a
// pad button until the pad takes clicks again, against the nominal time of
// the chain (pause 2 x 500 ms, wipe and return 50 ms per sponge step).
//
//   feedback_dauer [repetitions]      (default 10; runs offscreen unless
//                                      QT_QPA_PLATFORM is set)

#include "app/bildschirmfabrik.h"
#include "exercise/frm_uebungen.h"
#include "exercise/uebungslogik.h"
#include "shell/anwendung.h"
#include "shell/programm.h"
#include "ui/qt_plattform.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

using namespace rk;

namespace {

// Ends the wait once the pad is open again: a pad button enabled again
// (frmUebungen1) or the cover picture hidden (frmUebungen2).
class PadBeobachter : public QObject {
public:
    PadBeobachter(FrmUebungen& bildschirm, QEventLoop& schleife) : m_bildschirm(bildschirm), m_schleife(schleife)
    {
        if (auto* gross = qobject_cast<FrmUebungen2*>(&bildschirm))
            gross->padAbdeckung->installEventFilter(this);
        else
            bildschirm.cmdErgebnis.constFirst()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        const auto art = ereignis->type();
        if ((art == QEvent::EnabledChange || art == QEvent::Hide || art == QEvent::HideToParent)
            && !m_bildschirm.padGesperrt())
            m_schleife.quit();
        return false;
    }

private:
    FrmUebungen& m_bildschirm;
    QEventLoop& m_schleife;
};

// Milliseconds from the click on `zahl` until the pad is open again.
double messen(FrmUebungen& f, int zahl)
{
    QEventLoop schleife;
    PadBeobachter beobachter(f, schleife);
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &schleife, &QEventLoop::quit);
    notbremse.start(10000);
    QElapsedTimer uhr;
    uhr.start();
    f.cmdErgebnis.at(zahl)->click();
    schleife.exec();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// Ticks of the partial wipe for a board; the return takes as many.
int wischticks(const QString& tafel, uebung::Bildschirmart art)
{
    QString text = tafel;
    int schwamm = uebung::schwammRuhe(art);
    int ticks = 0;
    while (!uebung::teilwischenFertig(text)) {
        schwamm -= uebung::kSchwammschritt;
        text = uebung::teilwischen(text, art, schwamm);
        ++ticks;
    }
    return ticks;
}

struct Reihe {
    QString name;
    double nominal;
    std::vector<double> werte;
};

bool ausgeben(const Reihe& r)
{
    const double n = static_cast<double>(r.werte.size());
    const double mittel = std::accumulate(r.werte.begin(), r.werte.end(), 0.0) / n;
    double quadrate = 0;
    for (double w : r.werte)
        quadrate += (w - mittel) * (w - mittel);
    const double streuung = r.werte.size() > 1 ? std::sqrt(quadrate / (n - 1)) : 0.0;
    const auto [min, max] = std::minmax_element(r.werte.begin(), r.werte.end());
    const double abweichung = (mittel - r.nominal) / r.nominal * 100.0;
    const double groessteAbweichung =
        std::max(std::abs(*min - r.nominal), std::abs(*max - r.nominal)) / r.nominal * 100.0;
    const bool gut = groessteAbweichung <= 3.0;
    std::printf("%-34s %6.0f %8.1f %8.1f %8.1f %6.1f %+7.2f %%  %6.2f %%  %s\n", qPrintable(r.name), r.nominal,
                mittel, *min, *max, streuung, abweichung, groessteAbweichung, gut ? "ok" : "ZU WEIT");
    return gut;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    ui::QtPlattform plattform;
    Programm p(plattform);
    app::bildschirmeAnmelden(p.bildschirme);

    struct Fall {
        BildschirmId id;
        uebung::Bildschirmart art;
        QString aufgabe, ergebnis;
        int falsch;
    };
    const std::vector<Fall> faelle{
        {BildschirmId::frmUebungen1, uebung::Bildschirmart::Klein, QStringLiteral("7 + 5"), QStringLiteral("12"), 13},
        {BildschirmId::frmUebungen2, uebung::Bildschirmart::Gross, QStringLiteral("7 · 8"), QStringLiteral("56"), 54},
    };

    std::printf("Feedback from the click until the pad takes clicks again, %d runs each, times in ms\n",
                wiederholungen);
    std::printf("%-34s %6s %8s %8s %8s %6s %9s  %8s\n", "", "nominal", "mean", "min", "max", "sd", "mean dev",
                "max dev");
    bool alleGut = true;
    for (const Fall& fall : faelle) {
        auto& z = p.zustand;
        for (int r = 1; r <= 10; ++r) {
            z.Aufgaben(r, 0) = fall.aufgabe;
            z.Aufgaben(r, 1) = fall.ergebnis;
            z.Protokoll(r) = fall.aufgabe + QStringLiteral(" = ") + fall.ergebnis;
            z.Reihenfolge(r) = r;
        }
        z.Aufgabenanzahl = 10;
        z.Zeitvorgabe = 60; // runs follow one another without a question
        z.Aufgabennummer = 0;
        auto& f = static_cast<FrmUebungen&>(p.bildschirme.laden(fall.id));
        p.bildschirme.zeigen(fall.id);
        f.cmdStart->click();

        const QString falscheTafel = uebung::tafeltext(fall.aufgabe) + QString::number(fall.falsch);
        const int ticks = wischticks(falscheTafel, fall.art);
        const int vollticks = (uebung::schwammRuhe(fall.art) - uebung::kVollwischenEnde) / uebung::kSchwammschritt + 1;
        Reihe richtig{bildschirmName(fall.id) + QStringLiteral(" right \"") + fall.aufgabe + QStringLiteral(" = ")
                          + fall.ergebnis + QStringLiteral("\""),
                      1000.0 + 2 * 50.0 * vollticks, {}};
        Reihe falsch{bildschirmName(fall.id) + QStringLiteral(" wrong \"") + falscheTafel + QStringLiteral("\""),
                     1000.0 + 2 * 50.0 * ticks, {}};
        for (int n = 0; n < wiederholungen; ++n) {
            // Wrong, then right: never five failures in a row.
            falsch.werte.push_back(messen(f, fall.falsch));
            richtig.werte.push_back(messen(f, fall.ergebnis.toInt()));
        }
        alleGut = ausgeben(richtig) && alleGut;
        alleGut = ausgeben(falsch) && alleGut;
        p.bildschirme.schliessen(fall.id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%s\n", alleGut ? "every run within 3 % of nominal" : "some runs off by more than 3 %");
    std::fflush(stdout);
    return alleGut ? 0 : 1;
}
