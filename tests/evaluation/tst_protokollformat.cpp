// SPDX-License-Identifier: GPL-3.0-or-later
// Reading protocols back: what the writer writes is read with the same
// figures, and whatever is not a protocol says why.

#include "evaluation/protokolldatei.h"
#include "evaluation/protokollformat.h"

#include <QTest>

using namespace rk;
namespace pf = rk::protokollformat;

namespace {

// A protocol of the given task lines, written with the format's own lines.
QString protokoll(const QString& kopf, const QStringList& aufgaben, int fehlerzahl)
{
    // The first five lines are fixed: head, empty line, a task count of 7 and a practice time of 4
    // minutes, whatever tasks follow. The task lines therefore start at the sixth line, and the
    // reader accepts a count of 7 with a single task line.
    QStringList zeilen{kopf, QString(), pf::anzahlzeile(7), pf::zeitzeile(4), QString()};
    // An empty line and the error line close the protocol; `fehlerzahl` must equal the number of
    // wrong attempts in the task lines, or `lesen` rejects the text.
    zeilen << aufgaben << QString() << pf::fehlerzeile(fehlerzahl);
    // No line end follows the last line, as in the protocols the writer makes.
    return zeilen.join(pf::kZeilenende);
}

const QString kKopf = QStringLiteral("Anna, 3 a - 12.12.26");

} // namespace

class TstProtokollformat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is written with `kopfzeile` and read back from a whole protocol. Name, class and
    // date must come back unchanged, even where name or class hold their own comma or dash.
    void kopfzeileHinUndZurueck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("mit Klasse") << "Anna" << "3 a" << "12.12.26" << "Anna, 3 a - 12.12.26";
        // Without a class the line holds no ", ", and a four-digit year is kept as written.
        QTest::newRow("ohne Klasse") << "Ben" << "" << "12.12.2026" << "Ben - 12.12.2026";
        // The expected split puts the date after the last " - " and the class after the last ", "
        // before it, so the comma and dash stay in the name.
        QTest::newRow("Name mit Komma und Strich") << "Meyer, Lisa - Marie" << "4b" << "13.11.26"
                                                   << "Meyer, Lisa - Marie, 4b - 13.11.26";
        // The date follows the last " - ", so a dash inside the class stays in the class.
        QTest::newRow("Klasse mit Strich") << "Cem" << "3 - a" << "1.2.26" << "Cem, 3 - a - 1.2.26";
        // An empty name and class leave only " - " before the date, and this still reads back.
        QTest::newRow("leerer Name") << "" << "" << "12.12.26" << " - 12.12.26";
        // The date is kept as text and not parsed, so another format reads back as it stands.
        QTest::newRow("anderes Datumsformat") << "Eva" << "2" << "12/12/26" << "Eva, 2 - 12/12/26";
    }
    void kopfzeileHinUndZurueck()
    {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, datum);
        QFETCH(QString, zeile);
        QCOMPARE(pf::kopfzeile(name, klasse, datum), zeile);
        const pf::Leseergebnis e = pf::lesen(protokoll(zeile, {QStringLiteral("1 + 1 = 2 (1s)")}, 0));
        // On failure the reader's reason is printed with the test message.
        QVERIFY2(e.protokoll, qPrintable(e.grund));
        QCOMPARE(e.protokoll->name, name);
        QCOMPARE(e.protokoll->klasse, klasse);
        QCOMPARE(e.protokoll->datum, datum);
    }

    void aufgabenzeilen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("antworten"); // r<s> right, f<zahl>/<s> wrong
        QTest::addColumn<int>("aufgegeben");
        // Most rows take the give-up marker from the format's own constant. The row below spells
        // it without its last blank.
        const QString nichtGeloest = pf::kNichtGeloest;
        QTest::newRow("richtig") << "7 + 5 = 12 (4s)" << true << "7 + 5" << "r4" << 0;
        QTest::newRow("falsch, richtig") << "7 + 5 = 12 (F:13 - 3s) (2s)" << true << "7 + 5" << "f13/3 r2" << 0;
        // Two right answers in one line are two runs of the same task, and both are kept.
        QTest::newRow("zwei Durchläufe") << "7 · 8 = 56 (4s) (0s)" << true << "7 · 8" << "r4 r0" << 0;
        QTest::newRow("aufgegeben") << "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s)" + nichtGeloest
                                    << true << "6 + 6" << "f1/1 f2/1 f3/1 f4/1 f5/1" << 1;
        // A task given up in one run and answered right in a later run counts as given up once.
        QTest::newRow("aufgegeben, später richtig")
            << "100 : 10 = 10 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:100 - 12s)" + nichtGeloest + " (7s)" << true
            << "100 : 10" << "f1/1 f2/1 f3/1 f4/1 f100/12 r7" << 1;
        // A marker whose trailing blank was cut by an editor is still read.
        QTest::newRow("Editor nahm das letzte Leerzeichen")
            << "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) nicht gelöst" << true << "6 + 6"
            << "f1/1 f2/1 f3/1 f4/1 f5/1" << 1;
        QTest::newRow("Minus") << "12 - 5 = 7 (F:6 - 3s) (2s)" << true << "12 - 5" << "f6/3 r2" << 0;
        // A task without any answer is no task line, so the reader rejects the whole file at the
        // sixth line.
        QTest::newRow("ohne Antwort") << "7 + 5 = 12" << false << "" << "" << 0;
        QTest::newRow("nicht gelöst ohne Fehlversuch") << "7 + 5 = 12 (2s) nicht gelöst " << false << "" << "" << 0;
        QTest::newRow("unbekanntes Zeichen") << "7 x 5 = 35 (2s)" << false << "" << "" << 0;
        QTest::newRow("ohne Ergebnis") << "7 + 5 =  (2s)" << false << "" << "" << 0;
        QTest::newRow("Zeit ohne s") << "7 + 5 = 12 (2)" << false << "" << "" << 0;
        QTest::newRow("Rest dahinter") << "7 + 5 = 12 (2s) x" << false << "" << "" << 0;
        // A number too large to read makes the line invalid.
        QTest::newRow("riesige Zahl") << "7 + 5 = 12 (99999999999s)" << false << "" << "" << 0;
        // A leading zero is refused, but a lone 0 is accepted. "02s" and "-0s" are refused, while
        // a negative time such as "-3s" is read as -3.
        QTest::newRow("führende Null") << "07 + 5 = 12 (2s)" << false << "" << "" << 0;
        QTest::newRow("Null") << "0 + 5 = 5 (2s)" << true << "0 + 5" << "r2" << 0;
        QTest::newRow("Zeit mit führender Null") << "7 + 5 = 12 (02s)" << false << "" << "" << 0;
        QTest::newRow("minus null") << "7 + 5 = 12 (-0s)" << false << "" << "" << 0;
        QTest::newRow("negative Zeit") << "7 + 5 = 12 (-3s)" << true << "7 + 5" << "r-3" << 0;
        // A lone CR does not end a line, so it leaves stray text inside the task line.
        QTest::newRow("Wagenrücklauf mitten drin") << "7 + 5 = 12 (2s)\r (3s)" << false << "" << "" << 0;
    }
    void aufgabenzeilen()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, gueltig);
        QFETCH(QString, aufgabe);
        QFETCH(QString, antworten);
        QFETCH(int, aufgegeben);
        // The error line is given as many errors as "(F:" occurs, so a valid row passes the count
        // check. For these rows this is also what `fehlversuche()` must return.
        const int fehler = static_cast<int>(zeile.count(QStringLiteral("(F:")));
        const pf::Leseergebnis e = pf::lesen(protokoll(kKopf, {zeile}, fehler));
        QCOMPARE(bool(e.protokoll), gueltig);
        if (!gueltig) {
            // A bad task line is reported before the error count is checked.
            QCOMPARE(e.grund, QStringLiteral("keine Protokolldatei: Zeile 6 ist keine Aufgabenzeile"));
            return;
        }
        const pf::Aufgabenzeile& a = e.protokoll->zeilen.constFirst();
        QCOMPARE(a.aufgabe(), aufgabe);
        QStringList gelesen;
        // Rebuilds the column's encoding from the answers read, so both can be compared as text.
        for (const pf::Antwort& x : a.antworten)
            gelesen << (x.richtig ? QStringLiteral("r%1").arg(x.sekunden)
                                  : QStringLiteral("f%1/%2").arg(x.zahl).arg(x.sekunden));
        QCOMPARE(gelesen.join(QLatin1Char(' ')), antworten);
        QCOMPARE(a.aufgegeben(), aufgegeben);
        QCOMPARE(a.fehlversuche(), fehler);
    }

    void zahlenDerAufgabe()
    {
        const pf::Leseergebnis e = pf::lesen(protokoll(kKopf, {QStringLiteral("56 : 8 = 7 (3s)")}, 0));
        QVERIFY(e.protokoll);
        const pf::Aufgabenzeile& a = e.protokoll->zeilen.constFirst();
        QCOMPARE(a.zeichen, pf::Rechenzeichen::Durch);
        QCOMPARE(a.erste, 56);
        QCOMPARE(a.zweite, 8);
        QCOMPARE(a.ergebnis, 7);
        // Task count and minutes come from the helper's fixed lines, not from the one task line.
        QCOMPARE(e.protokoll->aufgabenanzahl, 7);
        QCOMPARE(e.protokoll->minuten, 4);
    }

    void keineProtokolle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund");
        // The good protocol has its task line sixth, an empty seventh line and "Fehlerzahl: 1"
        // eighth.
        const QString gut = protokoll(kKopf, {QStringLiteral("7 + 5 = 12 (F:13 - 3s) (2s)")}, 1);
        // Each row starts from a fresh copy of the good text and breaks exactly one thing in it.
        auto ersetzt = [&gut](const QString& alt, const QString& neu) { return QString(gut).replace(alt, neu); };
        // An empty text gets its own reason, without the "keine Protokolldatei" prefix.
        QTest::newRow("leer") << "" << "leere Datei";
        // A single NUL character anywhere marks the text as binary.
        QTest::newRow("Nullzeichen") << gut + QChar(u'\0') << "keine Protokolldatei: Binärdaten";
        QTest::newRow("kein Strich in Zeile 1") << ersetzt(" - 12", " 12") << "keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum";
        QTest::newRow("Komma ohne Klasse") << ersetzt("Anna, 3 a - ", "Anna,  - ")
                                           << "keine Protokolldatei: in Zeile 1 fehlt die Klasse nach „, “";
        QTest::newRow("nur Zeile 1") << kKopf + "\r\n" << "keine Protokolldatei: die Datei endet nach Zeile 1";
        QTest::newRow("Zeile 2 nicht leer") << ersetzt("26\r\n\r\n", "26\r\nx\r\n") << "keine Protokolldatei: Zeile 2 ist nicht leer";
        QTest::newRow("Zeile 3") << ersetzt("Aufgabenanzahl: ", "Aufgaben: ")
                                 << "keine Protokolldatei: Zeile 3 beginnt nicht mit „Aufgabenanzahl: “";
        QTest::newRow("Zeile 3 ohne Zahl") << ersetzt("Aufgabenanzahl: 7", "Aufgabenanzahl: sieben")
                                           << "keine Protokolldatei: in Zeile 3 steht keine Zahl nach „Aufgabenanzahl:“";
        QTest::newRow("Zeile 4") << ersetzt("Übungszeit: ", "Zeit: ")
                                 << "keine Protokolldatei: Zeile 4 beginnt nicht mit „Übungszeit: “";
        QTest::newRow("Zeile 4 ohne Minuten") << ersetzt(" Minuten", " min")
                                              << "keine Protokolldatei: Zeile 4 lautet nicht „Übungszeit: … Minuten“";
        // A line holding only a blank does not count as empty.
        QTest::newRow("Zeile 5 nicht leer") << ersetzt("Minuten\r\n\r\n", "Minuten\r\n \r\n")
                                            << "keine Protokolldatei: Zeile 5 ist nicht leer";
        // The cut leaves an incomplete task line last. The reason names the missing error line, so
        // the last line is checked before the task lines.
        QTest::newRow("abgeschnitten") << gut.left(gut.indexOf(QStringLiteral("(2s)")))
                                       << "keine Protokolldatei: die letzte Zeile beginnt nicht mit „Fehlerzahl: “ "
                                          "(Datei unvollständig?)";
        QTest::newRow("Leerzeile fehlt") << ersetzt("(2s)\r\n\r\n", "(2s)\r\n") << "keine Protokolldatei: vor „Fehlerzahl: “ fehlt die Leerzeile";
        // One final line end is accepted. Two leave an empty last line, which is refused like a
        // cut file.
        QTest::newRow("Zeile nach Fehlerzahl") << gut + "\r\n\r\n"
                                               << "keine Protokolldatei: die letzte Zeile beginnt nicht mit „Fehlerzahl: “ "
                                                  "(Datei unvollständig?)";
        // A count too large to read is no number, and the reason names the eighth line.
        QTest::newRow("riesige Fehlerzahl") << ersetzt("Fehlerzahl: 1", "Fehlerzahl: 10000000000")
                                            << "keine Protokolldatei: in Zeile 8 steht keine Zahl nach „Fehlerzahl:“";
        // A readable file whose count disagrees gets a reason without the "keine Protokolldatei"
        // prefix. The noun follows the number: "1 Fehlversuch", "2 Fehlversuchen".
        QTest::newRow("Fehlerzahl zu groß") << ersetzt("Fehlerzahl: 1", "Fehlerzahl: 3")
                                            << "Fehlerzahl 3 passt nicht zu 1 Fehlversuch";
        QTest::newRow("Fehlerzahl zu klein") << protokoll(kKopf, {QStringLiteral("7 + 5 = 12 (F:13 - 3s) (F:1 - 3s) (2s)")}, 0)
                                             << "Fehlerzahl 0 passt nicht zu 2 Fehlversuchen";
    }
    void keineProtokolle()
    {
        QFETCH(QString, text);
        QFETCH(QString, grund);
        const pf::Leseergebnis e = pf::lesen(text);
        QVERIFY(!e.protokoll);
        QCOMPARE(e.grund, grund);
    }

    // Line ends as an editor may leave them: LF alone, a final line end or none.
    void zeilenenden_data()
    {
        QTest::addColumn<QString>("text");
        // Two task lines with one wrong attempt in all, so every variant must give two lines and
        // an error count of 1.
        const QString gut = protokoll(kKopf, {QStringLiteral("7 + 5 = 12 (F:13 - 3s) (2s)"), QStringLiteral("1 + 1 = 2 (1s)")}, 1);
        QTest::newRow("CR LF ohne letztes") << gut;
        QTest::newRow("CR LF") << gut + "\r\n";
        // The variant uses LF alone throughout, with a final LF.
        QTest::newRow("LF") << QString(gut).replace("\r\n", "\n") + "\n";
        // In the mixed variant, LF ends each line before an empty line, while CR LF ends the
        // others.
        QTest::newRow("gemischt") << QString(gut).replace("\r\n\r\n", "\n\r\n");
    }
    void zeilenenden()
    {
        QFETCH(QString, text);
        const pf::Leseergebnis e = pf::lesen(text);
        QVERIFY2(e.protokoll, qPrintable(e.grund));
        QCOMPARE(e.protokoll->zeilen.size(), 2);
        QCOMPARE(e.protokoll->fehlerzahl, 1);
    }

    void kodierung_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString text = QStringLiteral("Jörg - 1\r\nÜbungszeit 7 · 8 € ");
        // The Windows-1252 bytes of this text are not valid UTF-8, so they are decoded as
        // Windows-1252.
        QTest::newRow("Windows-1252") << alsWindows1252(text) << text;
        QTest::newRow("UTF-8") << text.toUtf8() << text;
        // A byte-order mark is dropped when valid UTF-8 follows it.
        QTest::newRow("UTF-8 mit BOM") << "\xEF\xBB\xBF" + text.toUtf8() << text;
        QTest::newRow("nur ASCII") << QByteArray("Ben - 1") << "Ben - 1";
        // A mark followed by invalid UTF-8 does not force UTF-8. All bytes, the mark's included,
        // are then read as Windows-1252.
        QTest::newRow("BOM, dann kein UTF-8") << QByteArray("\xEF\xBB\xBF\xDC") << QStringLiteral("ï»¿Ü");
        // Bytes that Windows-1252 leaves unassigned come back as the code points of the same
        // value.
        QTest::newRow("unbelegte Bytes") << QByteArray("\x81\x8D") << QStringLiteral("\u0081\u008D");
        // Bytes from 0x80 to 0x9F are looked for eight at a time: one at
        // every place of a word and in the rest behind the last whole word,
        // among bytes just outside the range.
        for (int stelle = 0; stelle < 19; ++stelle) {
            // 19 bytes form two whole words of eight plus a rest of three. Bytes 0x7F and 0xA0
            // alternate, both just outside 0x80 to 0x9F, and the loop places one 0x9F at every
            // position.
            QByteArray bytes(19, '\x7F');
            for (int i = 0; i < bytes.size(); i += 2)
                bytes[i] = '\xA0';
            bytes[stelle] = '\x9F';
            QString erwartet = QString::fromLatin1(bytes);
            // Every other byte maps to the code point of its own value, so only the 0x9F position
            // differs from a Latin-1 reading.
            erwartet[stelle] = QChar(0x0178); // Ÿ
            QTest::newRow(qPrintable(QStringLiteral("Ÿ an Stelle %1").arg(stelle))) << bytes << erwartet;
        }
    }
    void kodierung()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(protokolltext(bytes), text);
    }
};

// The tests run without an application object.
QTEST_APPLESS_MAIN(TstProtokollformat)
#include "tst_protokollformat.moc"
