// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the overview knows of a class: one entry per protocol, one figure set
// per task, the pupils, and the files that were not protocols. Built by the
// Sammler from read protocols; pure data and functions, no widgets.

#include "evaluation/protokollformat.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace rk::uebersicht {

using protokollformat::Rechenzeichen;

// The date of line 1, read as dd.MM.yy (20yy) or dd.MM.yyyy; invalid for
// any other text.
QDate datumLesen(QStringView text);

// Who practised: name and class without surrounding blanks, case ignored.
QString schuelerSchluessel(const QString& name, const QString& klasse);

struct ProtokollEintrag {
    QString datei; // relative to the folder, with "/"
    QString name;  // as written
    QString klasse;
    QString datumText;
    QDate datum;   // invalid where the text is no date
    int aufgaben = 0;
    int minuten = 0;
    int fehlversuche = 0;
    int nichtGeloest = 0;         // task lines given up
    int aufgabenzeilen = 0;
    int ersterVersuchRichtig = 0; // task lines whose first answer is right
    int richtige = 0;
    qint64 sekundenRichtig = 0;
    int schueler = -1;            // index in Klassenuebersicht::schueler

    // dd.MM.yyyy, or the text as written where it is no date.
    QString datumAnzeige() const;
    // Percent of the task lines; none without task lines.
    std::optional<double> anteilErsterVersuch() const;
    // Mean seconds of the right answers; none without one.
    std::optional<double> mittlereZeitRichtig() const;
};

struct Aufgabenstatistik {
    QString aufgabe; // "7 · 8", as written
    QString ergebnis;
    Rechenzeichen zeichen = Rechenzeichen::Plus;
    int erste = 0;
    int zweite = 0;
    int antworten = 0;    // right and wrong
    int fehlversuche = 0;
    int nichtGeloest = 0; // how often it was given up
    qint64 sekunden = 0;  // over all answers
    QMap<int, int> falscheAntworten;   // number given -> how often
    QList<int> schuelerMitFehlversuch; // indices in Klassenuebersicht::schueler, ascending

    double fehlerquote() const; // percent of the answers
    double mittlereZeit() const;
    // The wrong number given most often, the smaller on a tie.
    std::optional<int> haeufigsteFalscheAntwort() const;
};

// One pupil's answers to one task.
struct Einzelwert {
    int antworten = 0;
    int fehlversuche = 0;
};

struct Schueler {
    QString name;   // as written in the first file that names the pupil
    QString klasse;
    QList<int> protokolle;         // indices in Klassenuebersicht::protokolle, by date
    QHash<int, Einzelwert> aufgaben; // by index in Klassenuebersicht::aufgaben

    // "Anna (3 a)", or the name alone without a class.
    QString anzeige() const;
};

struct Uebersprungen {
    QString datei;
    QString grund;
};

struct Klassenuebersicht {
    QList<ProtokollEintrag> protokolle;   // by class, name, date
    QList<Aufgabenstatistik> aufgaben;    // failure rate, highest first, then by task
    QList<Schueler> schueler;             // by class, name
    QList<Uebersprungen> uebersprungen;   // by file
    QStringList klassen;                  // the pupils' classes, each once, sorted

    int fehlversuche() const;
    // First and last readable date; invalid without one.
    QDate erstesDatum() const;
    QDate letztesDatum() const;
};

// A pupil's hardest tasks: those with failed attempts, highest failure rate
// first, then more failed attempts, then the order of the task table.
QList<int> schwierigsteAufgaben(const Klassenuebersicht& uebersicht, int schueler, int hoechstens);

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
// come last, one point per text.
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
    return qHashMulti(saat, static_cast<int>(s.zeichen), s.erste, s.zweite, s.ergebnis);
}

// Collects read protocols and skipped files, in any order; the result is
// sorted and independent of that order except where files name the same
// pupil differently (the first in file order gives the spelling).
class Sammler {
public:
    void protokoll(const QString& datei, const protokollformat::Protokoll& protokoll);
    void uebersprungen(const QString& datei, const QString& grund);
    Klassenuebersicht ergebnis() &&;

private:
    Klassenuebersicht m_u;
    QHash<QString, int> m_schuelerIndex;
    QHash<Aufgabenschluessel, int> m_aufgabenIndex;
    QStringList m_schreibweise; // per pupil: the file its spelling comes from
};

} // namespace rk::uebersicht
