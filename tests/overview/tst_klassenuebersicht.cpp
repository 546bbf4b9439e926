// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class folder and what the overview makes of it: the two tables,
// the skipped files, the pupils, the tables of facts and the command line.

#include "beispielordner.h"

#include "overview/kommandozeile.h"
#include "overview/ordnerlesen.h"
#include "overview/tabellen.h"
#include "overview/tafel.h"
#include "overview/uebersichtdruck.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

using namespace rk;
using namespace rk::uebersicht;

namespace {

QString alsText(const QByteArray& csvBytes)
{
    if (!csvBytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("(ohne Byte-Order-Mark)");
    return QString::fromUtf8(csvBytes.mid(3));
}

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
    QStringList liste;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString eintrag = info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                          + QString::number(info.lastModified().toMSecsSinceEpoch());
        QFile datei(info.filePath());
        if (info.isFile() && !info.isSymLink() && datei.open(QIODevice::ReadOnly))
            eintrag += QLatin1Char(' ')
                       + QString::fromLatin1(QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1).toHex());
        liste << eintrag;
    }
    liste.sort();
    return liste;
}

} // namespace

class TstKlassenuebersicht : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_ordner;
    Einlesergebnis m_ergebnis;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_ordner = m_tmp.filePath(QStringLiteral("klasse"));
        test::beispielordnerAnlegen(m_ordner);
        m_ergebnis = ordnerEinlesen(m_ordner);
        QVERIFY(m_ergebnis.ordnerFehler.isEmpty());
        QVERIFY(!m_ergebnis.abgebrochen);
    }

    void protokolltabelle()
    {
        QCOMPARE(alsText(protokolleCsv(m_ergebnis.uebersicht)), test::erwarteteProtokolle());
    }

    void aufgabentabelle()
    {
        QCOMPARE(alsText(aufgabenCsv(m_ergebnis.uebersicht)), test::erwarteteAufgaben());
    }

    void uebersprungeneDateien()
    {
        QCOMPARE(uebersprungenText(m_ergebnis.uebersicht), test::erwarteteUebersprungene());
    }

    void schueler()
    {
        const Klassenuebersicht& u = m_ergebnis.uebersicht;
        QStringList namen;
        for (const Schueler& s : u.schueler)
            namen << s.anzeige() + QLatin1Char('/') + QString::number(s.protokolle.size());
        QCOMPARE(namen, QStringList({"Ben/1", "Anna (3 a)/4", "Carla (3 a)/1", "Meyer, Lisa - Marie (4b)/1"}));
        QCOMPARE(u.klassen, QStringList({"3 a", "4b"}));
        QCOMPARE(u.erstesDatum(), QDate(2026, 11, 10));
        QCOMPARE(u.letztesDatum(), QDate(2026, 11, 17));
        QCOMPARE(u.fehlversuche(), 5 + 3 * 3 + 2 + 1);

        // Anna's hardest: 56 : 8 (6 of 12), then 7 · 8 (5 of 12); 6 · 7 never wrong.
        QStringList schwer;
        for (int i : schwierigsteAufgaben(u, 1, 5))
            schwer << u.aufgaben.at(i).aufgabe;
        QCOMPARE(schwer, QStringList({"56 : 8", "7 · 8"}));
        QCOMPARE(schwierigsteAufgaben(u, 1, 1).size(), 1);
        QVERIFY(schwierigsteAufgaben(u, 2, 5).isEmpty());

        // Who failed 7 · 8: Anna and Lisa Marie.
        const Aufgabenstatistik& sieben = u.aufgaben.at(2);
        QCOMPARE(sieben.aufgabe, QStringLiteral("7 · 8"));
        QCOMPARE(sieben.schuelerMitFehlversuch, QList<int>({1, 3}));
    }

    // The file order does not change the result.
    void reihenfolgeEgal()
    {
        Sammler vorwaerts;
        Sammler rueckwaerts;
        QList<std::pair<QString, protokollformat::Protokoll>> gelesen;
        for (const QString& datei : dateienSuchen(m_ordner).dateien) {
            QFile f(QDir(m_ordner).filePath(datei));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto e = protokollformat::lesen(protokolltext(f.readAll()));
            if (e.protokoll)
                gelesen.append({datei, *e.protokoll});
        }
        for (const auto& [datei, p] : gelesen)
            vorwaerts.protokoll(datei, p);
        for (auto it = gelesen.crbegin(); it != gelesen.crend(); ++it)
            rueckwaerts.protokoll(it->first, it->second);
        const Klassenuebersicht a = std::move(vorwaerts).ergebnis();
        const Klassenuebersicht b = std::move(rueckwaerts).ergebnis();
        QCOMPARE(protokolleCsv(b), protokolleCsv(a));
        QCOMPARE(aufgabenCsv(b), aufgabenCsv(a));
    }

    void tafel()
    {
        const Klassenuebersicht& u = m_ergebnis.uebersicht;
        const Tafel mal = tafelErstellen(u, Rechenzeichen::Mal);
        QCOMPARE(mal.zeilen.size(), 9);  // · 2 … · 10
        QCOMPARE(mal.spalten.size(), 10); // 1 · … 10 ·
        QCOMPARE(mal.zeilenkopf(6), QStringLiteral("· 8"));
        QCOMPARE(mal.spaltenkopf(6), QStringLiteral("7 ·"));
        QCOMPARE(u.aufgaben.at(mal.zelle(6, 6)).aufgabe, QStringLiteral("7 · 8"));
        QCOMPARE(u.aufgaben.at(mal.zelle(5, 5)).aufgabe, QStringLiteral("6 · 7"));
        QCOMPARE(mal.zelle(0, 0), -1);
        // "56 : 8" sits where "7 · 8" sits.
        const Tafel durch = tafelErstellen(u, Rechenzeichen::Durch);
        QCOMPARE(durch.spaltenkopf(6), QStringLiteral("= 7"));
        QCOMPARE(u.aufgaben.at(durch.zelle(6, 6)).aufgabe, QStringLiteral("56 : 8"));
        const Tafel minus = tafelErstellen(u, Rechenzeichen::Minus);
        QCOMPARE(u.aufgaben.at(minus.zelle(3, 7)).aufgabe, QStringLiteral("12 - 5"));
        const Tafel plus = tafelErstellen(u, Rechenzeichen::Plus);
        QCOMPARE(u.aufgaben.at(plus.zelle(4, 6)).aufgabe, QStringLiteral("6 + 6"));
        QCOMPARE(u.aufgaben.at(plus.zelle(3, 4)).aufgabe, QStringLiteral("4 + 5"));
        for (const Tafel* t : {&mal, &durch, &minus, &plus})
            QVERIFY(t->ausserhalb.isEmpty());
    }

    void tafelAusserhalb()
    {
        Sammler s;
        const auto e = protokollformat::lesen(test::protokollVon(
            {QStringLiteral("Eva"), QString(), QStringLiteral("1.1.26"), 2, 0.f, 0.f,
             {QStringLiteral("1 · 1 = 1 (2s)"), QStringLiteral("7 · 8 = 56 (2s)"), QStringLiteral("7 · 8 = 54 (2s)")}}));
        QVERIFY2(e.protokoll, qPrintable(e.grund));
        s.protokoll(QStringLiteral("eva.txt"), *e.protokoll);
        const Klassenuebersicht u = std::move(s).ergebnis();
        const Tafel mal = tafelErstellen(u, Rechenzeichen::Mal);
        QStringList draussen;
        for (int i : mal.ausserhalb)
            draussen << protokollformat::aufgabenzeile(u.aufgaben.at(i).aufgabe, u.aufgaben.at(i).ergebnis);
        QCOMPARE(draussen.size(), 2);
        QVERIFY(draussen.contains(QStringLiteral("1 · 1 = 1")));
    }

    void farben()
    {
        QCOMPARE(quotenfarbe(0).hslHue(), 120);
        QCOMPARE(quotenfarbe(25).hslHue(), 60);
        QCOMPARE(quotenfarbe(50).hslHue(), 0);
        QCOMPARE(quotenfarbe(90).hslHue(), 0);
        QCOMPARE(quotenfarbeName(0), QStringLiteral("grün"));
        QCOMPARE(quotenfarbeName(20), QStringLiteral("gelb"));
        QCOMPARE(quotenfarbeName(40), QStringLiteral("orange"));
        QCOMPARE(quotenfarbeName(100), QStringLiteral("rot"));
    }

    // A long print goes on over pages; each repeats the column titles, none
    // runs into the footer.
    void druckseiten()
    {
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
                if (s.y == druckflaeche::kFusszeile) {
                    QCOMPARE(s.text, QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
                    continue;
                }
                QVERIFY(s.y >= druckflaeche::kOben && s.y + kZeile <= druckflaeche::kUnten);
                QVERIFY2(s.x >= druckflaeche::kLinks && s.x + 1.8 * s.text.size() <= druckflaeche::kLinks + druckflaeche::kBreite + 0.01, qPrintable(s.text));
                if (s.y < druckflaeche::kOben + 2 * kZeile)
                    oben << s.text;
            }
            if (seite > 1)
                QVERIFY2(oben.contains(QStringLiteral("Name")), qPrintable(oben.join(QLatin1Char('|'))));
        }
    }

    void datum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("zweistellig") << "12.12.26" << QDate(2026, 12, 12);
        QTest::newRow("vierstellig") << "01.02.2027" << QDate(2027, 2, 1);
        QTest::newRow("zweistellig 99") << "31.12.99" << QDate(2099, 12, 31);
        QTest::newRow("31. Februar") << "31.02.26" << QDate();
        QTest::newRow("einstelliger Tag") << "1.2.26" << QDate();
        QTest::newRow("Schrägstriche") << "12/12/26" << QDate();
        QTest::newRow("Wort") << "gestern" << QDate();
        QTest::newRow("leer") << "" << QDate();
    }
    void datum()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        QCOMPARE(datumLesen(text), datum);
    }

    void csvFelder_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("schlicht") << "Anna" << "Anna;x\r\n";
        QTest::newRow("Semikolon") << "a;b" << "\"a;b\";x\r\n";
        QTest::newRow("Anführungszeichen") << "Lisa \"Lili\"" << "\"Lisa \"\"Lili\"\"\";x\r\n";
        QTest::newRow("Zeilenumbruch") << "a\nb" << "\"a\nb\";x\r\n";
        QTest::newRow("Wagenrücklauf") << "a\rb" << "\"a\rb\";x\r\n";
        QTest::newRow("Komma bleibt") << "Meyer, Lisa" << "Meyer, Lisa;x\r\n";
    }
    void csvFelder()
    {
        QFETCH(QString, feld);
        QFETCH(QString, zeile);
        const QByteArray bytes = csv({QStringLiteral("Kopf"), QStringLiteral("K")}, {{feld, QStringLiteral("x")}});
        QCOMPARE(alsText(bytes), QStringLiteral("Kopf;K\r\n") + zeile);
    }

    void dezimalzahlen()
    {
        QCOMPARE(dezimal(12.5), QStringLiteral("12,5"));
        QCOMPARE(dezimal(100), QStringLiteral("100,0"));
        QCOMPARE(dezimal(100.0 / 3), QStringLiteral("33,3"));
        QCOMPARE(dezimal(2.0 / 3), QStringLiteral("0,7"));
    }

    // Links to folders are not followed, links to files are read, a file
    // over 1 MB and a pipe are left alone.
    void dateisuche()
    {
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        test::speichern(tmp.path(), QStringLiteral("unten/ben.txt"), test::ben());
        QVERIFY(QFile::link(d.filePath(QStringLiteral("unten")), d.filePath(QStringLiteral("verweis_ordner"))));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("unten/ben.txt")), d.filePath(QStringLiteral("verweis_datei.txt"))));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("fehlt")), d.filePath(QStringLiteral("verweis_ins_leere"))));
        test::schreiben(d.filePath(QStringLiteral("gross.txt")), QByteArray(kGroessteDatei + 1, 'x'));
        test::schreiben(d.filePath(QStringLiteral("genau_1_MB.txt")), QByteArray(kGroessteDatei, 'x'));
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
        test::schreiben(d.filePath(QStringLiteral(".versteckt/x.txt")), "x");

        QCOMPARE(dateienSuchen(tmp.path()).dateien,
                 QStringList({".versteckt/x.txt", "genau_1_MB.txt", "gross.txt", "unten/ben.txt", "verweis_datei.txt"}));
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        QCOMPARE(e.uebersicht.protokolle.size(), 2);
        QCOMPARE(uebersprungenText(e.uebersicht),
                 QStringList({".versteckt/x.txt: keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum",
                              "genau_1_MB.txt: keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum",
                              "gross.txt: größer als 1 MB"}));
    }

    void nichtLesbar()
    {
        if (::geteuid() == 0)
            QSKIP("Für root ist jede Datei lesbar.");
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        test::speichern(tmp.path(), QStringLiteral("zu/ben.txt"), test::ben());
        test::speichern(tmp.path(), QStringLiteral("gesperrt.txt"), test::ben());
        QFile::setPermissions(d.filePath(QStringLiteral("gesperrt.txt")), {});
        QFile::setPermissions(d.filePath(QStringLiteral("zu")), {});
        const Einlesergebnis e = ordnerEinlesen(tmp.path());
        QFile::setPermissions(d.filePath(QStringLiteral("zu")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(uebersprungenText(e.uebersicht),
                 QStringList({"gesperrt.txt: nicht lesbar: keine Berechtigung",
                              "zu/: Ordner nicht lesbar: keine Berechtigung"}));
    }

    void abbrechen()
    {
        Fortschritt f;
        int meldungen = 0;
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
        QCOMPARE(ordnerEinlesen(m_tmp.filePath(QStringLiteral("gibt_es_nicht"))).ordnerFehler,
                 QStringLiteral("nicht vorhanden"));
        QCOMPARE(ordnerEinlesen(QDir(m_ordner).filePath(QStringLiteral("ben.txt"))).ordnerFehler,
                 QStringLiteral("kein Ordner"));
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
        QTest::newRow("nichts") << QStringList() << int(A::Fenster) << "" << "" << "" << "";
        QTest::newRow("Ordner") << QStringList{"/k"} << int(A::Fenster) << "/k" << "" << "" << "";
        QTest::newRow("beide CSV") << QStringList{"/k", "--csv", "p.csv", "--aufgaben-csv=a.csv"} << int(A::Dateien)
                                   << "/k" << "p.csv" << "a.csv" << "";
        QTest::newRow("Option zuerst") << QStringList{"--aufgaben-csv", "a.csv", "/k"} << int(A::Dateien) << "/k" << ""
                                       << "a.csv" << "";
        QTest::newRow("Hilfe") << QStringList{"/k", "--help"} << int(A::Hilfe) << "" << "" << "" << "";
        QTest::newRow("-h") << QStringList{"-h"} << int(A::Hilfe) << "" << "" << "" << "";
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
        if (a.art == Aufruf::Art::Fehler || a.art == Aufruf::Art::Hilfe)
            return;
        QCOMPARE(a.ordner, ordner);
        QCOMPARE(a.protokolleCsv, protokolle);
        QCOMPARE(a.aufgabenCsv, aufgaben);
    }

    // The command line writes both files, lists the skipped ones and
    // changes nothing in the folder.
    void ohneFenster()
    {
        const QStringList vorher = fingerabdruck(m_ordner);
        Aufruf a = aufrufLesen({m_ordner, QStringLiteral("--csv"), m_tmp.filePath(QStringLiteral("p.csv")),
                                QStringLiteral("--aufgaben-csv"), m_tmp.filePath(QStringLiteral("a.csv"))});
        QString meldungen;
        QTextStream strom(&meldungen);
        QCOMPARE(dateienSchreiben(a, strom), kErfolg);
        QStringList erwartet;
        for (const QString& u : test::erwarteteUebersprungene())
            erwartet << QStringLiteral("übersprungen: ") + u;
        QCOMPARE(meldungen.split(QLatin1Char('\n'), Qt::SkipEmptyParts), erwartet);
        QFile p(m_tmp.filePath(QStringLiteral("p.csv")));
        QFile f(m_tmp.filePath(QStringLiteral("a.csv")));
        QVERIFY(p.open(QIODevice::ReadOnly) && f.open(QIODevice::ReadOnly));
        QCOMPARE(alsText(p.readAll()), test::erwarteteProtokolle());
        QCOMPARE(alsText(f.readAll()), test::erwarteteAufgaben());
        QCOMPARE(fingerabdruck(m_ordner), vorher);

        // An unreadable folder, and a file that cannot be written.
        meldungen.clear();
        a.ordner = m_tmp.filePath(QStringLiteral("gibt_es_nicht"));
        QCOMPARE(dateienSchreiben(a, strom), kFalscherAufruf);
        QVERIFY(meldungen.contains(QStringLiteral("nicht lesbar")));
        a.ordner = m_ordner;
        a.protokolleCsv = m_tmp.filePath(QStringLiteral("gibt_es_nicht/p.csv"));
        QCOMPARE(dateienSchreiben(a, strom), kNichtGeschrieben);
        QVERIFY(meldungen.contains(QStringLiteral("wurde nicht geschrieben")));
    }
};

QTEST_GUILESS_MAIN(TstKlassenuebersicht)
#include "tst_klassenuebersicht.moc"
