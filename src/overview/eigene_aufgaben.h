// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a pupil met: each task the pupil answered, with what the answers to
// it came to and the lines that decide whether it sits. While a folder is
// read, each pupil's tasks are counted in a place of their own, found by the
// task as written, so that a pupil takes room for the tasks the pupil met,
// whatever the others met.

#include "evaluation/protokollformat.h"
#include "overview/sicher.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <optional>

namespace rk::uebersicht {

using protokollformat::Rechenzeichen;

// What one task line comes to. A line holds every showing of its task in a
// practice: each showing ends with a right answer or with "nicht gelöst"
// (one still open when the practice ended counts as a showing too).
struct Zeilenbilanz {
    int darbietungen = 0;         // showings of the task
    int ersterVersuchRichtig = 0; // showings answered right at the first attempt
    int richtige = 0;
    qint64 sekundenRichtig = 0;
    int fehlversuche = 0;
    int aufgegeben = 0;      // how often the task was given up in it
    int laengsteAntwort = 0; // seconds
};

// What the answers to one task come to: of one pupil, or of a class.
struct Antwortzahlen {
    int antworten = 0;    // right and wrong
    int fehlversuche = 0;
    int nichtGeloest = 0; // how often it was given up
    qint64 sekunden = 0;  // over all answers
    QMap<int, int> falscheAntworten; // number given -> how often

    // Counts the answers of a line of the task; returns what the line comes
    // to. (Inline: it runs for every task line read.)
    Zeilenbilanz zeileZaehlen(const protokollformat::Aufgabenzeile& zeile)
    {
        Zeilenbilanz bilanz;
        bilanz.aufgegeben = zeile.aufgegeben();
        nichtGeloest += bilanz.aufgegeben;
        bool neueDarbietung = true;
        for (const auto& antwort : zeile.antworten) {
            if (neueDarbietung) {
                ++bilanz.darbietungen;
                bilanz.ersterVersuchRichtig += antwort.richtig ? 1 : 0;
            }
            neueDarbietung = antwort.richtig || antwort.aufgegeben;
            ++antworten;
            sekunden += antwort.sekunden;
            bilanz.laengsteAntwort = std::max(bilanz.laengsteAntwort, antwort.sekunden);
            if (antwort.richtig) {
                ++bilanz.richtige;
                bilanz.sekundenRichtig += antwort.sekunden;
            } else {
                ++bilanz.fehlversuche;
                ++falscheAntworten[antwort.zahl];
            }
        }
        fehlversuche += bilanz.fehlversuche;
        return bilanz;
    }
    void dazu(const Antwortzahlen& andere);
    double fehlerquote() const; // percent of the answers
    double mittlereZeit() const;
    // The wrong number given most often, the smaller on a tie.
    std::optional<int> haeufigsteFalscheAntwort() const;
};

// A task as one pupil answered it: every answer, and the lines that decide
// whether it sits (sicher.h).
struct EigeneAufgabe : Antwortzahlen {
    EntscheidendeZeilen entscheidend;

    bool sicher() const { return entscheidend.sicher(); }
    // Failed attempts and the slowest answer (seconds) in the lines that decide.
    int fehlversucheZuletzt() const { return entscheidend.fehlversuche(); }
    int laengsteAntwortZuletzt() const { return entscheidend.laengsteAntwort(); }
};

// A task as written: "7 · 8" with its result.
struct Aufgabenkennung {
    QString aufgabe; // "7 · 8", as written
    QString ergebnis;
    Rechenzeichen zeichen = Rechenzeichen::Plus;
    int erste = 0;
    int zweite = 0;
};

// The order of tasks by sign, then by their numbers (as the task column
// sorts them): true when `x` comes before `y`.
bool aufgabeVor(const Aufgabenkennung& x, const Aufgabenkennung& y);

// A task by its sign and numbers, which say how it is written.
struct Aufgabenschluessel {
    Rechenzeichen zeichen;
    int erste;
    int zweite;
    int ergebnis;
    bool operator==(const Aufgabenschluessel&) const = default;
};
inline Aufgabenschluessel schluesselVon(const protokollformat::Aufgabenzeile& zeile)
{
    return {zeile.zeichen, zeile.erste, zeile.zweite, zeile.ergebnis};
}
inline size_t qHash(const Aufgabenschluessel& s, size_t saat = 0)
{
    // Looked up for every task line read: the four numbers folded into one
    // (the numbers of a line have at most nine digits), hashed once.
    const quint64 aufgabe = (quint64(quint32(s.erste)) << 32) ^ (quint64(quint32(s.zweite)) << 2)
                            ^ quint64(static_cast<int>(s.zeichen));
    return ::qHash(aufgabe * 0x9E3779B97F4A7C15ULL ^ quint64(quint32(s.ergebnis)), saat);
}

// The tasks met while reading, each once, numbered in the order they were
// first met.
class Aufgabenverzeichnis {
public:
    // The number of the task of `zeile`; a task not met before gets the next.
    int nummer(const protokollformat::Aufgabenzeile& zeile);
    // How each task is written, by its number.
    const QList<Aufgabenkennung>& kennungen() const { return m_kennungen; }

private:
    QHash<Aufgabenschluessel, int> m_nummern;
    QList<Aufgabenkennung> m_kennungen;
};

// The tasks one pupil met, counted while reading: a place for each, found
// by the task as written; a task met for the first time gets its place and
// its number in the Aufgabenverzeichnis.
class Aufgabenzaehlung {
public:
    // The figures of the task of `zeile`. (Inline: it runs for every task
    // line read.)
    EigeneAufgabe& zuZeile(const protokollformat::Aufgabenzeile& zeile, Aufgabenverzeichnis& verzeichnis)
    {
        const Aufgabenschluessel schluessel = schluesselVon(zeile);
        auto platz = m_plaetze.find(schluessel);
        if (platz == m_plaetze.end())
            platz = m_plaetze.insert(schluessel, {verzeichnis.nummer(zeile), {}});
        return platz->zahlen;
    }
    // The figures, by the number of their task in the Aufgabenverzeichnis.
    QHash<int, EigeneAufgabe> nachNummer() &&;

private:
    struct Platz {
        int nummer = -1; // in the Aufgabenverzeichnis
        EigeneAufgabe zahlen;
    };
    QHash<Aufgabenschluessel, Platz> m_plaetze;
};

} // namespace rk::uebersicht
