// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the protocol: the layout on the pages, the print run on the
// screen with a test printer, clicks while it prints, and a real print into
// a PDF file.

#include "evaluation/druckbild.h"
#include "evaluation/frm_auswertung.h"
#include "shell/frm_start.h"
#include "ui/qt_drucker.h"
#include "ui/test_drucker.h"
#include "uebungsende.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace rk;
using test::klick;
using ui::Druckaufzeichnung;
using ui::TestDruckauftrag;

namespace {

// Every character gets the same fixed width from the test printer, and lines get its fixed height,
// so the positions can be predicted. In the rows below, a character advances x by 2.5, and a line
// advances y by 5 from 20 at the left margin 25.
QList<Druckzeichen> testDruckbild(const QString& text)
{
    return druckbild(text, [](const QString&) { return TestDruckauftrag::kZeichenbreite; },
                     TestDruckauftrag::kZeilenhoehe);
}

// The printed characters as "a@25,20", a new page as "/".
QString beschreibung(const QList<Druckzeichen>& zeichen)
{
    QStringList teile;
    for (const Druckzeichen& z : zeichen) {
        // Only characters that are drawn are listed, but a page break is shown even when it sits
        // on a character that is not drawn, such as a line end.
        if (z.drucken)
            teile << QStringLiteral("%1@%2,%3").arg(z.zeichen).arg(z.x).arg(z.y);
        if (z.neueSeiteDanach)
            teile << QStringLiteral("/");
    }
    return teile.join(QLatin1Char(' '));
}

// Numbered filler lines "Zeile 0" … "Zeile n-1", joined by CRLF with no line end after the last
// one.
QString zeilen(int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste << QStringLiteral("Zeile %1").arg(i);
    return liste.join(QStringLiteral("\r\n"));
}

// The printed lines of one page, by their vertical position.
QMap<double, QString> zeilenDerSeite(const Druckaufzeichnung& aufzeichnung, int seite)
{
    // QMap keeps its keys in ascending order, so values() lists the lines from top to bottom.
    // Characters at the same height are joined in the order they were recorded.
    QMap<double, QString> zeilen;
    for (const auto& z : aufzeichnung.zeichen)
        if (z.seite == seite)
            zeilen[z.y] += z.text;
    return zeilen;
}

// Counts the page objects in the raw PDF; the negative lookahead skips the "/Pages" tree node.
// Latin-1 maps every byte to one character, so binary content cannot make decoding fail. The
// result is -1 when the file cannot be opened.
int pdfSeiten(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return -1;
    const QString inhalt = QString::fromLatin1(datei.readAll());
    return static_cast<int>(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

class TstDrucken : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void druckbildZeichenweise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("zwei Zeilen") << "ab\r\ncd" << "a@25,20 b@27.5,20 c@25,25 d@27.5,25";
        // Two line ends in a row leave an empty line, so "b" lands 10 below "a".
        QTest::newRow("Leerzeile") << "a\r\n\r\nb" << "a@25,20 b@25,30";
        // A lone CR moves down a line but to x 0, not to the margin.
        QTest::newRow("CR allein: ganz links") << "a\rb" << "a@25,20 b@0,25";
        // A lone LF only returns to the margin on the same line, so "cd" is drawn over "ab".
        QTest::newRow("LF allein: zurück zum Rand") << "ab\ncd" << "a@25,20 b@27.5,20 c@25,20 d@27.5,20";
        // The emoji is a surrogate pair of two QChars, yet it takes a single 2.5 step.
        QTest::newRow("Emoji ist ein Zeichen") << QString::fromUtf8("\xF0\x9F\x98\x80x") << QString::fromUtf8("\xF0\x9F\x98\x80@25,20 x@27.5,20");
        // Fifty-one lines fill page 1 from 20 to 270. The trailing line ends must not open a page
        // with nothing on it. An empty expectation checks only that no "/" appears.
        QTest::newRow("kein leeres Blatt am Schluss") << QString(zeilen(51) + QStringLiteral("\r\n\r\n")) << QString();
    }
    void druckbildZeichenweise()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        const QString ist = beschreibung(testDruckbild(text));
        if (erwartet.isEmpty())
            QVERIFY2(!ist.contains(QLatin1Char('/')), qPrintable(ist.right(40)));
        else
            QCOMPARE(ist, erwartet);
    }

    // Below 270 mm a new page begins, at its top edge, with the left margin
    // from the first line feed on.
    void druckbildSeitenwechsel()
    {
        // 120 lines force two page breaks. A CR ends each line, so counting CRs gives the number
        // of the line at each break.
        const QList<Druckzeichen> bild = testDruckbild(zeilen(120));
        QList<int> seitenwechsel;
        int zeile = 0;
        for (qsizetype i = 0; i < bild.size(); ++i) {
            if (bild.at(i).zeichen == QLatin1String("\r"))
                ++zeile;
            // The break flag sits on the CR. Two places later, after the LF, comes the "Z" of the
            // next line, at the top edge and the left margin.
            if (bild.at(i).neueSeiteDanach) {
                seitenwechsel << zeile;
                QCOMPARE(bild.at(i).zeichen, QStringLiteral("\r"));
                QCOMPARE(bild.at(i + 2).zeichen, QStringLiteral("Z"));
                QCOMPARE(bild.at(i + 2).x, 25.0);
                QCOMPARE(bild.at(i + 2).y, 0.0);
            }
        }
        // Page 1: lines at 20 … 270 mm (51 lines); then 0 … 270 mm (55 lines).
        QCOMPARE(seitenwechsel, (QList<int>{51, 106}));
        for (const Druckzeichen& z : bild)
            QVERIFY(z.y <= druckseite::kUmbruch);
    }

    // A line too long for the page is wrapped: the word that would cross the
    // right edge goes on the next line at the left margin. Lines that fit
    // stay as they were. Each printed line as "page:y:x:text".
    void druckbildUmbruch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        const QString x74 = QStringLiteral("x").repeated(74); // (210 − 25) / 2.5 characters fit
        const QString anmerkung = QStringLiteral(" (F:13 - 3s)");
        // Seventy-four characters end exactly at the right edge, so nothing wraps.
        QTest::newRow("passt genau") << x74 + "\r\nab" << QStringList{"1:20:25:" + x74, "1:25:25:ab"};
        // The 75th character has no blank before it, so it is cut off at the edge onto a line of
        // its own.
        QTest::newRow("ein Zeichen zu viel, ohne Wortgrenze")
            << x74 + "y\r\nab" << QStringList{"1:20:25:" + x74, "1:25:25:y", "1:30:25:ab"};
        // Ten characters of task plus five 12-character notes make 70; the sixth note would reach
        // 82 > 74. So it moves whole, while its leading blank stays at the end of the first line.
        QTest::newRow("Anmerkungen bleiben ganz")
            << "7 + 5 = 12" + anmerkung.repeated(7)
            << QStringList{"1:20:25:7 + 5 = 12" + anmerkung.repeated(5) + " ",
                           "1:25:25:(F:13 - 3s)" + anmerkung};
        // Fourteen notes give 5 on the first line, 6 on the second ("(F:13 - 3s)" plus 5 more, 72
        // characters) and the last 3 with the trailing text on the third.
        QTest::newRow("über drei Zeilen")
            << "7 + 5 = 12" + anmerkung.repeated(14) + " nicht gelöst "
            << QStringList{"1:20:25:7 + 5 = 12" + anmerkung.repeated(5) + " ",
                           "1:25:25:(F:13 - 3s)" + anmerkung.repeated(5) + " ",
                           "1:30:25:(F:13 - 3s)" + anmerkung.repeated(2) + " nicht gelöst "};
        // Seven 10-character words fill 70 places; the eighth would end at 79, so it starts the
        // next line.
        QTest::newRow("Wörter") << QStringLiteral("abcdefghi ").repeated(8)
                                << QStringList{"1:20:25:" + QStringLiteral("abcdefghi ").repeated(7),
                                               "1:25:25:abcdefghi "};
        // Blanks past the edge are neither printed inside the edge nor turned into an empty line;
        // the drawing check below lets blanks pass the edge.
        QTest::newRow("Leerzeichen am Rand brechen nicht um")
            << x74 + "  \r\nab" << QStringList{"1:20:25:" + x74, "1:25:25:ab"};
        // The bracket never closes, so the text after it offers no break point outside it. The
        // line is cut at the edge after 74 characters, 3 + 35 × 2 + 1, and the remaining 5 "x"
        // follow.
        QTest::newRow("ohne Wortgrenze außerhalb der Klammern: am Rand gebrochen")
            << "(3a" + QStringLiteral(" x").repeated(40)
            << QStringList{"1:20:25:(3a" + QStringLiteral(" x").repeated(35) + " ",
                           "1:25:25:x" + QStringLiteral(" x").repeated(4)};
        // Fifty filler lines take y 20 to 265, so the long line starts at 270, the last line of
        // page 1. Its wrapped part opens page 2 at y 0, and "ab" follows at 5.
        QTest::newRow("Umbruch in der letzten Zeile der Seite: weiter oben auf der nächsten")
            << QString(zeilen(50) + "\r\n" + "7 + 5 = 12" + anmerkung.repeated(7) + "\r\nab")
            << QStringList{"1:270:25:7 + 5 = 12" + anmerkung.repeated(5) + " ", "2:0:25:(F:13 - 3s)" + anmerkung,
                           "2:5:25:ab"};
    }
    void druckbildUmbruch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        const QList<Druckzeichen> bild = testDruckbild(text);
        // The lines as printed, page by page, in order.
        QStringList ist;
        int seite = 1;
        double zeilenY = -1;
        for (const Druckzeichen& z : bild) {
            if (z.drucken) {
                // Every drawn character except a blank must end inside the page width.
                QVERIFY2(z.x + TestDruckauftrag::kZeichenbreite <= druckseite::kBreite || z.zeichen == " ",
                         qPrintable(QStringLiteral("%1 at %2").arg(z.zeichen).arg(z.x)));
                // A new line entry starts when the height or the page changes, so a wrap at the
                // top of a new page is not merged with the last line of the old one.
                if (ist.isEmpty() || z.y != zeilenY || !ist.last().startsWith(QStringLiteral("%1:").arg(seite))) {
                    ist << QStringLiteral("%1:%2:%3:").arg(seite).arg(z.y).arg(z.x);
                    zeilenY = z.y;
                }
                ist.last() += z.zeichen;
            }
            if (z.neueSeiteDanach)
                ++seite;
        }
        // Only the lines of the case, not the filler lines before them.
        QCOMPARE(ist.mid(ist.size() - erwartet.size()), erwartet);
        // Nothing is lost: every character but line ends and the blanks
        // beyond the edge is printed.
        QString gedruckt;
        for (const Druckzeichen& z : bild)
            if (z.drucken)
                gedruckt += z.zeichen;
        // Blanks are removed on both sides because those past the edge may be left out. Every
        // other character must be printed once, in order.
        QCOMPARE(gedruckt.remove(QLatin1Char(' ')),
                 QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
    }

    // The long line of a task answered wrongly many times reaches the paper
    // whole, and the line after it follows below its last part.
    void druckbildLangeZeileUmbrochen()
    {
        // The line is 10 + 20 × 12 = 250 characters long. Wrapped as above, it takes lines of 5,
        // 6, 6 and 3 notes at y 20, 25, 30 and 35.
        const QString lang = QStringLiteral("7 + 5 = 12") + QStringLiteral(" (F:13 - 3s)").repeated(20);
        const QList<Druckzeichen> bild = testDruckbild(lang + QStringLiteral("\r\nweiter"));
        QString gedruckt;
        double letzteY = 0;
        for (const Druckzeichen& z : bild) {
            if (!z.drucken)
                continue;
            QVERIFY(z.x + TestDruckauftrag::kZeichenbreite <= druckseite::kBreite);
            QVERIFY(z.x >= druckseite::kLinkerRand);
            gedruckt += z.zeichen;
            letzteY = z.y;
        }
        // Here every blank also fits inside the edge, so the drawn text equals the input without
        // its line end.
        QCOMPARE(gedruckt, lang + QStringLiteral("weiter"));
        // "weiter" follows on the fifth line, at 20 + 4 × 5 = 40.
        QCOMPARE(letzteY, 20.0 + 4 * 5.0); // the long line takes four lines
        QVERIFY(beschreibung(bild).endsWith(QStringLiteral(" w@25,40 e@27.5,40 i@30,40 t@32.5,40 e@35,40 r@37.5,40")));
    }

    // One click must give one print call, one job, one page and one finished job. The first
    // character stands at the top-left position in 11-point Arial.
    void drucktDasProtokoll()
    {
        test::Umgebung u;
        auto aufzeichnung = std::make_shared<Druckaufzeichnung>();
        u.plattform.drucker = ui::testDrucker(aufzeichnung);
        auto& frm = test::protokollZeigen(u);
        klick(frm.cmdDrucken);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("drucken")).size(), 1);
        QCOMPARE(aufzeichnung->auftraege, 1);
        QCOMPARE(aufzeichnung->seiten, 1);
        QCOMPARE(aufzeichnung->beendet, 1);
        const auto& erstes = aufzeichnung->zeichen.first();
        QCOMPARE(erstes.x, 25.0);
        QCOMPARE(erstes.y, 20.0);
        QCOMPARE(erstes.schrift.family(), QStringLiteral("Arial"));
        QCOMPARE(erstes.schrift.pointSizeF(), 11.0);
        QStringList gedruckt = zeilenDerSeite(*aufzeichnung, 1).values();
        QStringList erwartet = frm.protokoll().split(QStringLiteral("\r\n"));
        // Empty lines draw no characters and so have no height in the map; they are dropped from
        // the expectation too.
        erwartet.removeAll(QString());
        QCOMPARE(gedruckt, erwartet);
        QVERIFY(u.plattform.meldungen().isEmpty());
        QVERIFY(!frm.druckLaeuft());
    }

    void zweiSeiten()
    {
        test::Umgebung u;
        auto aufzeichnung = std::make_shared<Druckaufzeichnung>();
        u.plattform.drucker = ui::testDrucker(aufzeichnung);
        test::Uebung uebung;
        // The 60 answered lines plus the header, count and total lines need more than the 51
        // places on page 1.
        uebung.zeilen = test::beantworteteZeilen(60); // 67 lines in all
        auto& frm = test::protokollZeigen(u, uebung);
        klick(frm.cmdDrucken);
        QCOMPARE(aufzeichnung->seiten, 2);
        const auto seite1 = zeilenDerSeite(*aufzeichnung, 1);
        const auto seite2 = zeilenDerSeite(*aufzeichnung, 2);
        // Page 1 runs from 20 to 270, and page 2 starts at its top edge.
        QCOMPARE(seite1.firstKey(), 20.0);
        QCOMPARE(seite1.lastKey(), 270.0);
        QCOMPARE(seite1.last(), QStringLiteral("46 + 1 = 47 (3s)"));
        QCOMPARE(seite2.firstKey(), 0.0);
        QCOMPARE(seite2.first(), QStringLiteral("47 + 1 = 48 (3s)"));
        QCOMPARE(seite2.last(), QStringLiteral("Fehlerzahl: 0"));
        // The first character at the top of page 2 must stand at the left margin, not at x 0.
        for (const auto& z : aufzeichnung->zeichen)
            if (z.seite == 2 && z.y == 0.0) {
                QCOMPARE(z.x, 25.0);
                break;
            }
    }

    // A task answered wrongly many times: its whole line reaches the paper,
    // wrapped inside the right edge.
    void langeZeileGanzAufDemPapier()
    {
        test::Umgebung u;
        auto aufzeichnung = std::make_shared<Druckaufzeichnung>();
        u.plattform.drucker = ui::testDrucker(aufzeichnung);
        test::Uebung uebung;
        // Thirty notes make the line far wider than the page, so it wraps over several lines.
        uebung.zeilen = QStringList{QStringLiteral("7 + 5 = 12") + QStringLiteral(" (F:13 - 3s)").repeated(30)
                                    + QStringLiteral(" nicht gelöst ")};
        auto& frm = test::protokollZeigen(u, uebung);
        klick(frm.cmdDrucken);
        // The whole protocol, blanks included, lands on page 1 without line ends, so nothing is
        // cut off at the edge.
        QCOMPARE(aufzeichnung->textDerSeite(1),
                 QString(frm.protokoll()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
        for (const auto& z : aufzeichnung->zeichen)
            QVERIFY(z.x + TestDruckauftrag::kZeichenbreite <= druckseite::kBreite);
    }

    void abbrechenDrucktNichts()
    {
        // With no printer set, each click still opens the print dialog, as the call count shows,
        // but prints nothing.
        test::Umgebung u; // no printer: the dialog is cancelled
        auto& frm = test::protokollZeigen(u);
        klick(frm.cmdDrucken);
        klick(frm.cmdDrucken);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("drucken")).size(), 2);
        QVERIFY(u.plattform.meldungen().isEmpty());
        QVERIFY(!frm.druckLaeuft());
    }

    void druckerFehler()
    {
        test::Umgebung u;
        auto aufzeichnung = std::make_shared<Druckaufzeichnung>();
        // The test printer fails with the given reason, which must appear in the message after a
        // blank line.
        u.plattform.drucker = ui::testDrucker(aufzeichnung, QStringLiteral("Papierstau"));
        auto& frm = test::protokollZeigen(u);
        const QString text = frm.protokoll();
        klick(frm.cmdDrucken);
        const auto meldungen = u.plattform.aufrufeDerArt(QStringLiteral("meldung"));
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen.first().titel, QStringLiteral("Protokoll drucken"));
        QCOMPARE(meldungen.first().text, QStringLiteral("Das Protokoll konnte nicht gedruckt werden.\n\nGrund: Papierstau"));
        // A failed print leaves the protocol and the screen as they were and ends the printing
        // state.
        QCOMPARE(frm.protokoll(), text);
        QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
        QVERIFY(!frm.druckLaeuft());
    }

    // The printing processes events after every character: a click meanwhile
    // does no harm. A second print is refused; the print runs to its end
    // even when the screen is closed or the program ends meanwhile.
    void klickWaehrendDesDruckens_data()
    {
        QTest::addColumn<QString>("knopf");
        // With -1 no reply is queued, since no closing question is expected.
        QTest::addColumn<int>("antwort");   // to the closing question: 1 Ja, 0 Nein, -1 none
        QTest::addColumn<bool>("ende");     // the program ends
        QTest::newRow("Drucken") << "cmdDrucken" << -1 << false;
        QTest::newRow("Speichern") << "cmdSpeichern" << -1 << false;
        QTest::newRow("Zurück zur Auswahl") << "cmdAuswahl" << -1 << false;
        QTest::newRow("Beenden, Ja") << "cmdEnde" << 1 << true;
        QTest::newRow("Beenden, Nein") << "cmdEnde" << 0 << false;
        QTest::newRow("Fenster schließen, Ja") << "Schliessfeld" << 1 << true;
    }
    void klickWaehrendDesDruckens()
    {
        QFETCH(QString, knopf);
        QFETCH(int, antwort);
        QFETCH(bool, ende);
        QTemporaryDir ordner;
        test::Umgebung u;
        auto aufzeichnung = std::make_shared<Druckaufzeichnung>();
        u.plattform.drucker = ui::testDrucker(aufzeichnung);
        // This is the save path the test platform hands out, so "Speichern" pressed during the
        // print writes a file without asking.
        u.plattform.speicherpfade.push_back(ordner.filePath(QStringLiteral("anna.txt")));
        if (antwort >= 0)
            u.plattform.antworten.push_back(antwort ? ui::Antwort::Ja : ui::Antwort::Nein);
        // A QPointer, because "Zurück zur Auswahl" destroys the screen while the print is still
        // running.
        QPointer<FrmAuswertung> frm(&test::protokollZeigen(u));
        const QString text = frm->protokoll();
        // The number of characters the test metrics mark as drawn; the record must hold exactly
        // this many, so none is lost or drawn twice.
        int druckbar = 0;
        for (const Druckzeichen& z : testDruckbild(text))
            druckbar += z.drucken ? 1 : 0;

        bool waehrendDesDruckensZerstoert = false;
        // The hook is given a running count. At 20 the click is made while the print runs; at 30
        // the hook records whether the screen has gone by then.
        aufzeichnung->beimZeichnen = [&](int anzahl) {
            if (anzahl == 30)
                waehrendDesDruckensZerstoert = frm.isNull();
            if (anzahl != 20)
                return;
            // The click must come while this screen is printing, or the row tests nothing.
            QVERIFY(frm && frm->druckLaeuft());
            if (knopf == QLatin1String("Schliessfeld"))
                frm->close();
            else
                klick(frm->findChild<QPushButton*>(knopf));
        };
        klick(frm->cmdDrucken);
        test::aufraeumen();

        // One whole document, every character once.
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("drucken")).size(), 1);
        // The click during the print neither starts a second job nor breaks off the first.
        QCOMPARE(aufzeichnung->auftraege, 1);
        QCOMPARE(aufzeichnung->beendet, 1);
        QCOMPARE(aufzeichnung->zeichen.size(), druckbar);
        QCOMPARE(aufzeichnung->textDerSeite(1), QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
        QCOMPARE(u.programm.beendet(), ende);
        QVERIFY(u.plattform.meldungen().isEmpty());
        // Going back destroyed the screen during the print, yet the print went on to its end and
        // only the start screen shows.
        if (knopf == QLatin1String("cmdAuswahl")) {
            QVERIFY(waehrendDesDruckensZerstoert); // the screen went while it printed
            QCOMPARE(u.sichtbare(), QStringList{"frmStart"});
        } else if (!ende) {
            QVERIFY(frm && !frm->druckLaeuft());
            QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
        }
        // Saving during the print still wrote the file.
        if (knopf == QLatin1String("cmdSpeichern"))
            QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("anna.txt"))));
    }

    // The real print job on a QPrinter writing a PDF file.
    void pdf_data()
    {
        QTest::addColumn<int>("aufgaben");
        QTest::addColumn<int>("seiten");
        // Three tasks fit on one page; eighty need a second one.
        QTest::newRow("kurz") << 3 << 1;
        QTest::newRow("zwei Seiten") << 80 << 2;
    }
    void pdf()
    {
        QFETCH(int, aufgaben);
        QFETCH(int, seiten);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("protokoll.pdf"));
        test::Umgebung u;
        // The printer factory returns a real print job that writes a PDF to the given file.
        u.plattform.drucker = [datei] { return ui::pdfDruckauftrag(datei); };
        test::Uebung uebung;
        uebung.zeilen = test::beantworteteZeilen(aufgaben);
        klick(test::protokollZeigen(u, uebung).cmdDrucken);
        QVERIFY(u.plattform.meldungen().isEmpty());
        QCOMPARE(pdfSeiten(datei), seiten);
    }

    void pdfFehler()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        // The folder "fehlt" is never created, so the PDF cannot be opened for writing.
        const QString datei = ordner.filePath(QStringLiteral("fehlt/protokoll.pdf"));
        u.plattform.drucker = [datei] { return ui::pdfDruckauftrag(datei); };
        // QPainter warns when it cannot begin, and the test fails if that warning is not logged.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        klick(test::protokollZeigen(u).cmdDrucken);
        const QStringList meldungen = u.plattform.meldungen();
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().startsWith(QStringLiteral("Das Protokoll konnte nicht gedruckt werden.\n\nGrund: ")),
                 qPrintable(meldungen.first()));
        // The failed job must leave no file behind.
        QVERIFY(!QFile::exists(datei));
    }
};

// QTEST_MAIN creates a full QApplication, which the shown screens and the QPrinter need.
QTEST_MAIN(TstDrucken)
#include "tst_drucken.moc"
