// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the overview knows of a class: one entry per protocol, one figure set
// per task, the pupils, their classes, and the files that were not
// protocols. Built by the Sammler (sammler.cpp) from read protocols, with
// the parts of the reading pass: when a protocol was written
// (protokollzeit.h), who a pupil is (schuelerkennung.h), what a pupil met
// (eigene_aufgaben.h) and which facts sit (sicher.h). Pure data and
// functions, no widgets.

#include "evaluation/protokollformat.h"
#include "overview/eigene_aufgaben.h"
#include "overview/protokollzeit.h"
#include "overview/schuelerkennung.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace rk::uebersicht {

using protokollformat::Rechenzeichen;

// A protocol read; its date, file and the file's time (Protokollzeit) say
// when it was written.
struct ProtokollEintrag : Protokollzeit {
    QString datei;    // relative to the folder, with "/", as shown
    QString name;     // as written in the file
    QString klasse;
    QString datumText;
    int aufgaben = 0;
    int minuten = 0;
    int fehlversuche = 0;
    int nichtGeloest = 0;         // how often a task was given up
    int aufgabenzeilen = 0;
    int darbietungen = 0;         // showings of tasks (Zeilenbilanz)
    int ersterVersuchRichtig = 0; // of them, those answered right at the first attempt
    int richtige = 0;
    qint64 sekundenRichtig = 0;
    int sichereZeilen = 0;        // task lines right at every attempt, each within 3 seconds
    int schueler = -1;            // index in Klassenuebersicht::schueler

    // dd.MM.yyyy, or the text as written where it is no date.
    QString datumAnzeige() const;
    // Percent of the showings answered right at the first attempt; none
    // without a showing.
    std::optional<double> anteilErsterVersuch() const;
    // Mean seconds of the right answers; none without one.
    std::optional<double> mittlereZeitRichtig() const;
    // Percent of the task lines that are sicher; none without task lines.
    std::optional<double> anteilSicher() const;
};

struct Aufgabenstatistik : Aufgabenkennung, Antwortzahlen {
    QList<int> schuelerMitFehlversuch; // indices in Klassenuebersicht::schueler, ascending
    int schuelerGetroffen = 0;  // pupils who met the task
    int sicherBei = 0;          // of them, those for whom it is sicher

    // Percent of the pupils who met it for whom it is sicher.
    double anteilSicher() const;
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
    int auftraege = 0;                    // assignment files met among the protocols, not counted

    int fehlversuche() const;
    // First and last readable date; invalid without one.
    QDate erstesDatum() const;
    QDate letztesDatum() const;
    // The protocols whose date could not be read.
    int ohneDatum() const;
};

// The part of `uebersicht` of one class (an index in `klassen`; -1: the
// pupils without a class): its pupils, their protocols and the tasks as
// they answered them. The skipped files and the assignment files stay.
Klassenuebersicht nurKlasse(const Klassenuebersicht& uebersicht, int klasse);

// A pupil's hardest tasks: those with failed attempts, highest failure rate
// first, then more failed attempts, then the order of the task table.
QList<int> schwierigsteAufgaben(const Klassenuebersicht& uebersicht, int schueler, int hoechstens);

// The tasks a pupil met that are not sicher yet (indices in `aufgaben`), in
// the order to practise them: the most failed attempts in the lines that
// decide (EigeneAufgabe::entscheidend) first, then the slowest answer in them,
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

// For the reading pass and nurKlasse: the protocols in the pupils' figures
// after the protocols were ordered anew (`neu`: the new index of each old one).
void protokolleUmnummerieren(QList<Schueler>& schueler, const QList<int>& neu);
// For the reading pass and nurKlasse: the task table summed up from the
// pupils' figures, whose keys are indices in `kennungen`, and sorted:
// failure rate, highest first, then aufgabeVor. Only the tasks some pupil
// met are listed; the pupils' keys then refer to the list.
void aufgabenBilden(Klassenuebersicht& uebersicht, const QList<Aufgabenkennung>& kennungen);

// The reading pass (sammler.cpp): collects read protocols and skipped files,
// in any order; the result is sorted and does not depend on that order.
class Sammler {
public:
    // Dates beyond the German forms are read in the short format of `gebietsschema`.
    explicit Sammler(QLocale gebietsschema = QLocale::system());

    // `datei` as shown, `pfad` the bytes to open it by, `geaendert` the
    // file's modification time (ns since 1970).
    void protokoll(const QString& datei, const QByteArray& pfad, qint64 geaendert, const protokollformat::Protokoll& protokoll);
    // The same for a name that is plain text, the time not known.
    void protokoll(const QString& datei, const protokollformat::Protokoll& protokoll);
    void uebersprungen(const QString& datei, const QString& grund);
    // An assignment file (the teacher's, not a pupil's practice): left out.
    void auftrag();
    Klassenuebersicht ergebnis() &&;

private:
    QDate datum(const QString& text);

    QLocale m_gebietsschema;
    QHash<QString, QDate> m_daten; // each date text read once
    Klassenuebersicht m_u;
    Schuelerverzeichnis m_schuelerverzeichnis;
    Aufgabenverzeichnis m_aufgabenverzeichnis;
    QList<Aufgabenzaehlung> m_zaehlungen; // each pupil's tasks, by the pupil's number
};

} // namespace rk::uebersicht
