// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class folder and what the overview makes of it: the two tables,
// the skipped files, the pupils, the tables of facts and the command line.

#include "beispielordner.h"

#include "overview/arbeitsblatt.h"
#include "overview/einleser.h"
#include "overview/kommandozeile.h"
#include "overview/ordnerlesen.h"
#include "overview/tabellen.h"
#include "overview/faktentabelle.h"
#include "overview/uebersichtdruck.h"
#include "overview/uebungsauftraege.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

using namespace rk;
using namespace rk::uebersicht;
namespace pf = rk::protokollformat;

namespace {

// Decodes a CSV file but keeps its quotes and word joiners, unlike test::csvTabelle, so the raw
// quoting can be checked; a file without the UTF-8 byte-order mark yields a marker text that fails
// any comparison instead of being hidden.
QString alsText(const QByteArray& csvBytes)
{
    // The three bytes are the UTF-8 byte-order mark; the text proper starts after them, hence
    // mid(3).
    if (!csvBytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("(ohne Byte-Order-Mark)");
    return QString::fromUtf8(csvBytes.mid(3));
}

// One "file: reason" line per skipped file, in the order of u.uebersprungen, the same form as
// test::erwarteteUebersprungene().
QStringList uebersprungenText(const Klassenuebersicht& u)
{
    QStringList zeilen;
    for (const Uebersprungen& x : u.uebersprungen)
        zeilen << x.datei + QStringLiteral(": ") + x.grund;
    return zeilen;
}

// Every file below the folder with its size, time and content hash.
QStringList fingerabdruck(const QString& ordner)
{
    // Hidden and system entries and all subfolders are listed, so a stray file the program might
    // leave behind anywhere below the folder changes the list.
    QStringList liste;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Path, size and modification time in milliseconds; a rewrite with the same bytes still
        // changes the time and so the entry.
        QString eintrag = info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                          + QString::number(info.lastModified().toMSecsSinceEpoch());
        QFile datei(info.filePath());
        // Only regular files that are not links and that open get a SHA-1 of their bytes; a link
        // or a folder is listed by path, size and time alone.
        if (info.isFile() && !info.isSymLink() && datei.open(QIODevice::ReadOnly))
            eintrag += QLatin1Char(' ')
                       + QString::fromLatin1(QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1).toHex());
        liste << eintrag;
    }
    // Sorted so the result does not depend on the order QDirIterator walks the folder; two calls
    // compare equal only if nothing below changed.
    liste.sort();
    return liste;
}

// The overview of practices, each saved as a file of its own (by name).
Klassenuebersicht uebersichtVon(const QList<std::pair<QString, QString>>& dateien)
{
    // Builds the overview straight from texts, with no files on disk: each text is parsed by
    // protokollformat::lesen and fed to one Sammler in list order under the given name; a text
    // that is not a protocol ends the test run via qFatal, since every caller passes texts made by
    // test::protokollVon.
    Sammler s;
    for (const auto& [datei, text] : dateien) {
        const auto e = protokollformat::lesen(text);
        if (!e.protokoll)
            qFatal("kein Protokoll: %s", qPrintable(e.grund));
        s.protokoll(datei, *e.protokoll);
    }
    // ergebnis() is called on an rvalue, so the collector is consumed here and must not be used
    // afterwards.
    return std::move(s).ergebnis();
}

// A file that cannot be opened yields the text "(fehlt)", which then shows in the failed
// comparison instead of an empty array.
QByteArray dateiinhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

// The first members of the pairs, in order; used to compare assignment file names with
// test::erwarteteAuftraege().
QStringList dateinamen(const QList<std::pair<QString, QByteArray>>& dateien)
{
    QStringList namen;
    for (const auto& [name, inhalt] : dateien)
        namen << name;
    return namen;
}

// A cell of a spreadsheet: its type ("string", "float", "date", "time"),
// its text and, for a number or a date, its value.
struct Zelle {
    // The office:value-type attribute; left empty when the cell has none.
    QString art;
    QString text;
    // office:date-value where the cell has one, else office:value; stays empty for plain text
    // cells.
    QString wert;
};

// The rows of the first table of a flat OpenDocument spreadsheet (.fods).
QList<QList<Zelle>> fodsZeilen(const QString& pfad)
{
    // Streams the XML and stops at the end of the first table, so only the first sheet counts;
    // each table-row opens a new list, each table-cell appends one Zelle, and a cell met before
    // any row is ignored. A file that does not open yields no rows.
    QFile datei(pfad);
    QList<QList<Zelle>> zeilen;
    if (!datei.open(QIODevice::ReadOnly))
        return zeilen;
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        xml.readNext();
        // Ends the walk at the first closing table element; later sheets are never read.
        if (xml.isEndElement() && xml.name() == QLatin1String("table"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("table-row")) {
            zeilen.append(QList<Zelle>());
        } else if (xml.name() == QLatin1String("table-cell") && !zeilen.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            // The date value wins over office:value, so a date cell keeps its ISO text and a
            // number cell its numeric text.
            Zelle z{a.value(QLatin1String("office:value-type")).toString(), {},
                    a.hasAttribute(QLatin1String("office:date-value")) ? a.value(QLatin1String("office:date-value")).toString()
                                                                       : a.value(QLatin1String("office:value")).toString()};
            // A missing attribute reads as 0, which std::max lifts to 1, so an ordinary cell is
            // appended once.
            const int wiederholt = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
            // The text of its paragraphs, not the blanks of the layout around them.
            int absatz = 0;
            // Reads on up to the end tag of this cell, so nested paragraphs and spans are consumed
            // here and the outer loop resumes after the cell.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("table-cell")) && !xml.atEnd()) {
                xml.readNext();
                // absatz counts how deep the reader is in text:p elements; characters are taken
                // only inside one, so the blanks and line breaks of the XML layout between
                // elements never reach the text.
                if (xml.name() == QLatin1String("p"))
                    absatz += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
                else if (xml.isCharacters() && absatz > 0)
                    z.text += xml.text();
            }
            // At most 64 copies of a repeated cell, so a cell repeated to the end of a row stays
            // bounded while every real column is still there.
            for (int i = 0; i < wiederholt && i < 64; ++i)
                zeilen.last().append(z);
        }
    }
    return zeilen;
}

// The rows of a CSV file as a spreadsheet shows them, without header.
QStringList csvZeilen(const QByteArray& bytes)
{
    // csvTabelle strips quotes and word joiners; splitting on CR LF and skipping empty parts drops
    // the final line end, and removeFirst drops the header row, so element 0 is the first data
    // row.
    QStringList z = test::csvTabelle(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    z.removeFirst();
    return z;
}

} // namespace

// All test functions share one class folder, built and read once in initTestCase; m_ergebnis is
// that reading and serves as the reference for the tables, pupils, assignments and sheets, so no
// test may change m_ordner, which several tests confirm with fingerabdruck.
class TstKlassenuebersicht : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_ordner;
    Einlesergebnis m_ergebnis;

private Q_SLOTS:
    // Runs once before the first test function; the temporary directory lives as long as the test
    // object, so m_ordner stays valid for every later test.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_ordner = m_tmp.filePath(QStringLiteral("klasse"));
        test::beispielordnerAnlegen(m_ordner);
        // The one full reading of the folder; its uebersicht feeds most of the checks below.
        m_ergebnis = ordnerEinlesen(m_ordner);
        QVERIFY(m_ergebnis.ordnerFehler.isEmpty());
        QVERIFY(!m_ergebnis.abgebrochen);
    }

    // The comparison through csvTabelle ignores quoting; the raw text check below then pins down
    // that a field with a comma is quoted and that the decimal fields are quoted as well.
    void protokolltabelle()
    {
        QCOMPARE(test::csvTabelle(protokolleCsv(m_ergebnis.uebersicht)), test::erwarteteProtokolle());
        // Fields with a comma are quoted, a decimal too.
        QVERIFY(alsText(protokolleCsv(m_ergebnis.uebersicht))
                    .contains(QStringLiteral("\r\n\"Meyer, Lisa - Marie\";4b;13.11.2026;1;0;1;0;\"0,0\";\"4,0\";meyer.txt;"
                                             "\"0,0\"\r\n")));
    }

    // The raw text keeps the word joiner U+2060 after the division sign, which csvTabelle removes
    // before its own comparison.
    void aufgabentabelle()
    {
        QCOMPARE(test::csvTabelle(aufgabenCsv(m_ergebnis.uebersicht)), test::erwarteteAufgaben());
        // A task with a word joiner behind its sign: no time of day to a spreadsheet.
        QVERIFY(alsText(aufgabenCsv(m_ergebnis.uebersicht))
                    .contains(QStringLiteral("\r\n56 :\u2060 8;7;12;6;0;\"50,0\";\"3,0\";6;1;0 von 1\r\n")));
    }

    // The skipped files of the class folder, each with its reason, sorted by file name as the
    // expected list is.
    void uebersprungeneDateien()
    {
        QCOMPARE(uebersprungenText(m_ergebnis.uebersicht), test::erwarteteUebersprungene());
    }

    // Pupils are listed with their protocol count; the pupil of annaErste and annaZweite is one
    // pupil with four protocols (the two saved files and the two copies in kopien, whose bytes
    // differ from each other and from the original), and the one without a class comes first.
    void schueler()
    {
        const Klassenuebersicht& u = m_ergebnis.uebersicht;
        QStringList namen;
        for (const Schueler& s : u.schueler)
            namen << s.anzeige() + QLatin1Char('/') + QString::number(s.protokolle.size());
        QCOMPARE(namen, QStringList({"Ben/1", "Anna (3 a)/4", "Carla (3 a)/1", "Meyer, Lisa - Marie (4b)/1"}));
        // The class of annaZweite, written "3 A", falls in with "3 a"; the pupil without a class
        // adds no class.
        QCOMPARE(u.klassen, QStringList({"3 a", "4b"}));
        // The earliest and latest readable dates; the date that cannot be read, from carla(), is
        // not part of the range.
        QCOMPARE(u.erstesDatum(), QDate(2026, 11, 10));
        QCOMPARE(u.letztesDatum(), QDate(2026, 11, 17));
        // Worked sum: 5 failed attempts in ben(), 3 in annaErste counted three times (the saved
        // file and its two copies), 2 in annaZweite and 1 in meyer(); carla() has none, so 5 + 9 +
        // 2 + 1 = 17.
        QCOMPARE(u.fehlversuche(), 5 + 3 * 3 + 2 + 1);

        // Anna's hardest: 56 : 8 (6 of 12), then 7 · 8 (5 of 12); 6 · 7 never wrong.
        QStringList schwer;
        // schwierigsteAufgaben(u, pupil, limit) yields indices into u.aufgaben; pupil 1 is the
        // pupil of annaErste. Traced: 56 : 8 fails twice in four answers per copy of annaErste,
        // three copies give 6 of 12; 7 · 8 gives 1 of 3 per copy plus 2 of 3 in annaZweite, 5 of
        // 12.
        for (int i : schwierigsteAufgaben(u, 1, 5))
            schwer << u.aufgaben.at(i).aufgabe;
        QCOMPARE(schwer, QStringList({"56 : 8", "7 · 8"}));
        // A limit of 1 keeps only the hardest.
        QCOMPARE(schwierigsteAufgaben(u, 1, 1).size(), 1);
        // Pupil 2 never answered wrong, so the list is empty rather than padded with tasks that
        // were never failed.
        QVERIFY(schwierigsteAufgaben(u, 2, 5).isEmpty());

        // Who failed 7 · 8: Anna and Lisa Marie.
        const Aufgabenstatistik& sieben = u.aufgaben.at(2);
        QCOMPARE(sieben.aufgabe, QStringLiteral("7 · 8"));
        // Pupil indices, in the order of u.schueler: 1 and 3, the pupils of annaErste and meyer().
        QCOMPARE(sieben.schuelerMitFehlversuch, QList<int>({1, 3}));
    }

    // The file order does not change the result.
    void reihenfolgeEgal()
    {
        // Reads every file dateienSuchen finds, keeps only those that parse as protocols, and
        // feeds the same list to two collectors, one front to back and one back to front; both CSV
        // tables must come out byte for byte the same.
        Sammler vorwaerts;
        Sammler rueckwaerts;
        QList<std::pair<QString, protokollformat::Protokoll>> gelesen;
        for (const Fundstelle& datei : dateienSuchen(m_ordner).dateien) {
            QFile f(QDir(m_ordner).filePath(datei.name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // protokolltext turns the file's bytes into text before the parser sees them, as the
            // reading of a folder does.
            const auto e = protokollformat::lesen(protokolltext(f.readAll()));
            if (e.protokoll)
                gelesen.append({datei.name, *e.protokoll});
        }
        for (const auto& [datei, p] : gelesen)
            vorwaerts.protokoll(datei, p);
        // The reverse pass walks the same pairs from the back with const reverse iterators.
        for (auto it = gelesen.crbegin(); it != gelesen.crend(); ++it)
            rueckwaerts.protokoll(it->first, it->second);
        const Klassenuebersicht a = std::move(vorwaerts).ergebnis();
        const Klassenuebersicht b = std::move(rueckwaerts).ergebnis();
        QCOMPARE(protokolleCsv(b), protokolleCsv(a));
        QCOMPARE(aufgabenCsv(b), aufgabenCsv(a));
    }

    // Whether a fact sits for a pupil: its lines in the last two protocols
    // that hold it (in time: by date, the same date by file, a date that
    // cannot be read after every other, by file) are sicher; where one
    // protocol holds it, that one decides. Each protocol of Anna (3 a) is
    // "file|date|line|line…"; the fact is 7 · 8.
    void sicher_data()
    {
        // Each entry is "file|date|line|line…", turned into a protocol of the annaErste pupil in
        // sicher() below.
        QTest::addColumn<QStringList>("protokolle");
        QTest::addColumn<bool>("sicher");
        // Failed attempts summed over the lines of the protocols that decide.
        QTest::addColumn<int>("fehlversuche"); // in the lines that decide
        QTest::addColumn<int>("laengste");     // the slowest answer in them, seconds
        // The three answer times mark the edge: a right answer in 2 or 3 s is sicher, one in 4 s
        // is not, as the first three rows expect.
        const QString schnell = QStringLiteral("7 · 8 = 56 (2s)");
        const QString drei = QStringLiteral("7 · 8 = 56 (3s)");
        const QString langsam = QStringLiteral("7 · 8 = 56 (4s)");
        // A failed attempt in a line makes it not sicher however fast the right answer then came.
        const QString falschDannRichtig = QStringLiteral("7 · 8 = 56 (F:54 - 1s) (2s)");
        const QString aufgegeben = QStringLiteral("7 · 8 = 56 (F:54 - 1s) (F:48 - 2s) (F:58 - 1s) (F:63 - 1s) "
                                                  "(F:49 - 1s)")
                                   + pf::kNichtGeloest;
        const QString anderes = QStringLiteral("6 · 7 = 42 (2s)");
        // Joins file, date and task lines with '|' into one description.
        auto p = [](const QString& datei, const QString& datum, const QStringList& zeilen) {
            return (QStringList{datei, datum} + zeilen).join(QLatin1Char('|'));
        };
        QTest::newRow("schnell richtig") << QStringList{p("a.txt", "10.11.26", {schnell})} << true << 0 << 2;
        QTest::newRow("in 3 s richtig") << QStringList{p("a.txt", "10.11.26", {drei})} << true << 0 << 3;
        QTest::newRow("langsam richtig") << QStringList{p("a.txt", "10.11.26", {langsam})} << false << 0 << 4;
        QTest::newRow("falsch, dann richtig") << QStringList{p("a.txt", "10.11.26", {falschDannRichtig})} << false << 1
                                              << 2;
        QTest::newRow("nicht gelöst") << QStringList{p("a.txt", "10.11.26", {aufgegeben})} << false << 5 << 2;
        QTest::newRow("zwei sicher") << QStringList{p("a.txt", "10.11.26", {schnell}), p("b.txt", "12.11.26", {drei})}
                                     << true << 0 << 3;
        QTest::newRow("älteres nicht sicher, neueres sicher")
            << QStringList{p("a.txt", "10.11.26", {falschDannRichtig}), p("b.txt", "12.11.26", {schnell})} << false << 1
            << 2;
        QTest::newRow("älteres sicher, neueres nicht")
            << QStringList{p("a.txt", "10.11.26", {schnell}), p("b.txt", "12.11.26", {langsam})} << false << 0 << 4;
        // Only the last two protocols holding the fact decide: the given-up line in the oldest
        // protocol is left out and the result comes from the two later lines, slowest 3 s.
        QTest::newRow("das dritte von hinten zählt nicht")
            << QStringList{p("a.txt", "10.11.26", {aufgegeben}), p("b.txt", "11.11.26", {schnell}),
                           p("c.txt", "12.11.26", {drei})}
            << true << 0 << 3;
        // File a.txt bears the latest date, so a.txt and b.txt decide, whatever the file order;
        // the failed line in c.txt is the oldest and drops out.
        QTest::newRow("nach Datum, nicht nach Datei")
            << QStringList{p("a.txt", "12.11.26", {schnell}), p("b.txt", "11.11.26", {schnell}),
                           p("c.txt", "10.11.26", {falschDannRichtig})}
            << true << 0 << 2;
        // c.txt does not hold 7 · 8, so the two that decide are a.txt and b.txt, and the failed
        // attempt in a.txt makes the fact not sicher.
        QTest::newRow("ein Protokoll ohne die Aufgabe dazwischen")
            << QStringList{p("a.txt", "10.11.26", {falschDannRichtig}), p("b.txt", "11.11.26", {schnell}),
                           p("c.txt", "12.11.26", {anderes})}
            << false << 1 << 2;
        // Only one protocol holds the fact, so its single line decides alone.
        QTest::newRow("nur im älteren Protokoll")
            << QStringList{p("a.txt", "10.11.26", {schnell}), p("b.txt", "12.11.26", {anderes})} << true << 0 << 2;
        // Two spellings of one day in a.txt and b.txt: they stand after c.txt by date and are
        // ordered by file among themselves; both are fast, so the fact sits.
        QTest::newRow("gleiches Datum: nach Datei")
            << QStringList{p("c.txt", "10.11.26", {falschDannRichtig}), p("a.txt", "12.11.26", {schnell}),
                           p("b.txt", "12.11.2026", {schnell})}
            << true << 0 << 2;
        // Two lines in one protocol: both count, and the slower answer of 4 s makes the fact not
        // sicher.
        QTest::newRow("zweimal in einem Protokoll")
            << QStringList{p("a.txt", "10.11.26", {schnell, langsam})} << false << 0 << 4;
        // A date that cannot be read stands after every readable one, so c.txt is the latest and
        // its 4 s line decides together with b.txt.
        QTest::newRow("ohne Datum nach dem letzten Datum")
            << QStringList{p("a.txt", "10.11.26", {schnell}), p("b.txt", "12.11.26", {schnell}),
                           p("c.txt", "1. Advent", {langsam})}
            << false << 0 << 4;
        // The protocol without a readable date is the newest although its file name sorts last; it
        // and b.txt decide, the given-up line in a.txt drops out.
        QTest::newRow("ohne Datum zählt als neuestes")
            << QStringList{p("z.txt", "1. Advent", {schnell}), p("a.txt", "10.11.26", {aufgegeben}),
                           p("b.txt", "12.11.26", {drei})}
            << true << 0 << 3;
        // No date can be read, so the order is by file: a.txt, b.txt, c.txt; b.txt and c.txt
        // decide, both right within 3 s.
        QTest::newRow("ohne Datum nach Datei")
            << QStringList{p("c.txt", "2. Advent", {schnell}), p("a.txt", "3. Advent", {falschDannRichtig}),
                           p("b.txt", "1. Advent", {drei})}
            << true << 0 << 3;
        // Again by file: b.txt and c.txt decide, and the 4 s line in c.txt makes the fact not
        // sicher.
        QTest::newRow("ohne Datum nach Datei, das letzte nicht sicher")
            << QStringList{p("c.txt", "1. Advent", {langsam}), p("a.txt", "3. Advent", {schnell}),
                           p("b.txt", "2. Advent", {schnell})}
            << false << 0 << 4;
    }
    // Every description becomes a protocol of the annaErste pupil with its date and lines
    // replaced; the fact 7 · 8 is looked up by text in the class task table, and its index is the
    // key into the pupil's own tasks.
    void sicher()
    {
        QFETCH(QStringList, protokolle);
        QFETCH(bool, sicher);
        QFETCH(int, fehlversuche);
        QFETCH(int, laengste);
        QList<std::pair<QString, QString>> dateien;
        for (const QString& beschreibung : protokolle) {
            const QStringList teile = beschreibung.split(QLatin1Char('|'));
            test::Uebung u = test::annaErste();
            u.datum = teile.at(1);
            u.zeilen = teile.mid(2);
            // The file name comes from the description, the text from the program's own protocol
            // writer.
            dateien.append({teile.at(0), test::protokollVon(u)});
        }
        const Klassenuebersicht k = uebersichtVon(dateien);
        // The pupil name and class are those of annaErste in every protocol, so all of them belong
        // to one pupil.
        QCOMPARE(k.schueler.size(), 1);
        const auto fakt = std::find_if(k.aufgaben.cbegin(), k.aufgaben.cend(),
                                       [](const Aufgabenstatistik& a) { return a.aufgabe == QStringLiteral("7 · 8"); });
        QVERIFY(fakt != k.aufgaben.cend());
        const int index = static_cast<int>(fakt - k.aufgaben.cbegin());
        // value() returns a default EigeneAufgabe if the pupil had no entry under that index, so a
        // missing fact shows as a failed comparison rather than a crash.
        const EigeneAufgabe& eigen = k.schueler.constFirst().aufgaben.value(index);
        QCOMPARE(eigen.sicher(), sicher);
        QCOMPARE(eigen.fehlversucheZuletzt(), fehlversuche);
        QCOMPARE(eigen.laengsteAntwortZuletzt(), laengste);
        // sicherBei counts the pupils for whom the fact sits, schuelerGetroffen those who met it;
        // with one pupil they are 1 and 1, or 0 and 1.
        QCOMPARE(fakt->sicherBei, sicher ? 1 : 0);
        QCOMPARE(fakt->schuelerGetroffen, 1);
        // nochNichtSicher for pupil 0 holds the fact exactly when it does not sit.
        QCOMPARE(nochNichtSicher(k, 0).contains(index), !sicher);
        // Reading the files in another order changes nothing.
        std::reverse(dateien.begin(), dateien.end());
        QCOMPARE(uebersichtVon(dateien).schueler.constFirst().aufgaben.value(index).sicher(), sicher);
    }

    // The order of protocols in time: the date; a date that cannot be read
    // after every other; then the file's modification time; then the name.
    // Each protocol is "date|modification time (minutes)|file".
    void frueher_data()
    {
        // Each row holds two descriptions, the one that must come first in time and the one that
        // must come second.
        QTest::addColumn<QString>("erstes");
        QTest::addColumn<QString>("zweites");
        QTest::newRow("das Datum vor der Änderungszeit") << "10.11.26|600|b.txt" << "12.11.26|60|a.txt";
        // On one day the later modification time wins over the name, even though "Anna (2).txt"
        // sorts before "Anna.txt".
        QTest::newRow("ein Tag: die Änderungszeit vor dem Namen") << "12.11.26|540|Anna.txt" << "12.11.26|600|Anna (2).txt";
        QTest::newRow("ein Tag, zwei Schreibweisen") << "12.11.26|540|b.txt" << "12.11.2026|541|a.txt";
        // With equal times the name decides by its bytes: the blank in "Anna (2)" is 0x20 and the
        // dot in "Anna." is 0x2E, so "Anna (2).txt" comes first.
        QTest::newRow("gleiche Änderungszeit: der Name") << "12.11.26|600|Anna (2).txt" << "12.11.26|600|Anna.txt";
        // A time of 0 is the unknown time; two unknown times fall back to the name.
        QTest::newRow("Änderungszeit unbekannt: der Name") << "12.11.26|0|Anna (2).txt" << "12.11.26|0|Anna.txt";
        QTest::newRow("ohne Datum nach jedem Datum") << "12.11.26|600|b.txt" << "1. Advent|60|a.txt";
        // Two dates that cannot be read are not compared by their text; the modification time
        // orders them.
        QTest::newRow("ohne Datum: die Änderungszeit") << "2. Advent|60|b.txt" << "1. Advent|600|a.txt";
        QTest::newRow("ohne Datum, gleiche Zeit: der Name") << "2. Advent|60|a.txt" << "1. Advent|60|b.txt";
    }
    void frueher()
    {
        QFETCH(QString, erstes);
        QFETCH(QString, zweites);
        // Builds a Protokollzeit from a description: the date read under the C locale, the minutes
        // scaled by 60'000'000'000 per minute, and the file name as UTF-8 bytes.
        auto zeit = [](const QString& beschreibung) {
            const QStringList teile = beschreibung.split(QLatin1Char('|'));
            return Protokollzeit{datumLesen(teile.at(0), QLocale::c()), teile.at(1).toLongLong() * 60'000'000'000,
                                 teile.at(2).toUtf8()};
        };
        // The order is strict: the first is earlier, the second is not earlier than the first, and
        // no protocol is earlier than itself.
        QVERIFY(uebersicht::frueher(zeit(erstes), zeit(zweites)));
        QVERIFY(!uebersicht::frueher(zeit(zweites), zeit(erstes)));
        QVERIFY(!uebersicht::frueher(zeit(erstes), zeit(erstes)));
    }

    // Three protocols of one day, saved one after the other: the two saved
    // last decide whether a fact sits, whatever their names, and the table
    // lists them in the order they were saved.
    void sicherNachAenderungszeit()
    {
        // Three files of one pupil on one day, each given a modification time 0, 30 and 60 minutes
        // after the same morning; their names alone would sort "Anna (2)" and "Anna (3)" before
        // "Anna.txt", so only the times give the expected order.
        QTemporaryDir tmp;
        const QDir ordner(tmp.path());
        const QDateTime morgen(QDate(2026, 11, 12), QTime(8, 0));
        const QList<std::tuple<QString, QString, int>> dateien{
            {QStringLiteral("Anna.txt"), QStringLiteral("7 · 8 = 56 (F:54 - 1s) (2s)"), 0},
            {QStringLiteral("Anna (2).txt"), QStringLiteral("7 · 8 = 56 (2s)"), 30},
            {QStringLiteral("Anna (3).txt"), QStringLiteral("7 · 8 = 56 (3s)"), 60}};
        for (const auto& [name, zeile, minuten] : dateien) {
            test::Uebung u = test::annaErste();
            u.datum = QStringLiteral("12.11.26");
            u.zeilen = QStringList{zeile};
            // test::speichern dates every file to one fixed moment; the setFileTime below then
            // gives each its own time.
            test::speichern(tmp.path(), name, u);
            QFile datei(ordner.filePath(name));
            // The file must be open before QFileDevice::setFileTime can change its times.
            QVERIFY(datei.open(QIODevice::ReadWrite));
            QVERIFY(datei.setFileTime(morgen.addSecs(60 * minuten), QFileDevice::FileModificationTime));
        }
        // Read from disk, so the modification times of the files enter the order in time.
        const Klassenuebersicht k = ordnerEinlesen(tmp.path()).uebersicht;
        QCOMPARE(k.schueler.size(), 1);
        // The two saved last are right within 3 s, so the fact sits although the file saved first
        // has a failed attempt; there is only one task, hence index 0.
        QVERIFY(k.schueler.constFirst().aufgaben.value(0).sicher());
        QCOMPARE(k.aufgaben.constFirst().sicherBei, 1);
        QStringList reihe;
        for (const ProtokollEintrag& p : k.protokolle)
            reihe << p.datei;
        // The protocol table follows the order of saving, not of names.
        QCOMPARE(reihe, QStringList({"Anna.txt", "Anna (2).txt", "Anna (3).txt"}));
    }

    // The lines that decide whether a fact sits, met in any order: each
    // protocol is "number in time:sicher,failed attempts,slowest answer".
    void entscheidendeZeilen_data()
    {
        // Each entry "n:s,f,l" is a line of protocol number n (a higher number is later), s is 1
        // for a sicher line, f its failed attempts, l its slowest answer in seconds.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("sicher");
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<int>("laengste");
        // The protocols whose lines are kept, as iterating over EntscheidendeZeilen yields them.
        QTest::addColumn<QList<int>>("protokolle"); // the latest first
        // With no line at all the result is sicher with zeros and no protocols, the starting state
        // of EntscheidendeZeilen.
        QTest::newRow("keine Zeile") << QStringList() << true << 0 << 0 << QList<int>();
        QTest::newRow("eine") << QStringList{"3:0,2,5"} << false << 2 << 5 << QList<int>{3};
        QTest::newRow("zwei, das ältere zuerst") << QStringList{"1:0,1,4", "2:1,0,2"} << false << 1 << 4
                                                 << QList<int>{2, 1};
        QTest::newRow("drei in der Zeit") << QStringList{"1:0,1,4", "2:1,0,2", "3:1,0,3"} << true << 0 << 3
                                          << QList<int>{3, 2};
        QTest::newRow("drei rückwärts") << QStringList{"3:1,0,3", "2:1,0,2", "1:0,1,4"} << true << 0 << 3
                                        << QList<int>{3, 2};
        QTest::newRow("das älteste in der Mitte") << QStringList{"2:1,0,2", "1:0,1,4", "3:1,0,3"} << true << 0 << 3
                                                  << QList<int>{3, 2};
        // Protocol 3 and then protocol 2 arrive after protocol 1, so 1 is pushed out; the line of
        // 2 with 3 failed attempts and 9 s decides against the fact.
        QTest::newRow("ein neueres dazwischen") << QStringList{"1:1,0,1", "3:1,0,2", "2:0,3,9"} << false << 3 << 9
                                                << QList<int>{3, 2};
        // Both lines of protocol 2 stay; with protocol 1 that makes two protocols, and the 6 s
        // line with one failed attempt makes the fact not sicher.
        QTest::newRow("zwei Zeilen eines Protokolls")
            << QStringList{"1:1,0,1", "2:1,0,2", "2:0,1,6"} << false << 1 << 6 << QList<int>{2, 1};
        // The two lines of protocol 1 arrive after 2 and 3 are held and are older than both, so
        // they are dropped and the result comes from 3 and 2 alone.
        QTest::newRow("ein älteres Protokoll zählt nicht mehr")
            << QStringList{"2:1,0,2", "3:1,0,1", "1:0,5,9", "1:0,1,1"} << true << 0 << 2 << QList<int>{3, 2};
    }
    void entscheidendeZeilen()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, sicher);
        QFETCH(int, fehlversuche);
        QFETCH(int, laengste);
        QFETCH(QList<int>, protokolle);
        EntscheidendeZeilen e;
        for (const QString& z : zeilen) {
            // The protocol number before the colon, the three values after it.
            const int protokoll = z.section(QLatin1Char(':'), 0, 0).toInt();
            const QStringList werte = z.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
            // The last argument tells EntscheidendeZeilen whether another protocol number is
            // earlier than this one; it orders protocols only through this function, not by the
            // numbers themselves.
            e.zeile(protokoll, werte.at(0) == QLatin1String("1"), werte.at(1).toInt(), werte.at(2).toInt(),
                    [protokoll](int anderes) { return anderes < protokoll; });
        }
        QCOMPARE(e.sicher(), sicher);
        QCOMPARE(e.fehlversuche(), fehlversuche);
        QCOMPARE(e.laengsteAntwort(), laengste);
        QList<int> gezaehlt;
        // Iteration yields one ZeilenImProtokoll per kept protocol, the latest first.
        for (const ZeilenImProtokoll& p : e)
            gezaehlt << p.protokoll;
        QCOMPARE(gezaehlt, protokolle);
    }

    // Each pupil's figures hold the tasks that pupil met, however many the
    // others met; the tasks are numbered once for all.
    void eigeneAufgaben()
    {
        // One Aufgabenverzeichnis numbers every task once for all pupils, while each
        // Aufgabenzaehlung keeps only the tasks its pupil met; zuZeile finds or creates the
        // pupil's entry for the parsed line and zeileZaehlen adds the line and returns its
        // Zeilenbilanz.
        Aufgabenverzeichnis verzeichnis;
        auto zaehlen = [&verzeichnis](Aufgabenzaehlung& wer, const QString& text) {
            // Dereferences the optional at once, since every text here is a well-formed task line.
            const pf::Aufgabenzeile zeile = *pf::aufgabenzeileLesen(text);
            return wer.zuZeile(zeile, verzeichnis).zeileZaehlen(zeile);
        };
        Aufgabenzaehlung anna;
        // 200 different tasks for the first pupil, numbered 0 to 199 in the shared register.
        for (int i = 0; i < 200; ++i)
            zaehlen(anna, QStringLiteral("%1 + 1 = %2 (1s)").arg(i).arg(i + 1));
        Aufgabenzaehlung ben;
        // Traced: two failed attempts at 6 s and 2 s, then a right answer at 3 s; so 2 failures, 1
        // right answer worth 3 s, slowest 6 s (a failed attempt counts), one showing, not right at
        // the first attempt.
        const Zeilenbilanz bilanz = zaehlen(ben, QStringLiteral("7 · 8 = 56 (F:54 - 6s) (F:48 - 2s) (3s)"));
        QCOMPARE(bilanz.fehlversuche, 2);
        QCOMPARE(bilanz.richtige, 1);
        QCOMPARE(bilanz.sekundenRichtig, 3);
        QCOMPARE(bilanz.laengsteAntwort, 6);
        QCOMPARE(bilanz.darbietungen, 1);
        QCOMPARE(bilanz.ersterVersuchRichtig, 0);
        // "1 + 1" is task 1 already registered by the first pupil, so it gets no new number.
        zaehlen(ben, QStringLiteral("1 + 1 = 2 (F:3 - 4s) (2s)"));
        // 200 tasks of the first pupil plus 7 · 8 as the 201st, number 200.
        QCOMPARE(verzeichnis.kennungen().size(), 201);
        QCOMPARE(verzeichnis.kennungen().at(200).aufgabe, QStringLiteral("7 · 8"));
        // nachNummer consumes the count and keys each of the pupil's tasks by its class-wide
        // number.
        const QHash<int, EigeneAufgabe> bens = std::move(ben).nachNummer();
        QCOMPARE(bens.size(), 2);
        // Three answers: two wrong and one right; the wrong answers are counted per number given.
        QCOMPARE(bens.value(200).antworten, 3);
        QCOMPARE(bens.value(200).falscheAntworten, (QMap<int, int>{{48, 1}, {54, 1}}));
        QCOMPARE(bens.value(1).fehlversuche, 1);
        // sekunden sums every attempt: 4 s for the failed one plus 2 s for the right one give 6.
        QCOMPARE(bens.value(1).sekunden, 6);
        // The first pupil still holds exactly its 200 tasks, unaffected by what the second met.
        QCOMPARE(std::move(anna).nachNummer().size(), 200);
    }

    // A pupil's course: one point per day, then one per date that cannot be
    // read, also where protocols of other such dates lie between them.
    void verlaufOhneDatum()
    {
        // Six protocols of one pupil with readable and unreadable dates in a mixed file order; the
        // file names "0.txt" to "5.txt" follow the list.
        QList<std::pair<QString, QString>> dateien;
        for (const char* datum : {"1. Advent", "12.11.26", "2. Advent", "1. Advent", "12.11.2026", "10.11.26"}) {
            test::Uebung u = test::meyer();
            u.datum = QString::fromUtf8(datum);
            dateien.append({QStringLiteral("%1.txt").arg(dateien.size()), test::protokollVon(u)});
        }
        const Klassenuebersicht k = uebersichtVon(dateien);
        QStringList punkte;
        // verlauf(k, 0) is the course of pupil 0.
        for (const Verlaufspunkt& v : verlauf(k, 0))
            punkte << v.datumText + QLatin1Char('/') + QString::number(v.protokolle);
        // Readable dates come first by date, two spellings of one day merged into one point with 2
        // protocols; then each unreadable date once, the two equal ones merged although another
        // unreadable date lies between them in file order.
        QCOMPARE(punkte, QStringList({"10.11.2026/1", "12.11.2026/2", "1. Advent/2", "2. Advent/1"}));
    }

    // The facts that do not sit yet, in the order to practise them: the
    // most failed attempts in the lines that decide, then the slowest
    // answer, then by task; a protocol's share of sicher lines; the class's
    // count of pupils for whom a fact sits.
    void nochNichtSicherReihenfolge()
    {
        // Two protocols of one pupil on two days and one of another pupil; the facts that do not
        // sit for the first of them are then ordered.
        test::Uebung alt = test::annaErste();
        alt.datum = QStringLiteral("10.11.26");
        alt.zeilen = QStringList{"9 · 9 = 81 (F:72 - 2s) (2s)", "3 + 4 = 7 (2s)", "8 · 7 = 56 (F:54 - 1s) (2s)"};
        test::Uebung neu = test::annaErste();
        neu.datum = QStringLiteral("12.11.26");
        neu.zeilen = QStringList{"9 · 9 = 81 (2s)", "2 + 2 = 4 (6s)", "5 + 2 = 7 (5s)", "2 + 3 = 5 (6s)",
                                 "8 · 7 = 56 (F:54 - 1s) (2s)", "6 · 6 = 36 (1s)", "3 + 4 = 7 (2s)"};
        test::Uebung ben = test::ben();
        ben.zeilen = QStringList{"3 + 4 = 7 (1s)", "6 · 6 = 36 (9s)"};
        const Klassenuebersicht k = uebersichtVon({{QStringLiteral("alt.txt"), test::protokollVon(alt)},
                                                   {QStringLiteral("neu.txt"), test::protokollVon(neu)},
                                                   {QStringLiteral("ben.txt"), test::protokollVon(ben)}});
        // Pupil 0 is the one of ben() without a class, so the pupil of annaErste sits at index 1.
        QCOMPARE(k.schueler.at(1).anzeige(), QStringLiteral("Anna (3 a)"));
        QStringList aufgaben;
        for (int i : nochNichtSicher(k, 1))
            aufgaben << k.aufgaben.at(i).aufgabe;
        // Traced: 8 · 7 failed in both protocols that decide (2 attempts), 9 · 9 once; the rest
        // have no failures and go by slowest answer, 6 s for 2 + 2 and 2 + 3 (tied, by task)
        // before 5 s for 5 + 2; 3 + 4 and 6 · 6 sit.
        QCOMPARE(aufgaben, QStringList({"8 · 7", "9 · 9", "2 + 2", "2 + 3", "5 + 2"}));
        QCOMPARE(k.schueler.at(1).sichereAufgaben(), 2);
        // Seven tasks, of which the two above sit.
        QCOMPARE(k.schueler.at(1).aufgaben.size(), 7);
        // A protocol's share of lines that are sicher on their own: the three-line protocol has
        // one (3 + 4), the seven-line one has three (9 · 9, 6 · 6, 3 + 4).
        QCOMPARE(k.protokolle.at(1).anteilSicher(), 1 * 100.0 / 3);
        QCOMPARE(k.protokolle.at(2).anteilSicher(), 3 * 100.0 / 7);
        QStringList sicherBei;
        for (const Aufgabenstatistik& a : k.aufgaben)
            sicherBei << a.aufgabe + QStringLiteral(": ") + sicherBeiText(a);
        QVERIFY2(sicherBei.contains(QStringLiteral("3 + 4: 2 von 2")), qPrintable(sicherBei.join(QLatin1Char('|'))));
        QVERIFY(sicherBei.contains(QStringLiteral("6 · 6: 1 von 2")));
        // 8 · 7 was met only by one pupil and does not sit there.
        QVERIFY(sicherBei.contains(QStringLiteral("8 · 7: 0 von 1")));
    }

    // One file per pupil with a fact that does not sit yet (Carla has
    // none), byte for byte, and read back by the program's own reader.
    void auftraege()
    {
        // Fingerprint of the class folder first, so the end can show that writing assignments
        // elsewhere left it untouched.
        const QStringList vorher = fingerabdruck(m_ordner);
        QTemporaryDir ziel;
        // One assignment per pupil with a fact that does not sit, in pupil order; carla() has none
        // and gets no file.
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(m_ergebnis.uebersicht);
        QStringList namen;
        for (const Schuelerauftrag& a : auftraege)
            namen << a.datei;
        QCOMPARE(namen, dateinamen(test::erwarteteAuftraege()));
        // An empty target folder holds none of the files yet.
        QVERIFY(vorhandeneAuftraege(ziel.path(), auftraege).isEmpty());
        const Schreibbericht bericht = auftraegeSchreiben(ziel.path(), auftraege, false);
        QCOMPARE(bericht.fehler, QStringList());
        QCOMPARE(bericht.geschrieben, 3);
        QStringList sortiert = namen;
        sortiert.sort();
        // Exactly the three files and nothing else, hidden files included, stand in the target
        // folder after writing.
        QCOMPARE(QDir(ziel.path()).entryList(QDir::Files | QDir::Hidden), sortiert);
        for (const auto& [name, inhalt] : test::erwarteteAuftraege()) {
            const QString pfad = QDir(ziel.path()).filePath(name);
            QCOMPARE(dateiinhalt(pfad), inhalt);
            // Each file is read back by the program's own assignment reader and must equal the
            // assignment held in memory.
            const uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(pfad);
            QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
            const auto& a = *std::find_if(auftraege.cbegin(), auftraege.cend(),
                                          [&name](const Schuelerauftrag& x) { return x.datei == name; });
            QCOMPARE(*gelesen.auftrag, a.auftrag);
        }
        QCOMPARE(fingerabdruck(m_ordner), vorher);
    }

    // Nothing there is replaced unasked: every file that is there is
    // reported and stays; asked to replace, every one is; a file that
    // cannot be written is reported with its name, the others are written.
    void auftraegeVorhanden()
    {
        // Two of the three file names exist with other content before writing.
        QTemporaryDir ziel;
        const QDir d(ziel.path());
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(m_ergebnis.uebersicht);
        test::schreiben(d.filePath(QStringLiteral("Ben.rechenkerne")), "von Hand\r\n");
        test::schreiben(d.filePath(QStringLiteral("Anna 3 a.rechenkerne")), "von Hand\r\n");
        // Existing names are listed in the order of the assignments.
        QCOMPARE(vorhandeneAuftraege(ziel.path(), auftraege), QStringList({"Ben.rechenkerne", "Anna 3 a.rechenkerne"}));
        // Without replacing, only the file not yet there is written; each existing one is reported
        // with its full path and keeps its content.
        Schreibbericht bericht = auftraegeSchreiben(ziel.path(), auftraege, false);
        QCOMPARE(bericht.geschrieben, 1);
        QCOMPARE(bericht.fehler,
                 QStringList({QStringLiteral("„%1“: Die Datei gibt es schon.").arg(d.filePath(QStringLiteral("Ben.rechenkerne"))),
                              QStringLiteral("„%1“: Die Datei gibt es schon.")
                                  .arg(d.filePath(QStringLiteral("Anna 3 a.rechenkerne")))}));
        QCOMPARE(dateiinhalt(d.filePath(QStringLiteral("Ben.rechenkerne"))), QByteArray("von Hand\r\n"));

        // Asked to replace, all three are written with the expected bytes.
        bericht = auftraegeSchreiben(ziel.path(), auftraege, true);
        QCOMPARE(bericht.fehler, QStringList());
        QCOMPARE(bericht.geschrieben, 3);
        for (const auto& [name, inhalt] : test::erwarteteAuftraege())
            QCOMPARE(dateiinhalt(d.filePath(name)), inhalt);

        // A folder in the place of Anna's file.
        QVERIFY(QFile::remove(d.filePath(QStringLiteral("Anna 3 a.rechenkerne"))));
        // A folder under the name of one assignment cannot be replaced by a file; it is reported
        // and the other two are written.
        QVERIFY(d.mkdir(QStringLiteral("Anna 3 a.rechenkerne")));
        bericht = auftraegeSchreiben(ziel.path(), auftraege, true);
        QCOMPARE(bericht.geschrieben, 2);
        QCOMPARE(bericht.fehler, QStringList({QStringLiteral("„%1“: Unter diesem Namen gibt es bereits einen Ordner.")
                                                  .arg(d.filePath(QStringLiteral("Anna 3 a.rechenkerne")))}));
        // The folder and the two written files, nothing more.
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
    }

    // A link in the chosen folder is replaced by a file of its own when
    // asked to replace; what it points to stays as it was, or absent.
    void auftraegeStattVerknuepfung()
    {
        // One assignment name is a link to a file outside the target, another a link to a file
        // that does not exist.
        QTemporaryDir ziel;
        QTemporaryDir draussen;
        const QDir d(ziel.path());
        const QString fremd = QDir(draussen.path()).filePath(QStringLiteral("fremd.txt"));
        const QString fehlt = QDir(draussen.path()).filePath(QStringLiteral("fehlt.txt"));
        test::schreiben(fremd, "fremd\n");
        QVERIFY(QFile::link(fremd, d.filePath(QStringLiteral("Ben.rechenkerne"))));
        QVERIFY(QFile::link(fehlt, d.filePath(QStringLiteral("Anna 3 a.rechenkerne"))));
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(m_ergebnis.uebersicht);
        // A dangling link counts as a file that is there, like the link to an existing file.
        QCOMPARE(vorhandeneAuftraege(ziel.path(), auftraege), QStringList({"Ben.rechenkerne", "Anna 3 a.rechenkerne"}));

        const Schreibbericht bericht = auftraegeSchreiben(ziel.path(), auftraege, true);
        QCOMPARE(bericht.fehler, QStringList());
        QCOMPARE(bericht.geschrieben, 3);
        for (const auto& [name, inhalt] : test::erwarteteAuftraege()) {
            // Each name is a regular file afterwards, no longer a link.
            QVERIFY2(!QFileInfo(d.filePath(name)).isSymLink(), qPrintable(name));
            QCOMPARE(dateiinhalt(d.filePath(name)), inhalt);
        }
        // The file the link pointed to keeps its bytes, and the missing target is not created, so
        // writing did not go through either link.
        QCOMPARE(dateiinhalt(fremd), QByteArray("fremd\n"));
        QVERIFY(!QFileInfo::exists(fehlt));
    }

    // A name both Windows and Linux take.
    void auftragsdatei_data()
    {
        // Expected file names: the characters <>:"/\|?* and control characters become '_', a
        // leading dot becomes '_', outer blanks go, a device name of Windows gets '_' after its
        // device part in any case and also before a dot or blank, a class after the name makes it
        // no device name, an empty name becomes "Ohne Namen".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("datei");
        QTest::newRow("mit Klasse") << "Anna" << "3 a" << "Anna 3 a.rechenkerne";
        QTest::newRow("ohne Klasse") << "Ben" << "" << "Ben.rechenkerne";
        QTest::newRow("Umlaute bleiben") << "Jörg Müller-Lüdenscheidt" << "4ß" << "Jörg Müller-Lüdenscheidt 4ß.rechenkerne";
        QTest::newRow("verbotene Zeichen") << "a<b>c:d\"e/f\\g|h?i*j" << "3/4" << "a_b_c_d_e_f_g_h_i_j 3_4.rechenkerne";
        QTest::newRow("Steuerzeichen") << "An\tna\x7F" << "3\u0085a" << "An_na_ 3_a.rechenkerne";
        QTest::newRow("Punkt am Anfang") << ".Anna" << "" << "_Anna.rechenkerne";
        QTest::newRow("Punkt am Ende") << "Anna." << "" << "Anna..rechenkerne";
        QTest::newRow("Blanks außen") << "  Anna " << " 3 a " << "Anna 3 a.rechenkerne";
        QTest::newRow("Gerät CON") << "Con" << "" << "Con_.rechenkerne";
        QTest::newRow("Gerät nul klein") << "nul" << "" << "nul_.rechenkerne";
        QTest::newRow("Gerät mit Punkt") << "Aux.x" << "" << "Aux_.x.rechenkerne";
        QTest::newRow("Gerät mit Blank vor dem Punkt") << "PRN .x" << "" << "PRN_ .x.rechenkerne";
        QTest::newRow("Gerät COM1") << "COM1" << "" << "COM1_.rechenkerne";
        QTest::newRow("Gerät LPT²") << "lpt²" << "" << "lpt²_.rechenkerne";
        QTest::newRow("kein Gerät: COM10") << "COM10" << "" << "COM10.rechenkerne";
        QTest::newRow("kein Gerät: mit Klasse") << "Con" << "3a" << "Con 3a.rechenkerne";
        QTest::newRow("leer") << "" << "" << "Ohne Namen.rechenkerne";
        QTest::newRow("nur Klasse") << "" << "3 a" << "3 a.rechenkerne";
        // A name of 150 characters is cut to its first 100.
        QTest::newRow("lang") << QString(150, u'ä') << "3 a" << QString(100, u'ä') + ".rechenkerne";
        // The cut never splits an emoji: 60 emoji shrink to 49, so "a" plus 49 emoji of 4 UTF-8
        // bytes each make 197 bytes before ".rechenkerne".
        QTest::newRow("lang, Emoji nicht zerteilt")
            << QStringLiteral("a") + QStringLiteral("\U0001F600").repeated(60) << ""
            << QStringLiteral("a") + QStringLiteral("\U0001F600").repeated(49) + ".rechenkerne";
    }
    void auftragsdatei()
    {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, datei);
        QCOMPARE(auftragsdateiname(name, klasse), datei);
        // Every expected name fits 255 UTF-8 bytes, the common limit for one file name.
        QVERIFY(datei.toUtf8().size() <= 255);
    }

    // Two pupils whose file names would be one (also by case alone) get
    // two files; nothing is overwritten.
    void auftragsdateinamenGleich()
    {
        // Four pupils whose file names clash: "Anna" in class "3 a" and "Anna 3" in class "a" both
        // give "Anna 3 a"; "Li:sa" and "LI?SA" give names that differ only by case once ':' and
        // '?' become '_'.
        QList<std::pair<QString, QString>> dateien;
        for (const char* wer : {"Anna|3 a|10.11.26", "Anna 3|a|10.11.26", "Li:sa||10.11.26", "LI?SA||10.11.26"})
            dateien.append({QStringLiteral("%1.txt").arg(dateien.size()),
                            test::protokollVon(test::meyerAls(QString::fromUtf8(wer)))});
        const Klassenuebersicht k = uebersichtVon(dateien);
        QCOMPARE(k.schueler.size(), 4);
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(k);
        QCOMPARE(auftraege.size(), 4);
        QTemporaryDir ziel;
        // Without replacing, all four are written, so no clash overwrote another file.
        QCOMPARE(auftraegeSchreiben(ziel.path(), auftraege, false).geschrieben, 4);
        QStringList namen;
        for (const Schuelerauftrag& a : auftraege) {
            namen << a.datei;
            const auto gelesen = uebungsauftrag::dateiLesen(QDir(ziel.path()).filePath(a.datei));
            QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
            // Each file is read back, and its name must be that of the pupil the assignment
            // belongs to, found through a.schueler.
            QCOMPARE(gelesen.auftrag->name, k.schueler.at(a.schueler).name);
        }
        namen.sort();
        // The first of the pupils keeps the plain name.
        QCOMPARE(namen.size(), 4);
        // Of the two "Anna 3 a" names, one carries " (2)".
        QCOMPARE(namen.filter(QStringLiteral("Anna 3 a")),
                 QStringList({"Anna 3 a (2).rechenkerne", "Anna 3 a.rechenkerne"}));
        // Each clashing pair has exactly one " (2)", including the pair that differs only by case.
        QCOMPARE(namen.filter(QStringLiteral("(2)")).size(), 2);
        QVERIFY(namen.filter(QStringLiteral("_sa"), Qt::CaseInsensitive).contains(auftraege.at(0).datei));
        // The first assignment belongs to one of the "_sa" pupils and keeps the plain name.
        QVERIFY(!auftraege.at(0).datei.contains(QStringLiteral("(2)")));
    }

    // At most twenty tasks, the first to practise; no task that no task set
    // of the program holds; a pupil without a readable date gets a title
    // without one.
    void auftragsinhalt()
    {
        // One pupil of ben() with a date that cannot be read and 30 additions a + b (a 0 to 9, b 2
        // to 4), each answered in 4 + (3a + b) % 7 seconds, so 4 to 10 s and none sicher; then two
        // products no task set of the program holds.
        test::Uebung u = test::ben();
        u.datum = QStringLiteral("1. Advent");
        u.zeilen.clear();
        for (int a = 0; a <= 9; ++a)
            for (int b = 2; b <= 4; ++b)
                u.zeilen << QStringLiteral("%1 + %2 = %3 (%4s)").arg(a).arg(b).arg(a + b).arg(4 + (a * 3 + b) % 7);
        // "7 · 1" and "7 · 8 = 54" have the most failed attempts and would lead the practice
        // order, yet the assignment may only hold tasks of the program.
        u.zeilen << QStringLiteral("7 · 1 = 7 (F:8 - 1s) (F:6 - 1s) (1s)") << QStringLiteral("7 · 8 = 54 (F:56 - 1s) (1s)");
        const Klassenuebersicht k = uebersichtVon({{QStringLiteral("ben.txt"), test::protokollVon(u)}});
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(k);
        QCOMPARE(auftraege.size(), 1);
        const uebungsauftrag::Auftrag& a = auftraege.constFirst().auftrag;
        QCOMPARE(a.titel, QStringLiteral("Noch nicht sicher"));
        // A pupil without a readable date gets no date in the title, and stand stays an invalid
        // QDate.
        QVERIFY(!auftraege.constFirst().stand.isValid());
        QCOMPARE(a.aufgaben.size(), kAuftragsaufgaben);
        QList<Rechenaufgabe> erwartet;
        // The expected tasks are the additions in the order of nochNichtSicher; the two products
        // are left out.
        for (int i : nochNichtSicher(k, 0))
            if (k.aufgaben.at(i).zeichen == Rechenzeichen::Plus)
                erwartet << Rechenaufgabe{Rechenzeichen::Plus, k.aufgaben.at(i).erste, k.aufgaben.at(i).zweite};
        // 30 additions plus the two products.
        QCOMPARE(nochNichtSicher(k, 0).size(), 32);
        QCOMPARE(a.aufgaben, erwartet.first(kAuftragsaufgaben));
        // Traced: for 1 + 3, 4 + (3·1 + 3) % 7 = 4 + 6 = 10 s; 3 + 4, 6 + 2 and 8 + 3 also take 10
        // s, and by task 1 + 3 comes first.
        QCOMPARE(a.aufgaben.constFirst().text(), QStringLiteral("1 + 3")); // 10 s, the slowest, the first of them
        // With a date the title adds "(Stand …)" in dd.MM.yyyy form.
        QCOMPARE(auftragstitel(QDate(2026, 1, 2)), QStringLiteral("Noch nicht sicher (Stand 02.01.2026)"));
    }

    // The tasks of a worksheet: the open facts equally often (three times
    // for up to 5, twice for 6 or 7, else once, at most 20), spread out
    // between facts the pupil has sicher, those of a sign of the open ones
    // first; where the known ones run out each comes twice, then the sheet
    // is shorter. The choice here always takes the first one left; the
    // spread is checked for random choices too.
    void arbeitsblattMischung_data()
    {
        // Each row gives the open and the sicher facts, the expected sheet length, how often each
        // practised open fact stands on it, and where given the whole sheet for the choice that
        // always takes the first candidate.
        QTest::addColumn<QStringList>("offen");
        QTest::addColumn<QStringList>("sicher");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("jeOffen");
        QTest::addColumn<QStringList>("blatt"); // where given, the whole sheet
        // Sixteen known products, 2 · 2 to 2 · 10 and 3 · 2 to 3 · 8.
        QStringList malSicher;
        for (int b = 2; b <= 10; ++b)
            malSicher << QStringLiteral("2 · %1").arg(b);
        for (int b = 2; b <= 8; ++b)
            malSicher << QStringLiteral("3 · %1").arg(b);
        // n open products "(i % 10 + 1) · (i / 10 + 5)"; among the first five, "2 · 5" and "3 · 5"
        // also stand in malSicher, and pruefen then accepts them only as open facts.
        auto offene = [](int anzahl) {
            QStringList o;
            for (int i = 0; i < anzahl; ++i)
                o << QStringLiteral("%1 · %2").arg(i % 10 + 1).arg(i / 10 + 5);
            return o;
        };
        // Traced: 2 open facts three times each make 6 places, the other 14 go to known facts, 20
        // in all; the known ones of the same sign, the products, come before "3 + 4".
        QTest::newRow("zwei offen, je dreimal zwischen sicheren")
            << QStringList{"7 · 8", "6 · 7"} << QStringList{"3 + 4"} + malSicher << 20 << 3
            << QStringList{"2 · 2", "7 · 8", "2 · 3", "2 · 4", "2 · 5", "6 · 7", "2 · 6", "2 · 7", "7 · 8", "2 · 8",
                           "2 · 9", "6 · 7", "2 · 10", "3 · 2", "3 · 3", "7 · 8", "3 · 4", "3 · 5", "6 · 7", "3 · 6"};
        QTest::newRow("fünf offen: je dreimal") << offene(5) << malSicher << 20 << 3 << QStringList();
        QTest::newRow("sechs offen: je zweimal") << offene(6) << malSicher << 20 << 2 << QStringList();
        QTest::newRow("sieben offen: je zweimal") << offene(7) << malSicher << 20 << 2 << QStringList();
        QTest::newRow("acht offen: je einmal") << offene(8) << malSicher << 20 << 1 << QStringList();
        // 25 open facts: only the first 20 are practised, once each, and no known fact fits.
        QTest::newRow("25 offen: die ersten 20") << offene(25) << malSicher << 20 << 1 << QStringList();
        QTest::newRow("ohne sichere: nur die offenen")
            << QStringList{"7 · 8", "6 · 7"} << QStringList() << 6 << 3
            << QStringList{"7 · 8", "6 · 7", "7 · 8", "6 · 7", "7 · 8", "6 · 7"};
        // A single known fact comes twice, so the sheet holds 6 open places plus 2 known ones.
        QTest::newRow("eine sichere: zweimal") << QStringList{"7 · 8", "6 · 7"} << QStringList{"2 · 5"} << 8 << 3
                                               << QStringList{"7 · 8", "2 · 5", "6 · 7", "7 · 8", "6 · 7", "2 · 5", "7 · 8",
                                                              "6 · 7"};
        // "7 · 8" is open and also in the known list, so only three known facts remain; each comes
        // twice, the product first, for 3 + 6 = 9 places.
        QTest::newRow("eine offene, das gleiche Zeichen zuerst")
            << QStringList{"7 · 8"} << QStringList{"3 + 4", "9 - 2", "2 · 3", "7 · 8"} << 9 << 3
            << QStringList{"2 · 3", "7 · 8", "3 + 4", "9 - 2", "7 · 8", "2 · 3", "3 + 4", "7 · 8", "9 - 2"};
    }
    void arbeitsblattMischung()
    {
        QFETCH(QStringList, offen);
        QFETCH(QStringList, sicher);
        QFETCH(int, anzahl);
        QFETCH(int, jeOffen);
        QFETCH(QStringList, blatt);
        // Parses "a sign b" split at blanks into a Rechenaufgabe; any sign other than +, - and :
        // counts as a product.
        auto aufgaben = [](const QStringList& texte) {
            QList<Rechenaufgabe> liste;
            for (const QString& t : texte) {
                const QStringList teile = t.split(QLatin1Char(' '));
                const QString zeichen = teile.at(1);
                liste << Rechenaufgabe{zeichen == QLatin1String("+")   ? Rechenzeichen::Plus
                                       : zeichen == QLatin1String("-") ? Rechenzeichen::Minus
                                       : zeichen == QLatin1String(":") ? Rechenzeichen::Durch
                                                                       : Rechenzeichen::Mal,
                                       teile.at(0).toInt(), teile.at(2).toInt()};
            }
            return liste;
        };
        const QList<Rechenaufgabe> o = aufgaben(offen);
        const QList<Rechenaufgabe> s = aufgaben(sicher);
        // The open facts the sheet practises: at most kArbeitsblattAufgaben, taken from the front.
        const QStringList geuebt = offen.first(std::min<qsizetype>(offen.size(), kArbeitsblattAufgaben));
        // Builds the sheet with a Zufallswahl, a function that gets a count n and returns which of
        // the n candidates to take.
        auto blattMit = [&](const Zufallswahl& waehle) {
            QStringList texte;
            for (const Rechenaufgabe& a : arbeitsblattAufgaben(o, s, waehle))
                texte << a.text();
            return texte;
        };
        // Checks one sheet: its length, every practised fact exactly jeOffen times, every other
        // task known and not open and at most twice, and the spreading below.
        auto pruefen = [&](const QStringList& texte) {
            QCOMPARE(texte.size(), anzahl);
            int offeneAufgaben = 0;
            for (const QString& t : geuebt) {
                QCOMPARE(texte.count(t), jeOffen);
                offeneAufgaben += jeOffen;
            }
            for (const QString& t : texte) {
                QVERIFY2(geuebt.contains(t) || (sicher.contains(t) && !offen.contains(t)), qPrintable(t));
                QVERIFY2(geuebt.contains(t) || texte.count(t) <= 2, qPrintable(t));
            }
            // Spread: no task right after itself; where the known ones are at
            // least as many, the sheet begins with one and each open task
            // stands between known ones.
            for (qsizetype i = 1; i < texte.size(); ++i)
                QVERIFY2(texte.at(i) != texte.at(i - 1), qPrintable(texte.join(QLatin1Char('|'))));
            // texte.size() - offeneAufgaben is the number of known places; with at least as many
            // known as open places, the sheet starts with a known fact and no two open ones touch.
            if (texte.size() - offeneAufgaben >= offeneAufgaben) {
                QVERIFY(!geuebt.contains(texte.constFirst()));
                for (qsizetype i = 1; i < texte.size(); ++i)
                    QVERIFY(!geuebt.contains(texte.at(i)) || !geuebt.contains(texte.at(i - 1)));
            }
        };
        // Always the first candidate, which makes the sheet fixed and comparable with the row's
        // blatt.
        const QStringList erste = blattMit([](qsizetype) { return 0; });
        if (!blatt.isEmpty())
            QCOMPARE(erste, blatt);
        pruefen(erste);
        // A QCOMPARE inside the lambda returns only from the lambda, so the test checks for a
        // failure itself before going on.
        if (QTest::currentTestFailed())
            return;
        // A fixed seed gives the same 50 random sheets on every run, and the loop stops at the
        // first failing sheet.
        QRandomGenerator zufall(1);
        for (int wurf = 0; wurf < 50 && !QTest::currentTestFailed(); ++wurf)
            pruefen(blattMit([&zufall](qsizetype n) { return static_cast<qsizetype>(zufall.bounded(static_cast<quint32>(n))); }));
    }

    // A sheet for each pupil with an assignment: its open facts are the
    // assignment's, the known ones sicher for that pupil; printed again on
    // the same day, the same sheets.
    void arbeitsblaetterDerKlasse()
    {
        // Built for one print date from the shared overview; sheets and assignments must line up
        // one to one, in the same order and with the same open facts.
        const QList<Arbeitsblatt> blaetter = arbeitsblaetter(m_ergebnis.uebersicht, QStringLiteral("20.11.2026"));
        const QList<Schuelerauftrag> auftraege = uebungsauftraege(m_ergebnis.uebersicht);
        QCOMPARE(blaetter.size(), auftraege.size());
        for (qsizetype i = 0; i < blaetter.size(); ++i) {
            QCOMPARE(blaetter.at(i).name, auftraege.at(i).auftrag.name);
            QCOMPARE(blaetter.at(i).offen, auftraege.at(i).auftrag.aufgaben);
        }
        // Ben: "6 + 6" open, "12 - 5" sicher: three times each, twice.
        QStringList ben;
        for (const Rechenaufgabe& a : blaetter.constFirst().aufgaben)
            ben << a.text();
        // Ben's sheet: "6 + 6" is open three times and "12 - 5", sicher for him, is the only known
        // fact and comes twice, alternating.
        QCOMPARE(ben, QStringList({"6 + 6", "12 - 5", "6 + 6", "12 - 5", "6 + 6"}));
        // A second build for the same date yields the same tasks on the last sheet.
        QCOMPARE(arbeitsblaetter(m_ergebnis.uebersicht, QStringLiteral("20.11.2026")).constLast().aufgaben,
                 blaetter.constLast().aufgaben);
    }

    // The worksheets on paper: one page per pupil, headed for the child, the
    // tasks right-aligned in two columns, the left filled first, each with
    // its line behind it, the rows spread down the page; on letters too large
    // for the rows the sheet goes on on the next page under the same
    // heading; then the solutions. Each task as "page|column|row|text".
    void arbeitsblattSeiten_data()
    {
        // Tasks per pupil; each sheet gets the tasks "(i % 9 + 2) + (i / 9 + 2)" and its first
        // task as the only open fact.
        QTest::addColumn<QList<int>>("aufgaben"); // per pupil, how many
        QTest::addColumn<double>("grosseZeile");  // line height of the tasks, mm
        // Each expected task as "page|L or R|row in its column|text".
        QTest::addColumn<QStringList>("plan");
        // One entry per sheet page; the page after them holds the solutions, so the page count is
        // their number plus 1.
        QTest::addColumn<QStringList>("koepfe");  // per page: heading, the small line, the page
        QTest::newRow("drei Aufgaben") << QList<int>{3} << 8.0
                                       << QStringList{"1|L|0|2 + 2 =", "1|L|1|3 + 2 =", "1|R|0|4 + 2 ="}
                                       << QStringList{"Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 1 von 2"};
        QStringList zwanzig;
        // Twenty tasks fill one page: the first ten in the left column, rows 0 to 9, the next ten
        // in the right.
        for (int i = 0; i < 20; ++i)
            zwanzig << QStringLiteral("1|%1|%2|%3 + %4 =").arg(i < 10 ? "L" : "R").arg(i % 10).arg(i % 9 + 2).arg(i / 9 + 2);
        QTest::newRow("zwanzig auf einer Seite") << QList<int>{20} << 8.0 << zwanzig
                                                 << QStringList{"Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 1 von 2"};
        QTest::newRow("zwei Schüler") << QList<int>{1, 2} << 8.0
                                      << QStringList{"1|L|0|2 + 2 =", "2|L|0|2 + 2 =", "2|R|0|3 + 2 ="}
                                      << QStringList{"Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 1 von 3",
                                                     "Übungsblatt für P1|Klasse 3 a · 20.11.2026|Seite 2 von 3"};
        QStringList gross;
        // With 60 mm rows four tasks fit a page, two down the left column and two down the right;
        // the last two of ten go to page 3, one in each column on row 0.
        for (int i = 0; i < 10; ++i)
            gross << QStringLiteral("%1|%2|%3|%4 + %5 =")
                         .arg(i / 4 + 1)
                         .arg(i % 4 < (i < 8 ? 2 : 1) ? "L" : "R")
                         .arg(i < 8 ? i % 2 : 0)
                         .arg(i % 9 + 2)
                         .arg(i / 9 + 2);
        QTest::newRow("große Schrift: weiter auf der nächsten Seite")
            << QList<int>{10} << 60.0 << gross
            << QStringList{"Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 1 von 4",
                           "Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 2 von 4",
                           "Übungsblatt für P0|Klasse 3 a · 20.11.2026|Seite 3 von 4"};
    }
    void arbeitsblattSeiten()
    {
        QFETCH(QList<int>, aufgaben);
        QFETCH(double, grosseZeile);
        QFETCH(QStringList, plan);
        QFETCH(QStringList, koepfe);
        QList<Arbeitsblatt> blaetter;
        for (int n : aufgaben) {
            Arbeitsblatt b;
            b.name = QStringLiteral("P%1").arg(blaetter.size());
            b.klasse = QStringLiteral("3 a");
            for (int i = 0; i < n; ++i)
                b.aufgaben << Rechenaufgabe{Rechenzeichen::Plus, i % 9 + 2, i / 9 + 2};
            b.offen = b.aufgaben.first(1);
            blaetter << b;
        }
        // A fake metric: 2.5 mm per character and fixed line heights, so places on the page can be
        // computed by hand.
        constexpr double kZeichen = 2.5;
        auto breite = [](const QString& text, Schriftart) { return kZeichen * text.size(); };
        auto hoehe = [grosseZeile](Schriftart art) {
            return art == Schriftart::Gross ? grosseZeile : art == Schriftart::Titel ? 8.0 : 5.0;
        };
        const QList<Druckstueck> stuecke = druckbildArbeitsblaetter(blaetter, QStringLiteral("20.11.2026"), breite, hoehe);
        // The top of the first task row: the page top plus the title line of 8 mm, the small line
        // of 5 mm, 2.5 mm, the instruction line of 5 mm and one task row as a gap.
        const double oben = druckflaeche::kOben + 8 + 5 + 2.5 + 5 + grosseZeile; // below the heading and a gap
        // The sheet pages plus the solutions page.
        const int seiten = static_cast<int>(koepfe.size()) + 1;
        QStringList gesetzt;
        // The texts other than tasks and lines, per page, in the order printed.
        QList<QStringList> texte(seiten);
        // Per page, column and row: where the task ends and its line begins.
        struct Reihe {
            double aufgabeEnde = -1;
            double linie = -1;
        };
        // One Reihe per page, column and height, filled by the task and by its line of
        // underscores.
        QMap<std::tuple<int, bool, double>, Reihe> reihen;
        // The height of the last left-column row set on each page, for the spacing check.
        QMap<int, double> zeilenY; // the rows of the left column of each page
        for (const Druckstueck& s : stuecke) {
            QVERIFY(s.seite >= 1 && s.seite <= seiten);
            // Every piece starts at the left margin or right of it and ends by 195 mm.
            QVERIFY2(s.x >= druckflaeche::kLinks && s.x + breite(s.text, s.schrift) <= 195.0 + 1e-9, qPrintable(s.text));
            QVERIFY2(s.y >= druckflaeche::kOben, qPrintable(s.text));
            if (s.schrift != Schriftart::Gross) {
                texte[s.seite - 1] << s.text;
                continue;
            }
            // Task rows stay clear of the bottom of the printable area.
            QVERIFY2(s.y + grosseZeile <= druckflaeche::kUnten, qPrintable(s.text));
            // The column follows from the x position: left of the right column's start is the left
            // column.
            const bool links = s.x < arbeitsblattflaeche::kRechteSpalte;
            Reihe& reihe = reihen[{s.seite, links, s.y}];
            // A line piece: 14 underscores at 2.5 mm make 35 mm; its x is recorded for the
            // alignment check and it is not a task.
            if (s.text.startsWith(u'_')) {
                QCOMPARE(s.text, QString(14, u'_')); // 35 mm
                reihe.linie = s.x;
                continue;
            }
            // Rows at least two lines apart, at most three.
            const double abstand = zeilenY.contains(s.seite) && links ? s.y - zeilenY.value(s.seite) : -1;
            if (abstand >= 0)
                QVERIFY2(abstand == 0 || (abstand >= 2 * grosseZeile - 1e-9 && abstand <= 3 * grosseZeile + 1e-9),
                         qPrintable(s.text));
            if (links)
                zeilenY.insert(s.seite, s.y);
            QVERIFY2(s.y >= oben - 1e-9, qPrintable(s.text));
            reihe.aufgabeEnde = s.x + breite(s.text, s.schrift);
            // The task as "page|column|y|text" for the mapping to row numbers below.
            gesetzt << QStringLiteral("%1|%2|%3|%4").arg(s.seite).arg(links ? "L" : "R").arg(s.y).arg(s.text);
        }
        // The rows by their order on the page, not their place in mm.
        QMap<std::pair<int, QString>, QList<double>> orte;
        for (const QString& g : std::as_const(gesetzt))
            orte[{g.section(u'|', 0, 0).toInt(), g.section(u'|', 1, 1)}] << g.section(u'|', 2, 2).toDouble();
        QStringList geordnet;
        for (const QString& g : std::as_const(gesetzt)) {
            const QList<double>& y = orte.value({g.section(u'|', 0, 0).toInt(), g.section(u'|', 1, 1)});
            geordnet << QStringLiteral("%1|%2|%3")
                            .arg(g.section(u'|', 0, 1))
                            .arg(y.indexOf(g.section(u'|', 2, 2).toDouble()))
                            .arg(g.section(u'|', 3));
        }
        QCOMPARE(geordnet, plan);
        // The tasks of a column end where their lines begin, less the gap,
        // and all lines of a column begin at one place.
        QMap<std::pair<int, bool>, double> linieDerSpalte;
        for (auto it = reihen.cbegin(); it != reihen.cend(); ++it) {
            // Each task ends kVorLinie before its line begins, so tasks stand right-aligned
            // against their lines.
            QCOMPARE(it.value().linie, it.value().aufgabeEnde + arbeitsblattflaeche::kVorLinie);
            const std::pair spalte{std::get<0>(it.key()), std::get<1>(it.key())};
            // value() with the current line as default lets the first row of a column pass; every
            // later row must begin its line at the same x.
            QCOMPARE(linieDerSpalte.value(spalte, it.value().linie), it.value().linie);
            linieDerSpalte.insert(spalte, it.value().linie);
        }
        // Each sheet page shows its heading, the small line, the instruction, the footer label and
        // its page number, in that order.
        for (int i = 0; i < koepfe.size(); ++i) {
            const QStringList teile = koepfe.at(i).split(QLatin1Char('|'));
            QCOMPARE(texte.at(i), QStringList({teile.at(0), teile.at(1), "Rechne und schreibe das Ergebnis auf die Linie.",
                                               "Rechenkerne – Arbeitsblatt", teile.at(2)}));
        }
        // The solutions: each sheet under its pupil, the open facts in bold.
        QStringList loesungen;
        QStringList fett;
        // The last page holds the solutions; all its texts are collected, and the bold ones apart.
        for (const Druckstueck& s : stuecke) {
            if (s.seite != seiten)
                continue;
            loesungen << s.text;
            if (s.schrift == Schriftart::Fett)
                fett << s.text;
        }
        QCOMPARE(loesungen.mid(0, 4), QStringList({"Lösungen der Arbeitsblätter", "gedruckt am 20.11.2026",
                                                   "Rechenkerne – Lösungen der Arbeitsblätter",
                                                   "Jedes Blatt in seiner Reihenfolge; fett, was noch nicht sicher ist."}));
        // The page count at the foot of the solutions is the last text printed.
        QCOMPARE(loesungen.constLast(), QStringLiteral("Seite %1 von %1").arg(seiten));
        QStringList erwartet;
        QStringList erwartetFett;
        // Per sheet the pupil with class, then every task with its result; bold are the pupil line
        // and the first task, the only open fact of each sheet here.
        for (const Arbeitsblatt& b : std::as_const(blaetter)) {
            erwartet << b.name + QStringLiteral(" (3 a)");
            erwartetFett << b.name + QStringLiteral(" (3 a)") << pf::aufgabenzeile(b.aufgaben.constFirst().text(), QString::number(b.aufgaben.constFirst().ergebnis()));
            for (const Rechenaufgabe& a : b.aufgaben)
                erwartet << pf::aufgabenzeile(a.text(), QString::number(a.ergebnis()));
        }
        QCOMPARE(loesungen.mid(4, erwartet.size()), erwartet);
        QCOMPARE(fett, erwartetFett);
    }


    void faktentabelle()
    {
        // The tables of facts of the shared overview, one per sign; zelle(row, column) gives an
        // index into u.aufgaben or -1.
        const Klassenuebersicht& u = m_ergebnis.uebersicht;
        const Faktentabelle mal = faktentabelleErstellen(u, Rechenzeichen::Mal);
        QCOMPARE(mal.zeilen.size(), 9);  // · 2 … · 10
        QCOMPARE(mal.spalten.size(), 10); // 1 · … 10 ·
        // Row 6 is the seventh row, "· 8", and column 6 the seventh column, "7 ·", so the cell
        // holds 7 · 8.
        QCOMPARE(mal.zeilenkopf(6), QStringLiteral("· 8"));
        QCOMPARE(mal.spaltenkopf(6), QStringLiteral("7 ·"));
        QCOMPARE(u.aufgaben.at(mal.zelle(6, 6)).aufgabe, QStringLiteral("7 · 8"));
        QCOMPARE(u.aufgaben.at(mal.zelle(5, 5)).aufgabe, QStringLiteral("6 · 7"));
        // No protocol holds 1 · 2, so that cell is -1.
        QCOMPARE(mal.zelle(0, 0), -1);
        // "56 : 8" sits where "7 · 8" sits.
        const Faktentabelle durch = faktentabelleErstellen(u, Rechenzeichen::Durch);
        // The division table shows a quotient in each column head and puts 56 : 8 where the
        // product table puts 7 · 8.
        QCOMPARE(durch.spaltenkopf(6), QStringLiteral("= 7"));
        QCOMPARE(u.aufgaben.at(durch.zelle(6, 6)).aufgabe, QStringLiteral("56 : 8"));
        const Faktentabelle minus = faktentabelleErstellen(u, Rechenzeichen::Minus);
        QCOMPARE(u.aufgaben.at(minus.zelle(3, 7)).aufgabe, QStringLiteral("12 - 5"));
        const Faktentabelle plus = faktentabelleErstellen(u, Rechenzeichen::Plus);
        QCOMPARE(u.aufgaben.at(plus.zelle(4, 6)).aufgabe, QStringLiteral("6 + 6"));
        QCOMPARE(u.aufgaben.at(plus.zelle(3, 4)).aufgabe, QStringLiteral("4 + 5"));
        // Every task of the folder found a cell in its table.
        for (const Faktentabelle* t : {&mal, &durch, &minus, &plus})
            QVERIFY(t->ausserhalb.isEmpty());
    }

    void faktentabelleAusserhalb()
    {
        // One protocol with three lines: 1 · 1, 7 · 8 with its right result, and 7 · 8 with result
        // 54.
        Sammler s;
        const auto e = protokollformat::lesen(test::protokollVon(
            {QStringLiteral("Eva"), QString(), QStringLiteral("1.1.26"), 2, 0.f, 0.f,
             {QStringLiteral("1 · 1 = 1 (2s)"), QStringLiteral("7 · 8 = 56 (2s)"), QStringLiteral("7 · 8 = 54 (2s)")}}));
        // The protocol must parse; its reason shows if it does not.
        QVERIFY2(e.protokoll, qPrintable(e.grund));
        s.protokoll(QStringLiteral("eva.txt"), *e.protokoll);
        const Klassenuebersicht u = std::move(s).ergebnis();
        const Faktentabelle mal = faktentabelleErstellen(u, Rechenzeichen::Mal);
        QStringList draussen;
        for (int i : mal.ausserhalb)
            draussen << protokollformat::aufgabenzeile(u.aufgaben.at(i).aufgabe, u.aufgaben.at(i).ergebnis);
        // Two of the three tasks have no cell in the product table and land in ausserhalb; 1 · 1
        // is one of them.
        QCOMPARE(draussen.size(), 2);
        QVERIFY(draussen.contains(QStringLiteral("1 · 1 = 1")));
    }

    void farben()
    {
        // The hue falls from 120 at a rate of 0 to 60 at 25 and 0 at 50, and stays 0 above.
        QCOMPARE(quotenfarbe(0).hslHue(), 120);
        QCOMPARE(quotenfarbe(25).hslHue(), 60);
        QCOMPARE(quotenfarbe(50).hslHue(), 0);
        QCOMPARE(quotenfarbe(90).hslHue(), 0);
        // The colour names step from green through yellow and orange to red as the rate rises.
        QCOMPARE(quotenfarbeName(0), QStringLiteral("grün"));
        QCOMPARE(quotenfarbeName(20), QStringLiteral("gelb"));
        QCOMPARE(quotenfarbeName(40), QStringLiteral("orange"));
        QCOMPARE(quotenfarbeName(100), QStringLiteral("rot"));
    }

    // A long print goes on over pages; each repeats the column titles, none
    // runs into the footer.
    void druckseiten()
    {
        // Every protocol of the folder forty times, enough for at least four pages with the fake
        // metric of 1.8 mm per character and 4 mm rows.
        Druckvorlage vorlage;
        vorlage.protokollauswahl = QStringLiteral("alle");
        for (int i = 0; i < 40; ++i)
            for (int p = 0; p < m_ergebnis.uebersicht.protokolle.size(); ++p)
                vorlage.protokolle.append(p);
        constexpr double kZeile = 4.0;
        const QList<Druckstueck> stuecke = druckbildUebersicht(
            m_ergebnis.uebersicht, vorlage, [](const QString& t, Schriftart) { return 1.8 * t.size(); },
            [](Schriftart art) { return art == Schriftart::Titel ? 2 * kZeile : kZeile; });
        const int seiten = stuecke.constLast().seite;
        QVERIFY(seiten >= 4);
        for (int seite = 1; seite <= seiten; ++seite) {
            QStringList oben;
            for (const Druckstueck& s : stuecke) {
                if (s.seite != seite)
                    continue;
                // The footer is found by its height and must name its page out of the total.
                if (s.y == druckflaeche::kFusszeile) {
                    QCOMPARE(s.text, QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
                    continue;
                }
                // Every other piece lies within the body and within the printable width.
                QVERIFY(s.y >= druckflaeche::kOben && s.y + kZeile <= druckflaeche::kUnten);
                QVERIFY2(s.x >= druckflaeche::kLinks && s.x + 1.8 * s.text.size() <= druckflaeche::kLinks + druckflaeche::kBreite + 0.01, qPrintable(s.text));
                // Texts in the first three rows of a page; from page 2 on they must include the
                // column title "Name", so the header repeats.
                if (s.y < druckflaeche::kOben + 3 * kZeile)
                    oben << s.text;
            }
            if (seite > 1)
                QVERIFY2(oben.contains(QStringLiteral("Name")), qPrintable(oben.join(QLatin1Char('|'))));
        }
    }

    // Names and classes are never cut on paper: where the protocols are too
    // wide for the page, the figures and dates give way, their titles first.
    void druckNamenGanz_data()
    {
        // Protocols of one pupil with names and classes of growing width; zahlenGanz says whether
        // the figure columns still fit uncut.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("zahlenGanz"); // the figures themselves uncut
        QTest::newRow("kurz") << "Lena Schmidt" << "3 a" << true;
        QTest::newRow("lang") << "Emir Yılmaz-Papadopoulos von Hohenstein" << "3 a (Förderkurs)" << true;
        QTest::newRow("sehr lang") << QString(60, u'M') << "Klasse der Sprachförderung" << false;
    }
    void druckNamenGanz()
    {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(bool, zahlenGanz);
        test::Uebung u = test::annaErste();
        u.name = name;
        u.klasse = klasse;
        const Klassenuebersicht k = uebersichtVon({{QStringLiteral("a.txt"), test::protokollVon(u)}});
        Druckvorlage vorlage;
        vorlage.protokollauswahl = QStringLiteral("alle");
        vorlage.protokolle = {0};
        const auto breite = [](const QString& t, Schriftart) { return 1.8 * t.size(); };
        // The same fake metric as before, with an 8 mm title line.
        const QList<Druckstueck> stuecke =
            druckbildUebersicht(k, vorlage, breite, [](Schriftart art) { return art == Schriftart::Titel ? 8.0 : 4.0; });
        QStringList texte;
        for (const Druckstueck& s : stuecke) {
            texte << s.text;
            QVERIFY2(s.x >= druckflaeche::kLinks - 1e-9
                         && s.x + breite(s.text, s.schrift) <= druckflaeche::kLinks + druckflaeche::kBreite + 1e-9,
                     qPrintable(s.text));
        }
        // The protocol's row is found by the piece that is the whole name.
        const auto zeile = std::find_if(stuecke.cbegin(), stuecke.cend(), [&name](const Druckstueck& s) { return s.text == name; });
        QVERIFY2(zeile != stuecke.cend(), qPrintable(texte.join(u'|')));
        // The protocol's row.
        QStringList reihe;
        // All pieces at the same page and height form that row.
        for (const Druckstueck& s : stuecke)
            if (s.seite == zeile->seite && s.y == zeile->y)
                reihe << s.text;
        QVERIFY2(reihe.contains(klasse), qPrintable(reihe.join(u'|')));
        const QStringList felder = protokollFelder(k.protokolle.constFirst());
        // The four figure columns are present uncut only where zahlenGanz holds; with the very
        // long name they give way.
        for (int spalte : {int(PAufgaben), int(PFehlversuche), int(PErsterVersuch), int(PSicher)})
            QCOMPARE(reihe.contains(felder.at(spalte)), zahlenGanz);
    }

    // The German forms first, then the short date of the locale the
    // overview runs under; a two-digit year is this century's.
    void datum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gebietsschema");
        QTest::addColumn<QDate>("datum");
        // Rows name the text, the locale it is read under and the date expected; an invalid QDate
        // means the text cannot be read.
        QTest::newRow("zweistellig") << "12.12.26" << "C" << QDate(2026, 12, 12);
        QTest::newRow("vierstellig") << "01.02.2027" << "C" << QDate(2027, 2, 1);
        // A two-digit year is read in this century, even 99.
        QTest::newRow("zweistellig 99") << "31.12.99" << "de_DE" << QDate(2099, 12, 31);
        QTest::newRow("einstelliger Tag und Monat") << "1.2.26" << "C" << QDate(2026, 2, 1);
        // The German day.month form is tried before the locale, so under en_US "1.2.2026" is still
        // the first day of the second month.
        QTest::newRow("deutsch vor amerikanisch") << "1.2.2026" << "en_US" << QDate(2026, 2, 1);
        QTest::newRow("31. Februar") << "31.02.26" << "de_DE" << QDate();
        QTest::newRow("dreistelliges Jahr") << "1.2.202" << "de_DE" << QDate();
        // Under en_US the slash form is month first; under de_DE it is not read at all; under
        // en_GB it is day first.
        QTest::newRow("amerikanisch") << "11/12/26" << "en_US" << QDate(2026, 11, 12);
        QTest::newRow("amerikanisch unter Deutsch") << "11/12/26" << "de_DE" << QDate();
        QTest::newRow("britisch") << "11/12/2026" << "en_GB" << QDate(2026, 12, 11);
        QTest::newRow("C") << "3 Nov 2026" << "C" << QDate(2026, 11, 3);
        QTest::newRow("Wort") << "1. Advent" << "de_DE" << QDate();
        QTest::newRow("leer") << "" << "en_US" << QDate();
    }
    void datum()
    {
        QFETCH(QString, text);
        QFETCH(QString, gebietsschema);
        QFETCH(QDate, datum);
        QCOMPARE(datumLesen(text, QLocale(gebietsschema)), datum);
        // Shown as dd.MM.yyyy where it could be read, else as written.
        ProtokollEintrag e;
        e.datumText = text;
        e.datum = datum;
        // The display shows dd.MM.yyyy where the date was read, otherwise the text as written.
        QCOMPARE(e.datumAnzeige(), datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : text);
    }

    // The real path: the overview reads the date in the short form of the
    // locale it runs under (LC_ALL before LC_TIME and LANG), in a process of its own.
    void datumDerSystemsprache()
    {
        // The same slot runs twice: the parent starts this test program again with only this slot
        // and the environment below; the child sees RK_KIND_CSV and writes the protocol CSV
        // through the command-line path, then returns.
        if (qEnvironmentVariableIsSet("RK_KIND_CSV")) {
            QString meldungen;
            QTextStream strom(&meldungen);
            const Aufruf a = aufrufLesen({qEnvironmentVariable("RK_KIND_ORDNER"), QStringLiteral("--csv"),
                                          qEnvironmentVariable("RK_KIND_CSV")});
            QCOMPARE(dateienSchreiben(a, strom), kErfolg);
            return;
        }
        QTemporaryDir tmp;
        test::Uebung amerikanisch = test::ben();
        // A slash date that reads only month first, so it comes out right only if the locale from
        // LC_ALL is used.
        amerikanisch.datum = QStringLiteral("11/12/26");
        test::speichern(tmp.filePath(QStringLiteral("klasse")), QStringLiteral("ben.txt"), amerikanisch);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // LC_ALL asks for the month-first locale while LANG asks for German; LC_ALL must win.
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        umgebung.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        umgebung.insert(QStringLiteral("RK_KIND_ORDNER"), tmp.filePath(QStringLiteral("klasse")));
        umgebung.insert(QStringLiteral("RK_KIND_CSV"), tmp.filePath(QStringLiteral("p.csv")));
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        // The child's test output goes straight to this process's channels, so its failures show
        // in the log.
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("datumDerSystemsprache")});
        QVERIFY(kind.waitForFinished(60000));
        // A QTest program exits with a nonzero code when a check fails, so 0 means the child's
        // QCOMPARE held.
        QCOMPARE(kind.exitCode(), 0);
        QFile csvDatei(tmp.filePath(QStringLiteral("p.csv")));
        QVERIFY(csvDatei.open(QIODevice::ReadOnly));
        // The date field of the first data row, read as the 12th of the 11th month and shown in
        // dd.MM.yyyy.
        QCOMPARE(csvZeilen(csvDatei.readAll()).constFirst().section(QLatin1Char(';'), PDatum, PDatum),
                 QStringLiteral("12.11.2026"));
    }

    // A field that holds a semicolon, a quote, a line break, a carriage return or a comma is
    // quoted, with inner quotes doubled.
    void csvFelder_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("schlicht") << "Anna" << "Anna;x\r\n";
        QTest::newRow("Semikolon") << "a;b" << "\"a;b\";x\r\n";
        QTest::newRow("Anführungszeichen") << "Lisa \"Lili\"" << "\"Lisa \"\"Lili\"\"\";x\r\n";
        QTest::newRow("Zeilenumbruch") << "a\nb" << "\"a\nb\";x\r\n";
        QTest::newRow("Wagenrücklauf") << "a\rb" << "\"a\rb\";x\r\n";
        QTest::newRow("Komma") << "Meyer, Lisa" << "\"Meyer, Lisa\";x\r\n";
        QTest::newRow("Dezimalkomma") << "12,5" << "\"12,5\";x\r\n";
    }
    void csvFelder()
    {
        QFETCH(QString, feld);
        QFETCH(QString, zeile);
        const QByteArray bytes = csv({QStringLiteral("Kopf"), QStringLiteral("K")}, {{feld, QStringLiteral("x")}}, {0});
        // A header row, then the one data row.
        QCOMPARE(alsText(bytes), QStringLiteral("Kopf;K\r\n") + zeile);
    }

    // The CSV files in LibreOffice Calc, imported as a teacher does: with
    // semicolons, or with semicolons and commas as separators, with
    // "Sonderzahlen erkennen" (detect special numbers) ticked and not. Every
    // task stays text ("56 : 8" no time of day), every field stays in its
    // column ("Meyer, Lisa - Marie" in one cell), decimals are numbers, and
    // a date is a date where Calc detects special numbers (without, Calc
    // takes only plain numbers, and the date stays its text).
    void calcLiestCsv_data()
    {
        // Separators are character codes: 59 the semicolon, 44 the comma.
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<bool>("sonderzahlen");
        QTest::newRow("Semikolon, Sonderzahlen") << "59" << true;
        QTest::newRow("Semikolon") << "59" << false;
        QTest::newRow("Semikolon und Komma, Sonderzahlen") << "59/44" << true;
        QTest::newRow("Semikolon und Komma") << "59/44" << false;
    }
    void calcLiestCsv()
    {
        QFETCH(QString, trenner);
        QFETCH(bool, sonderzahlen);
        // Without LibreOffice's soffice on the path the rows are skipped.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice Calc (soffice) ist nicht installiert.");
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        QFile p(d.filePath(QStringLiteral("protokolle.csv")));
        QFile a(d.filePath(QStringLiteral("aufgaben.csv")));
        // Both tables written as the program writes them.
        QVERIFY(p.open(QIODevice::WriteOnly) && a.open(QIODevice::WriteOnly));
        p.write(protokolleCsv(m_ergebnis.uebersicht));
        a.write(aufgabenCsv(m_ergebnis.uebersicht));
        p.close();
        a.close();
        // Separators, text delimiter ", UTF-8, from line 1, no column
        // formats, German, quoted fields not as text, special numbers.
        const QString filter = QStringLiteral("Text - txt - csv (StarCalc):%1,34,76,1,,1031,false,%2")
                                   .arg(trenner, sonderzahlen ? QStringLiteral("true") : QStringLiteral("false"));
        QProcess calc;
        calc.setProcessChannelMode(QProcess::MergedChannels);
        // A user profile of its own inside the temporary folder, so the conversion neither uses
        // nor changes the profile of whoever runs the test.
        calc.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(d.filePath(QStringLiteral("profil"))).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--infilter=") + filter,
                             QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                             d.filePath(QStringLiteral("calc")), p.fileName(), a.fileName()});
        // The first start of a fresh profile can take long, hence up to three minutes.
        QVERIFY(calc.waitForFinished(180000));
        QVERIFY2(calc.exitCode() == 0, calc.readAll().constData());

        const QList<QList<Zelle>> protokolle = fodsZeilen(d.filePath(QStringLiteral("calc/protokolle.fods")));
        // One row per protocol plus the header row.
        QCOMPARE(protokolle.size(), m_ergebnis.uebersicht.protokolle.size() + 1);
        for (qsizetype z = 1; z < protokolle.size(); ++z) {
            const QList<Zelle>& zeile = protokolle.at(z);
            const ProtokollEintrag& e = m_ergebnis.uebersicht.protokolle.at(z - 1);
            // The row must have every column and name the right file, so the rows follow the
            // protocols one to one.
            QVERIFY2(zeile.size() >= protokollSpalten().size() && zeile.at(PDatei).text == e.datei, qPrintable(e.datei));
            QCOMPARE(zeile.at(PName).art, QStringLiteral("string"));
            QCOMPARE(zeile.at(PName).text, e.name);
            // Only a readable date imported with special numbers becomes a date cell with its ISO
            // value; otherwise it stays the displayed text.
            if (e.datum.isValid() && sonderzahlen) {
                QCOMPARE(zeile.at(PDatum).art, QStringLiteral("date"));
                QCOMPARE(zeile.at(PDatum).wert, e.datum.toString(Qt::ISODate));
            } else {
                QCOMPARE(zeile.at(PDatum).art, QStringLiteral("string"));
                QCOMPARE(zeile.at(PDatum).text, e.datumAnzeige());
            }
            QCOMPARE(zeile.at(PAufgaben).art, QStringLiteral("float"));
            QCOMPARE(zeile.at(PAufgaben).wert.toInt(), e.aufgaben);
            // The decimal columns must arrive as numbers equal to the field's text with its comma
            // turned into a point.
            for (int spalte : {int(PErsterVersuch), int(PZeitRichtig), int(PSicher)}) {
                QCOMPARE(zeile.at(spalte).art, QStringLiteral("float"));
                QCOMPARE(zeile.at(spalte).wert.toDouble(), QString(protokollFelder(e).at(spalte)).replace(u',', u'.').toDouble());
            }
        }
        const QList<QList<Zelle>> aufgaben = fodsZeilen(d.filePath(QStringLiteral("calc/aufgaben.fods")));
        QCOMPARE(aufgaben.size(), m_ergebnis.uebersicht.aufgaben.size() + 1);
        for (qsizetype z = 1; z < aufgaben.size(); ++z) {
            const QList<Zelle>& zeile = aufgaben.at(z);
            const Aufgabenstatistik& statistik = m_ergebnis.uebersicht.aufgaben.at(z - 1);
            QVERIFY(zeile.size() >= aufgabenSpalten().size());
            QCOMPARE(zeile.at(AAufgabe).art, QStringLiteral("string"));
            // The task stays a text cell; with the word joiner removed it must equal the task.
            QCOMPARE(QString(zeile.at(AAufgabe).text).remove(QChar(0x2060)), statistik.aufgabe);
            QCOMPARE(zeile.at(AFehlerquote).art, QStringLiteral("float"));
            QCOMPARE(zeile.at(AFehlerquote).wert.toDouble(), dezimal(statistik.fehlerquote()).replace(u',', u'.').toDouble());
            // "x von y" stays text, not a fraction or a date.
            QCOMPARE(zeile.at(ASicherBei).text, sicherBeiText(statistik));
        }
    }

    // One decimal place with a comma: 100 gives "100,0", 2/3 rounds to "0,7".
    void dezimalzahlen()
    {
        QCOMPARE(dezimal(12.5), QStringLiteral("12,5"));
        QCOMPARE(dezimal(100), QStringLiteral("100,0"));
        QCOMPARE(dezimal(100.0 / 3), QStringLiteral("33,3"));
        QCOMPARE(dezimal(2.0 / 3), QStringLiteral("0,7"));
    }

    // Links to folders are not followed, a link to a file is that file, a
    // file over 1 MB and a pipe are left alone.
    void dateisuche()
    {
        // Sets up a folder with a link to a folder, a link to a file, a dangling link, a file just
        // over and one exactly at kGroessteDatei, a named pipe and a hidden folder.
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        test::speichern(tmp.path(), QStringLiteral("unten/ben.txt"), test::ben());
        QVERIFY(QFile::link(d.filePath(QStringLiteral("unten")), d.filePath(QStringLiteral("verweis_ordner"))));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("unten/ben.txt")), d.filePath(QStringLiteral("verweis_datei.txt"))));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("fehlt")), d.filePath(QStringLiteral("verweis_ins_leere"))));
        test::schreiben(d.filePath(QStringLiteral("gross.txt")), QByteArray(kGroessteDatei + 1, 'x'));
        test::schreiben(d.filePath(QStringLiteral("genau_1_MB.txt")), QByteArray(kGroessteDatei, 'x'));
        // A named pipe; opening it for reading would block until a writer comes.
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
        test::schreiben(d.filePath(QStringLiteral(".versteckt/x.txt")), "x");

        QStringList dateien;
        for (const Fundstelle& f : dateienSuchen(tmp.path()).dateien)
            dateien << f.name;
        // The search skips the folder link, the dangling link and the pipe, takes the hidden
        // folder and both large files, and lists everything by name.
        QCOMPARE(dateien,
                 QStringList({".versteckt/x.txt", "genau_1_MB.txt", "gross.txt", "unten/ben.txt", "verweis_datei.txt"}));
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        QCOMPARE(e.uebersicht.protokolle.size(), 1);
        // The large file is skipped by its size, the one of exactly kGroessteDatei is read and
        // rejected as no protocol, and the file link is the same file as its target, so one
        // protocol remains.
        QCOMPARE(uebersprungenText(e.uebersicht),
                 QStringList({".versteckt/x.txt: keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum",
                              "genau_1_MB.txt: keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum",
                              "gross.txt: größer als 1 MB", "verweis_datei.txt: dieselbe Datei wie „unten/ben.txt“"}));
    }

    void nichtLesbar()
    {
        // root can read every file whatever its permissions, so the check is meaningless there.
        if (::geteuid() == 0)
            QSKIP("Für root ist jede Datei lesbar.");
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        test::speichern(tmp.path(), QStringLiteral("zu/ben.txt"), test::ben());
        test::speichern(tmp.path(), QStringLiteral("gesperrt.txt"), test::ben());
        QFile::setPermissions(d.filePath(QStringLiteral("gesperrt.txt")), {});
        QFile::setPermissions(d.filePath(QStringLiteral("zu")), {});
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        // The subfolder gets its permissions back after reading, so the temporary folder can be
        // removed.
        QFile::setPermissions(d.filePath(QStringLiteral("zu")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A file that cannot be read and a folder that cannot be read are both skipped with a
        // reason; the folder carries a trailing slash.
        QCOMPARE(uebersprungenText(e.uebersicht),
                 QStringList({"gesperrt.txt: nicht lesbar: keine Berechtigung",
                              "zu/: Ordner nicht lesbar: keine Berechtigung"}));
    }

    // A run started right after warten(): the queued end of the first run
    // must neither end it nor wait for it (which would block the window).
    void zweitesEinlesen()
    {
        // The reading function is injected: the run named "zweiter" blocks on the semaphore for up
        // to 10 s, and ordnerFehler carries the folder name so the result shows which run it came
        // from.
        QSemaphore freigabe;
        std::atomic<bool> freigegeben{false};
        Einleser einleser(nullptr, [&](const QString& ordner, Fortschritt*) {
            if (ordner == QLatin1String("zweiter"))
                freigegeben = freigabe.tryAcquire(1, 10000);
            Einlesergebnis e;
            e.ordnerFehler = ordner; // which run it was
            return e;
        });
        int fertig = 0;
        connect(&einleser, &Einleser::fertig, this, [&fertig] { ++fertig; });
        einleser.starten(QStringLiteral("erster"));
        // After warten() the first run is over and its end has been reported once.
        einleser.warten();
        QCOMPARE(fertig, 1);
        einleser.starten(QStringLiteral("zweiter"));
        // Delivers the queued end of the first run; the second run must still be running and the
        // count must stay 1.
        QCoreApplication::processEvents(); // the end of the first run, queued
        QVERIFY(einleser.laeuft());
        QCOMPARE(fertig, 1);
        // Lets the second run go on; QTRY_VERIFY then waits for it to end.
        freigabe.release();
        QTRY_VERIFY(!einleser.laeuft());
        // true only if tryAcquire got the permit rather than timing out, so the second run waited
        // for the release.
        QVERIFY(freigegeben);
        QCOMPARE(fertig, 2);
        // The result kept is that of the second run.
        QCOMPARE(einleser.ergebnis().ordnerFehler, QStringLiteral("zweiter"));
    }

    void abbrechen()
    {
        Fortschritt f;
        int meldungen = 0;
        // The first progress report asks to stop, so exactly one report comes and fewer protocols
        // are read than in the full run.
        f.melden = [&](int, int) {
            ++meldungen;
            f.abbrechen = true;
        };
        const Einlesergebnis e = ordnerEinlesen(m_ordner, &f);
        QVERIFY(e.abgebrochen);
        QCOMPARE(meldungen, 1);
        QVERIFY(e.uebersicht.protokolle.size() < m_ergebnis.uebersicht.protokolle.size());
    }

    void ordnerFehlt()
    {
        // A folder that does not exist and a path to a file each yield their own folder error.
        QCOMPARE(ordnerEinlesen(m_tmp.filePath(QStringLiteral("gibt_es_nicht"))).ordnerFehler,
                 QStringLiteral("nicht vorhanden"));
        QCOMPARE(ordnerEinlesen(QDir(m_ordner).filePath(QStringLiteral("ben.txt"))).ordnerFehler,
                 QStringLiteral("kein Ordner"));
    }

    // A text from a file that a spreadsheet would take for a formula gets
    // an apostrophe in front; a computed number stays a number, also a
    // negative one.
    void csvFormeln_data()
    {
        // The characters at the start of a text that a spreadsheet would take for a formula.
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("=") << "=";
        QTest::newRow("+") << "+";
        QTest::newRow("-") << "-";
        QTest::newRow("@") << "@";
        QTest::newRow("Tabulator") << "\t";
        QTest::newRow("Wagenrücklauf") << "\r";
    }
    void csvFormeln()
    {
        QFETCH(QString, zeichen);
        test::Uebung u = test::meyer();
        // Name, class, date and file name each start with the character.
        u.name = zeichen + QStringLiteral("SUMME(1)");
        u.klasse = zeichen + QStringLiteral("2+3");
        u.datum = zeichen + QStringLiteral("1");
        // The practice time is forced to -3, a computed number that must stay a plain number
        // without an apostrophe.
        const QString text = test::protokollVon(u).replace(QStringLiteral("Übungszeit: 0 Minuten"),
                                                           QStringLiteral("Übungszeit: -3 Minuten"));
        const Klassenuebersicht k = uebersichtVon({{zeichen + QStringLiteral("datei.txt"), text}});
        auto zelle = [](const QString& inhalt) { return QLatin1Char('\'') + inhalt; };
        QCOMPARE(csvZeilen(protokolleCsv(k)),
                 QStringList({QStringList{zelle(u.name), zelle(u.klasse), zelle(u.datum), "1", "-3", "1", "0", "0,0",
                                          "4,0", zelle(zeichen + QStringLiteral("datei.txt")), "0,0"}
                                  .join(QLatin1Char(';'))}));
        // Traced for meyer(): two answers, one failed, a failure rate of 50,0 and a mean time of
        // (5 + 4) / 2 = 4,5 s over all answers.
        QCOMPARE(csvZeilen(aufgabenCsv(k)), QStringList({"7 · 8;56;2;1;0;50,0;4,5;54;1;0 von 1"}));
    }

    // One pupil is one row, however the name and class were typed; the
    // spelling met most often shows, on a tie the latest.
    void einSchueler_data()
    {
        // Each entry is "name|class|date", turned into a protocol of meyer() under that spelling.
        QTest::addColumn<QStringList>("protokolle"); // name|class|date, in file order
        // Each pupil as shown, with the number of protocols that fell to that pupil.
        QTest::addColumn<QStringList>("schueler");   // as shown / protocols
        QTest::addColumn<QStringList>("klassen");
        const QString nbsp(QChar(0x00A0));
        // Two blanks, a no-break space and a tab in a name count as one blank.
        QTest::newRow("Leerraum im Namen")
            << QStringList{"Anna Maria|3 a|10.11.26", "Anna  Maria|3 a|11.11.26", "Anna" + nbsp + "Maria|3 a|12.11.26",
                           "Anna Maria|3 a|13.11.26", "Anna\tMaria|3 a|14.11.26"}
            << QStringList{"Anna Maria (3 a)/5"} << QStringList{"3 a"};
        QTest::newRow("Klasse mit und ohne Blank")
            << QStringList{"Ben|3a|10.11.26", "Ben|3 a|11.11.26", "Carla|3 a|12.11.26", "Dora|3" + nbsp + "a|12.11.26"}
            << QStringList{"Ben (3 a)/2", "Carla (3 a)/1", "Dora (3 a)/1"} << QStringList{"3 a"};
        // Case does not part pupils; the spelling met twice shows.
        QTest::newRow("groß und klein")
            << QStringList{"anna|3 A|17.11.26", "Anna|3 a|10.11.26", "ANNA|3a|11.11.26", "Anna|3 a|12.11.26"}
            << QStringList{"Anna (3 a)/4"} << QStringList{"3 a"};
        // Each spelling once: the protocol with the later date gives the shown spelling.
        QTest::newRow("Gleichstand: die spätere")
            << QStringList{"Eva|4b|10.11.26", "eva|4 B|12.11.26"} << QStringList{"eva (4 B)/2"} << QStringList{"4 B"};
        QTest::newRow("Blanks außen") << QStringList{" Anna |3 a |10.11.26", "Anna| 3 a|11.11.26", "Anna |3 a|12.11.26"}
                                      << QStringList{"Anna (3 a)/3"} << QStringList{"3 a"};
        // An empty class and a class of one blank are both no class, so no class is listed.
        QTest::newRow("ohne Klasse") << QStringList{"Ben||10.11.26", "Ben| |11.11.26"} << QStringList{"Ben/2"}
                                     << QStringList();
        // Other class, a name with more words, and a name without the blank stay separate pupils,
        // grouped by class in the expected list.
        QTest::newRow("verschiedene bleiben verschieden")
            << QStringList{"Anna|3 a|10.11.26", "Anna|3 b|10.11.26", "Anna Maria|3 a|10.11.26", "AnnaMaria|3 a|10.11.26"}
            << QStringList{"Anna (3 a)/1", "Anna Maria (3 a)/1", "AnnaMaria (3 a)/1", "Anna (3 b)/1"}
            << QStringList{"3 a", "3 b"};
    }
    void einSchueler()
    {
        QFETCH(QStringList, protokolle);
        QFETCH(QStringList, schueler);
        QFETCH(QStringList, klassen);
        QList<std::pair<QString, QString>> dateien;
        for (const QString& p : protokolle) {
            dateien.append({QStringLiteral("%1.txt").arg(dateien.size()), test::protokollVon(test::meyerAls(p))});
        }
        const Klassenuebersicht k = uebersichtVon(dateien);
        QStringList namen;
        for (const Schueler& s : k.schueler)
            namen << s.anzeige() + QLatin1Char('/') + QString::number(s.protokolle.size());
        QCOMPARE(namen, schueler);
        QCOMPARE(k.klassen, klassen);
        // Every pupil failed 7 · 8 once.
        QCOMPARE(k.aufgaben.constFirst().schuelerMitFehlversuch.size(), schueler.size());
        // The protocol rows keep the spelling of their files.
        QStringList geschrieben;
        // The first two fields of each row, joined with '|', to compare with the name and class as
        // typed.
        for (const QString& zeile : csvZeilen(protokolleCsv(k)))
            geschrieben << zeile.section(QLatin1Char(';'), 0, 1).replace(QLatin1Char(';'), QLatin1Char('|'));
        for (const QString& p : protokolle)
            QVERIFY2(geschrieben.contains(p.section(QLatin1Char('|'), 0, 1)), qPrintable(p));
    }

    // A file reached by several names is read once: under its own name
    // where the folder has it, otherwise under the first.
    void einmalGelesen_data()
    {
        // Each row: how the second name reaches the file, which name is read and which are
        // skipped.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("gelesen");
        QTest::addColumn<QStringList>("uebersprungen");
        // A symbolic link is read under the target's own name, since the folder holds it.
        QTest::newRow("Verknüpfung") << "symlink" << "unten/ben.txt"
                                     << QStringList{"a_verweis.txt: dieselbe Datei wie „unten/ben.txt“"};
        // A hard link is two equal names, so the first by name, "a_verweis.txt", is read.
        QTest::newRow("harter Link") << "link" << "a_verweis.txt"
                                     << QStringList{"unten/ben.txt: dieselbe Datei wie „a_verweis.txt“"};
        QTest::newRow("Verknüpfung auf Verknüpfung")
            << "kette" << "unten/ben.txt"
            << QStringList{"a_verweis.txt: dieselbe Datei wie „unten/ben.txt“",
                           "b_verweis.txt: dieselbe Datei wie „unten/ben.txt“"};
        // A link to a file outside the folder is the only name the folder has, so it is read and
        // nothing is skipped.
        QTest::newRow("nach draußen") << "draussen" << "a_verweis.txt" << QStringList();
    }
    void einmalGelesen()
    {
        QFETCH(QString, art);
        QFETCH(QString, gelesen);
        QFETCH(QStringList, uebersprungen);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        const QString ordner = d.filePath(QStringLiteral("klasse"));
        test::speichern(ordner, QStringLiteral("unten/ben.txt"), test::ben());
        test::speichern(tmp.path(), QStringLiteral("draussen.txt"), test::ben());
        const QString ziel = QDir(ordner).filePath(QStringLiteral("unten/ben.txt"));
        const QString verweis = QDir(ordner).filePath(QStringLiteral("a_verweis.txt"));
        if (art == QLatin1String("symlink")) {
            QVERIFY(QFile::link(ziel, verweis));
        } else if (art == QLatin1String("link")) {
            // A hard link made with ::link, checked for a 0 return.
            QCOMPARE(::link(QFile::encodeName(ziel).constData(), QFile::encodeName(verweis).constData()), 0);
        } else if (art == QLatin1String("kette")) {
            QVERIFY(QFile::link(ziel, verweis));
            QVERIFY(QFile::link(verweis, QDir(ordner).filePath(QStringLiteral("b_verweis.txt"))));
        } else {
            // The target inside the folder is removed, so the folder reaches the file only through
            // the link to the outside.
            QVERIFY(QFile::remove(ziel));
            QVERIFY(QFile::link(d.filePath(QStringLiteral("draussen.txt")), verweis));
        }
        const Einlesergebnis e = ordnerEinlesen(ordner);
        QCOMPARE(e.uebersicht.protokolle.size(), 1);
        QCOMPARE(e.uebersicht.protokolle.constFirst().datei, gelesen);
        QCOMPARE(uebersprungenText(e.uebersicht), uebersprungen);
    }

    // A protocol whose bytes another protocol has already (a copy in a
    // subfolder, the same practice saved under two names) is read once:
    // the file in the fewest subfolders counts, then the first by name; the
    // others are skipped with the name of the one read. Each file is
    // "name|practice", the practice "anna", "ben", or "anna LF" (the same
    // text with other line ends, other bytes), "brief" (no protocol).
    void gleicherInhalt_data()
    {
        // Each file as "name|practice"; the expected lists give the protocols read and the files
        // skipped with their reasons.
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("gelesen");
        QTest::addColumn<QStringList>("uebersprungen");
        // The copy sits one subfolder deeper, so the top-level file is read; the table lists Ben
        // first, as for the class folder.
        QTest::newRow("Kopie in einem Unterordner")
            << QStringList{"Sicherung/anna.txt|anna", "anna.txt|anna", "ben.txt|ben"} << QStringList{"ben.txt", "anna.txt"}
            << QStringList{"Sicherung/anna.txt: gleicher Inhalt wie „anna.txt“"};
        // Both at the same depth: the name decides by its bytes, and the blank of "Anna (2)" sorts
        // before the dot of "Anna.", so "Anna (2).txt" is read.
        QTest::newRow("zweimal gespeichert") << QStringList{"Anna.txt|anna", "Anna (2).txt|anna"}
                                             << QStringList{"Anna (2).txt"}
                                             << QStringList{"Anna.txt: gleicher Inhalt wie „Anna (2).txt“"};
        // a/ and b/ are one level deep, c/d/ two; the first by name of the shallowest, a/anna.txt,
        // is read.
        QTest::newRow("dreimal") << QStringList{"b/anna.txt|anna", "a/anna.txt|anna", "c/d/anna.txt|anna"}
                                 << QStringList{"a/anna.txt"}
                                 << QStringList{"b/anna.txt: gleicher Inhalt wie „a/anna.txt“",
                                                "c/d/anna.txt: gleicher Inhalt wie „a/anna.txt“"};
        // The same text with LF line ends is other bytes and so a protocol of its own.
        QTest::newRow("andere Bytes zählen") << QStringList{"anna.txt|anna", "anna_lf.txt|anna LF"}
                                             << QStringList{"anna.txt", "anna_lf.txt"} << QStringList();
        // Equal bytes that are no protocol are each skipped with their own reason, not as copies.
        QTest::newRow("keine Protokolle bleiben, was sie sind")
            << QStringList{"brief.txt|brief", "kopie/brief.txt|brief"} << QStringList()
            << QStringList{"brief.txt: keine Protokolldatei: Zeile 3 beginnt nicht mit „Aufgabenanzahl: “",
                           "kopie/brief.txt: keine Protokolldatei: Zeile 3 beginnt nicht mit „Aufgabenanzahl: “"};
    }
    void gleicherInhalt()
    {
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, gelesen);
        QFETCH(QStringList, uebersprungen);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        for (const QString& datei : dateien) {
            const QString name = datei.section(QLatin1Char('|'), 0, 0);
            const QString art = datei.section(QLatin1Char('|'), 1);
            // The bytes as the program saves them, or with LF line ends, or a short letter that is
            // no protocol.
            const QByteArray bytes = art == QLatin1String("anna")      ? test::gespeichert(test::annaErste())
                                     : art == QLatin1String("anna LF") ? test::gespeichert(test::annaErste()).replace("\r\n", "\n")
                                     : art == QLatin1String("ben")     ? test::gespeichert(test::ben())
                                                                       : QByteArray("Elternbrief - 3 a\r\n\r\nLiebe Eltern,\r\n");
            test::schreiben(d.filePath(name), bytes);
        }
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        QStringList protokolle;
        for (const ProtokollEintrag& p : e.uebersicht.protokolle)
            protokolle << p.datei;
        QCOMPARE(protokolle, gelesen);
        QCOMPARE(uebersprungenText(e.uebersicht), uebersprungen);
    }

    // Assignment files among the protocols (the teacher's, written by the
    // overview or by hand, usable or not) are left out without a word but
    // the count in the summary; a file whose first line is something else
    // stays a skipped file with its reason.
    void auftragsdateien_data()
    {
        // Each row: the bytes of an assignment file, and whether the reading must recognise it as
        // one.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("auftrag");
        uebungsauftrag::Auftrag a;
        a.name = QStringLiteral("Anna");
        a.aufgaben = {Rechenaufgabe{Rechenzeichen::Mal, 7, 8}};
        // Blank lines before the title, trailing blanks after it and lines that are no tasks still
        // make an assignment file.
        const QString vonHand = QStringLiteral("\r\n  \r\nRechenkerne-Übungsauftrag  \r\nKlasse 3a\r\n7 # 8\r\n");
        QTest::newRow("von der Übersicht geschrieben") << uebungsauftrag::schreiben(a) << true;
        QTest::newRow("von Hand, mit Fehlern") << vonHand.toUtf8() << true;
        QTest::newRow("UTF-8 mit Byte-Order-Mark") << "\xEF\xBB\xBF" + vonHand.toUtf8() << true;
        QTest::newRow("Windows-1252") << alsWindows1252(vonHand) << true;
        QByteArray utf16("\xFF\xFE");
        // UTF-16 little-endian after the FF FE mark: per character the low byte, then the high
        // byte; every character here fits one UTF-16 unit.
        for (const QChar z : vonHand)
            utf16 += QByteArray(1, char(z.unicode() & 0xFF)) + QByteArray(1, char(z.unicode() >> 8));
        QTest::newRow("UTF-16") << utf16 << true;
        // The title in the second line does not count; the file stays a skipped file.
        QTest::newRow("nicht in der ersten Zeile") << QByteArray("Liebe Eltern,\r\nRechenkerne-\xC3\x9C" "bungsauftrag\r\n")
                                                   << false;
        // "Ue" in place of the umlaut is not the title.
        QTest::newRow("anders geschrieben") << QByteArray("Rechenkerne-Uebungsauftrag\r\n7 \xC2\xB7 8\r\n") << false;
    }
    void auftragsdateien()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, auftrag);
        QTemporaryDir tmp;
        test::speichern(tmp.path(), QStringLiteral("ben.txt"), test::ben());
        test::schreiben(QDir(tmp.path()).filePath(QStringLiteral("auftraege/Anna.rechenkerne")), inhalt);
        // Two copies of the same bytes, one in a subfolder and one at the top under an assignment
        // name.
        test::schreiben(QDir(tmp.path()).filePath(QStringLiteral("Anna 3 a.rechenkerne")), inhalt);
        const Klassenuebersicht k = ordnerEinlesen(tmp.path()).uebersicht;
        QCOMPARE(k.protokolle.size(), 1);
        // Recognised copies are counted in auftraege and not skipped; otherwise both stand among
        // the skipped files.
        QCOMPARE(k.auftraege, auftrag ? 2 : 0);
        QCOMPARE(k.uebersprungen.size(), auftrag ? 0 : 2);
        // nurKlasse with -1 keeps the count of assignment files.
        QCOMPARE(nurKlasse(k, -1).auftraege, k.auftraege);

        QString meldungen;
        QTextStream strom(&meldungen);
        QCOMPARE(dateienSchreiben(aufrufLesen({tmp.path(), QStringLiteral("--csv"), tmp.filePath(QStringLiteral("p.csv"))}),
                                  strom),
                 kErfolg);
        // The summary names the count only where there are assignment files.
        QCOMPARE(meldungen.split(QLatin1Char('\n')).contains(QStringLiteral("2 Übungsaufträge nicht mitgezählt")), auftrag);
        QCOMPARE(auftraegeNichtMitgezaehlt(1), QStringLiteral("1 Übungsauftrag nicht mitgezählt"));
    }

    // A copy of the latest protocol is not one of the last two protocols
    // that decide whether a fact sits.
    void kopieEntscheidetNicht()
    {
        // Older protocol with a failed attempt, newer one sicher, and a byte-for-byte copy of the
        // newer one in a subfolder.
        QTemporaryDir tmp;
        test::Uebung alt = test::annaErste();
        alt.datum = QStringLiteral("10.11.26");
        alt.zeilen = QStringList{QStringLiteral("7 · 8 = 56 (F:54 - 2s) (2s)")};
        test::Uebung neu = alt;
        neu.datum = QStringLiteral("12.11.26");
        neu.zeilen = QStringList{QStringLiteral("7 · 8 = 56 (2s)")};
        test::speichern(tmp.path(), QStringLiteral("alt.txt"), alt);
        test::speichern(tmp.path(), QStringLiteral("neu.txt"), neu);
        test::speichern(tmp.path(), QStringLiteral("Sicherung/neu.txt"), neu);
        const Klassenuebersicht k = ordnerEinlesen(tmp.path()).uebersicht;
        // The copy is skipped as the same content, so two protocols remain.
        QCOMPARE(k.protokolle.size(), 2);
        QCOMPARE(k.aufgaben.size(), 1);
        // The two that decide are the older and the newer, and the failed attempt makes the fact
        // not sicher; counted twice, the newer one would decide alone.
        QVERIFY(!k.schueler.constFirst().aufgaben.value(0).sicher());
    }

    // Names that are not UTF-8 (a zip file from Windows): the files are
    // read by their bytes and shown with a replacement character.
    void nichtUtf8()
    {
        QTemporaryDir tmp;
        const QByteArray ordner = QFile::encodeName(tmp.path());
        // Folder and file names built from raw bytes that are not valid UTF-8, written with the
        // raw POSIX calls.
        QCOMPARE(::mkdir((ordner + "/Kl\xE4sse").constData(), 0755), 0);
        test::rohSchreiben(ordner + "/J\xF6rg.txt", test::gespeichert(test::ben()));
        test::rohSchreiben(ordner + "/Kl\xE4sse/anna.txt", test::gespeichert(test::annaErste()));
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        // Such names are read like any other, without a skip.
        QCOMPARE(uebersprungenText(e.uebersicht), QStringList());
        QStringList dateien;
        for (const ProtokollEintrag& p : e.uebersicht.protokolle)
            dateien << p.datei;
        const QString ersatz(QChar(0xFFFD));
        // Each byte that is not UTF-8 shows as U+FFFD in the file column.
        QCOMPARE(dateien, QStringList({"J" + ersatz + "rg.txt", "Kl" + ersatz + "sse/anna.txt"}));
    }

    // "Richtig beim ersten Versuch" counts showings: a task line holds every
    // showing of its task in the practice, each ending with a right answer
    // or with "nicht gelöst" (one still open at the end counts too); the
    // share is the showings answered right at their first attempt.
    void ersterVersuch_data()
    {
        // Each row: the task lines of one practice and the share expected in the "Richtig beim
        // ersten Versuch" column.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("anteil");
        const QString aufgegeben = test::falsch(11, 1) + test::falsch(13, 2) + test::falsch(10, 1) + test::falsch(11, 3)
                                   + test::falsch(11, 2) + pf::kNichtGeloest;
        const QString sechs = pf::aufgabenzeile(QStringLiteral("6 + 6"), QStringLiteral("12"));
        // Traced: 7 · 8 has two showings, right at once and then right after a failure, 72 : 9 one
        // showing right at once: 2 of 3, 66,7.
        QTest::newRow("zweiter Durchlauf zuerst falsch")
            << QStringList{"7 · 8 = 56 (2s) (F:54 - 2s) (3s)", "72 : 9 = 8 (2s)"} << "66,7";
        QTest::newRow("jeder Durchlauf gleich richtig") << QStringList{"7 · 8 = 56 (2s) (3s) (1s)", "72 : 9 = 8 (2s)"}
                                                        << "100,0";
        // Each task: the first showing fails before it is right, the second is right at once: 2 of
        // 4, 50,0.
        QTest::newRow("erst im ersten Durchlauf falsch")
            << QStringList{"7 · 8 = 56 (F:54 - 2s) (3s) (2s)", "72 : 9 = 8 (F:7 - 1s) (2s) (2s)"} << "50,0";
        // The given-up showing and then a showing right at once: 1 of 2.
        QTest::newRow("nicht gelöst, dann gleich richtig") << QStringList{sechs + aufgegeben + test::richtig(2)} << "50,0";
        QTest::newRow("zweimal nicht gelöst") << QStringList{sechs + aufgegeben + aufgegeben} << "0,0";
        QTest::newRow("richtig, dann nicht gelöst") << QStringList{sechs + test::richtig(2) + aufgegeben} << "50,0";
        // Right at once, then a showing still open at the end with a failure: 1 of 2.
        QTest::newRow("beim Ende noch offen") << QStringList{"7 · 8 = 56 (2s) (F:54 - 1s)"} << "50,0";
    }
    void ersterVersuch()
    {
        // The lines replace those of annaErste; the share is read from the protocol CSV.
        QFETCH(QStringList, zeilen);
        QFETCH(QString, anteil);
        test::Uebung u = test::annaErste();
        u.zeilen = zeilen;
        const Klassenuebersicht k = uebersichtVon({{QStringLiteral("anna.txt"), test::protokollVon(u)}});
        QCOMPARE(csvZeilen(protokolleCsv(k)).constFirst().section(QLatin1Char(';'), PErsterVersuch, PErsterVersuch),
                 anteil);
    }

    // "Nicht gelöst" counts how often a task was given up, in both tables.
    void nichtGeloest_data()
    {
        // Each row: task lines, the count of giving up for the protocol, and the count per task in
        // line order.
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("protokoll");
        QTest::addColumn<QList<int>>("aufgaben"); // per task, in the order of the lines
        const QString sechs = pf::aufgabenzeile(QStringLiteral("6 + 6"), QStringLiteral("12"));
        const QString sieben = pf::aufgabenzeile(QStringLiteral("7 + 7"), QStringLiteral("14"));
        QTest::newRow("einmal") << QStringList{sechs + test::falsch(11, 1) + pf::kNichtGeloest} << 1 << QList<int>{1};
        // Given up in two runs of one line: counted twice, for the protocol and for the task.
        QTest::newRow("in zwei Durchläufen")
            << QStringList{sechs + test::falsch(11, 1) + pf::kNichtGeloest + test::falsch(13, 2) + pf::kNichtGeloest}
            << 2 << QList<int>{2};
        // A later right answer does not undo the giving up; two tasks once each make 2 for the
        // protocol.
        QTest::newRow("zuletzt gelöst")
            << QStringList{sechs + test::falsch(11, 1) + pf::kNichtGeloest + test::richtig(2),
                           sieben + test::falsch(15, 1) + pf::kNichtGeloest}
            << 2 << QList<int>{1, 1};
        QTest::newRow("nie") << QStringList{sechs + test::falsch(11, 1) + test::richtig(2)} << 0 << QList<int>{0};
    }
    void nichtGeloest()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, protokoll);
        QFETCH(QList<int>, aufgaben);
        test::Uebung u = test::ben();
        u.zeilen = zeilen;
        const Klassenuebersicht k = uebersichtVon({{QStringLiteral("ben.txt"), test::protokollVon(u)}});
        QCOMPARE(k.protokolle.constFirst().nichtGeloest, protokoll);
        QCOMPARE(csvZeilen(protokolleCsv(k)).constFirst().section(QLatin1Char(';'), PNichtGeloest, PNichtGeloest),
                 QString::number(protokoll));
        for (int i = 0; i < aufgaben.size(); ++i) {
            // The task is the text before " = " of its line.
            const QString aufgabe = zeilen.at(i).section(QStringLiteral(" = "), 0, 0);
            const auto a = std::find_if(k.aufgaben.cbegin(), k.aufgaben.cend(),
                                        [&](const Aufgabenstatistik& x) { return x.aufgabe == aufgabe; });
            QVERIFY(a != k.aufgaben.cend());
            QCOMPARE(a->nichtGeloest, aufgaben.at(i));
        }
    }

    void aufruf_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("protokolle");
        QTest::addColumn<QString>("aufgaben");
        QTest::addColumn<QString>("fehler");
        using A = Aufruf::Art;
        // No argument opens the window without a folder; every row expects an error text or none.
        QTest::newRow("nichts") << QStringList() << int(A::Fenster) << "" << "" << "" << "";
        QTest::newRow("Ordner") << QStringList{"/k"} << int(A::Fenster) << "/k" << "" << "" << "";
        // An option takes its value as the next argument or after '='.
        QTest::newRow("beide CSV") << QStringList{"/k", "--csv", "p.csv", "--aufgaben-csv=a.csv"} << int(A::Dateien)
                                   << "/k" << "p.csv" << "a.csv" << "";
        QTest::newRow("Option zuerst") << QStringList{"--aufgaben-csv", "a.csv", "/k"} << int(A::Dateien) << "/k" << ""
                                       << "a.csv" << "";
        // Help wins over a folder given with it.
        QTest::newRow("Hilfe") << QStringList{"/k", "--help"} << int(A::Hilfe) << "" << "" << "" << "";
        QTest::newRow("-h") << QStringList{"-h"} << int(A::Hilfe) << "" << "" << "" << "";
        // "--" ends the options, so "-k" is the folder.
        QTest::newRow("Ordner mit Strich") << QStringList{"--", "-k"} << int(A::Fenster) << "-k" << "" << "" << "";
        QTest::newRow("unbekannt") << QStringList{"/k", "--xml", "x"} << int(A::Fehler) << "" << "" << ""
                                   << "unbekannte Option „--xml“";
        QTest::newRow("ohne Datei") << QStringList{"/k", "--csv"} << int(A::Fehler) << "" << "" << ""
                                    << "„--csv“ braucht einen Dateinamen";
        QTest::newRow("zweimal") << QStringList{"/k", "--csv", "a", "--csv", "b"} << int(A::Fehler) << "" << "" << ""
                                 << "„--csv“ steht zweimal da";
        QTest::newRow("zwei Ordner") << QStringList{"/k", "/l"} << int(A::Fehler) << "" << "" << ""
                                     << "nur ein Ordner, bitte („/k“ und „/l“)";
        QTest::newRow("CSV ohne Ordner") << QStringList{"--csv", "a"} << int(A::Fehler) << "" << "" << ""
                                         << "ohne Fenster braucht es einen Ordner";
    }
    void aufruf()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, art);
        QFETCH(QString, ordner);
        QFETCH(QString, protokolle);
        QFETCH(QString, aufgaben);
        QFETCH(QString, fehler);
        const Aufruf a = aufrufLesen(argumente);
        QCOMPARE(int(a.art), art);
        QCOMPARE(a.fehler, fehler);
        // After an error or help, folder and file names are not compared.
        if (a.art == Aufruf::Art::Fehler || a.art == Aufruf::Art::Hilfe)
            return;
        QCOMPARE(a.ordner, ordner);
        QCOMPARE(a.protokolleCsv, protokolle);
        QCOMPARE(a.aufgabenCsv, aufgaben);
    }

    void aufrufAuftraege_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("auftraege");
        QTest::addColumn<bool>("ersetzen");
        QTest::addColumn<QString>("fehler");
        using A = Aufruf::Art;
        // --auftraege without a window writes files; --ersetzen may stand anywhere.
        QTest::newRow("Auftraege") << QStringList{"/k", "--auftraege", "/z"} << int(A::Dateien) << "/z" << false << "";
        QTest::newRow("mit =") << QStringList{"/k", "--auftraege=/z"} << int(A::Dateien) << "/z" << false << "";
        QTest::newRow("ersetzen") << QStringList{"--ersetzen", "/k", "--auftraege", "/z"} << int(A::Dateien) << "/z"
                                  << true << "";
        QTest::newRow("mit CSV") << QStringList{"/k", "--csv", "p.csv", "--auftraege", "/z"} << int(A::Dateien) << "/z"
                                 << false << "";
        QTest::newRow("ohne Ordner für die Aufträge") << QStringList{"/k", "--auftraege"} << int(A::Fehler) << "" << false
                                                      << "„--auftraege“ braucht einen Ordner";
        // --ersetzen alone is an error; with --klassenauftrag it is accepted.
        QTest::newRow("ersetzen allein") << QStringList{"/k", "--ersetzen"} << int(A::Fehler) << "" << false
                                         << "„--ersetzen“ gilt nur mit „--auftraege“ oder „--klassenauftrag“";
        QTest::newRow("ersetzen mit Klassenauftrag")
            << QStringList{"/k", "--klassenauftrag", "k.rechenkerne", "--ersetzen"} << int(A::Dateien) << "" << true << "";
        // --klasse only with one of the outputs written without a window.
        QTest::newRow("Klasse allein") << QStringList{"/k", "--klasse", "3a"} << int(A::Fehler) << "" << false
                                       << "„--klasse“ gilt nur für die Dateien, die ohne Fenster geschrieben werden";
        QTest::newRow("Klasse ohne Wert") << QStringList{"/k", "--csv", "p.csv", "--klasse"} << int(A::Fehler) << "" << false
                                          << "„--klasse“ braucht eine Klasse";
        QTest::newRow("Arbeitsblätter ohne Datei") << QStringList{"/k", "--arbeitsblaetter"} << int(A::Fehler) << "" << false
                                                   << "„--arbeitsblaetter“ braucht einen Dateinamen";
        QTest::newRow("ersetzen mit Wert") << QStringList{"/k", "--auftraege", "/z", "--ersetzen=ja"} << int(A::Fehler)
                                           << "" << false << "„--ersetzen“ nimmt keinen Wert";
        QTest::newRow("Aufträge ohne Ordner") << QStringList{"--auftraege", "/z"} << int(A::Fehler) << "" << false
                                              << "ohne Fenster braucht es einen Ordner";
    }
    void aufrufAuftraege()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, art);
        QFETCH(QString, auftraege);
        QFETCH(bool, ersetzen);
        QFETCH(QString, fehler);
        const Aufruf a = aufrufLesen(argumente);
        QCOMPARE(int(a.art), art);
        QCOMPARE(a.fehler, fehler);
        QCOMPARE(a.auftraege, auftraege);
        QCOMPARE(a.ersetzen, ersetzen);
    }

    // The class's assignment: the facts not sicher for the most pupils
    // first, on a tie the class's higher failure rate, then by task; only
    // facts some pupil has not sicher, only tasks of the program, at most
    // 20. Each pupil is "name|line|line…", practised on one day.
    void klassenauftragWahl_data()
    {
        // Each entry is "name|line|line…"; the lines replace those of annaErste, so every pupil is
        // in one class on one day.
        QTest::addColumn<QStringList>("schueler");
        QTest::addColumn<QStringList>("aufgaben");
        const QString a = QStringLiteral("7 · 8 = 56 (F:54 - 2s) (2s)");
        const QString aSicher = QStringLiteral("7 · 8 = 56 (2s)");
        const QString b = QStringLiteral("6 · 7 = 42 (5s)");
        const QString bSchwer = QStringLiteral("6 · 7 = 42 (F:48 - 2s) (F:36 - 2s) (2s)");
        const QString c = QStringLiteral("9 + 6 = 15 (F:14 - 1s) (2s)");
        const QString cSicher = QStringLiteral("9 + 6 = 15 (1s)");
        // 7 · 8 does not sit for three pupils, 6 · 7 for two, 9 + 6 for one, in that order.
        QTest::newRow("bei den meisten zuerst")
            << QStringList{"Ada|" + a + "|" + b + "|" + c, "Bo|" + a + "|" + b + "|" + cSicher, "Cem|" + a + "|" + cSicher}
            << QStringList{"7 · 8", "6 · 7", "9 + 6"};
        // Traced: both facts fail to sit for two pupils; 6 · 7 has 2 failures in 4 answers, 9 + 6
        // has 1 in 3, so 6 · 7 comes first.
        QTest::newRow("gleich viele: die höhere Fehlerquote")
            << QStringList{"Ada|" + b + "|" + c, "Bo|" + bSchwer + "|9 + 6 = 15 (4s)"} << QStringList{"6 · 7", "9 + 6"};
        // No failures and one pupil each: the order is the program's order of tasks, shown in the
        // expected list.
        QTest::newRow("gleich viele, gleiche Quote: nach der Aufgabe")
            << QStringList{"Ada|72 : 9 = 8 (4s)|9 + 6 = 15 (4s)|7 · 8 = 56 (4s)"} << QStringList{"9 + 6", "7 · 8", "72 : 9"};
        // 7 · 8 sits for everyone and is left out.
        QTest::newRow("bei allen sicher: nicht darin")
            << QStringList{"Ada|" + aSicher + "|" + c, "Bo|" + aSicher} << QStringList{"9 + 6"};
        // 7 · 1 is no task of the program, so only 9 + 6 remains.
        QTest::newRow("keine Aufgabe des Programms")
            << QStringList{"Ada|7 · 1 = 7 (F:8 - 1s) (1s)|" + c} << QStringList{"9 + 6"};
        // Every fact sits for every pupil: an empty assignment.
        QTest::newRow("alles sicher") << QStringList{"Ada|" + aSicher, "Bo|" + cSicher} << QStringList();
        // Thirty facts, one failed attempt each: by task, the first twenty.
        QStringList viele{QStringLiteral("Ada")};
        for (int erste = 1; erste <= 10; ++erste)
            for (int zweite : {3, 4, 5})
                viele << QStringLiteral("%1 · %2 = %3 (F:1 - 1s) (2s)").arg(erste).arg(zweite).arg(erste * zweite);
        // Traced: three factors per first factor, so the first factors 1 to 6 give 18 facts and 7
        // · 3 and 7 · 4 make 20.
        QStringList ersteZwanzig;
        for (int erste = 1; erste <= 10 && ersteZwanzig.size() < 20; ++erste)
            for (int zweite : {3, 4, 5})
                if (ersteZwanzig.size() < 20)
                    ersteZwanzig << QStringLiteral("%1 · %2").arg(erste).arg(zweite);
        QTest::newRow("höchstens zwanzig") << QStringList{viele.join(u'|')} << ersteZwanzig;
    }
    void klassenauftragWahl()
    {
        QFETCH(QStringList, schueler);
        QFETCH(QStringList, aufgaben);
        QList<std::pair<QString, QString>> dateien;
        for (const QString& s : schueler) {
            test::Uebung u = test::annaErste();
            u.name = s.section(u'|', 0, 0);
            u.zeilen = s.section(u'|', 1).split(u'|');
            dateien.append({u.name + QStringLiteral(".txt"), test::protokollVon(u)});
        }
        // The title is taken as given, and a class assignment carries no name and no class.
        const uebungsauftrag::Auftrag auftrag = klassenauftrag(uebersichtVon(dateien), QStringLiteral("Titel"));
        QStringList texte;
        for (const Rechenaufgabe& r : auftrag.aufgaben)
            texte << r.text();
        QCOMPARE(texte, aufgaben);
        QCOMPARE(auftrag.titel, QStringLiteral("Titel"));
        QVERIFY(auftrag.name.isEmpty() && auftrag.klasse.isEmpty());
    }

    // --klassenauftrag writes one file for the class (or every class), which
    // the program's assignment reader takes; a file there is replaced only
    // with --ersetzen, else named with exit code 1; a class that is not in
    // the protocols is a wrong call.
    void klassenauftragOhneFenster()
    {
        QTemporaryDir tmp;
        const QString datei = tmp.filePath(QStringLiteral("klasse.rechenkerne"));
        QString meldungen;
        QTextStream strom(&meldungen);
        // Runs the command line on the class folder and drops the lines about skipped files, so
        // only the lines about the class assignment remain.
        auto aufruf = [&](const QStringList& mehr) {
            meldungen.clear();
            const int code = dateienSchreiben(aufrufLesen(QStringList{m_ordner} + mehr), strom);
            QStringList z = meldungen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            z.removeIf([](const QString& zeile) { return zeile.startsWith(QStringLiteral("übersprungen: ")); });
            meldungen = z.join(QLatin1Char('\n'));
            return code;
        };
        // Without --klasse the assignment covers every class; four facts do not sit for some
        // pupil.
        QCOMPARE(aufruf({QStringLiteral("--klassenauftrag"), datei}), kErfolg);
        QCOMPARE(meldungen, QStringLiteral("Klassenauftrag „Alle Klassen – noch nicht sicher“ mit 4 Aufgaben geschrieben "
                                           "in „%1“.")
                                .arg(datei));
        uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(datei);
        QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
        // The file read back equals the assignment built in memory for the same title.
        QCOMPARE(*gelesen.auftrag, klassenauftrag(m_ergebnis.uebersicht, QStringLiteral("Alle Klassen – noch nicht sicher")));
        // 7 · 8 is not sicher for two pupils, the others for one each.
        QCOMPARE(gelesen.auftrag->aufgaben.constFirst().text(), QStringLiteral("7 · 8"));

        const QByteArray vorher = dateiinhalt(datei);
        // The file exists now, so the run refuses without --ersetzen, leaves the bytes alone and
        // says how to replace.
        QCOMPARE(aufruf({QStringLiteral("--klassenauftrag"), datei, QStringLiteral("--klasse"), QStringLiteral("3A")}),
                 kNichtGeschrieben);
        QCOMPARE(meldungen, QStringLiteral("rechenkerne-uebersicht: „%1“ gibt es schon. Es wurde kein Klassenauftrag "
                                           "geschrieben. Mit --ersetzen wird die Datei ersetzt.")
                                .arg(datei));
        QCOMPARE(dateiinhalt(datei), vorher);
        // "3A" is taken as the class "3 a"; with --ersetzen the file becomes its three facts under
        // the class title.
        QCOMPARE(aufruf({QStringLiteral("--klassenauftrag"), datei, QStringLiteral("--klasse"), QStringLiteral("3A"),
                         QStringLiteral("--ersetzen")}),
                 kErfolg);
        gelesen = uebungsauftrag::dateiLesen(datei);
        QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
        QCOMPARE(gelesen.auftrag->titel, QStringLiteral("Klasse 3 a – noch nicht sicher"));
        QCOMPARE(gelesen.auftrag->aufgaben.size(), 3);

        // A class missing from the protocols is a wrong call, and the message lists the classes
        // that exist.
        QCOMPARE(aufruf({QStringLiteral("--klassenauftrag"), datei, QStringLiteral("--klasse"), QStringLiteral("5c")}),
                 kFalscherAufruf);
        QCOMPARE(meldungen, QStringLiteral("rechenkerne-uebersicht: Die Klasse „5c“ kommt in den Protokollen nicht vor; es "
                                           "gibt: 3 a, 4b."));

        // Nobody with a fact that does not sit: nothing to write.
        QTemporaryDir sicher;
        test::speichern(sicher.path(), QStringLiteral("carla.txt"), test::carla());
        meldungen.clear();
        const QString leer = tmp.filePath(QStringLiteral("leer.rechenkerne"));
        // Only carla() in the folder: every fact sits, the run still succeeds, and no file is
        // written.
        QCOMPARE(dateienSchreiben(aufrufLesen({sicher.path(), QStringLiteral("--klassenauftrag"), leer}), strom), kErfolg);
        QCOMPARE(meldungen.trimmed(), QStringLiteral("rechenkerne-uebersicht: Bei keinem Schüler ist eine Aufgabe noch nicht "
                                                     "sicher; es wurde kein Klassenauftrag geschrieben."));
        QVERIFY(!QFileInfo::exists(leer));
    }

    // --arbeitsblaetter, the program itself without any display: one sheet
    // per pupil with an assignment and a page of solutions, as a PDF file.
    void arbeitsblaetterOhneFenster()
    {
        // The program itself without a window: the display variables are removed, so it must print
        // to PDF with no display at all.
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("blaetter.pdf"));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            umgebung.remove(QString::fromLatin1(name));
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        // For class 3 a only the pupil of annaErste has an assignment, carla() has none, so one
        // sheet is printed.
        programm.start(QStringLiteral(RK_UEBERSICHT), {m_ordner, QStringLiteral("--klasse"), QStringLiteral("3 a"),
                                                       QStringLiteral("--arbeitsblaetter"), pdf});
        QVERIFY(programm.waitForFinished(60000));
        // The program reports on standard error.
        const QString meldungen = QString::fromUtf8(programm.readAllStandardError());
        QVERIFY2(programm.exitCode() == kErfolg, qPrintable(meldungen));
        QVERIFY2(meldungen.contains(QStringLiteral("\n1 Arbeitsblatt und die Lösungen geschrieben in „%1“.\n").arg(pdf)),
                 qPrintable(meldungen));
        const QByteArray inhalt = dateiinhalt(pdf);
        QVERIFY(inhalt.startsWith("%PDF-"));
        // Anna's sheet and the solutions.
        QCOMPARE(inhalt.count("/Type /Page\n"), 2);
    }

    // --auftraege writes into a new folder; a second time it refuses,
    // names the files and changes none, unless --ersetzen is given; a
    // folder that cannot be made or written is reported with exit code 1.
    void auftraegeOhneFenster()
    {
        // Fingerprint of the class folder, to show at the end that no run changed it.
        const QStringList vorher = fingerabdruck(m_ordner);
        QTemporaryDir tmp;
        const QString ziel = tmp.filePath(QStringLiteral("auftraege"));
        QString meldungen;
        QTextStream strom(&meldungen);
        // Runs the command line on the class folder with the given options, collecting the
        // messages afresh each time.
        auto aufruf = [&](const QStringList& mehr) {
            meldungen.clear();
            return dateienSchreiben(aufrufLesen(QStringList{m_ordner} + mehr), strom);
        };
        // The messages without the lines about skipped files.
        auto zeilen = [&meldungen] {
            QStringList z = meldungen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            z.removeIf([](const QString& zeile) { return zeile.startsWith(QStringLiteral("übersprungen: ")); });
            return z;
        };
        // A target folder that does not exist yet is made and all three files written.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), ziel}), kErfolg);
        QCOMPARE(zeilen(), QStringList{QStringLiteral("3 von 3 Übungsaufträgen geschrieben in „%1“.").arg(ziel)});
        for (const auto& [name, inhalt] : test::erwarteteAuftraege())
            QCOMPARE(dateiinhalt(QDir(ziel).filePath(name)), inhalt);

        test::schreiben(QDir(ziel).filePath(QStringLiteral("Ben.rechenkerne")), "von Hand\r\n");
        // One file edited by hand is there: the run lists all three existing names, writes none
        // and keeps the hand-written bytes.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), ziel}), kNichtGeschrieben);
        QCOMPARE(zeilen(), QStringList({QStringLiteral("rechenkerne-uebersicht: In „%1“ gibt es schon 3 dieser "
                                                       "Übungsaufträge:")
                                            .arg(ziel),
                                        "  Ben.rechenkerne", "  Anna 3 a.rechenkerne",
                                        "  Meyer, Lisa - Marie 4b.rechenkerne",
                                        "Es wurde kein Übungsauftrag geschrieben. Mit --ersetzen werden sie ersetzt."}));
        QCOMPARE(dateiinhalt(QDir(ziel).filePath(QStringLiteral("Ben.rechenkerne"))), QByteArray("von Hand\r\n"));
        // With --ersetzen the file gets its generated content back.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), ziel, QStringLiteral("--ersetzen")}), kErfolg);
        QCOMPARE(dateiinhalt(QDir(ziel).filePath(QStringLiteral("Ben.rechenkerne"))), test::erwarteteAuftraege().at(0).second);

        const QString datei = QDir(ziel).filePath(QStringLiteral("Ben.rechenkerne"));
        // A path to a file is not taken as the target folder.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), datei}), kNichtGeschrieben);
        QCOMPARE(zeilen(), QStringList{QStringLiteral("rechenkerne-uebersicht: Die Übungsaufträge wurden nicht "
                                                      "geschrieben: „%1“ ist kein Ordner.")
                                           .arg(datei)});
        const QString tief = tmp.filePath(QStringLiteral("gibt es nicht/auftraege"));
        // A folder whose parent does not exist is reported as not made.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), tief}), kNichtGeschrieben);
        QCOMPARE(zeilen(), QStringList{QStringLiteral("rechenkerne-uebersicht: Die Übungsaufträge wurden nicht "
                                                      "geschrieben: Der Ordner „%1“ konnte nicht angelegt werden.")
                                           .arg(tief)});
        // A folder in the place of one file: the others are written.
        QVERIFY(QFile::remove(datei));
        QVERIFY(QDir(ziel).mkdir(QStringLiteral("Ben.rechenkerne")));
        // A folder in the place of one file: it is reported, the other two are written, and the
        // exit code says not all were written.
        QCOMPARE(aufruf({QStringLiteral("--auftraege"), ziel, QStringLiteral("--ersetzen")}), kNichtGeschrieben);
        QCOMPARE(zeilen(), QStringList({QStringLiteral("rechenkerne-uebersicht: nicht geschrieben: „%1“: Unter diesem "
                                                       "Namen gibt es bereits einen Ordner.")
                                            .arg(datei),
                                        QStringLiteral("2 von 3 Übungsaufträgen geschrieben in „%1“.").arg(ziel)}));
        QCOMPARE(fingerabdruck(m_ordner), vorher);

        // Nobody with a fact that does not sit: nothing to write.
        QTemporaryDir sicher;
        test::speichern(sicher.path(), QStringLiteral("carla.txt"), test::carla());
        meldungen.clear();
        // Only carla() in the folder: success, with nothing to write.
        QCOMPARE(dateienSchreiben(aufrufLesen({sicher.path(), QStringLiteral("--auftraege"), ziel}), strom), kErfolg);
        QCOMPARE(zeilen(), QStringList{"rechenkerne-uebersicht: Bei keinem Schüler ist eine Aufgabe noch nicht sicher; es "
                                       "wurde kein Übungsauftrag geschrieben."});
    }

    // The command line writes both files, lists the skipped ones and
    // changes nothing in the folder.
    void ohneFenster()
    {
        // Both tables in one run, with the class folder fingerprinted before.
        const QStringList vorher = fingerabdruck(m_ordner);
        Aufruf a = aufrufLesen({m_ordner, QStringLiteral("--csv"), m_tmp.filePath(QStringLiteral("p.csv")),
                                QStringLiteral("--aufgaben-csv"), m_tmp.filePath(QStringLiteral("a.csv"))});
        QString meldungen;
        QTextStream strom(&meldungen);
        QCOMPARE(dateienSchreiben(a, strom), kErfolg);
        QStringList erwartet;
        for (const QString& u : test::erwarteteUebersprungene())
            erwartet << QStringLiteral("übersprungen: ") + u;
        // The only messages are the skipped files, each prefixed, in the order of the expected
        // list.
        QCOMPARE(meldungen.split(QLatin1Char('\n'), Qt::SkipEmptyParts), erwartet);
        QFile p(m_tmp.filePath(QStringLiteral("p.csv")));
        QFile f(m_tmp.filePath(QStringLiteral("a.csv")));
        QVERIFY(p.open(QIODevice::ReadOnly) && f.open(QIODevice::ReadOnly));
        // The files written match the hand-written tables, like the in-memory CSV.
        QCOMPARE(test::csvTabelle(p.readAll()), test::erwarteteProtokolle());
        QCOMPARE(test::csvTabelle(f.readAll()), test::erwarteteAufgaben());
        QCOMPARE(fingerabdruck(m_ordner), vorher);

        // An unreadable folder, and a file that cannot be written.
        meldungen.clear();
        // A missing folder is a wrong call whose message says it cannot be read.
        a.ordner = m_tmp.filePath(QStringLiteral("gibt_es_nicht"));
        QCOMPARE(dateienSchreiben(a, strom), kFalscherAufruf);
        QVERIFY(meldungen.contains(QStringLiteral("nicht lesbar")));
        a.ordner = m_ordner;
        // A CSV path in a missing folder cannot be written and gets its own exit code.
        a.protokolleCsv = m_tmp.filePath(QStringLiteral("gibt_es_nicht/p.csv"));
        QCOMPARE(dateienSchreiben(a, strom), kNichtGeschrieben);
        QVERIFY(meldungen.contains(QStringLiteral("wurde nicht geschrieben")));
    }
};

// Starts the tests under a QCoreApplication with no GUI; the child process of
// datumDerSystemsprache runs through this same entry point.
QTEST_GUILESS_MAIN(TstKlassenuebersicht)
#include "tst_klassenuebersicht.moc"
