// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/kommandozeile.h"

#include "evaluation/protokolldatei.h"
#include "overview/arbeitsblatt.h"
#include "overview/ausgaben.h"
#include "overview/ordnerlesen.h"
#include "overview/schuelerkennung.h"
#include "overview/tabellen.h"
#include "overview/uebungsauftraege.h"
#include "ui/qt_drucker.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace rk::uebersicht {

namespace {

// Turns the program's arguments into an Aufruf, and in file mode reads the folder, optionally
// narrows it to one class, then writes the requested CSV tables, per-pupil assignment files, class
// assignment and worksheet PDF. aufrufLesen checks only the form of the arguments;
// dateienSchreiben does the reading and writing and folds every outcome into one exit code. Each
// writer below reports on `meldungen` and returns kErfolg or kNichtGeschrieben, and the failure of
// one does not stop the later ones. An empty result goes through nichtsZuSchreiben and counts as
// success.
const QString kProgramm = QStringLiteral("rechenkerne-uebersicht");

// aufrufLesen returns this at once, so the first problem found ends the parsing and later
// arguments are not looked at.
Aufruf fehler(const QString& text)
{
    Aufruf a;
    a.art = Aufruf::Art::Fehler;
    a.fehler = text;
    return a;
}

// Where no pupil has a fact that is not sicher yet: says that `was` ("kein
// Übungsauftrag") was written; nothing to write is no failure.
int nichtsZuSchreiben(QTextStream& meldungen, const QString& klassenauswahl, const QString& was)
{
    // The message names the class choice and `was`. It returns kErfolg so that a class with
    // nothing left to practise does not raise the exit code.
    meldungen << kProgramm
              << QStringLiteral(": Bei keinem Schüler%1 ist eine Aufgabe noch nicht sicher; es wurde %2 geschrieben.")
                     .arg(schuelerAuswahl(klassenauswahl), was)
              << Qt::endl;
    return kErfolg;
}

// The assignment files of --auftraege, told on `meldungen`; the exit code.
int auftraegeInOrdner(const QString& ziel, bool ersetzen, const Klassenuebersicht& uebersicht, const QString& klassenauswahl,
                      QTextStream& meldungen)
{
    // One assignment per pupil with a task not sicher yet; an empty list means there is no pupil
    // to write for.
    const QList<Schuelerauftrag> auftraege = uebungsauftraege(uebersicht);
    if (auftraege.isEmpty()) {
        return nichtsZuSchreiben(meldungen, klassenauswahl, QStringLiteral("kein Übungsauftrag"));
    }
    const QFileInfo ordner(ziel);
    // A folder that is not there yet is made (its parent must be there).
    if (!ordner.isDir() && (ordner.exists() || ordner.isSymLink() || !QDir().mkdir(ziel))) {
        meldungen << kProgramm << QStringLiteral(": Die Übungsaufträge wurden nicht geschrieben: ")
                  << (ordner.exists() ? QStringLiteral("„%1“ ist kein Ordner.")
                                      : QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden."))
                         .arg(ziel)
                  << Qt::endl;
        return kNichtGeschrieben;
    }
    // Checked before anything is written. Without --ersetzen a single existing file stops the
    // whole batch, so the folder is never left half old, half new. The clashing names are listed
    // one per line.
    if (const QStringList vorhanden = vorhandeneAuftraege(ziel, auftraege); !vorhanden.isEmpty() && !ersetzen) {
        meldungen << kProgramm << QStringLiteral(": In „%1“ gibt es schon %2:").arg(ziel).arg(
            vorhanden.size() == 1 ? QStringLiteral("einen dieser Übungsaufträge")
                                  : QStringLiteral("%1 dieser Übungsaufträge").arg(vorhanden.size()))
                  << Qt::endl;
        for (const QString& datei : vorhanden)
            meldungen << QStringLiteral("  ") << datei << Qt::endl;
        meldungen << QStringLiteral("Es wurde kein Übungsauftrag geschrieben. Mit --ersetzen werden sie ersetzt.")
                  << Qt::endl;
        return kNichtGeschrieben;
    }
    // Writing may fail for single files. Each failure is reported and the rest are still written.
    // The summary gives written of total, e.g. "3 von 4", and any failure makes the result
    // kNichtGeschrieben.
    const Schreibbericht bericht = auftraegeSchreiben(ziel, auftraege, ersetzen);
    for (const QString& zeile : bericht.fehler)
        meldungen << kProgramm << QStringLiteral(": nicht geschrieben: ") << zeile << Qt::endl;
    meldungen << QStringLiteral("%1 von %2 Übungsaufträgen geschrieben in „%3“.")
                     .arg(bericht.geschrieben)
                     .arg(auftraege.size())
                     .arg(ziel)
              << Qt::endl;
    return bericht.fehler.isEmpty() ? kErfolg : kNichtGeschrieben;
}

// The class's assignment of --klassenauftrag, told on `meldungen`; the exit code.
int klassenauftragSchreiben(const QString& pfad, bool ersetzen, const Klassenuebersicht& uebersicht,
                            const QString& klassenauswahl, QTextStream& meldungen)
{
    // The title comes from the class choice. An assignment without tasks means no task is unsure
    // for the selected pupils.
    const uebungsauftrag::Auftrag auftrag = klassenauftrag(uebersicht, klassenauftragstitel(klassenauswahl));
    if (auftrag.aufgaben.isEmpty()) {
        return nichtsZuSchreiben(meldungen, klassenauswahl, QStringLiteral("kein Klassenauftrag"));
    }
    const QFileInfo info(pfad);
    // isSymLink is asked as well, because exists() follows the link and is false for a dangling
    // one; such a link also counts as an existing file.
    if (!ersetzen && (info.exists() || info.isSymLink())) {
        meldungen << kProgramm
                  << QStringLiteral(": „%1“ gibt es schon. Es wurde kein Klassenauftrag geschrieben. Mit --ersetzen wird "
                                    "die Datei ersetzt.")
                         .arg(pfad)
                  << Qt::endl;
        return kNichtGeschrieben;
    }
    // An empty reason means success; any other text is the cause that is reported. `ersetzen` is
    // passed on, so replacing is allowed there only when asked for.
    const QString grund = auftragsdateiSchreiben(pfad, uebungsauftrag::schreiben(auftrag), ersetzen);
    if (!grund.isEmpty()) {
        meldungen << kProgramm << QStringLiteral(": Der Klassenauftrag wurde nicht geschrieben: „%1“: %2").arg(pfad, grund)
                  << Qt::endl;
        return kNichtGeschrieben;
    }
    meldungen << QStringLiteral("Klassenauftrag „%1“ mit %2 geschrieben in „%3“.")
                     .arg(auftrag.titel, anzahlText(auftrag.aufgaben.size(), QStringLiteral("Aufgabe"),
                                                    QStringLiteral("Aufgaben")),
                          pfad)
              << Qt::endl;
    return kErfolg;
}

// The worksheets of --arbeitsblaetter as a PDF file, told on `meldungen`;
// the exit code. The file is put together in a temporary folder and saved
// as the other files are: beside its place, renamed once complete.
int arbeitsblaetterSchreiben(const QString& pfad, const Klassenuebersicht& uebersicht, const QString& klassenauswahl,
                             QTextStream& meldungen)
{
    // Today's date, used both to build the sheets and in the printing, so both show the same day.
    const QString gedruckt = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QList<Arbeitsblatt> blaetter = arbeitsblaetter(uebersicht, gedruckt);
    if (blaetter.isEmpty()) {
        return nichtsZuSchreiben(meldungen, klassenauswahl, QStringLiteral("kein Arbeitsblatt"));
    }
    // The temporary folder and the PDF in it are removed when `arbeitsordner` goes out of scope at
    // the end of the function, after the bytes have been read and saved.
    QTemporaryDir arbeitsordner;
    const QString pdf = arbeitsordner.filePath(QStringLiteral("arbeitsblaetter.pdf"));
    QString grund;
    // Once `grund` is set, every later step is skipped and only the report remains.
    if (!arbeitsordner.isValid()) {
        grund = QStringLiteral("Es ließ sich kein Ordner für die Arbeit anlegen.");
    } else {
        // The print job lives only in this block, so it is destroyed before the PDF is opened for
        // reading below.
        const std::unique_ptr<ui::Druckauftrag> auftrag = ui::pdfDruckauftrag(pdf);
        if (!arbeitsblaetterDrucken(*auftrag, blaetter, gedruckt))
            grund = auftrag->fehler();
    }
    // The PDF is read whole into memory and handed to dateiSpeichern, the same path the CSV files
    // take. This is done only when no earlier step gave a reason.
    QFile datei(pdf);
    if (grund.isEmpty())
        grund = datei.open(QIODevice::ReadOnly) ? dateiSpeichern(pfad, datei.readAll())
                                                : QStringLiteral("Die PDF-Datei ließ sich nicht lesen.");
    if (!grund.isEmpty()) {
        meldungen << kProgramm << QStringLiteral(": „%1“ wurde nicht geschrieben: %2").arg(pfad, grund) << Qt::endl;
        return kNichtGeschrieben;
    }
    meldungen << QStringLiteral("%1 und die Lösungen geschrieben in „%2“.")
                     .arg(anzahlText(blaetter.size(), QStringLiteral("Arbeitsblatt"), QStringLiteral("Arbeitsblätter")), pfad)
              << Qt::endl;
    return kErfolg;
}

} // namespace

// Walks the arguments once. Options come as "--name WERT" or "--name=WERT". A lone "-" and
// everything after "--" are folder names. Example: ["Ordner", "--csv", "a.csv"] gives ordner
// "Ordner", protokolleCsv "a.csv" and art Dateien. ["--csv"] alone fails with "braucht einen
// Dateinamen".
Aufruf aufrufLesen(const QStringList& argumente)
{
    Aufruf a;
    bool nurNamen = false; // after "--" every argument is a folder
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente.at(i);
        QString* ziel = nullptr;
        QString wert;
        bool mitWert = false;
        // Help returns at once and ignores the arguments after it. A bad argument before it has
        // already returned its own error.
        if (!nurNamen && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            a.art = Aufruf::Art::Hilfe;
            return a;
        }
        if (!nurNamen && arg == QLatin1String("--")) {
            nurNamen = true;
            continue;
        }
        // A lone "-" is not an option; it falls through and becomes the folder name.
        if (!nurNamen && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            const qsizetype gleich = arg.indexOf(QLatin1Char('='));
            // The name is the text before the first '=', so "--csv=a.csv" matches "--csv" with
            // value "a.csv".
            const QString name = gleich < 0 ? arg : arg.left(gleich);
            // --ersetzen is the only flag without a value, so a form like "--ersetzen=ja" is
            // rejected.
            if (name == QLatin1String("--ersetzen")) {
                if (gleich >= 0)
                    return fehler(QStringLiteral("„--ersetzen“ nimmt keinen Wert"));
                a.ersetzen = true;
                continue;
            }
            if (name == QLatin1String("--csv"))
                ziel = &a.protokolleCsv;
            else if (name == QLatin1String("--aufgaben-csv"))
                ziel = &a.aufgabenCsv;
            else if (name == QLatin1String("--auftraege"))
                ziel = &a.auftraege;
            else if (name == QLatin1String("--klassenauftrag"))
                ziel = &a.klassenauftrag;
            else if (name == QLatin1String("--arbeitsblaetter"))
                ziel = &a.arbeitsblaetter;
            else if (name == QLatin1String("--klasse"))
                ziel = &a.klasse;
            else
                return fehler(QStringLiteral("unbekannte Option „%1“").arg(name));
            // Without '=' the next argument is taken as the value, whatever it looks like. For
            // example "--csv --klasse" sets protokolleCsv to "--klasse".
            if (gleich >= 0) {
                wert = arg.mid(gleich + 1);
                mitWert = true;
            } else if (i + 1 < argumente.size()) {
                wert = argumente.at(++i);
                mitWert = true;
            }
            // An empty value, as in "--csv=", is rejected like a missing one. The message asks for
            // a folder, a class or a file name, whichever the option needs.
            if (!mitWert || wert.isEmpty())
                return fehler(ziel == &a.auftraege ? QStringLiteral("„%1“ braucht einen Ordner").arg(name)
                              : ziel == &a.klasse  ? QStringLiteral("„%1“ braucht eine Klasse").arg(name)
                                                   : QStringLiteral("„%1“ braucht einen Dateinamen").arg(name));
            // A repeat is detected by the field being already set. This works because an empty
            // value is never stored.
            if (!ziel->isEmpty())
                return fehler(QStringLiteral("„%1“ steht zweimal da").arg(name));
            *ziel = wert;
            continue;
        }
        // The second non-option argument is an error; the message names both folders.
        if (!a.ordner.isEmpty())
            return fehler(QStringLiteral("nur ein Ordner, bitte („%1“ und „%2“)").arg(a.ordner, arg));
        if (arg.isEmpty())
            return fehler(QStringLiteral("der Ordnername ist leer"));
        a.ordner = arg;
    }
    // The checks after the loop need all options seen. --ersetzen only matters for the two
    // assignment writers.
    if (a.ersetzen && a.auftraege.isEmpty() && a.klassenauftrag.isEmpty())
        return fehler(QStringLiteral("„--ersetzen“ gilt nur mit „--auftraege“ oder „--klassenauftrag“"));
    const bool dateien = !a.protokolleCsv.isEmpty() || !a.aufgabenCsv.isEmpty() || !a.auftraege.isEmpty()
                         || !a.klassenauftrag.isEmpty() || !a.arbeitsblaetter.isEmpty();
    if (!a.klasse.isEmpty() && !dateien)
        return fehler(QStringLiteral("„--klasse“ gilt nur für die Dateien, die ohne Fenster geschrieben werden"));
    // Any file option switches to Dateien and then requires a folder. Otherwise art stays Fenster,
    // and an empty `ordner` lets the window ask for one.
    if (dateien) {
        if (a.ordner.isEmpty())
            return fehler(QStringLiteral("ohne Fenster braucht es einen Ordner"));
        a.art = Aufruf::Art::Dateien;
    }
    return a;
}

// The text gives the exit codes 0, 1 and 2, which stand for kErfolg, kNichtGeschrieben and
// kFalscherAufruf.
QString hilfetext()
{
    return QStringLiteral(
        "Aufruf: rechenkerne-uebersicht [ORDNER]\n"
        "        rechenkerne-uebersicht ORDNER [--klasse KLASSE] [--csv DATEI]\n"
        "                               [--aufgaben-csv DATEI] [--auftraege ZIEL]\n"
        "                               [--klassenauftrag DATEI]\n"
        "                               [--arbeitsblaetter DATEI.pdf] [--ersetzen]\n"
        "\n"
        "Liest die gespeicherten Protokolle von Rechenkerne in ORDNER und allen\n"
        "Unterordnern und zeigt die Klassenübersicht: alle Protokolle, die Aufgaben\n"
        "mit ihren Fehlern, welche Aufgaben sicher sitzen, die Einspluseins- und\n"
        "Einmaleins-Tafel und den Verlauf jedes Schülers. Ohne ORDNER fragt das\n"
        "Fenster nach einem Ordner. In ORDNER ändert, verschiebt und löscht das\n"
        "Programm nichts; es schreibt nur die Dateien, die Sie verlangen.\n"
        "\n"
        "  --csv DATEI            schreibt die Tabelle der Protokolle als CSV-Datei\n"
        "  --aufgaben-csv DATEI   schreibt die Tabelle der Aufgaben als CSV-Datei\n"
        "  --auftraege ZIEL       schreibt in den Ordner ZIEL für jeden Schüler, bei\n"
        "                         dem eine Aufgabe noch nicht sicher ist, einen\n"
        "                         Übungsauftrag „NAME KLASSE.rechenkerne“\n"
        "  --klassenauftrag DATEI schreibt einen Übungsauftrag für die ganze Klasse\n"
        "                         mit bis zu 20 Aufgaben, die bei den meisten\n"
        "                         Schülern noch nicht sicher sind; er öffnet sich in\n"
        "                         der Blitzrunde (rechenkerne --blitzrunde DATEI)\n"
        "  --arbeitsblaetter DATEI.pdf\n"
        "                         schreibt für jeden Schüler, bei dem eine Aufgabe\n"
        "                         noch nicht sicher ist, ein Übungsblatt mit 20\n"
        "                         Aufgaben und danach die Lösungen als PDF-Datei\n"
        "  --klasse KLASSE        schreibt die Dateien nur für diese Klasse\n"
        "  --ersetzen             ersetzt Übungsaufträge, die es schon gibt\n"
        "  -h, --help             zeigt diese Hilfe\n"
        "\n"
        "Mit --csv, --aufgaben-csv, --auftraege, --klassenauftrag oder\n"
        "--arbeitsblaetter öffnet sich kein Fenster; die Dateien, die keine\n"
        "Protokolle sind, stehen mit ihrem Grund in der Fehlerausgabe. Ohne --klasse\n"
        "werden alle Klassen geschrieben.\n"
        "CSV-Dateien: UTF-8, Semikolon als Trenner, Dezimalkomma; ein Feld mit einem\n"
        "Komma oder Semikolon steht in Anführungszeichen; ein Text, den eine\n"
        "Tabellenkalkulation als Formel läse (=, +, -, @ am Anfang), steht mit einem\n"
        "Apostroph davor.\n"
        "Eine Aufgabe ist sicher, wenn sie in den letzten beiden Protokollen des\n"
        "Schülers, in denen sie vorkommt, ohne Fehlversuch und jedes Mal in höchstens\n"
        "3 Sekunden gelöst wurde. Gibt es einen Übungsauftrag in ZIEL oder die Datei\n"
        "des Klassenauftrags schon, schreibt das Programm ohne --ersetzen keinen,\n"
        "sondern nennt die vorhandenen.\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht geschrieben werden\n"
        "konnte oder es einen Übungsauftrag schon gab, 2 bei falschem Aufruf, nicht\n"
        "lesbarem Ordner oder einer Klasse, die in den Protokollen nicht vorkommt.\n");
}

int dateienSchreiben(const Aufruf& aufruf, QTextStream& meldungen)
{
    // An unreadable folder ends the run with kFalscherAufruf before anything is written.
    const Einlesergebnis ergebnis = ordnerEinlesen(aufruf.ordner);
    if (!ergebnis.ordnerFehler.isEmpty()) {
        meldungen << kProgramm << QStringLiteral(": Der Ordner „") << aufruf.ordner
                  << QStringLiteral("“ ist nicht lesbar: ") << ergebnis.ordnerFehler << Qt::endl;
        return kFalscherAufruf;
    }
    // Skipped files and the count of assignment files left out are reported first, for the whole
    // folder, even when --klasse narrows the output.
    for (const Uebersprungen& u : ergebnis.uebersicht.uebersprungen)
        meldungen << QStringLiteral("übersprungen: ") << u.datei << QStringLiteral(": ") << u.grund << Qt::endl;
    if (ergebnis.uebersicht.auftraege > 0)
        meldungen << auftraegeNichtMitgezaehlt(ergebnis.uebersicht.auftraege) << Qt::endl;
    // One class, as the window's choice of a class.
    Klassenuebersicht gewaehlt;
    QString klassenauswahl;
    // The requested class is compared to each known class after klassenform on both sides. Its
    // index in `klassen` is what nurKlasse expects. An unknown class lists the classes there are
    // and ends with kFalscherAufruf, writing nothing.
    if (!aufruf.klasse.isEmpty()) {
        const QStringList& klassen = ergebnis.uebersicht.klassen;
        const auto k = std::find_if(klassen.cbegin(), klassen.cend(),
                                    [&aufruf](const QString& x) { return klassenform(x) == klassenform(aufruf.klasse); });
        if (k == klassen.cend()) {
            meldungen << kProgramm << QStringLiteral(": Die Klasse „%1“ kommt in den Protokollen nicht vor").arg(aufruf.klasse)
                      << (klassen.isEmpty() ? QStringLiteral(".") : QStringLiteral("; es gibt: ") + klassen.join(QStringLiteral(", ")) + u'.')
                      << Qt::endl;
            return kFalscherAufruf;
        }
        gewaehlt = nurKlasse(ergebnis.uebersicht, static_cast<int>(k - klassen.cbegin()));
        klassenauswahl = QStringLiteral("Klasse ") + *k;
    }
    // Refers either to the full overview or to `gewaehlt`, both of which live until the function
    // returns.
    const Klassenuebersicht& uebersicht = aufruf.klasse.isEmpty() ? ergebnis.uebersicht : gewaehlt;
    int code = kErfolg;
    // Each CSV table is a pair of its target path and the function that renders it. An unset path
    // is skipped, and a failed write sets the code but the next file is still tried.
    for (const auto& [pfad, inhalt] : {std::pair{aufruf.protokolleCsv, &protokolleCsv},
                                       std::pair{aufruf.aufgabenCsv, &aufgabenCsv}}) {
        if (pfad.isEmpty())
            continue;
        const QString grund = dateiSpeichern(pfad, inhalt(uebersicht));
        if (!grund.isEmpty()) {
            meldungen << kProgramm << QStringLiteral(": „") << pfad << QStringLiteral("“ wurde nicht geschrieben: ")
                      << grund << Qt::endl;
            code = kNichtGeschrieben;
        }
    }
    // Every requested writer runs even after an earlier failure. `code` is only ever raised to
    // kNichtGeschrieben and never set back to kErfolg.
    if (!aufruf.auftraege.isEmpty()
        && auftraegeInOrdner(aufruf.auftraege, aufruf.ersetzen, uebersicht, klassenauswahl, meldungen) != kErfolg)
        code = kNichtGeschrieben;
    if (!aufruf.klassenauftrag.isEmpty()
        && klassenauftragSchreiben(aufruf.klassenauftrag, aufruf.ersetzen, uebersicht, klassenauswahl, meldungen) != kErfolg)
        code = kNichtGeschrieben;
    if (!aufruf.arbeitsblaetter.isEmpty()
        && arbeitsblaetterSchreiben(aufruf.arbeitsblaetter, uebersicht, klassenauswahl, meldungen) != kErfolg)
        code = kNichtGeschrieben;
    return code;
}

} // namespace rk::uebersicht
