// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: every option, wrong factors and wrong calls with what
// they print and their exit code, and the factor that fills a screen.

#include "app/befehlszeile.h"
#include "app/vorstart.h"

#include <QProcess>
#include <QTest>

using namespace rk;

// Checks the command-line reader and what the program prints before any window opens.
// befehlszeileLesen turns an argument list into an Aufruf. antwortOhneFenster and sprachhinweis
// turn that Aufruf into output, and bildschirmfuellenderFaktor picks a scale factor for a screen
// size. Each slot with a _data partner runs once per table row, fetching its columns by the names
// they were added under. Aufruf::Art is registered as a metatype so it can be a table column, and
// one slot starts the built program to see that help, version and errors come out without the
// window system.
Q_DECLARE_METATYPE(rk::Aufruf::Art)

class TstBefehlszeile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs an argument list with the expected kind of call, factor, fill flag and start
    // of the error line. A factor of 0.0 cannot be mistaken for a real one, because accepted
    // factors run from 1 to 4.
    void aufrufe_data()
    {
        using A = Aufruf::Art;
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<A>("art");
        QTest::addColumn<double>("faktor"); // 0: none
        QTest::addColumn<bool>("fuellend");
        QTest::addColumn<QString>("fehler"); // part of the error line

        QTest::newRow("ohne Argumente") << QStringList{} << A::Starten << 0.0 << false << QString();
        QTest::newRow("--help") << QStringList{"--help"} << A::Hilfe << 0.0 << false << QString();
        QTest::newRow("-h") << QStringList{"-h"} << A::Hilfe << 0.0 << false << QString();
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << 0.0 << false << QString();
        // Help wins over version whatever their order, so both orders give Hilfe here and in later
        // rows.
        QTest::newRow("Hilfe vor Version") << QStringList{"--version", "--help"} << A::Hilfe << 0.0 << false << QString();
        // Both a decimal comma and a decimal point are accepted, so "1,5" and "1.5" both give 1.5.
        QTest::newRow("1,5") << QStringList{"--skalierung", "1,5"} << A::Starten << 1.5 << false << QString();
        QTest::newRow("1.5") << QStringList{"--skalierung", "1.5"} << A::Starten << 1.5 << false << QString();
        // The factor may also be joined to the option with "=", as in "--skalierung=2,25" giving
        // 2.25.
        QTest::newRow("=2,25") << QStringList{"--skalierung=2,25"} << A::Starten << 2.25 << false << QString();
        QTest::newRow("1") << QStringList{"--skalierung", "1"} << A::Starten << 1.0 << false << QString();
        // The upper bound is inclusive: 4,0 is accepted, while 4,0001 in the loop below is
        // rejected.
        QTest::newRow("4,0") << QStringList{"--skalierung", "4,0"} << A::Starten << 4.0 << false << QString();
        QTest::newRow("bildschirmfüllend") << QStringList{"--bildschirmfuellend"} << A::Starten << 0.0 << true << QString();

        const QString ungueltig = QStringLiteral("ist ungültig: erlaubt ist eine Zahl von 1 bis 4");
        // Each value becomes its own row named after it, expecting the same message with the value
        // quoted. Only the start of the message is checked, since the full line continues with an
        // example, as the program rows show. The list covers out-of-range values, stray
        // separators, a leading blank, exponent form, a sign and the empty string.
        for (const char* wert : {"0,5", "4,1", "abc", "0", "4,0001", "1,", ",5", "1,5,2", " 1,5", "1e0", "-1", "", "\u00b9"})
            QTest::addRow("Faktor \"%s\"", wert) << QStringList{"--skalierung", QString::fromUtf8(wert)} << A::Fehler
                                                << 0.0 << false
                                                << QStringLiteral("Der Faktor \u201e%1\u201c %2").arg(QString::fromUtf8(wert), ungueltig);
        QTest::newRow("=4,1") << QStringList{"--skalierung=4,1"} << A::Fehler << 0.0 << false
                              << QStringLiteral("Der Faktor \u201e4,1\u201c ") + ungueltig;
        // An option needing a value at the end of the list is reported as a missing factor rather
        // than an unknown option.
        QTest::newRow("Faktor fehlt") << QStringList{"--skalierung"} << A::Fehler << 0.0 << false
                                      << QStringLiteral("Bei --skalierung fehlt der Faktor");
        // A following option is not taken as the factor's value; it is read as the factor and
        // rejected as invalid.
        QTest::newRow("Faktor ist eine Option") << QStringList{"--skalierung", "--help"} << A::Fehler << 0.0 << false
                                                << QStringLiteral("Der Faktor \u201e--help\u201c");
        QTest::newRow("unbekannte Option") << QStringList{"--farbe"} << A::Fehler << 0.0 << false
                                           << QStringLiteral("Unbekannte Option \u201e--farbe\u201c.");
        // Option names are compared case-sensitively.
        QTest::newRow("Großschreibung") << QStringList{"--Skalierung", "2"} << A::Fehler << 0.0 << false
                                        << QStringLiteral("Unbekannte Option \u201e--Skalierung\u201c.");
        // A toolkit option is reported like any other unknown option.
        QTest::newRow("Option des Toolkits") << QStringList{"-platform", "xcb"} << A::Fehler << 0.0 << false
                                             << QStringLiteral("Unbekannte Option \u201e-platform\u201c.");
        // An error wins over help, so a bad option after --help still gives Fehler and exit code
        // 2.
        QTest::newRow("Fehler vor Hilfe") << QStringList{"--help", "--farbe"} << A::Fehler << 0.0 << false
                                          << QStringLiteral("Unbekannte Option");
        // A plain argument is taken as a file and does not stop the start.
        QTest::newRow("Dateiname") << QStringList{"protokoll.txt"} << A::Starten << 0.0 << false << QString();
        // A lone dash is neither an option nor a file and is rejected.
        QTest::newRow("Strich allein") << QStringList{"-"} << A::Fehler << 0.0 << false
                                       << QStringLiteral("Unerwartetes Argument \u201e-\u201c.");
        const QString eineGroesse = QStringLiteral("Nur eine Größenangabe ist erlaubt");
        // Only one size choice is allowed, and repeating the same one counts as a second choice.
        QTest::newRow("beide Größen") << QStringList{"--skalierung", "2", "--bildschirmfuellend"} << A::Fehler << 0.0
                                      << false << eineGroesse;
        QTest::newRow("zweimal Faktor") << QStringList{"--skalierung", "2", "--skalierung=3"} << A::Fehler << 0.0
                                        << false << eineGroesse;
        QTest::newRow("zweimal füllend") << QStringList{"--bildschirmfuellend", "--bildschirmfuellend"} << A::Fehler
                                         << 0.0 << false << eineGroesse;
        // Reading aloud goes with either size.
        QTest::newRow("vorlesen") << QStringList{"--vorlesen"} << A::Starten << 0.0 << false << QString();
        // Reading aloud combines with a factor and with filling the screen, and repeating it is
        // harmless.
        QTest::newRow("vorlesen mit Faktor") << QStringList{"--vorlesen", "--skalierung", "2"} << A::Starten << 2.0
                                             << false << QString();
        QTest::newRow("bildschirmfüllend vorlesen") << QStringList{"--bildschirmfuellend", "--vorlesen"} << A::Starten
                                                    << 0.0 << true << QString();
        QTest::newRow("zweimal vorlesen") << QStringList{"--vorlesen", "--vorlesen"} << A::Starten << 0.0 << false
                                          << QString();
        QTest::newRow("vorlesen, Hilfe") << QStringList{"--vorlesen", "--help"} << A::Hilfe << 0.0 << false << QString();
        // The flag takes no value, so the "=" form is an unknown option.
        QTest::newRow("vorlesen mit Wert") << QStringList{"--vorlesen=ja"} << A::Fehler << 0.0 << false
                                           << QStringLiteral("Unbekannte Option \u201e--vorlesen=ja\u201c.");
    }
    // Checks the parsed fields first, then the answer given without a window.
    void aufrufe()
    {
        QFETCH(QStringList, argumente);
        QFETCH(Aufruf::Art, art);
        QFETCH(double, faktor);
        QFETCH(bool, fuellend);
        QFETCH(QString, fehler);

        const Aufruf aufruf = befehlszeileLesen(argumente);
        QCOMPARE(aufruf.art, art);
        // An empty skalierung reads as 0.0, matching the row's "none" value.
        QCOMPARE(aufruf.skalierung.value_or(0.0), faktor);
        QCOMPARE(aufruf.bildschirmfuellend, fuellend);
        // vorlesen is expected only when the call is not an error and the exact argument
        // "--vorlesen" is present; "--vorlesen=ja" is not such an element and is an error anyway.
        QCOMPARE(aufruf.vorlesen, art != Aufruf::Art::Fehler && argumente.contains(QStringLiteral("--vorlesen")));

        // No answer means the program goes on to start; help, version and errors answer and end
        // it.
        const std::optional<Antwort> antwort = antwortOhneFenster(aufruf);
        switch (art) {
        case Aufruf::Art::Starten:
            QVERIFY(!antwort);
            break;
        case Aufruf::Art::Hilfe:
        case Aufruf::Art::Version:
            QVERIFY(antwort);
            QCOMPARE(antwort->code, 0);
            QCOMPARE(antwort->ausgabe, art == Aufruf::Art::Hilfe ? gebrauchstext() : QStringLiteral("Rechenkerne 3.0\n"));
            QVERIFY(antwort->fehlerausgabe.isEmpty());
            break;
        case Aufruf::Art::Fehler:
            // The error on its own line, then the usage; nothing on standard output.
            QVERIFY(antwort);
            // Errors exit with 2, help and version with 0.
            QCOMPARE(antwort->code, 2);
            QVERIFY(antwort->ausgabe.isEmpty());
            const QString ersteZeile = antwort->fehlerausgabe.section(QLatin1Char('\n'), 0, 0);
            // The row holds only the start of the message after the program-name prefix, so
            // shorter fragments such as "Unbekannte Option" match longer messages.
            QVERIFY2(ersteZeile.startsWith(QStringLiteral("rechenkerne: ") + fehler), qPrintable(ersteZeile));
            // The usage follows the error after one blank line.
            QVERIFY(antwort->fehlerausgabe.endsWith(QStringLiteral("\n\n") + gebrauchstext()));
            break;
        }
    }

    // --sprache: a code of the program's languages, or German and one line
    // on standard error that names the codes; the last one given counts.
    void sprache_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("hinweis");
        const QString codes = QStringLiteral("Sprachen: de, en, uk, ru, ar, fa, tr, pl, ro.\n");
        // Without the option the language stays empty rather than set to German.
        QTest::newRow("ohne") << QStringList{} << QString() << QString();
        QTest::newRow("uk") << QStringList{"--sprache", "uk"} << "uk" << QString();
        QTest::newRow("=ar") << QStringList{"--sprache=ar"} << "ar" << QString();
        QTest::newRow("de") << QStringList{"--sprache", "de"} << "de" << QString();
        // An unknown code falls back to "de" and produces a single hint line listing the available
        // codes.
        QTest::newRow("xx") << QStringList{"--sprache", "xx"} << "de"
                            << QStringLiteral("rechenkerne: Die Sprache \u201exx\u201c gibt es nicht, das Programm "
                                              "startet auf Deutsch. ") + codes;
        // Codes are matched case-sensitively, so "UK" falls back like "xx".
        QTest::newRow("Großbuchstaben") << QStringList{"--sprache=UK"} << "de"
                                        << QStringLiteral("rechenkerne: Die Sprache \u201eUK\u201c gibt es nicht, "
                                                          "das Programm startet auf Deutsch. ") + codes;
        // The last --sprache counts, and an earlier bad code leaves no hint behind.
        QTest::newRow("xx, dann pl") << QStringList{"--sprache", "xx", "--sprache", "pl"} << "pl" << QString();
        // The option also works after a file argument.
        QTest::newRow("mit Datei") << QStringList{"a.rechenkerne", "--sprache", "fa"} << "fa" << QString();
    }
    void sprache()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, sprache);
        QFETCH(QString, hinweis);
        const Aufruf aufruf = befehlszeileLesen(argumente);
        QCOMPARE(aufruf.art, Aufruf::Art::Starten);
        QCOMPARE(aufruf.sprache, sprache);
        // sprachhinweis returns an empty string when the language was recognised or not given.
        QCOMPARE(sprachhinweis(aufruf), hinweis);
    }

    // An assignment file: alone, or with options before or after it; one
    // file only. Help and version still answer without starting. The class
    // round alone or with a file; without the option the program starts as
    // ever.
    void auftragsdatei_data()
    {
        using A = Aufruf::Art;
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<A>("art");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<bool>("blitzrunde");
        // At most one file is accepted, before or after options, and it is recorded even when help
        // or version answer.
        QTest::newRow("allein") << QStringList{"anna.rechenkerne"} << A::Starten << "anna.rechenkerne" << QString()
                                << false;
        QTest::newRow("Pfad mit Blanks") << QStringList{"/home/lehrer/Übungen/Anna 3a.rechenkerne"} << A::Starten
                                         << "/home/lehrer/Übungen/Anna 3a.rechenkerne" << QString() << false;
        QTest::newRow("Faktor davor") << QStringList{"--skalierung", "2", "a.rechenkerne"} << A::Starten
                                      << "a.rechenkerne" << QString() << false;
        QTest::newRow("füllend danach") << QStringList{"a.rechenkerne", "--bildschirmfuellend"} << A::Starten
                                        << "a.rechenkerne" << QString() << false;
        QTest::newRow("mit Hilfe") << QStringList{"a.rechenkerne", "--help"} << A::Hilfe << "a.rechenkerne" << QString()
                                   << false;
        QTest::newRow("mit Version") << QStringList{"--version", "a.rechenkerne"} << A::Version << "a.rechenkerne"
                                     << QString() << false;
        // A second plain argument is rejected by name as unexpected.
        QTest::newRow("zwei Dateien") << QStringList{"a.rechenkerne", "b.rechenkerne"} << A::Fehler << QString()
                                      << QStringLiteral("Unerwartetes Argument \u201eb.rechenkerne\u201c.") << false;
        // An empty argument is not taken as a file name.
        QTest::newRow("leer") << QStringList{""} << A::Fehler << QString()
                              << QStringLiteral("Unerwartetes Argument \u201e\u201c.") << false;
        QTest::newRow("Blitzrunde") << QStringList{"--blitzrunde"} << A::Starten << QString() << QString() << true;
        QTest::newRow("Blitzrunde mit Datei") << QStringList{"--blitzrunde", "7er.rechenkerne"} << A::Starten
                                              << "7er.rechenkerne" << QString() << true;
        QTest::newRow("Datei vor Blitzrunde") << QStringList{"7er.rechenkerne", "--blitzrunde"} << A::Starten
                                              << "7er.rechenkerne" << QString() << true;
        QTest::newRow("Blitzrunde vorlesen, füllend") << QStringList{"--vorlesen", "--blitzrunde", "--bildschirmfuellend"}
                                                      << A::Starten << QString() << QString() << true;
        QTest::newRow("Blitzrunde, Hilfe") << QStringList{"--blitzrunde", "--help"} << A::Hilfe << QString() << QString()
                                           << true;
        // An invalid blitzrunde option makes the whole call an error, and blitzrunde stays false.
        QTest::newRow("Blitzrunde mit Wert") << QStringList{"--blitzrunde=ja"} << A::Fehler << QString()
                                             << QStringLiteral("Unbekannte Option \u201e--blitzrunde=ja\u201c.") << false;
    }
    void auftragsdatei()
    {
        QFETCH(QStringList, argumente);
        QFETCH(Aufruf::Art, art);
        QFETCH(QString, datei);
        QFETCH(QString, fehler);
        QFETCH(bool, blitzrunde);
        const Aufruf aufruf = befehlszeileLesen(argumente);
        QCOMPARE(aufruf.art, art);
        // For errors only the message is checked, since no file is expected.
        if (art == Aufruf::Art::Fehler)
            QCOMPARE(aufruf.fehler, fehler);
        else
            QCOMPARE(aufruf.datei, datei);
        QCOMPARE(aufruf.blitzrunde, blitzrunde);
    }

    // The file is kept as the bytes given, whatever the system's encoding.
    void dateinameAlsBytes()
    {
        // The path is passed as raw bytes in argv form, with the program name first and a
        // terminating null pointer not counted in argc.
        QByteArray programm("rechenkerne"), vorlesen("--vorlesen"), datei("/tmp/J\xF6rg.rechenkerne");
        char* argumente[] = {programm.data(), vorlesen.data(), datei.data(), nullptr};
        Aufruf aufruf;
        // Here the false result goes with a call that starts the program.
        QVERIFY(!befehlszeileAnwenden(3, argumente, aufruf));
        // dateipfad is compared with the original byte array, so any change made in decoding would
        // fail.
        QCOMPARE(aufruf.dateipfad, datei);
        QVERIFY(aufruf.vorlesen);
    }

    // The program itself answers before it touches the window system: it
    // runs here with a platform that cannot start.
    void programm_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehlerausgabe");
        // The expected outputs are the same text the in-process rows check, now read from the real
        // streams.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Rechenkerne 3.0\n" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << 0 << gebrauchstext() << QString();
        QTest::newRow("unbekannt") << QStringList{"--farbe"} << 2 << QString()
                                   << QStringLiteral("rechenkerne: Unbekannte Option \u201e--farbe\u201c.\n\n") + gebrauchstext();
        QTest::newRow("Faktor 4,1") << QStringList{"--skalierung", "4,1"} << 2 << QString()
                                    << QStringLiteral("rechenkerne: Der Faktor \u201e4,1\u201c ist ungültig: erlaubt ist "
                                                      "eine Zahl von 1 bis 4, z. B. 1,5.\n\n") + gebrauchstext();
    }
    void programm()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehlerausgabe);
        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Naming a platform plugin that does not exist and removing both display variables means
        // any attempt to start the GUI fails. A normal exit with the expected code then shows the
        // answer came first.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine"));
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        prozess.setProcessEnvironment(umgebung);
        // RK_PROGRAMMORDNER must name the directory holding the built program.
        prozess.start(QStringLiteral(RK_PROGRAMMORDNER "/rechenkerne"), argumente);
        // Gives the program up to 60 seconds before the test fails.
        QVERIFY(prozess.waitForFinished(60000));
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), code);
        // Both streams are decoded as UTF-8 so the quotation marks and umlauts compare equal.
        QCOMPARE(QString::fromUtf8(prozess.readAllStandardOutput()), ausgabe);
        QCOMPARE(QString::fromUtf8(prozess.readAllStandardError()), fehlerausgabe);
    }

    // The usage fits a terminal of 80 columns and names every option.
    void gebrauchstextPasstInsTerminal()
    {
        // Line width is counted in QString characters, at most 80 per line.
        const QStringList zeilen = gebrauchstext().split(QLatin1Char('\n'));
        for (const QString& zeile : zeilen)
            QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
        // Each listed option string must appear literally in the usage text.
        for (const char* option : {"[DATEI]", "--skalierung FAKTOR", "--bildschirmfuellend", "--vorlesen", "--blitzrunde",
                                   "-h, --help", "--version"})
            QVERIFY2(gebrauchstext().contains(QLatin1String(option)), option);
    }

    // The factor that fills a screen with the exercise screen: it fits, and
    // the next step up would not (or it is the largest factor).
    void bildschirmfuellend_data()
    {
        QTest::addColumn<QSize>("verfuegbar");
        QTest::addColumn<double>("faktor");
        // Each screen size is paired with the factor expected for an 801 by 634 window. A height
        // reduced by a taskbar from 1080 to 1048 still gives 1.5, and a portrait screen gets a
        // smaller factor than the same screen lying flat.
        QTest::newRow("1024 × 768") << QSize(1024, 768) << 1.0;
        QTest::newRow("1920 × 1080") << QSize(1920, 1080) << 1.5;
        QTest::newRow("3840 × 2160") << QSize(3840, 2160) << 3.25;
        QTest::newRow("1920 × 1080 mit Leiste") << QSize(1920, 1048) << 1.5;
        QTest::newRow("hochkant: die Breite zählt") << QSize(1080, 1920) << 1.25;
        // Screens smaller than the window, and an empty size, get the smallest factor 1.0.
        QTest::newRow("kleiner als das Fenster") << QSize(800, 600) << 1.0;
        QTest::newRow("nichts gemessen") << QSize() << 1.0;
        // The factor never exceeds 4, however large the screen.
        QTest::newRow("8K: höchstens 4") << QSize(7680, 4320) << 4.0;
    }
    void bildschirmfuellend()
    {
        QFETCH(QSize, verfuegbar);
        QFETCH(double, faktor);
        const QSize fenster(801, 634);
        const double gewaehlt = bildschirmfuellenderFaktor(verfuegbar, fenster);
        QCOMPARE(gewaehlt, faktor);
        // Fitting is required only when the screen holds the window plus its frame; otherwise 1.0
        // is returned even though it does not fit.
        if (verfuegbar.width() >= fenster.width() + kFensterrahmen.width()
            && verfuegbar.height() >= fenster.height() + kFensterrahmen.height())
            QVERIFY(passt(verfuegbar, fenster, gewaehlt));
        // The chosen factor must be the largest that fits: either it is the cap of 4, or one more
        // step would not fit.
        QVERIFY(gewaehlt == 4.0 || !passt(verfuegbar, fenster, gewaehlt + kFaktorschritt));
        // The chosen factor written with QString::number must also be accepted by the parser, for
        // example 3.25 as "3.25".
        QVERIFY(faktorLesen(QString::number(gewaehlt)));
    }
};

// Provides main, which runs each private slot as a test, filling a slot's table from its _data
// partner first.
QTEST_MAIN(TstBefehlszeile)
#include "tst_befehlszeile.moc"
