// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/tabellen.h"

#include <algorithm>

namespace rk::uebersicht {

namespace {

// What a spreadsheet takes for the start of a formula.
bool formelAnfang(const QString& text)
{
    // Only the first character counts, and an empty text never counts as a formula.
    static const QString kFormelzeichen = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kFormelzeichen.contains(text.front());
}

// The apostrophe goes in before the quoting test, so it ends up inside the quotes: "=A;1" becomes
// "'=A;1" and then the quoted field "\"'=A;1\"".
QString csvFeld(const QString& text, bool ausDatei)
{
    QString inhalt = text;
    if (ausDatei && formelAnfang(inhalt))
        inhalt.prepend(QLatin1Char('\''));
    // A comma too: an import that splits at commas as well keeps the field,
    // a name "Müller, Tim" as a decimal "12,5".
    static const QString kMitAnfuehrung = QStringLiteral(";,\"\n\r");
    // A field without a semicolon, comma, quote, CR or LF is written as it is, unquoted.
    if (std::none_of(inhalt.cbegin(), inhalt.cend(), [](QChar z) { return kMitAnfuehrung.contains(z); }))
        return inhalt;
    // Each quote inside the field is doubled before the field is wrapped in quotes: Tim "T"
    // becomes "Tim ""T""".
    inhalt.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inhalt + QLatin1Char('"');
}

// A task as a spreadsheet keeps it as text: "72 : 9" is a time of day to
// one that detects special numbers, quoted or not. An invisible word joiner
// (U+2060) behind the sign makes it none.
QString csvAufgabe(const QString& aufgabe)
{
    // The sign is taken to be the character right after the first blank. In "72 : 9" the blank is
    // at 2, so the joiner goes in at 4, between ":" and " 9". A text with no blank, or whose only
    // blank is its last character, stays unchanged.
    const qsizetype blank = aufgabe.indexOf(QLatin1Char(' '));
    if (blank < 0 || blank + 2 > aufgabe.size())
        return aufgabe;
    return QString(aufgabe).insert(blank + 2, QChar(0x2060));
}

} // namespace

QString dezimal(double wert)
{
    // QString::number ignores the locale and always writes a point, which is then turned into a
    // comma: 12.5 gives "12,5".
    return QString::number(wert, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString dezimal(const std::optional<double>& wert)
{
    // No value gives an empty cell, not "0,0".
    return wert ? dezimal(*wert) : QString();
}

QString anzahlText(qsizetype anzahl, const QString& eins, const QString& viele)
{
    // Only exactly 1 takes the singular; 0 takes the plural, as in "0 Dateien".
    return QString::number(anzahl) + QLatin1Char(' ') + (anzahl == 1 ? eins : viele);
}

QString auftraegeNichtMitgezaehlt(int anzahl)
{
    return anzahlText(anzahl, QStringLiteral("Übungsauftrag nicht mitgezählt"),
                      QStringLiteral("Übungsaufträge nicht mitgezählt"));
}

// The order must match ProtokollSpalte and protokollFelder, because the CSV and the printout find
// the text columns and the left-out file column by these enum indices.
const QStringList& protokollSpalten()
{
    static const QStringList spalten{QStringLiteral("Name"),
                                     QStringLiteral("Klasse"),
                                     QStringLiteral("Datum"),
                                     QStringLiteral("Aufgaben"),
                                     QStringLiteral("Übungszeit (Minuten)"),
                                     QStringLiteral("Fehlversuche"),
                                     QStringLiteral("Nicht gelöst"),
                                     QStringLiteral("Richtig beim ersten Versuch (%)"),
                                     QStringLiteral("Mittlere Zeit richtig (s)"),
                                     QStringLiteral("Datei"),
                                     QStringLiteral("Sicher (%)")};
    return spalten;
}

// The order must match AufgabenSpalte and aufgabenFelder; aufgabenCsv overwrites the field at
// AAufgabe.
const QStringList& aufgabenSpalten()
{
    static const QStringList spalten{QStringLiteral("Aufgabe"),
                                     QStringLiteral("Ergebnis"),
                                     QStringLiteral("Antworten"),
                                     QStringLiteral("Fehlversuche"),
                                     QStringLiteral("Nicht gelöst"),
                                     QStringLiteral("Fehlerquote (%)"),
                                     QStringLiteral("Mittlere Zeit (s)"),
                                     QStringLiteral("Häufigste falsche Antwort"),
                                     QStringLiteral("Schüler mit Fehlversuch"),
                                     QStringLiteral("Sicher bei")};
    return spalten;
}

QStringList protokollFelder(const ProtokollEintrag& p)
{
    return {p.name,
            p.klasse,
            p.datumAnzeige(),
            QString::number(p.aufgaben),
            QString::number(p.minuten),
            QString::number(p.fehlversuche),
            QString::number(p.nichtGeloest),
            dezimal(p.anteilErsterVersuch()),
            dezimal(p.mittlereZeitRichtig()),
            p.datei,
            dezimal(p.anteilSicher())};
}

QStringList aufgabenFelder(const Aufgabenstatistik& a)
{
    // When there is no wrong answer, that cell stays empty.
    const std::optional<int> falsch = a.haeufigsteFalscheAntwort();
    return {a.aufgabe,
            a.ergebnis,
            QString::number(a.antworten),
            QString::number(a.fehlversuche),
            QString::number(a.nichtGeloest),
            dezimal(a.fehlerquote()),
            dezimal(a.mittlereZeit()),
            falsch ? QString::number(*falsch) : QString(),
            QString::number(a.schuelerMitFehlversuch.size()),
            sicherBeiText(a)};
}

QString sicherBeiText(const Aufgabenstatistik& aufgabe)
{
    // Pupils for whom the task is sicher, out of the pupils who met it, e.g. "12 von 19".
    return QStringLiteral("%1 von %2").arg(aufgabe.sicherBei).arg(aufgabe.schuelerGetroffen);
}

QByteArray csv(const QStringList& kopf, const QList<QStringList>& zeilen, const QList<int>& textspalten)
{
    QString text;
    // Fields are joined by semicolons. A field is guarded against formulas only when its column
    // index is listed in `ausDatei`.
    auto zeile = [&text](const QStringList& felder, const QList<int>& ausDatei) {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(';');
            text += csvFeld(felder.at(i), ausDatei.contains(static_cast<int>(i)));
        }
        text += QStringLiteral("\r\n");
    };
    // The heading row is passed no text columns, so a column title never gets an apostrophe.
    zeile(kopf, {});
    for (const QStringList& felder : zeilen)
        zeile(felder, textspalten);
    // The byte-order mark goes in front of the encoded text, before the first heading.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray protokolleCsv(const Klassenuebersicht& uebersicht)
{
    QList<QStringList> zeilen;
    zeilen.reserve(uebersicht.protokolle.size());
    for (const ProtokollEintrag& p : uebersicht.protokolle)
        zeilen.append(protokollFelder(p));
    // Only the four columns read from the files are guarded; the computed figures stay as they
    // are, a negative one too.
    return csv(protokollSpalten(), zeilen, {PName, PKlasse, PDatum, PDatei});
}

QByteArray aufgabenCsv(const Klassenuebersicht& uebersicht)
{
    QList<QStringList> zeilen;
    zeilen.reserve(uebersicht.aufgaben.size());
    for (const Aufgabenstatistik& a : uebersicht.aufgaben) {
        zeilen.append(aufgabenFelder(a));
        // The joiner is put in only here, after the shared fields are built, so the screen and the
        // printout keep the plain task. AAufgabe is also a text column, so formula guarding still
        // applies on top.
        zeilen.last()[AAufgabe] = csvAufgabe(a.aufgabe);
    }
    return csv(aufgabenSpalten(), zeilen, {AAufgabe});
}

} // namespace rk::uebersicht
