// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol text of a practice, its practice time, its encoding for the
// text file and its lines as a screen reader says them.

#include "englische_worte.h"
#include "evaluation/protokoll.h"
#include "evaluation/protokolldatei.h"
#include "state/programmzustand.h"

#include <QStringDecoder>
#include <QTest>

using namespace rk;

namespace {

// Lines joined with CR LF, none after the last.
QString crlf(const QStringList& zeilen)
{
    return zeilen.join(QStringLiteral("\r\n"));
}

} // namespace

class TstProtokoll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void protokolltext_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("aufgabennummer");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("stempel");
        QTest::addColumn<QStringList>("zeilen");   // Protokoll(1) …, Aufgabenanzahl = their count
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("Anna, nie gestellte Aufgaben fehlen")
            << "Anna" << "3 a" << 12 << 36000.f << 36539.f
            << QStringList{"7 + 5 = 12 (4s)", "3 + 4 = 7", "12 - 5 = 7 (F:6 - 3s) (2s)", "9 + 9 = 18"}
            << crlf({"Anna, 3 a - 12.12.26", "", "Aufgabenanzahl: 12", "Übungszeit: 8 Minuten", "",
                     "7 + 5 = 12 (4s)", "12 - 5 = 7 (F:6 - 3s) (2s)", "", "Fehlerzahl: 1"});
        QTest::newRow("leere Klasse, alles richtig")
            << "Ben" << "" << 2 << 36000.f << 36125.f << QStringList{"7 · 8 = 56 (3s)", "56 : 8 = 7 (0s) (1s)"}
            << crlf({"Ben - 12.12.26", "", "Aufgabenanzahl: 2", "Übungszeit: 2 Minuten", "", "7 · 8 = 56 (3s)",
                     "56 : 8 = 7 (0s) (1s)", "", "Fehlerzahl: 0"});
        QTest::newRow("dreimal falsch, dann richtig")
            << "Cem" << "2b" << 1 << 100.f << 130.f << QStringList{"7 + 5 = 12 (F:13 - 3s) (F:11 - 1s) (F:14 - 2s) (2s)"}
            << crlf({"Cem, 2b - 12.12.26", "", "Aufgabenanzahl: 1", "Übungszeit: 0 Minuten", "",
                     "7 + 5 = 12 (F:13 - 3s) (F:11 - 1s) (F:14 - 2s) (2s)", "", "Fehlerzahl: 3"});
        QTest::newRow("nicht gelöst, zwei Durchgänge")
            << "Dana" << "4" << 3 << 500.f << 1000.f
            << QStringList{"6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) nicht gelöst ",
                           "2 + 2 = 4 (1s) (F:5 - 2s) (1s)"}
            << crlf({"Dana, 4 - 12.12.26", "", "Aufgabenanzahl: 3", "Übungszeit: 8 Minuten", "",
                     "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) nicht gelöst ",
                     "2 + 2 = 4 (1s) (F:5 - 2s) (1s)", "", "Fehlerzahl: 6"});
        QTest::newRow("keine Aufgabe beantwortet")
            << "Eva" << "1 c" << 0 << 0.f << 0.f << QStringList{"1 + 1 = 2", "2 + 1 = 3"}
            << crlf({"Eva, 1 c - 12.12.26", "", "Aufgabenanzahl: 0", "Übungszeit: 0 Minuten", "", "",
                     "Fehlerzahl: 0"});
        QTest::newRow("über Mitternacht")
            << "Finn" << "" << 30 << 86000.f << 87100.f << QStringList{"4 + 4 = 8 (2s)"}
            << crlf({"Finn - 12.12.26", "", "Aufgabenanzahl: 30", "Übungszeit: 18 Minuten", "", "4 + 4 = 8 (2s)", "",
                     "Fehlerzahl: 0"});
    }
    void protokolltext()
    {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(int, aufgabennummer);
        QFETCH(float, start);
        QFETCH(float, stempel);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, erwartet);
        Programmzustand z;
        z.Schuelername = name;
        z.Klasse = klasse;
        z.Aufgabennummer = aufgabennummer;
        z.Startzeit = start;
        z.Zeitstempel = stempel;
        z.Aufgabenanzahl = zeilen.size();
        for (int i = 0; i < zeilen.size(); ++i)
            z.Protokoll(i + 1) = zeilen.at(i);
        // A row behind the task list, left from a longer list of an earlier
        // practice: neither listed nor counted.
        z.Protokoll(zeilen.size() + 1) = QStringLiteral("9 + 8 = 17 (F:16 - 1s) (2s)");
        QCOMPARE(protokollErstellen(z, QStringLiteral("12.12.26")), erwartet);
    }

    void fehlerzahlUeberAlleZeilen()
    {
        Programmzustand z;
        z.Aufgabenanzahl = 340;
        for (int i = 1; i <= 340; ++i)
            z.Protokoll(i) = QStringLiteral("7 + 5 = 12 (F:13 - 3s) (F:11 - 1s) (2s)");
        QCOMPARE(fehlerzahlZaehlen(z), 680);
        QVERIFY(protokollErstellen(z, QString()).endsWith(QStringLiteral("\r\n\r\nFehlerzahl: 680")));
    }

    // Line by line, the same lines: signs and brackets in words, no colon,
    // no dash; what is no protocol line stays as it stands.
    void inWorten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("worte");
        QTest::newRow("richtig") << "1 · 2 = 2 (3s)" << "1 mal 2 gleich 2, 3 Sekunden";
        QTest::newRow("eine Sekunde") << "56 : 8 = 7 (1s)" << "56 geteilt durch 8 gleich 7, 1 Sekunde";
        QTest::newRow("Fehlversuch, dann richtig")
            << "7 · 8 = 56 (F:54 - 6s) (3s)" << "7 mal 8 gleich 56, Fehlversuch 54 nach 6 Sekunden, 3 Sekunden";
        QTest::newRow("nicht gelöst, später richtig")
            << "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 0s) (F:4 - 1s) (F:5 - 2s) nicht gelöst  (4s)"
            << "6 plus 6 gleich 12, Fehlversuch 1 nach 1 Sekunde, Fehlversuch 2 nach 1 Sekunde, Fehlversuch 3 nach 0 "
               "Sekunden, Fehlversuch 4 nach 1 Sekunde, Fehlversuch 5 nach 2 Sekunden, nicht gelöst, 4 Sekunden";
        QTest::newRow("minus") << "12 - 5 = 7 (0s)" << "12 minus 5 gleich 7, 0 Sekunden";
        QTest::newRow("Aufgabenanzahl") << "Aufgabenanzahl: 12" << "Aufgabenanzahl 12";
        QTest::newRow("Übungszeit") << "Übungszeit: 8 Minuten" << "Übungszeit 8 Minuten";
        QTest::newRow("Fehlerzahl") << "Fehlerzahl: 3" << "Fehlerzahl 3";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("keine Protokollzeile") << "Malfolge: 7 · 8 (x)" << "Malfolge 7 · 8 (x)";
        QTest::newRow("Aufgabe ohne Antwort") << "7 · 8 = 56" << "7 · 8 = 56";
    }
    void inWorten()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, worte);
        // Behind a first line, which is read by its own rule.
        QCOMPARE(protokollInWorten(QStringLiteral("Anna - 1.2.27\n") + zeile),
                 QStringLiteral("Anna, 1.2.27\n") + worte);
    }

    // The first line: name, class and date; the name may hold a dash and a
    // comma of its own, the date follows the last dash.
    void ersteZeileInWorten_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("worte");
        QTest::newRow("mit Klasse") << "Anna, 3 a - 12.12.26" << "Anna, 3 a, 12.12.26";
        QTest::newRow("ohne Klasse") << "Ben - 12.12.26" << "Ben, 12.12.26";
        QTest::newRow("Strich im Namen") << "Anna - Lena, 3 a - 12/12/2026" << "Anna - Lena, 3 a, 12/12/2026";
        QTest::newRow("Name wie eine Aufgabe") << "7 · 8 = 56 (3s) - 12.12.26" << "7 · 8 = 56 (3s), 12.12.26";
    }
    void ersteZeileInWorten()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, worte);
        QCOMPARE(protokollInWorten(zeile), worte);
    }

    // A whole protocol as the program writes it: each line said, the line
    // ends kept.
    void ganzesProtokollInWorten()
    {
        const QString text = crlf({"Anna, 3 a - 12.12.26", "", "Aufgabenanzahl: 2", "Übungszeit: 1 Minuten", "",
                                   "7 + 5 = 12 (4s)", "12 - 5 = 7 (F:6 - 3s) (2s)", "", "Fehlerzahl: 1"});
        QCOMPARE(protokollInWorten(text),
                 crlf({"Anna, 3 a, 12.12.26", "", "Aufgabenanzahl 2", "Übungszeit 1 Minuten", "",
                       "7 plus 5 gleich 12, 4 Sekunden",
                       "12 minus 5 gleich 7, Fehlversuch 6 nach 3 Sekunden, 2 Sekunden", "", "Fehlerzahl 1"}));
    }

    // The protocol is German in every language, and so is what a screen
    // reader says of it.
    void inJederSpracheDeutsch()
    {
        const EnglischeWorte englisch;
        QCOMPARE(protokollInWorten(crlf({"Anna - 12.12.26", "7 \u00B7 8 = 56 (F:54 - 6s) (3s)", "42 : 7 = 6 (1s)"})),
                 crlf({"Anna, 12.12.26", "7 mal 8 gleich 56, Fehlversuch 54 nach 6 Sekunden, 3 Sekunden",
                       "42 geteilt durch 7 gleich 6, 1 Sekunde"}));
    }

    void windows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII und Zeilenende") << "Fehlerzahl: 3\r\n" << QByteArray("Fehlerzahl: 3\r\n");
        QTest::newRow("Umlaute, Punkt, ß") << "Übungszeit Jörg 7 · 8 Straße" << QByteArray("\xDC" "bungszeit J\xF6" "rg 7 \xB7 8 Stra\xDF" "e");
        QTest::newRow("Zeichen aus 0x80 bis 0x9F") << "€ „“ – Œ" << QByteArray("\x80 \x84\x93 \x96 \x8C");
        QTest::newRow("außerhalb der Codepage") << "Ā Ω 你" << QByteArray("? ? ?");
        QTest::newRow("Emoji ist ein Zeichen") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b") << QByteArray("a?b");
        QTest::newRow("einzelnes Ersatzzeichen") << QString(QChar(0xD800)) + QLatin1Char('x') << QByteArray("?x");
    }
    void windows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(alsWindows1252(text), bytes);
    }

    // A protocol file is Windows-1252 whenever its text fits; a name with a
    // letter beyond the code page makes it UTF-8 with a byte-order mark, so
    // the name comes back as typed wherever the file is read.
    void protokollbytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("windows1252");
        QTest::newRow("Jörg") << "Jörg Weiß" << true;
        QTest::newRow("Emir Yılmaz") << "Emir Yılmaz" << false;
        QTest::newRow("Łukasz") << "Łukasz" << false;
        QTest::newRow("Dvořák") << "Dvořák" << false;
        QTest::newRow("Emoji") << QString::fromUtf8("Mia \xF0\x9F\x98\x80") << false;
    }
    void protokollbytes()
    {
        QFETCH(QString, name);
        QFETCH(bool, windows1252);
        const QString text = name + QStringLiteral(", 3 a - 12.12.26\r\n\r\n7 · 8 = 56 (2s)\r\n\r\nFehlerzahl: 0\r\n");
        const QByteArray bytes = rk::protokollbytes(text);
        QCOMPARE(bytes, windows1252 ? alsWindows1252(text) : QByteArray("\xEF\xBB\xBF") + text.toUtf8());
        QCOMPARE(rk::protokolltext(bytes), text);
    }

    // Every byte that the system's converter decodes to one character comes
    // back as the same byte.
    void windows1252WieSystemkonverter()
    {
        QStringDecoder decoder("windows-1252");
        QVERIFY(decoder.isValid());
        for (int b = 0; b < 256; ++b) {
            const QString zeichen = decoder.decode(QByteArray(1, static_cast<char>(b)));
            if (zeichen.size() != 1 || zeichen.at(0) == QChar::ReplacementCharacter)
                continue;
            QCOMPARE(alsWindows1252(zeichen), QByteArray(1, static_cast<char>(b)));
        }
    }
};

QTEST_APPLESS_MAIN(TstProtokoll)
#include "tst_protokoll.moc"
