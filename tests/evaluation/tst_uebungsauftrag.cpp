// SPDX-License-Identifier: GPL-3.0-or-later
// The assignment file: good files in every spelling a teacher may use, each
// bad file with its message, files that cannot be read, the writer read back
// by the reader, and the rule of the program's tasks against the catalogues.

#include "evaluation/uebungsauftrag.h"
#include "selection/katalog.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace rk;
namespace ua = rk::uebungsauftrag;

// Registers Auftrag with Qt's meta-type system so it can serve as a QTest data column in
// schreibenUndLesen_data and be carried through QFETCH.
Q_DECLARE_METATYPE(rk::uebungsauftrag::Auftrag)

namespace {

// Turns tasks into their written form so that whole lists compare as QStringList, and QCOMPARE
// then prints readable text on a mismatch.
QStringList texte(const QList<Rechenaufgabe>& aufgaben)
{
    QStringList liste;
    for (const Rechenaufgabe& a : aufgaben)
        liste << a.text();
    return liste;
}

// A file of these lines, UTF-8, lines ending with LF.
QByteArray datei(const QStringList& zeilen)
{
    // The final LF is appended so that the last line also ends in a line break; {"a", "b"} becomes
    // "a\nb\n".
    return (zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The first `anzahl` tasks of the program, as the mixed catalogue lists them.
QList<Rechenaufgabe> programmaufgaben(int anzahl)
{
    QList<Rechenaufgabe> liste;
    // Each catalogue line is read by the reader itself, as a one-task file after the identifier,
    // so the tasks come out exactly as the reader builds them. Fewer catalogue lines than `anzahl`
    // give a shorter list.
    for (const katalog::Zeile& zeile : katalog::alleZeilen(katalog::fuer(Rechenart::Alle))) {
        // The check comes before reading, so the list stops at exactly `anzahl` tasks.
        if (liste.size() == anzahl)
            break;
        const ua::Leseergebnis e = ua::lesen(datei({ua::kKennung, zeile.aufgabe}));
        liste << e.auftrag->aufgaben.constFirst();
    }
    return liste;
}

// Gives the same strings as texte; the name marks where tasks become lines of a file.
QStringList alsZeilen(const QList<Rechenaufgabe>& aufgaben)
{
    return texte(aufgaben);
}

} // namespace

class TstUebungsauftrag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guteDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("aufgaben");

        // A result written after the task is accepted and dropped when it is right, and a line
        // starting with # is skipped.
        QTest::newRow("wie im Beispiel")
            << datei({"Rechenkerne-Übungsauftrag", "Name: Anna", "Klasse: 3 a", "Titel: Malfolgen 7 und 8", "7 · 8",
                      "6 · 9 = 54", "# ein Kommentar"})
            << "Anna" << "3 a" << "Malfolgen 7 und 8" << QStringList{"7 · 8", "6 · 9"};
        // Every operator spelling maps to the program's notation: -, −, *, x, ×, /, ÷ and :. Runs
        // of blanks and tabs are allowed, and leading zeros are dropped, so "007" reads as 7 and a
        // result of "09" counts as 9.
        QTest::newRow("jede Schreibweise")
            << datei({"Rechenkerne-Übungsauftrag", "9 − 4", "9-5", "3*4", "4 x 5", "5 × 6", "56 / 8", "63 ÷ 9",
                      "  8   +   7   ", "8\t+\t6", "007 · 8", "6·9=54", "10 : 10 =1", "72:8 = 09"})
            << "" << "" << ""
            << QStringList{"9 - 4", "9 - 5", "3 · 4", "4 · 5", "5 · 6", "56 : 8", "63 : 9", "8 + 7", "8 + 6", "7 · 8",
                           "6 · 9", "10 : 10", "72 : 8"};
        // EF BB BF is the UTF-8 byte-order mark. The reader must drop it along with the CR of
        // every CR LF pair.
        QTest::newRow("Byte-Order-Mark, CR LF")
            << QByteArray("\xEF\xBB\xBF" "Rechenkerne-\xC3\x9C" "bungsauftrag\r\nName: J\xC3\xBCrgen\r\n5 \xC3\x97 9\r\n")
            << "Jürgen" << "" << "" << QStringList{"5 · 9"};
        // These bytes are not valid UTF-8, so the row expects a Windows-1252 reading. In that code
        // page \x84 and \x93 are the German quotes, \xB7 is ·, \xD7 is × and \xF7 is ÷.
        QTest::newRow("Windows-1252")
            << QByteArray("Rechenkerne-\xDC" "bungsauftrag\r\nName: J\xFCrgen\r\nTitel: \x84" "Einmaleins\x93\r\n"
                          "6 \xB7 7\r\n5 \xD7 9\r\n72 \xF7 8\r\n")
            << "Jürgen" << "" << "„Einmaleins“" << QStringList{"6 · 7", "5 · 9", "72 : 8"};
        // What a Windows editor saves as "Unicode" (and "Unicode big endian").
        const QString unicode = QStringLiteral("Rechenkerne-Übungsauftrag\r\nName: Łukasz\r\n7 · 8\r\n");
        // FF FE and FE FF are the little- and big-endian UTF-16 byte-order marks.
        QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
        for (const QChar zeichen : unicode) {
            // Each UTF-16 code unit is split into its high and low byte, which are then appended
            // in the two byte orders.
            const char hoch = static_cast<char>(zeichen.unicode() >> 8), tief = static_cast<char>(zeichen.unicode() & 0xFF);
            utf16le.append(tief).append(hoch);
            utf16be.append(hoch).append(tief);
        }
        QTest::newRow("UTF-16 LE") << utf16le << "Łukasz" << "" << "" << QStringList{"7 · 8"};
        QTest::newRow("UTF-16 BE") << utf16be << "Łukasz" << "" << "" << QStringList{"7 · 8"};
        // Name, class and title as long as the writer writes them.
        const QString lang = QStringLiteral("Anna ").repeated(30);
        // lang is 150 characters long. Its first 100 end on the blank of the twentieth "Anna ", so
        // the expected value after trimming has 99 characters. This shows the reader cuts first
        // and trims after.
        QTest::newRow("lange Köpfe gekürzt")
            << datei({ua::kKennung, "Name: " + lang, "Klasse: " + lang, "Titel: " + lang, "7 · 8"})
            << lang.left(100).trimmed() << lang.left(100).trimmed() << lang.left(100).trimmed() << QStringList{"7 · 8"};
        // "7 · 8", "7*8" and "7 · 8 = 56" are one task and are kept once, at their first place. "8
        // · 7" is a different task.
        QTest::newRow("doppelte Aufgaben zählen einmal")
            << datei({"Rechenkerne-Übungsauftrag", "7 · 8", "7*8", "7 · 8 = 56", "8 · 7", "7 · 8"})
            << "" << "" << "" << QStringList{"7 · 8", "8 · 7"};
        // Blank lines may come before the identifier, and blanks around it are allowed. The header
        // key is matched regardless of case and needs no blank after the colon. Blanks inside a
        // value are kept, while those around it go.
        QTest::newRow("Leerzeilen, Kommentare, Blanks")
            << datei({"", "   ", "  Rechenkerne-Übungsauftrag  ", "# für Anna", "", "  Name:   Anna Lena  ",
                      "klasse:3b", "   # eingerückt", "12 - 5", ""})
            << "Anna Lena" << "3b" << "" << QStringList{"12 - 5"};
        // A header without a value gives an empty string, not an error.
        QTest::newRow("Kopf ohne Wert") << datei({"Rechenkerne-Übungsauftrag", "Name:", "Titel:  ", "2 + 9"})
                                        << "" << "" << "" << QStringList{"2 + 9"};
        // The smallest and largest accepted task of each operator. schlechteDateien probes just
        // past these bounds.
        QTest::newRow("die Grenzen der Aufgaben")
            << datei({"Rechenkerne-Übungsauftrag", "0 + 2", "9 + 9", "2 - 2", "18 - 9", "1 · 2", "10 · 10", "2 : 2",
                      "100 : 10"})
            << "" << "" << "" << QStringList{"0 + 2", "9 + 9", "2 - 2", "18 - 9", "1 · 2", "10 · 10", "2 : 2", "100 : 10"};

        // A file with exactly the task limit must be accepted. This relies on the first catalogue
        // tasks being distinct, since duplicates would count only once.
        const QList<Rechenaufgabe> zweihundert = programmaufgaben(ua::kHoechstensAufgaben);
        QTest::newRow("200 Aufgaben") << datei(QStringList{ua::kKennung} + alsZeilen(zweihundert)) << "" << "" << ""
                                      << texte(zweihundert);
        QByteArray voll = datei({ua::kKennung, "7 · 8"});
        // The padding is one comment line of '#' without a line break. It makes the file exactly
        // kHoechstensBytes long: the bytes already used are subtracted from the limit.
        voll += QByteArray("#").repeated(ua::kHoechstensBytes - voll.size());
        QTest::newRow("genau 64 KB") << voll << "" << "" << "" << QStringList{"7 · 8"};
    }
    void guteDateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, titel);
        QFETCH(QStringList, aufgaben);
        const ua::Leseergebnis e = ua::lesen(inhalt);
        // On failure, QVERIFY2 prints the reader's reason. A success must also leave the reason
        // empty.
        QVERIFY2(e.auftrag, qPrintable(e.grund));
        QVERIFY(e.grund.isEmpty());
        QCOMPARE(e.auftrag->name, name);
        QCOMPARE(e.auftrag->klasse, klasse);
        QCOMPARE(e.auftrag->titel, titel);
        QCOMPARE(texte(e.auftrag->aufgaben), aufgaben);
    }

    void schlechteDateien_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        const QString keinAuftrag =
            QStringLiteral("Die Datei ist kein Übungsauftrag: Ihre erste Zeile lautet nicht „Rechenkerne-Übungsauftrag“.");
        const auto keine = [](int zeile, const char* text) {
            return QStringLiteral("Zeile %1: „%2“ ist keine Aufgabe des Programms.").arg(zeile).arg(QString::fromUtf8(text));
        };
        const QStringList kopf{"Rechenkerne-Übungsauftrag", "Name: Anna", "Klasse: 3 a", "Titel: Malfolgen",
                               "7 · 8"};

        QTest::newRow("leer") << QByteArray() << "Die Datei ist leer.";
        // CR LF, blanks and tabs alone count as an empty file, not as a missing identifier.
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n  \n\t\n") << "Die Datei ist leer.";
        QTest::newRow("andere erste Zeile") << datei({"Übungsauftrag", "7 · 8"}) << keinAuftrag;
        // A comment is not blank, so it already takes the place of the required first line.
        QTest::newRow("Kommentar vor der Kennung") << datei({"# für Anna", "Rechenkerne-Übungsauftrag", "7 · 8"})
                                                  << keinAuftrag;
        // A protocol as the program writes it must be rejected as not being an assignment.
        QTest::newRow("ein Protokoll")
            << QByteArray("Anna, 3 a - 12.12.26\r\n\r\nAufgabenanzahl: 1\r\n\xDC" "bungszeit: 0 Minuten\r\n\r\n"
                          "7 + 5 = 12 (4s)\r\n\r\nFehlerzahl: 0\r\n")
            << keinAuftrag;
        // The explicit length of 7 keeps the bytes after the embedded NULs. After the UTF-16 mark
        // five bytes remain, which is an odd count and leaves half a code unit.
        QTest::newRow("UTF-16 mit halbem Zeichen")
            << QByteArray("\xFF\xFER\0e\0\n", 7) << "Die Datei ist kein Übungsauftrag (sie enthält Binärdaten).";
        // The length is passed explicitly so that the NUL and the control bytes after it stay in
        // the data.
        QTest::newRow("Binärdaten") << QByteArray("Rechenkerne-\xDC" "bungsauftrag\n7 \xB7 8\n\0\x01\x02", 36)
                                    << "Die Datei ist kein Übungsauftrag (sie enthält Binärdaten).";
        QTest::newRow("7 · 11") << datei(kopf + QStringList{"7 · 11"}) << keine(6, "7 · 11");
        QTest::newRow("7 · 1: die Malfolgen beginnen bei 2") << datei({ua::kKennung, "7 · 1"}) << keine(2, "7 · 1");
        QTest::newRow("5 + 1: von + 2 an") << datei({ua::kKennung, "5 + 1"}) << keine(2, "5 + 1");
        QTest::newRow("10 + 3") << datei({ua::kKennung, "10 + 3"}) << keine(2, "10 + 3");
        QTest::newRow("20 - 9") << datei({ua::kKennung, "20 - 9"}) << keine(2, "20 - 9");
        QTest::newRow("3 - 5") << datei({ua::kKennung, "3 - 5"}) << keine(2, "3 - 5");
        QTest::newRow("7 : 2") << datei({ua::kKennung, "7 : 2"}) << keine(2, "7 : 2");
        QTest::newRow("0 : 5") << datei({ua::kKennung, "0 : 5"}) << keine(2, "0 : 5");
        QTest::newRow("110 : 10") << datei({ua::kKennung, "110 : 10"}) << keine(2, "110 : 10");
        QTest::newRow("8 : 0") << datei({ua::kKennung, "8 : 0"}) << keine(2, "8 : 0");
        // An unknown header key is treated as a task line and fails as one.
        QTest::newRow("unbekannter Kopf") << datei({ua::kKennung, "Datum: 1.2.", "7 · 8"}) << keine(2, "Datum: 1.2.");
        QTest::newRow("Zeichen ^") << datei({ua::kKennung, "7 ^ 8"}) << keine(2, "7 ^ 8");
        QTest::newRow("großes X") << datei({ua::kKennung, "7 X 8"}) << keine(2, "7 X 8");
        QTest::newRow("Vorzeichen") << datei({ua::kKennung, "-3 + 5"}) << keine(2, "-3 + 5");
        QTest::newRow("drei Zahlen") << datei({ua::kKennung, "7 + 5 + 1"}) << keine(2, "7 + 5 + 1");
        QTest::newRow("Zahl fehlt") << datei({ua::kKennung, "7 +"}) << keine(2, "7 +");
        QTest::newRow("Ergebnis fehlt") << datei({ua::kKennung, "7 · 8 ="}) << keine(2, "7 · 8 =");
        QTest::newRow("Kommentar hinter der Aufgabe") << datei({ua::kKennung, "7 · 8 # schwer"})
                                                      << keine(2, "7 · 8 # schwer");
        // Ten digits are rejected even though the value is 7; "007" in guteDateien is accepted.
        QTest::newRow("Zahl zu lang") << datei({ua::kKennung, "0000000007 · 8"}) << keine(2, "0000000007 · 8");
        // A 50-character line is quoted with only 39 characters and an ellipsis.
        QTest::newRow("lange Zeile gekürzt") << datei({ua::kKennung, QString(50, QLatin1Char('1'))})
                                             << QStringLiteral("Zeile 2: „") + QString(39, QLatin1Char('1'))
                                                    + QStringLiteral("…“ ist keine Aufgabe des Programms.");
        // The control byte is shown as "?" in the quoted line.
        QTest::newRow("Steuerzeichen") << QByteArray("Rechenkerne-\xDC" "bungsauftrag\n7 \x01 8\n")
                                       << QStringLiteral("Zeile 2: „7 ? 8“ ist keine Aufgabe des Programms.");
        // The message quotes the line as written and gives the right result in the program's
        // notation.
        QTest::newRow("falsches Ergebnis") << datei(kopf + QStringList{"6 · 9 = 55"})
                                           << "Zeile 6: „6 · 9 = 55“ ist falsch gerechnet: 6 · 9 = 54.";
        // The quote keeps the teacher's own spelling "56/8=8", while the right result is written
        // as "56 : 8 = 7".
        QTest::newRow("falsches Ergebnis von Hand") << datei({ua::kKennung, "56/8=8"})
                                                    << "Zeile 2: „56/8=8“ ist falsch gerechnet: 56 : 8 = 7.";
        QTest::newRow("Name zweimal") << datei({ua::kKennung, "Name: Anna", "Name: Ben", "7 · 8"})
                                      << "Zeile 3: „Name:“ steht zum zweiten Mal in der Datei.";
        // A header after the first task is an error even when a blank line separates them.
        QTest::newRow("Titel nach einer Aufgabe") << datei({ua::kKennung, "7 · 8", "", "Titel: Malfolge"})
                                                  << "Zeile 4: „Titel:“ muss vor der ersten Aufgabe stehen.";
        QTest::newRow("keine Aufgabe") << datei({ua::kKennung, "Name: Anna", "# noch nichts"})
                                       << "Die Datei enthält keine Aufgabe.";
        // 201 tasks taken from the catalogue give one more than the limit.
        QTest::newRow("201 Aufgaben") << datei(QStringList{ua::kKennung} + alsZeilen(programmaufgaben(201)))
                                      << "Die Datei enthält mehr als 200 Aufgaben.";
        QByteArray zuGross = datei({ua::kKennung, "7 · 8"});
        // One byte past the limit; the size is rejected before any content is looked at.
        zuGross += QByteArray("#").repeated(ua::kHoechstensBytes + 1 - zuGross.size());
        QTest::newRow("64 KB und ein Byte") << zuGross << "Die Datei ist zu groß: Ein Übungsauftrag hat höchstens 64 KB.";
    }
    void schlechteDateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        const ua::Leseergebnis e = ua::lesen(inhalt);
        // Every failure leaves no assignment, and the exact message is compared.
        QVERIFY(!e.auftrag);
        QCOMPARE(e.grund, grund);
    }

    void dateienLesen_data()
    {
        QTest::addColumn<QString>("art");
        // Each row names one situation on disk, and dateienLesen creates it under a fresh
        // temporary directory.
        QTest::addColumn<QString>("grund"); // empty: read
        QTest::newRow("gut") << "gut" << "";
        QTest::newRow("fehlt") << "fehlt" << "Die Datei gibt es nicht.";
        QTest::newRow("Ordner") << "Ordner" << "Das ist ein Ordner, keine Datei.";
        QTest::newRow("Pipe") << "Pipe" << "Das ist keine gewöhnliche Datei.";
        QTest::newRow("nicht lesbar") << "nicht lesbar" << "Es fehlt die Berechtigung, die Datei zu lesen.";
        QTest::newRow("zu groß") << "zu groß" << "Die Datei ist zu groß: Ein Übungsauftrag hat höchstens 64 KB.";
        QTest::newRow("Inhalt falsch") << "Inhalt falsch" << "Zeile 2: „7 · 11“ ist keine Aufgabe des Programms.";
    }
    void dateienLesen()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        // A process running as root can read any file, so removing read permission proves nothing
        // there.
        if (art == QString::fromUtf8("nicht lesbar") && ::geteuid() == 0)
            QSKIP("Der Verwalter darf jede Datei lesen.");
        // QTemporaryDir removes the directory and everything in it when the test ends.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QString pfad = ordner.filePath(QStringLiteral("anna.rechenkerne"));
        const auto schreiben = [&](const QByteArray& inhalt) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        if (art == QString::fromUtf8("gut") || art == QString::fromUtf8("nicht lesbar"))
            schreiben(datei({ua::kKennung, "7 · 8"}));
        if (art == QString::fromUtf8("nicht lesbar"))
            QFile::setPermissions(pfad, QFileDevice::WriteOwner);
        if (art == QString::fromUtf8("Ordner"))
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("anna.rechenkerne")));
        if (art == QString::fromUtf8("Pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        if (art == QString::fromUtf8("zu groß"))
            schreiben(datei({ua::kKennung, "7 · 8"}) + QByteArray(1024 * 1024, '#'));
        if (art == QString::fromUtf8("Inhalt falsch"))
            schreiben(datei({ua::kKennung, "7 · 11"}));
        const ua::Leseergebnis e = ua::dateiLesen(pfad);
        QCOMPARE(e.grund, grund);
        // An assignment is returned exactly when there is no reason.
        QCOMPARE(bool(e.auftrag), grund.isEmpty());
    }

    // Whatever the writer is given, the reader reads back what it wrote: the
    // program's tasks, each once, at most 200, with name, class and title on
    // one line each.
    void schreibenUndLesen_data()
    {
        QTest::addColumn<ua::Auftrag>("auftrag");
        // The second column is what the reader must return after the writer has written the first.
        QTest::addColumn<ua::Auftrag>("gelesen");
        const Rechenaufgabe sieben{protokollformat::Rechenzeichen::Mal, 7, 8};
        const Rechenaufgabe sechs{protokollformat::Rechenzeichen::Durch, 54, 9};
        const Rechenaufgabe plus{protokollformat::Rechenzeichen::Plus, 9, 7};
        const Rechenaufgabe minus{protokollformat::Rechenzeichen::Minus, 13, 8};
        const ua::Auftrag voll{QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("Malfolgen 7 und 8"),
                               {sieben, sechs, plus, minus}};
        QTest::newRow("vollständig") << voll << voll;
        QTest::newRow("ohne Kopf") << ua::Auftrag{{}, {}, {}, {plus}} << ua::Auftrag{{}, {}, {}, {plus}};
        // LF, CR LF and U+2028 each become blanks, and the outer blanks and the tab are trimmed.
        // The CR and the LF of "3\r\na" each turn into a blank, which gives "3  a".
        QTest::newRow("Zeilenumbrüche und Blanks im Kopf")
            << ua::Auftrag{QStringLiteral("  Anna\nLena "), QStringLiteral("3\r\na"), QStringLiteral("Mal\u2028folgen\t"), {plus}}
            << ua::Auftrag{QStringLiteral("Anna Lena"), QStringLiteral("3  a"), QStringLiteral("Mal folgen"), {plus}};
        QTest::newRow("Schrift jeder Sprache")
            << ua::Auftrag{QStringLiteral("Özil \u0634\u064a\u0645\u0627\u0621 \U0001F98A"), {}, {}, {plus}}
            << ua::Auftrag{QStringLiteral("Özil \u0634\u064a\u0645\u0627\u0621 \U0001F98A"), {}, {}, {plus}};
        // Values that look like a comment, the identifier or another header survive, because each
        // one is written after its own key.
        QTest::newRow("Kommentarzeichen und Kennung im Namen")
            << ua::Auftrag{QStringLiteral("# Rechenkerne-Übungsauftrag"), {}, QStringLiteral("Name: Ben"), {plus}}
            << ua::Auftrag{QStringLiteral("# Rechenkerne-Übungsauftrag"), {}, QStringLiteral("Name: Ben"), {plus}};
        const Rechenaufgabe fremd{protokollformat::Rechenzeichen::Mal, 7, 11};
        // 7 · 11 and 7 : 0 are not program tasks and are dropped. The second "7 · 8" is dropped as
        // a duplicate, and the remaining order is kept.
        QTest::newRow("fremde und doppelte Aufgaben fallen weg")
            << ua::Auftrag{{}, {}, {}, {sieben, fremd, sieben, plus, Rechenaufgabe{protokollformat::Rechenzeichen::Durch, 7, 0}}}
            << ua::Auftrag{{}, {}, {}, {sieben, plus}};
        QList<Rechenaufgabe> viele = programmaufgaben(250);
        // Of 250 tasks only the first kHoechstensAufgaben are written.
        QTest::newRow("höchstens 200 Aufgaben") << ua::Auftrag{{}, {}, {}, viele}
                                                << ua::Auftrag{{}, {}, {}, viele.first(ua::kHoechstensAufgaben)};
        const QString langerName = QString(150, QLatin1Char('a'));
        QTest::newRow("lange Namen gekürzt") << ua::Auftrag{langerName, {}, langerName, {plus}}
                                             << ua::Auftrag{langerName.left(100), {}, langerName.left(100), {plus}};
        // The fox is a surrogate pair, so the string has 101 UTF-16 units. Cutting at 100 would
        // split the pair, and the expected 99 units show that the whole character is dropped.
        const QString fuchsAmEnde = QString(99, QLatin1Char('a')) + QStringLiteral("\U0001F98A");
        QTest::newRow("kein halbes Zeichen am Schnitt") << ua::Auftrag{fuchsAmEnde, {}, {}, {plus}}
                                                        << ua::Auftrag{fuchsAmEnde.left(99), {}, {}, {plus}};
    }
    void schreibenUndLesen()
    {
        QFETCH(ua::Auftrag, auftrag);
        QFETCH(ua::Auftrag, gelesen);
        const QByteArray bytes = ua::schreiben(auftrag);
        // Whatever the input, the writer never exceeds the reader's byte limit.
        QVERIFY(bytes.size() <= ua::kHoechstensBytes);
        const ua::Leseergebnis e = ua::lesen(bytes);
        QVERIFY2(e.auftrag, qPrintable(e.grund));
        QCOMPARE(*e.auftrag, gelesen);
        // The writer writes every line in the program's notation, so a
        // second round changes nothing.
        QCOMPARE(ua::schreiben(*e.auftrag), bytes);
    }

    // What a teacher sees in an editor: no results, CR LF, UTF-8.
    void geschriebeneDatei()
    {
        const ua::Auftrag auftrag{QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("Malfolgen 7 und 8"),
                                  {{protokollformat::Rechenzeichen::Mal, 7, 8}, {protokollformat::Rechenzeichen::Durch, 54, 9}}};
        // The writer writes no results and ends lines with CR LF. Ü is C3 9C and · is C2 B7 in
        // UTF-8, and division is written as ":".
        QCOMPARE(ua::schreiben(auftrag), QByteArray("Rechenkerne-\xC3\x9C" "bungsauftrag\r\nName: Anna\r\nKlasse: 3 a\r\n"
                                                    "Titel: Malfolgen 7 und 8\r\n7 \xC2\xB7 8\r\n54 : 9\r\n"));
        // An empty assignment is still written, but the reader rejects the result for having no
        // task.
        QCOMPARE(ua::lesen(ua::schreiben({})).grund, QStringLiteral("Die Datei enthält keine Aufgabe."));
    }

    // The rule of the program's tasks names exactly the tasks of the
    // catalogues of all seven selection screens, with their results; every
    // task without multiplication has its result on the small pad (0 to 19).
    void aufgabenDesProgrammsWieDieKataloge()
    {
        QSet<QString> kataloge;
        // The catalogues of all seven selection screens are collected, each task as "task =
        // result", and the set removes tasks shared between screens.
        for (Rechenart art : {Rechenart::Addition, Rechenart::Subtraktion, Rechenart::Multiplikation, Rechenart::Division,
                              Rechenart::AddSubtr, Rechenart::MultDiv, Rechenart::Alle})
            for (const katalog::Zeile& zeile : katalog::alleZeilen(katalog::fuer(art)))
                kataloge.insert(zeile.aufgabe + QStringLiteral(" = ") + zeile.ergebnis);
        // 340 distinct tasks in all; a change to any catalogue shows up here.
        QCOMPARE(kataloge.size(), 340);

        QSet<QString> nachRegel;
        using Z = protokollformat::Rechenzeichen;
        for (Z zeichen : {Z::Plus, Z::Minus, Z::Mal, Z::Durch}) {
            // Every operand pair from 0 to 120 and 0 to 15 is tried. Set equality then shows that,
            // within this range, the rule accepts no task outside the catalogues and misses none
            // in them.
            for (int erste = 0; erste <= 120; ++erste) {
                for (int zweite = 0; zweite <= 15; ++zweite) {
                    const Rechenaufgabe a{zeichen, erste, zweite};
                    if (!istAufgabeDesProgramms(a))
                        continue;
                    nachRegel.insert(a.text() + QStringLiteral(" = ") + QString::number(a.ergebnis()));
                    // Addition, subtraction and division results stay within 0 to 19.
                    if (zeichen != Z::Mal)
                        QVERIFY2(a.ergebnis() >= 0 && a.ergebnis() <= 19, qPrintable(a.text()));
                }
            }
        }
        QCOMPARE(nachRegel, kataloge);
    }

    void zahlenfeld_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("gross");
        // Addition, subtraction and division use the small pad, frmUebungen1. A single
        // multiplication among them switches to the large pad, frmUebungen2.
        QTest::newRow("Einspluseins") << datei({ua::kKennung, "9 + 9", "18 - 9"}) << false;
        QTest::newRow("Division") << datei({ua::kKennung, "100 : 10", "2 : 2"}) << false;
        QTest::newRow("eine Malaufgabe") << datei({ua::kKennung, "9 + 9", "1 · 2", "2 : 2"}) << true;
    }
    void zahlenfeld()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, gross);
        const ua::Leseergebnis e = ua::lesen(inhalt);
        // The read tasks are prepared as an exercise. The check expects one prepared line per
        // task, with the same order, text and result.
        const VorbereiteteUebung u =
            vorbereiteteUebung(e.auftrag->aufgaben, QStringLiteral("Übungsauftrag"), BildschirmId::frmName, QString());
        QCOMPARE(u.uebung, gross ? BildschirmId::frmUebungen2 : BildschirmId::frmUebungen1);
        QCOMPARE(u.aufgaben.size(), e.auftrag->aufgaben.size());
        for (qsizetype i = 0; i < u.aufgaben.size(); ++i) {
            QCOMPARE(u.aufgaben[i].aufgabe, e.auftrag->aufgaben[i].text());
            QCOMPARE(u.aufgaben[i].ergebnis, QString::number(e.auftrag->aufgaben[i].ergebnis()));
        }
    }
};

// QTEST_GUILESS_MAIN builds a main without a GUI application that runs every private slot in
// order.
QTEST_GUILESS_MAIN(TstUebungsauftrag)
#include "tst_uebungsauftrag.moc"
