// SPDX-License-Identifier: GPL-3.0-or-later
// The long storm: sturm [--saat N] [--aktionen N] [--vorlesen]
// Prints the figures reached; exit code 1 and the trace of actions when an
// invariant broke (the same seed replays it).

#include "shell/anwendung.h"
#include "sturm.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Set before the application object is built, because Qt chooses its platform plugin then; so
    // the storm runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    rk::Anwendung anwendung(argc, argv);
    QCommandLineParser parser;
    // The seed defaults to 1 and the count to 1000000; the values are read with toULongLong and
    // toLong below, which give 0 for text that is not a number.
    QCommandLineOption saat(QStringLiteral("saat"), QStringLiteral("Saat"), QStringLiteral("N"), QStringLiteral("1"));
    QCommandLineOption aktionen(QStringLiteral("aktionen"), QStringLiteral("Aktionen"), QStringLiteral("N"),
                                QStringLiteral("1000000"));
    QCommandLineOption vorlesen(QStringLiteral("vorlesen"), QStringLiteral("mit dem Sprech-Double vorlesen"));
    parser.addOptions({saat, aktionen, vorlesen});
    parser.process(anwendung);

    // The scratch folder and the protocols saved into it are removed when main returns.
    QTemporaryDir ordner;
    QElapsedTimer uhr;
    uhr.start();
    const auto ergebnis = rk::sturm::laufen(parser.value(saat).toULongLong(), parser.value(aktionen).toLong(), ordner.path(),
                                                parser.isSet(vorlesen));
    QTextStream aus(stdout);
    // The elapsed milliseconds are divided as integers, so 2999 ms prints as 2 s.
    aus << "Saat " << parser.value(saat) << ": " << ergebnis.aktionen << " Aktionen, " << ergebnis.programmlaeufe
        << " Programmläufe, " << ergebnis.uebungen << " Übungen gestartet, " << ergebnis.protokolle
        << " Protokolle, " << uhr.elapsed() / 1000 << " s\n";
    // A broken invariant also prints the trace and exits with 1, so the same seed can replay it.
    if (!ergebnis.ok) {
        aus << "VERLETZT: " << ergebnis.verletzung << "\nSpur (letzte Aktionen):\n" << ergebnis.spur.join(QLatin1Char('\n')) << "\n";
        return 1;
    }
    aus << "keine Verletzung\n";
    return 0;
}
