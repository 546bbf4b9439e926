// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/kommandozeile.h"

#include "evaluation/protokolldatei.h"
#include "overview/ordnerlesen.h"
#include "overview/tabellen.h"

#include <QTextStream>

namespace rk::uebersicht {

namespace {

const QString kProgramm = QStringLiteral("rechenkerne-uebersicht");

Aufruf fehler(const QString& text)
{
    Aufruf a;
    a.art = Aufruf::Art::Fehler;
    a.fehler = text;
    return a;
}

} // namespace

Aufruf aufrufLesen(const QStringList& argumente)
{
    Aufruf a;
    bool nurNamen = false; // after "--" every argument is a folder
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente.at(i);
        QString* ziel = nullptr;
        QString wert;
        bool mitWert = false;
        if (!nurNamen && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            a.art = Aufruf::Art::Hilfe;
            return a;
        }
        if (!nurNamen && arg == QLatin1String("--")) {
            nurNamen = true;
            continue;
        }
        if (!nurNamen && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            const qsizetype gleich = arg.indexOf(QLatin1Char('='));
            const QString name = gleich < 0 ? arg : arg.left(gleich);
            if (name == QLatin1String("--csv"))
                ziel = &a.protokolleCsv;
            else if (name == QLatin1String("--aufgaben-csv"))
                ziel = &a.aufgabenCsv;
            else
                return fehler(QStringLiteral("unbekannte Option „%1“").arg(name));
            if (gleich >= 0) {
                wert = arg.mid(gleich + 1);
                mitWert = true;
            } else if (i + 1 < argumente.size()) {
                wert = argumente.at(++i);
                mitWert = true;
            }
            if (!mitWert || wert.isEmpty())
                return fehler(QStringLiteral("„%1“ braucht einen Dateinamen").arg(name));
            if (!ziel->isEmpty())
                return fehler(QStringLiteral("„%1“ steht zweimal da").arg(name));
            *ziel = wert;
            continue;
        }
        if (!a.ordner.isEmpty())
            return fehler(QStringLiteral("nur ein Ordner, bitte („%1“ und „%2“)").arg(a.ordner, arg));
        if (arg.isEmpty())
            return fehler(QStringLiteral("der Ordnername ist leer"));
        a.ordner = arg;
    }
    if (!a.protokolleCsv.isEmpty() || !a.aufgabenCsv.isEmpty()) {
        if (a.ordner.isEmpty())
            return fehler(QStringLiteral("ohne Fenster braucht es einen Ordner"));
        a.art = Aufruf::Art::Dateien;
    }
    return a;
}

QString hilfetext()
{
    return QStringLiteral(
        "Aufruf: rechenkerne-uebersicht [ORDNER]\n"
        "        rechenkerne-uebersicht ORDNER [--csv DATEI] [--aufgaben-csv DATEI]\n"
        "\n"
        "Liest die gespeicherten Protokolle von Rechenkerne in ORDNER und allen\n"
        "Unterordnern und zeigt die Klassenübersicht: alle Protokolle, die Aufgaben\n"
        "mit ihren Fehlern, die Einspluseins- und Einmaleins-Tafel und den Verlauf\n"
        "jedes Schülers. Ohne ORDNER fragt das Fenster nach einem Ordner.\n"
        "Das Programm liest nur: es ändert, verschiebt und löscht keine Datei.\n"
        "\n"
        "  --csv DATEI            schreibt die Tabelle der Protokolle als CSV-Datei\n"
        "  --aufgaben-csv DATEI   schreibt die Tabelle der Aufgaben als CSV-Datei\n"
        "  -h, --help             zeigt diese Hilfe\n"
        "\n"
        "Mit --csv oder --aufgaben-csv öffnet sich kein Fenster; die Dateien, die\n"
        "keine Protokolle sind, stehen mit ihrem Grund in der Fehlerausgabe.\n"
        "CSV-Dateien: UTF-8, Semikolon als Trenner, Dezimalkomma; ein Text, den eine\n"
        "Tabellenkalkulation als Formel läse (=, +, -, @ am Anfang), steht mit einem\n"
        "Apostroph davor.\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 wenn eine CSV-Datei nicht geschrieben werden\n"
        "konnte, 2 bei falschem Aufruf oder nicht lesbarem Ordner.\n");
}

int dateienSchreiben(const Aufruf& aufruf, QTextStream& meldungen)
{
    const Einlesergebnis ergebnis = ordnerEinlesen(aufruf.ordner);
    if (!ergebnis.ordnerFehler.isEmpty()) {
        meldungen << kProgramm << QStringLiteral(": Der Ordner „") << aufruf.ordner
                  << QStringLiteral("“ ist nicht lesbar: ") << ergebnis.ordnerFehler << Qt::endl;
        return kFalscherAufruf;
    }
    for (const Uebersprungen& u : ergebnis.uebersicht.uebersprungen)
        meldungen << QStringLiteral("übersprungen: ") << u.datei << QStringLiteral(": ") << u.grund << Qt::endl;
    int code = kErfolg;
    for (const auto& [pfad, inhalt] : {std::pair{aufruf.protokolleCsv, &protokolleCsv},
                                       std::pair{aufruf.aufgabenCsv, &aufgabenCsv}}) {
        if (pfad.isEmpty())
            continue;
        const QString grund = dateiSpeichern(pfad, inhalt(ergebnis.uebersicht));
        if (!grund.isEmpty()) {
            meldungen << kProgramm << QStringLiteral(": „") << pfad << QStringLiteral("“ wurde nicht geschrieben: ")
                      << grund << Qt::endl;
            code = kNichtGeschrieben;
        }
    }
    return code;
}

} // namespace rk::uebersicht
