// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the overview knows of a class: one entry per protocol, one figure set
// per task, the pupils, their classes, and the files that were not
// protocols. Built by the Sammler from read protocols; pure data and
// functions, no widgets.

#include "evaluation/protokollformat.h"
#include "overview/schuelerkennung.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace rk::uebersicht {

using protokollformat::Rechenzeichen;

// The date of line 1. The program writes it in the short date format of the
// computer it runs on; read are the German forms d.M.yy (20yy) and d.M.yyyy
// and, failing those, the short date format of `gebietsschema` (a two-digit
// year there is 20yy too). Invalid for any other text.
QDate datumLesen(QStringView text, const QLocale& gebietsschema);

struct ProtokollEintrag {
    QString datei;    // relative to the folder, with "/", as shown
    QByteArray pfad;  // the same as the folder listing gives it, to open it again
    QString name;     // as written in the file
    QString klasse;
    QString datumText;
    QDate datum;      // invalid where the text is no date
    int aufgaben = 0;
    int minuten = 0;
    int fehlversuche = 0;
    int nichtGeloest = 0;         // how often a task was given up
    int aufgabenzeilen = 0;
    int ersterVersuchRichtig = 0; // task lines whose first answer is right
    int richtige = 0;
    qint64 sekundenRichtig = 0;
    int sichereZeilen = 0;        // task lines right at every attempt, each within 3 seconds
    int schueler = -1;            // index in Klassenuebersicht::schueler

    // dd.MM.yyyy, or the text as written where it is no date.
    QString datumAnzeige() const;
    // Percent of the task lines; none without task lines.
    std::optional<double> anteilErsterVersuch() const;
    // Mean seconds of the right answers; none without one.
    std::optional<double> mittlereZeitRichtig() const;
    // Percent of the task lines that are sicher; none without task lines.
    std::optional<double> anteilSicher() const;
};

// The order of a pupil's protocols in time, one order for the whole
// overview: protocols with a readable date by their date, then those whose
// date cannot be read (they count as the latest: the table of protocols
// shows them last); where that is the same, by file, in the order of the
// bytes of their names (the order the folder is read in). True when the
// protocol of `datum` and `pfad` comes before the other.
bool frueher(const QDate& datum, const QByteArray& pfad, const QDate& anderesDatum, const QByteArray& andererPfad);

// What the answers to one task come to: of one pupil, or of a class.
struct Antwortzahlen {
    int antworten = 0;    // right and wrong
    int fehlversuche = 0;
    int nichtGeloest = 0; // how often it was given up
    qint64 sekunden = 0;  // over all answers
    QMap<int, int> falscheAntworten; // number given -> how often

    void dazu(const Antwortzahlen& andere);
    double fehlerquote() const; // percent of the answers
    double mittlereZeit() const;
    // The wrong number given most often, the smaller on a tie.
    std::optional<int> haeufigsteFalscheAntwort() const;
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

struct Aufgabenstatistik : Aufgabenkennung, Antwortzahlen {
    QList<int> schuelerMitFehlversuch; // indices in Klassenuebersicht::schueler, ascending
    int schuelerGetroffen = 0;  // pupils who met the task
    int sicherBei = 0;          // of them, those for whom it is sicher

    // Percent of the pupils who met it for whom it is sicher.
    double anteilSicher() const;
};

// The lines of one protocol that hold a task, as one pupil answered them.
struct Vorkommen {
    int protokoll = -1; // index in Klassenuebersicht::protokolle
    bool sicher = true; // every line of the task in it is sicher
    int fehlversuche = 0;
    int laengsteAntwort = 0; // seconds, the slowest answer in the lines
};

// A task as one pupil answered it: every answer, and its lines in the last
// two protocols of the pupil that hold it (in the order of `frueher`).
// The task is sicher for the pupil when those lines are sicher, in both
// protocols, or in the one where only one holds it.
struct EigeneAufgabe : Antwortzahlen {
    std::array<Vorkommen, 2> zuletzt; // the latest first
    int vorkommen = 0;                // how many of `zuletzt` are filled (1 or 2)

    bool sicher() const;
    // Failed attempts and the slowest answer (seconds) in those lines.
    int fehlversucheZuletzt() const;
    int laengsteAntwortZuletzt() const;
};

struct Schueler {
    Schuelerkennung kennung; // who it is: name and class folded
    QString name;            // the spelling met most often
    QString klasse;          // the spelling of the class met most often
    int klassennummer = -1;  // index in Klassenuebersicht::klassen; -1 without a class
    QList<int> protokolle;   // indices in Klassenuebersicht::protokolle, in the order of `frueher`
    QHash<int, EigeneAufgabe> aufgaben; // by index in Klassenuebersicht::aufgaben

    // "Anna (3 a)", or the name alone without a class.
    QString anzeige() const;
    // How many of the tasks the pupil met are sicher.
    int sichereAufgaben() const;
};

struct Uebersprungen {
    QString datei;
    QString grund;
};

struct Klassenuebersicht {
    QList<ProtokollEintrag> protokolle;   // by pupil, then in the order of `frueher`
    QList<Aufgabenstatistik> aufgaben;    // failure rate, highest first, then aufgabeVor
    QList<Schueler> schueler;             // by class, name
    QList<Uebersprungen> uebersprungen;   // by file
    QStringList klassen;                  // each class once, in its most frequent spelling, sorted

    int fehlversuche() const;
    // First and last readable date; invalid without one.
    QDate erstesDatum() const;
    QDate letztesDatum() const;
    // The protocols whose date could not be read.
    int ohneDatum() const;
};

// The part of `uebersicht` of one class (an index in `klassen`; -1: the
// pupils without a class): its pupils, their protocols and the tasks as
// they answered them. The skipped files stay.
Klassenuebersicht nurKlasse(const Klassenuebersicht& uebersicht, int klasse);

// A pupil's hardest tasks: those with failed attempts, highest failure rate
// first, then more failed attempts, then the order of the task table.
QList<int> schwierigsteAufgaben(const Klassenuebersicht& uebersicht, int schueler, int hoechstens);

// The tasks a pupil met that are not sicher yet (indices in `aufgaben`), in
// the order to practise them: the most failed attempts in the lines that
// decide (EigeneAufgabe::zuletzt) first, then the slowest answer in them,
// then aufgabeVor.
QList<int> nochNichtSicher(const Klassenuebersicht& uebersicht, int schueler);

// One day of a pupil's practice: the protocols of that date taken together.
struct Verlaufspunkt {
    QDate datum;       // invalid where the date could not be read
    QString datumText; // dd.MM.yyyy, or as written
    int protokolle = 0;
    int aufgaben = 0;
    int fehlversuche = 0;
    int richtige = 0;
    qint64 sekundenRichtig = 0;

    // Failed attempts per task presented; none without a task.
    std::optional<double> fehlerJeAufgabe() const;
    std::optional<double> mittlereZeitRichtig() const;
};

// A pupil's practice day by day, oldest first; dates that could not be read
// come last, one point per text, in the order they are first met.
QList<Verlaufspunkt> verlauf(const Klassenuebersicht& uebersicht, int schueler);

// A task by its sign and numbers, which say how it is written.
struct Aufgabenschluessel {
    Rechenzeichen zeichen;
    int erste;
    int zweite;
    int ergebnis;
    bool operator==(const Aufgabenschluessel&) const = default;
};
inline size_t qHash(const Aufgabenschluessel& s, size_t saat = 0)
{
    // Looked up for every task line read: the four numbers folded into one
    // (the numbers of a line have at most nine digits), hashed once.
    const quint64 aufgabe = (quint64(quint32(s.erste)) << 32) ^ (quint64(quint32(s.zweite)) << 2)
                            ^ quint64(static_cast<int>(s.zeichen));
    return ::qHash(aufgabe * 0x9E3779B97F4A7C15ULL ^ quint64(quint32(s.ergebnis)), saat);
}

// Collects read protocols and skipped files, in any order; the result is
// sorted and does not depend on that order.
class Sammler {
public:
    // Dates beyond the German forms are read in the short format of `gebietsschema`.
    explicit Sammler(QLocale gebietsschema = QLocale::system());

    // `datei` as shown, `pfad` the bytes to open it by.
    void protokoll(const QString& datei, const QByteArray& pfad, const protokollformat::Protokoll& protokoll);
    // The same for a name that is plain text.
    void protokoll(const QString& datei, const protokollformat::Protokoll& protokoll);
    void uebersprungen(const QString& datei, const QString& grund);
    Klassenuebersicht ergebnis() &&;

private:
    QDate datum(const QString& text);

    QLocale m_gebietsschema;
    QHash<QString, QDate> m_daten; // each date text read once
    Klassenuebersicht m_u;
    QHash<Schuelerkennung, int> m_schuelerIndex;
    QHash<std::pair<QString, QString>, int> m_geschrieben; // name and class as written: the pupil
    QHash<Aufgabenschluessel, int> m_aufgabenIndex;
    QList<Aufgabenkennung> m_aufgaben; // the tasks met, indexed as the pupils' figures
    // While reading, each pupil's figures by task index, every task a place
    // (a line is counted without a lookup); the result keeps the tasks met.
    QList<QList<EigeneAufgabe>> m_eigene;
};

} // namespace rk::uebersicht
