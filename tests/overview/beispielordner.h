// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small class folder as a teacher has it: protocols written by the
// program's own protocol writer (a practice with two runs, with and without
// a class, a task given up, a name with ", " and " - " in it, a date that is
// no date), the same file saved again with LF only and as UTF-8, and files
// that are no protocols. The expected tables are written out by hand in the
// tests.

#include "evaluation/protokoll.h"
#include "evaluation/protokolldatei.h"
#include "evaluation/protokollformat.h"
#include "state/programmzustand.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rk::test {

namespace pf = protokollformat;

// One practice as the program ends it.
struct Uebung {
    QString name;
    QString klasse;
    QString datum;
    int aufgabennummer;
    float start;
    float stempel;
    QStringList zeilen; // Protokoll(1) … Protokoll(n)
};

// The protocol text exactly as the protocol screen shows it.
inline QString protokollVon(const Uebung& u)
{
    Programmzustand z;
    z.Schuelername = u.name;
    z.Klasse = u.klasse;
    z.Aufgabennummer = u.aufgabennummer;
    z.Startzeit = u.start;
    z.Zeitstempel = u.stempel;
    z.Aufgabenanzahl = static_cast<int>(u.zeilen.size());
    for (int i = 0; i < u.zeilen.size(); ++i)
        z.Protokoll(i + 1) = u.zeilen.at(i);
    return protokollErstellen(z, u.datum);
}

inline QString richtig(int s)
{
    return pf::anmerkungRichtig(s);
}
inline QString falsch(int antwort, int s)
{
    return pf::anmerkungFalsch(QString::number(antwort), s);
}

// Anna, 3 a: three tasks in two runs.
inline Uebung annaErste()
{
    return {QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("10.11.26"), 6, 36000.f, 36300.f,
            {pf::aufgabenzeile(QStringLiteral("7 · 8"), QStringLiteral("56")) + falsch(54, 6) + richtig(3) + richtig(2),
             pf::aufgabenzeile(QStringLiteral("6 · 7"), QStringLiteral("42")) + richtig(4) + richtig(3),
             pf::aufgabenzeile(QStringLiteral("56 : 8"), QStringLiteral("7")) + falsch(8, 2) + richtig(5) + falsch(6, 3)
                 + richtig(2)}};
}

// The same pupil written otherwise; one task presented but never answered.
inline Uebung annaZweite()
{
    return {QStringLiteral("anna"), QStringLiteral("3 A"), QStringLiteral("17.11.26"), 2, 40000.f, 40100.f,
            {pf::aufgabenzeile(QStringLiteral("7 · 8"), QStringLiteral("56")) + falsch(54, 4) + falsch(48, 3) + richtig(2),
             pf::aufgabenzeile(QStringLiteral("3 · 4"), QStringLiteral("12"))}};
}

// Ben without a class gives up a task.
inline Uebung ben()
{
    return {QStringLiteral("Ben"), QString(), QStringLiteral("12.11.26"), 3, 0.f, 130.f,
            {pf::aufgabenzeile(QStringLiteral("6 + 6"), QStringLiteral("12")) + falsch(11, 1) + falsch(13, 2)
                 + falsch(10, 1) + falsch(11, 3) + falsch(11, 2) + pf::kNichtGeloest,
             pf::aufgabenzeile(QStringLiteral("12 - 5"), QStringLiteral("7")) + richtig(3),
             pf::aufgabenzeile(QStringLiteral("9 + 9"), QStringLiteral("18"))}};
}

inline Uebung meyer()
{
    return {QStringLiteral("Meyer, Lisa - Marie"), QStringLiteral("4b"), QStringLiteral("13.11.2026"), 1, 100.f, 100.f,
            {pf::aufgabenzeile(QStringLiteral("7 · 8"), QStringLiteral("56")) + falsch(54, 5) + richtig(4)}};
}

// Lisa Marie's practice under another name, class and date, given as
// "name|class|date".
inline Uebung meyerAls(const QString& werWann)
{
    const QStringList teile = werWann.split(QLatin1Char('|'));
    Uebung u = meyer();
    u.name = teile.at(0);
    u.klasse = teile.at(1);
    u.datum = teile.at(2);
    return u;
}

// A date in a form that is no date.
inline Uebung carla()
{
    return {QStringLiteral("Carla"), QStringLiteral("3 a"), QStringLiteral("1. Advent"), 1, 0.f, 10.f,
            {pf::aufgabenzeile(QStringLiteral("4 + 5"), QStringLiteral("9")) + richtig(2)}};
}

// Every file written here is dated to one moment: the protocols of one
// day then stand by their names, however fast they were written (a test of
// the order in time sets the times itself).
inline void festDatieren(const QByteArray& pfad)
{
    const timespec zeiten[2] = {{0, UTIME_OMIT}, {1'794'931'200, 0}}; // 17.11.2026, 16:00 UTC
    (void)::utimensat(AT_FDCWD, pfad.constData(), zeiten, 0);
}

inline void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(bytes);
    datei.close();
    festDatieren(QFile::encodeName(pfad));
}

// Writes a file under a name of any bytes, also one that is no UTF-8 (the
// folder must exist).
inline void rohSchreiben(const QByteArray& pfad, const QByteArray& bytes)
{
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size())
        qFatal("nicht geschrieben: %s", pfad.constData());
    ::close(fd);
    festDatieren(pfad);
}

inline void speichern(const QString& ordner, const QString& datei, const Uebung& u)
{
    QDir().mkpath(QFileInfo(QDir(ordner).filePath(datei)).path());
    protokollSpeichern(QDir(ordner).filePath(datei), protokollVon(u));
    festDatieren(QFile::encodeName(QDir(ordner).filePath(datei)));
}

// The saved file as the program writes it: Windows-1252, CR LF.
inline QByteArray gespeichert(const Uebung& u)
{
    return alsWindows1252(protokollVon(u) + QStringLiteral("\r\n"));
}

// Fills `ordner` with the class folder.
inline void beispielordnerAnlegen(const QString& ordner)
{
    const QDir d(ordner);
    speichern(ordner, QStringLiteral("3a/anna_1.txt"), annaErste());
    speichern(ordner, QStringLiteral("3a/anna_2.txt"), annaZweite());
    speichern(ordner, QStringLiteral("3a/carla.txt"), carla());
    speichern(ordner, QStringLiteral("ben.txt"), ben());
    speichern(ordner, QStringLiteral("meyer.txt"), meyer());
    // Opened and saved again in an editor.
    schreiben(d.filePath(QStringLiteral("kopien/anna_lf.txt")),
              gespeichert(annaErste()).replace("\r\n", "\n"));
    schreiben(d.filePath(QStringLiteral("kopien/anna_utf8.txt")),
              "\xEF\xBB\xBF" + (protokollVon(annaErste()) + QStringLiteral("\r\n")).toUtf8());

    // No protocols.
    schreiben(d.filePath(QStringLiteral("leer.txt")), {});
    static const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    schreiben(d.filePath(QStringLiteral("bild.png")), QByteArray(kPng, sizeof kPng - 1));
    const QByteArray anna = gespeichert(annaErste());
    schreiben(d.filePath(QStringLiteral("abgeschnitten.txt")), anna.left(anna.indexOf("(F:6")));
    QByteArray falscheZahl = gespeichert(meyer());
    falscheZahl.replace("Fehlerzahl: 1", "Fehlerzahl: 3");
    schreiben(d.filePath(QStringLiteral("falsche_fehlerzahl.txt")), falscheZahl);
    schreiben(d.filePath(QStringLiteral("elternbrief.txt")),
              alsWindows1252(QStringLiteral("Elternbrief - 3 a\r\n\r\nLiebe Eltern,\r\nbitte üben Sie das Einmaleins.\r\n")));
}

// The skipped files of the folder with their reasons, by file.
inline QStringList erwarteteUebersprungene()
{
    return {QStringLiteral("abgeschnitten.txt: keine Protokolldatei: die letzte Zeile beginnt nicht mit "
                           "„Fehlerzahl: “ (Datei unvollständig?)"),
            QStringLiteral("bild.png: keine Protokolldatei: Binärdaten"),
            QStringLiteral("elternbrief.txt: keine Protokolldatei: Zeile 3 beginnt nicht mit „Aufgabenanzahl: “"),
            QStringLiteral("falsche_fehlerzahl.txt: Fehlerzahl 3 passt nicht zu 1 Fehlversuch"),
            QStringLiteral("leer.txt: leere Datei")};
}

// A CSV file of the overview as a spreadsheet shows it: without the
// byte-order mark, each field unquoted and without the invisible word
// joiners of the task cells, the fields joined with ";", each row ending
// with CR LF, as the tables below are written.
inline QString csvTabelle(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("(ohne Byte-Order-Mark)");
    const QString text = QString::fromUtf8(bytes.mid(3));
    QString tabelle;
    QString feld;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar z = text.at(i);
        if (inAnfuehrung) {
            if (z == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                feld += text.at(++i);
            else if (z == u'"')
                inAnfuehrung = false;
            else
                feld += z;
        } else if (z == u'"') {
            inAnfuehrung = true;
        } else if (z == u';' || z == u'\n') {
            tabelle += feld.remove(QChar(0x2060)) + (z == u';' ? QStringLiteral(";") : QStringLiteral("\r\n"));
            feld.clear();
        } else if (z != u'\r' || i + 1 >= text.size() || text.at(i + 1) != u'\n') {
            feld += z;
        }
    }
    return tabelle + feld;
}

// The two tables of the folder, written out by hand.
inline QString erwarteteProtokolle()
{
    return QStringLiteral(
        "Name;Klasse;Datum;Aufgaben;Übungszeit (Minuten);Fehlversuche;Nicht gelöst;"
        "Richtig beim ersten Versuch (%);Mittlere Zeit richtig (s);Datei;Sicher (%)\r\n"
        "Ben;;12.11.2026;3;2;5;1;50,0;3,0;ben.txt;50,0\r\n"
        "Anna;3 a;10.11.2026;6;5;3;0;50,0;3,2;3a/anna_1.txt;0,0\r\n"
        "Anna;3 a;10.11.2026;6;5;3;0;50,0;3,2;kopien/anna_lf.txt;0,0\r\n"
        "Anna;3 a;10.11.2026;6;5;3;0;50,0;3,2;kopien/anna_utf8.txt;0,0\r\n"
        "anna;3 A;17.11.2026;2;1;2;0;0,0;2,0;3a/anna_2.txt;0,0\r\n"
        "Carla;3 a;1. Advent;1;0;0;0;100,0;2,0;3a/carla.txt;100,0\r\n"
        "Meyer, Lisa - Marie;4b;13.11.2026;1;0;1;0;0,0;4,0;meyer.txt;0,0\r\n");
}

inline QString erwarteteAufgaben()
{
    return QStringLiteral(
        "Aufgabe;Ergebnis;Antworten;Fehlversuche;Nicht gelöst;Fehlerquote (%);Mittlere Zeit (s);"
        "Häufigste falsche Antwort;Schüler mit Fehlversuch;Sicher bei\r\n"
        "6 + 6;12;5;5;1;100,0;1,8;11;1;0 von 1\r\n"
        "56 : 8;7;12;6;0;50,0;3,0;6;1;0 von 1\r\n"
        "7 · 8;56;14;6;0;42,9;3,6;54;2;0 von 2\r\n"
        "4 + 5;9;1;0;0;0,0;2,0;;0;1 von 1\r\n"
        "12 - 5;7;1;0;0;0,0;3,0;;0;1 von 1\r\n"
        "6 · 7;42;6;0;0;0,0;3,5;;0;0 von 1\r\n");
}

// The assignments of the class folder (Carla's fact sits), written out by
// hand, in the order of the pupils.
inline const QList<std::pair<QString, QByteArray>>& erwarteteAuftraege()
{
    static const QList<std::pair<QString, QByteArray>> dateien{
        {QStringLiteral("Ben.rechenkerne"),
         "Rechenkerne-\xC3\x9C" "bungsauftrag\r\nName: Ben\r\nTitel: Noch nicht sicher (Stand 12.11.2026)\r\n"
         "6 + 6\r\n"},
        {QStringLiteral("Anna 3 a.rechenkerne"),
         "Rechenkerne-\xC3\x9C" "bungsauftrag\r\nName: Anna\r\nKlasse: 3 a\r\n"
         "Titel: Noch nicht sicher (Stand 17.11.2026)\r\n56 : 8\r\n7 \xC2\xB7 8\r\n6 \xC2\xB7 7\r\n"},
        {QStringLiteral("Meyer, Lisa - Marie 4b.rechenkerne"),
         "Rechenkerne-\xC3\x9C" "bungsauftrag\r\nName: Meyer, Lisa - Marie\r\nKlasse: 4b\r\n"
         "Titel: Noch nicht sicher (Stand 13.11.2026)\r\n7 \xC2\xB7 8\r\n"},
    };
    return dateien;
}

} // namespace rk::test
