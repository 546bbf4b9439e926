// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/uebungslogik.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace rk::uebung {

namespace {

// A text of this file as it is, or in the pupil's language.
QString logiktext(const char* deutsch, Worte worte = Worte::Schueler)
{
    return worte == Worte::Deutsch ? QString::fromUtf8(deutsch)
                                   : QCoreApplication::translate("rk::uebungslogik", deutsch);
}

} // namespace

QString tafeltext(const QString& aufgabe)
{
    return aufgabe + QStringLiteral(" = ");
}

QString aufgabennummerText(int aufgabennummer, Worte worte)
{
    //: Above the board: which task of the practice this is ("7. Aufgabe": the 7th task).
    return logiktext(QT_TRANSLATE_NOOP("rk::uebungslogik", "%1. Aufgabe"), worte).arg(aufgabennummer);
}

QString inSchuelersprache(const QString& text)
{
    return QCoreApplication::translate("rk::uebungslogik", text.toUtf8().constData());
}

bool zeitAbgelaufen(int zeitvorgabe, int minuten)
{
    return !(zeitvorgabe == 0 || minuten < zeitvorgabe);
}

QString restzeitText(int zeitvorgabe, int minuten)
{
    // German says "eine" for the last minute: that one is a text of its own.
    if (minuten != zeitvorgabe - 1)
        //: Above the board: the time left of the practice, in minutes.
        return QCoreApplication::translate("rk::uebungslogik", "noch %n Minuten", nullptr, zeitvorgabe - minuten);
    //: Above the board: the time left of the practice is one minute.
    return QCoreApplication::translate("rk::uebungslogik", "noch eine Minute");
}

QString fehlversucheText(int fehlversuche)
{
    // One failure has a text of its own, so that German says it right
    // without a catalogue of its forms.
    if (fehlversuche == 1)
        //: How many wrong answers the pupil gave to this task: exactly one.
        return QCoreApplication::translate("rk::uebungslogik", "1 Fehlversuch");
    //: How many wrong answers the pupil gave to this task (0, 2 to 5).
    return QCoreApplication::translate("rk::uebungslogik", "%n Fehlversuche", nullptr, fehlversuche);
}

QStringList durchlaufTexte(Bildschirmart art, int durchlauf, Worte worte)
{
    if (art == Bildschirmart::Klein)
        //: Which run through all tasks this is ("2. Aufgabendurchlauf": the 2nd run through the tasks).
        return {logiktext(QT_TRANSLATE_NOOP("rk::uebungslogik", "%1. Aufgabendurchlauf"), worte).arg(durchlauf)};
    //: "%1. Aufgabendurchlauf" split over two short lines: this is the first line, ending with a hyphen.
    return {logiktext(QT_TRANSLATE_NOOP("rk::uebungslogik", "%1. Aufgaben-"), worte).arg(durchlauf),
            //: "%1. Aufgabendurchlauf" split over two short lines: this is the second line, indented by four blanks.
            logiktext(QT_TRANSLATE_NOOP("rk::uebungslogik", "    durchlauf"), worte)};
}

QString aufgabenansage(const Neuigkeiten& neu, const QString& tafel, Worte worte)
{
    QStringList saetze;
    if (neu.durchlauf > 0)
        saetze << durchlaufTexte(Bildschirmart::Klein, neu.durchlauf, worte).constFirst();
    if (!neu.restzeit.isEmpty())
        saetze << neu.restzeit;
    const QString aufgabe = tafelInWorten(tafel, worte);
    //: What a screen reader says of a new task: its number, then the task in words ("11. Aufgabe, 7 mal 8 gleich").
    const char* mitNummer = QT_TRANSLATE_NOOP("rk::uebungslogik", "%1, %2");
    saetze << (neu.aufgabennummer.isEmpty() ? aufgabe : logiktext(mitNummer, worte).arg(neu.aufgabennummer, aufgabe));
    return saetze.join(QStringLiteral(". "));
}

QString falschansage(const QString& antwort, int fehlversuche)
{
    //: What a screen reader says after a wrong answer: the number given, then how many
    //: wrong answers ("15 ist leider falsch. 1 Fehlversuch.").
    return QCoreApplication::translate("rk::uebungslogik", "%1 ist leider falsch. %2.")
        .arg(antwort, fehlversucheText(fehlversuche));
}

QString loesungsansage(const QString& loesung)
{
    //: Said after the fifth wrong answer: the task with its answer in words ("7 mal 8 gleich 56").
    return QCoreApplication::translate("rk::uebungslogik", "Die richtige Lösung ist %1. Gut merken!")
        .arg(tafelInWorten(loesung));
}

namespace {

// Which trailing character the sponge removes where. The first row serves the
// one board of 14 characters (100 : 10 = 100): its last character lies
// right of the 13th, so it goes on the same tick, just before it.
struct Wischzeile {
    int gleich;  // frmUebungen1: sponge left edge equals
    int unter;   // frmUebungen2: sponge left edge below
    int laenge;  // board length
};
constexpr std::array<Wischzeile, 6> kWischzeilen{{
    {7600, 8000, 14},
    {7600, 8000, 13},
    {7600, 8000, 12},
    {6800, 7200, 11},
    {6000, 6400, 10},
    {6000, 6400, 9},
}};

} // namespace

QString teilwischen(QString tafel, Bildschirmart art, int schwamm)
{
    for (const Wischzeile& zeile : kWischzeilen) {
        const bool trifft = art == Bildschirmart::Klein ? schwamm == zeile.gleich : schwamm < zeile.unter;
        if (trifft && tafel.size() == zeile.laenge && !tafel.endsWith(QLatin1Char(' ')))
            tafel.chop(1);
    }
    // A board the rows do not cover must not keep the sponge going for ever:
    // once it has passed the left end of the board, the board is cut back to
    // the task and " = ".
    if (schwamm < kVollwischenEnde && !teilwischenFertig(tafel)) {
        const qsizetype gleich = tafel.lastIndexOf(QStringLiteral(" = "));
        tafel = gleich >= 0 ? tafel.left(gleich + 3) : QString();
    }
    return tafel;
}

bool teilwischenFertig(const QString& tafel)
{
    return tafel.isEmpty() || tafel.endsWith(QLatin1Char(' '));
}

void neueReihenfolge(Tabelle<Zaehler>& reihenfolge, int anzahl, const std::function<double()>& zufall)
{
    for (int b = 1; b <= anzahl; ++b) {
        reihenfolge(b) = 0;
        int c = 0;
        bool vergeben = true;
        while (vergeben) {
            c = static_cast<int>(std::floor(zufall() * anzahl)) + 1;
            vergeben = false;
            for (int k = 0; k <= b && !vergeben; ++k)
                vergeben = reihenfolge(k) == c;
        }
        reihenfolge(b) = c;
    }
}

} // namespace rk::uebung
