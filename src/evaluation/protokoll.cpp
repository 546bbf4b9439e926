// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/protokoll.h"

#include "evaluation/protokollformat.h"
#include "shell/aufgabenworte.h"
#include "state/programmzustand.h"
#include "state/zeitrechnung.h"

#include <QRegularExpression>
#include <QStringList>

namespace rk {

using protokollformat::kZeilenende;

int fehlerzahlZaehlen(const Programmzustand& zustand)
{
    int fehler = 0;
    // Rows are numbered from 1 to Aufgabenanzahl inclusive, and every capital F counts, so the row
    // "7 + 5 = 12 (F:13 - 3s) (2s)" adds 1.
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i)
        fehler += static_cast<int>(zustand.Protokoll(i).count(QLatin1Char('F')));
    return fehler;
}

QString protokollErstellen(const Programmzustand& zustand, const QString& datum)
{
    QString text = protokollformat::kopfzeile(zustand.Schuelername, zustand.Klasse, datum) + kZeilenende + kZeilenende;
    text += protokollformat::anzahlzeile(zustand.Aufgabennummer) + kZeilenende;
    text += protokollformat::zeitzeile(verstricheneMinuten(zustand.Startzeit, zustand.Zeitstempel)) + kZeilenende
            + kZeilenende;
    // A line holds an opening parenthesis exactly when its task was answered.
    for (int i = 1; i <= zustand.Aufgabenanzahl; ++i) {
        const QString& zeile = zustand.Protokoll(i);
        if (zeile.contains(QLatin1Char('(')))
            text += zeile + kZeilenende;
    }
    // The blank line before the last line, which lesen requires; the Fehlerzahl line gets no line
    // end here, and protokollSpeichern adds one.
    text += kZeilenende;
    text += protokollformat::fehlerzeile(fehlerzahlZaehlen(zustand));
    return text;
}

namespace {

QString sekunden(int anzahl)
{
    // Singular only for exactly 1: 0 gives "0 Sekunden".
    return anzahl == 1 ? QStringLiteral("1 Sekunde") : QString::number(anzahl) + QStringLiteral(" Sekunden");
}

QString aufgabenzeileInWorten(const protokollformat::Aufgabenzeile& zeile)
{
    // The protocol is German in every language, and so is what a screen reader says of it.
    QStringList teile{
        tafelInWorten(zeile.aufgabe() + QStringLiteral(" = ") + QString::number(zeile.ergebnis), Worte::Deutsch)};
    for (const protokollformat::Antwort& antwort : zeile.antworten) {
        if (antwort.richtig)
            teile << sekunden(antwort.sekunden);
        else
            teile << QStringLiteral("Fehlversuch %1 nach %2").arg(antwort.zahl).arg(sekunden(antwort.sekunden));
        // The give-up mark follows the wrong answer it belongs to, because the parser sets it on
        // the last answer read.
        if (antwort.aufgegeben)
            teile << QStringLiteral("nicht gelöst");
    }
    return teile.join(QStringLiteral(", "));
}

QString zeileInWorten(const QString& zeile, bool ersteZeile)
{
    if (ersteZeile) {
        // "Anna, 3 a - 12.12.26": the date follows the last dash.
        const QString vorDatum = QStringLiteral(" - ");
        // The last " - " is taken, so a dash in the name stays: "Anna, 3 a - 12.12.26" becomes
        // "Anna, 3 a, 12.12.26".
        const qsizetype stelle = zeile.lastIndexOf(vorDatum);
        return stelle < 0 ? zeile : zeile.left(stelle) + QStringLiteral(", ") + zeile.mid(stelle + vorDatum.size());
    }
    if (const std::optional<protokollformat::Aufgabenzeile> aufgabe = protokollformat::aufgabenzeileLesen(zeile))
        return aufgabenzeileInWorten(*aufgabe);
    // "Aufgabenanzahl: 12", "Übungszeit: 8 Minuten", "Fehlerzahl: 3".
    static const QRegularExpression kopfwert(QStringLiteral("^(\\w+): "),
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch treffer = kopfwert.match(zeile);
    // Only a single word before the colon loses its colon, so "Fehlerzahl: 3" becomes "Fehlerzahl
    // 3"; a line without such a head stays as it is.
    return treffer.hasMatch() ? treffer.captured(1) + QLatin1Char(' ') + zeile.mid(treffer.capturedEnd()) : zeile;
}

} // namespace

QString protokollInWorten(const QString& text)
{
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // The split is at LF alone, so a CR stays on the line; it is taken off before the line is
        // read and put back after, which keeps the line ends of the text.
        const bool crlf = zeilen[i].endsWith(QLatin1Char('\r'));
        const QString zeile = crlf ? zeilen[i].chopped(1) : zeilen[i];
        zeilen[i] = zeileInWorten(zeile, i == 0) + (crlf ? QStringLiteral("\r") : QString());
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace rk
