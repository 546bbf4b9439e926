// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/befehlszeile.h"

#include "ui/sprachen.h"

#include <QRegularExpression>

#include <cmath>

namespace rk {

namespace {

// Scale factors run from 1.0 to 4.0 inclusive; faktorLesen enforces this range, and the
// full-screen search neither starts below it nor steps past it.
constexpr double kKleinsterFaktor = 1.0;
constexpr double kGroessterFaktor = 4.0;

// Each option name is matched on its own and as a prefix with "=", so "--skalierung 2" and
// "--skalierung=2" read the same value.
const QString kSkalierung = QStringLiteral("--skalierung");
const QString kSprache = QStringLiteral("--sprache");
const QString kBildschirmfuellend = QStringLiteral("--bildschirmfuellend");

QString zitiert(const QString& text)
{
    return QStringLiteral("\u201e") + text + QStringLiteral("\u201c");
}

// Only the kind and the reason are set; every other field of the returned call keeps its default.
Aufruf fehler(const QString& grund)
{
    Aufruf aufruf;
    aufruf.art = Aufruf::Art::Fehler;
    aufruf.fehler = grund;
    return aufruf;
}

} // namespace

// A value of one to three digits, optionally followed by a dot or comma and one to six decimals,
// is turned into a number after the comma becomes a dot. For example, "1,5" gives 1.5. "0,5"
// matches the pattern but falls below 1, and "12.0" lies above 4; both give nullopt. "1." fails
// the pattern.
std::optional<double> faktorLesen(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[0-9]{1,3}([.,][0-9]{1,6})?$"));
    if (!zahl.match(text).hasMatch())
        return std::nullopt;
    const double faktor = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (faktor < kKleinsterFaktor || faktor > kGroessterFaktor)
        return std::nullopt;
    return faktor;
}

// The arguments are walked once, and the first error returns at once, discarding everything read
// so far. Help and version are only noted and decided after the loop, so an error anywhere
// outranks --help.
Aufruf befehlszeileLesen(const QStringList& argumente)
{
    Aufruf aufruf;
    bool hilfe = false;
    bool version = false;
    // Both --bildschirmfuellend and --skalierung set this flag, so any second size option is
    // refused, even a repeat of the same one.
    bool groesseGewaehlt = false;
    const QString zweiGroessen = QStringLiteral("Nur eine Größenangabe ist erlaubt: %1 oder %2.")
                                     .arg(kSkalierung, kBildschirmfuellend);
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& argument = argumente.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            hilfe = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == QLatin1String("--vorlesen")) {
            aufruf.vorlesen = true;
        } else if (argument == QLatin1String("--blitzrunde")) {
            aufruf.blitzrunde = true;
        } else if (argument == kSprache || argument.startsWith(kSprache + QLatin1Char('='))) {
            QString code;
            if (argument == kSprache) {
                if (i + 1 == argumente.size())
                    return fehler(QStringLiteral("Bei %1 fehlt die Sprache (%2).").arg(kSprache, ui::sprachcodes()));
                code = argumente.at(++i);
            } else {
                code = argument.mid(kSprache.size() + 1);
            }
            // A code the program does not have: German, and a line saying so.
            if (ui::istSprache(code)) {
                aufruf.sprache = code;
                aufruf.unbekannteSprache.clear();
            } else {
                aufruf.sprache = ui::kDeutsch;
                aufruf.unbekannteSprache = code;
            }
        } else if (argument == kBildschirmfuellend) {
            if (groesseGewaehlt)
                return fehler(zweiGroessen);
            groesseGewaehlt = true;
            aufruf.bildschirmfuellend = true;
        } else if (argument == kSkalierung || argument.startsWith(kSkalierung + QLatin1Char('='))) {
            if (groesseGewaehlt)
                return fehler(zweiGroessen);
            groesseGewaehlt = true;
            QString wert;
            if (argument == kSkalierung) {
                if (i + 1 == argumente.size())
                    return fehler(QStringLiteral("Bei %1 fehlt der Faktor (eine Zahl von 1 bis 4).").arg(kSkalierung));
                wert = argumente.at(++i);
            } else {
                wert = argument.mid(kSkalierung.size() + 1);
            }
            aufruf.skalierung = faktorLesen(wert);
            if (!aufruf.skalierung)
                return fehler(QStringLiteral("Der Faktor %1 ist ungültig: erlaubt ist eine Zahl von 1 bis 4, "
                                             "z. B. 1,5.")
                                  .arg(zitiert(wert)));
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            return fehler(QStringLiteral("Unbekannte Option %1.").arg(zitiert(argument)));
        } else if (aufruf.datei.isEmpty() && !argument.isEmpty() && argument != QLatin1String("-")) {
            aufruf.datei = argument;
            aufruf.dateiArgument = i;
        } else {
            return fehler(QStringLiteral("Unerwartetes Argument %1.").arg(zitiert(argument)));
        }
    }
    // Help is checked first, so if both --help and --version are given, the help is what the
    // caller gets.
    if (hilfe)
        aufruf.art = Aufruf::Art::Hilfe;
    else if (version)
        aufruf.art = Aufruf::Art::Version;
    return aufruf;
}

QString gebrauchstext()
{
    return QStringLiteral(
        "Aufruf: rechenkerne [OPTION]... [DATEI]\n"
        "Rechenkerne \u2013 die Grundaufgaben der vier Rechenarten üben.\n"
        "Mit DATEI, einem Übungsauftrag (*.rechenkerne), werden genau dessen\n"
        "Aufgaben geübt.\n"
        "\n"
        "Optionen:\n"
        "  --skalierung FAKTOR   alle Fenster, Bilder und Schriften um FAKTOR vergrößern\n"
        "                        (eine Zahl von 1 bis 4, z. B. 1,5)\n"
        "  --bildschirmfuellend  so groß, wie der Bildschirm es erlaubt\n"
        "                        (für Tafel und Beamer)\n"
        "  --vorlesen            Aufgaben und Rückmeldungen vorlesen, in der Sprache\n"
        "                        der Bildschirme (mit dem Sprachdienst speech-dispatcher)\n"
        "  --sprache CODE        die Bildschirme des Kindes in dieser Sprache: de, en,\n"
        "                        uk, ru, ar, fa, tr, pl, ro (ohne: die Sprache des\n"
        "                        Desktops, sonst Deutsch)\n"
        "  --blitzrunde          Blitzrunde für die Klasse: eine Aufgabe nach der\n"
        "                        anderen groß am Beamer (mit DATEI deren Aufgaben)\n"
        "  -h, --help            diese Hilfe anzeigen und beenden\n"
        "  --version             die Versionsnummer anzeigen und beenden\n"
        "\n"
        "Ohne Option startet das Programm in der gewohnten Größe und in der Sprache\n"
        "des Desktops (Deutsch, wenn es diese nicht kennt). Es schreibt keine\n"
        "Datei außer den Protokollen, die Sie selbst speichern. Die Hilfe zu jedem\n"
        "Bildschirm öffnet die Taste F1; mehr steht in \u201eman rechenkerne\u201c.\n");
}

// A result of nullopt means the program opens its windows. Help and version fill only the first
// text with exit code 0. An error fills only the second text, the reason followed by the usage
// text, with the wrong-call code.
std::optional<Antwort> antwortOhneFenster(const Aufruf& aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::Starten:
        return std::nullopt;
    case Aufruf::Art::Hilfe:
        return Antwort{gebrauchstext(), QString(), 0};
    case Aufruf::Art::Version:
        return Antwort{QStringLiteral("Rechenkerne 3.0\n"), QString(), 0};
    // This case breaks out of the switch to the error return below, which also serves any value
    // outside the listed kinds.
    case Aufruf::Art::Fehler:
        break;
    }
    return Antwort{QString(), QStringLiteral("rechenkerne: ") + aufruf.fehler + QStringLiteral("\n\n") + gebrauchstext(),
                   kCodeFalscherAufruf};
}

// The hint stays empty unless befehlszeileLesen stored an unknown code. A default-constructed
// string is null, and clear() makes it null again.
QString sprachhinweis(const Aufruf& aufruf)
{
    if (aufruf.unbekannteSprache.isNull())
        return {};
    return QStringLiteral("rechenkerne: Die Sprache %1 gibt es nicht, das Programm startet auf Deutsch. "
                          "Sprachen: %2.\n")
        .arg(zitiert(aufruf.unbekannteSprache), ui::sprachcodes());
}

// Width and height are checked separately, each with the frame added. For example, a
// 640-pixel-wide window at factor 2.0 needs 1280 plus the frame width to be no more than the
// available width.
bool passt(const QSize& verfuegbar, const QSize& fenster, double faktor)
{
    return fenster.width() * faktor + kFensterrahmen.width() <= verfuegbar.width()
           && fenster.height() * faktor + kFensterrahmen.height() <= verfuegbar.height();
}

// The search starts at 1.0 and adds kFaktorschritt while the next step both stays within 4.0 and
// still fits. It stops at the first step that fails, and it returns 1.0 when even that first step
// does not fit, whether or not 1.0 itself fits.
double bildschirmfuellenderFaktor(const QSize& verfuegbar, const QSize& fenster)
{
    double faktor = kKleinsterFaktor;
    while (faktor + kFaktorschritt <= kGroessterFaktor && passt(verfuegbar, fenster, faktor + kFaktorschritt))
        faktor += kFaktorschritt;
    return faktor;
}

} // namespace rk
