// SPDX-License-Identifier: GPL-3.0-or-later
// The class round: its sequence on the fake clock (timing, weiter, zurück,
// W, pause, the end, keys that come too fast), the sizes it lays itself out
// by, the set-up window with mouse, keyboard and screen reader, and a whole
// round driven offscreen to its end, its print and the next round.

#include "blitzrunde/anordnung.h"
#include "blitzrunde/aufgabenwahl.h"
#include "blitzrunde/blitzrunde.h"
#include "blitzrunde/frm_blitzrunde.h"
#include "blitzrunde/frm_geschafft.h"
#include "blitzrunde/rundenansicht.h"
#include "blitzrunde/vorgaben.h"
#include "state/zufall.h"
#include "testumgebung.h"
#include "ui/mithoerer.h"
#include "ui/test_drucker.h"
#include "ui/test_plattform.h"
#include "ui/test_sprecher.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <set>

using namespace rk;
using blitz::Rundenablauf;
using blitz::Rundenwahl;
using test::klick;

namespace {

// Tasks "A", "B", … with the solutions "a", "b", …
std::vector<katalog::Zeile> buchstaben(int n)
{
    std::vector<katalog::Zeile> aufgaben;
    for (int i = 0; i < n; ++i)
        aufgaben.push_back({QString(QChar('A' + i)), QString(QChar('a' + i))});
    return aufgaben;
}

// A round of n tasks on the fake clock, worked by a script of keys at given
// seconds ("w@1.5": weiter, "z" zurück, "l" W, "p" pause, "e" Esc): what it
// showed, with the seconds since the start.
QStringList verlauf(Rundenwahl wahl, int n, const QString& drehbuch, double bis = 60)
{
    ui::TestPlattform p;
    Rundenablauf runde(p, buchstaben(n), wahl);
    const double anfang = p.zeit;
    QStringList v;
    const auto jetzt = [&] { return QString::number(p.zeit - anfang, 'f', 2) + QLatin1Char(' '); };
    const auto stand = [&] { return QStringLiteral(" %1/%2").arg(runde.nummer()).arg(runde.anzahl()); };
    QObject::connect(&runde, &Rundenablauf::schrittGeaendert, [&] {
        const bool loesung = runde.schritt() == Rundenablauf::Schritt::Loesung;
        v << jetzt() + (loesung ? runde.aufgabe().ergebnis : runde.aufgabe().aufgabe) + stand();
    });
    QObject::connect(&runde, &Rundenablauf::pauseGeaendert,
                     [&] { v << jetzt() + (runde.pausiert() ? QStringLiteral("Pause") : QStringLiteral("weiter")); });
    QObject::connect(&runde, &Rundenablauf::folgeGeaendert, [&] { v << jetzt() + QStringLiteral("W") + stand(); });
    QObject::connect(&runde, &Rundenablauf::beendet, [&] { v << jetzt() + QStringLiteral("Ende"); });
    runde.starten();
    for (const QString& schritt : drehbuch.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        p.laufen(schritt.mid(2).toDouble() - (p.zeit - anfang));
        switch (schritt.at(0).toLatin1()) {
        case 'w': runde.weiter(); break;
        case 'z': runde.zurueck(); break;
        case 'l': runde.zuruecklegen(); break;
        case 'p': runde.pause(); break;
        case 'e': runde.beenden(); break;
        default: break;
        }
    }
    p.laufen(bis - (p.zeit - anfang));
    return v;
}

// An assignment file in a temporary folder.
QString auftragsdatei(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(QStringLiteral("runde.rechenkerne"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("Datei nicht geschrieben");
    return pfad;
}

const QByteArray kMalfolgen = QByteArrayLiteral("Rechenkerne-\xC3\x9C" "bungsauftrag\nTitel: Malfolgen 7 und 8\n"
                                                "7 \xC2\xB7 8\n6 \xC2\xB7 8\n56 : 8\n");

// The program as `rechenkerne --blitzrunde` on the test platform, speaking
// through the double as with --vorlesen.
struct Klassenrunde {
    ui::TestPlattform plattform;
    ui::TestSprecher sprecher{plattform};
    Zufall zufall;
    blitz::Blitzrunde blitzrunde{plattform, sprecher, zufall};

    Klassenrunde()
    {
        zufall.festlegen(20261212);
        blitzrunde.zeigen();
    }
    ~Klassenrunde() { test::aufraeumen(); }

    blitz::FrmBlitzrunde& einrichtung() { return blitzrunde.einrichtung(); }
    blitz::Rundenansicht& ansicht() { return blitzrunde.runde(); }
    Rundenablauf& ablauf() { return *blitzrunde.runde().ablauf(); }
    blitz::FrmGeschafft& ende() { return blitzrunde.ende(); }

    QCheckBox* satz(const QString& beschriftung)
    {
        for (const auto& feld : einrichtung().satzfelder)
            for (QCheckBox* k : feld.kaestchen)
                if (k->text() == beschriftung)
                    return k;
        return nullptr;
    }
};

QString rolleUndName(QObject* objekt)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objekt);
    return i ? QStringLiteral("%1 %2").arg(i->role()).arg(i->text(QAccessible::Name)) : QString();
}

// The controls of a window that a screen reader would announce by nothing
// or by their identifier in the program.
QStringList ohneNamen(QWidget& fenster)
{
    QStringList falsch;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        if (!qobject_cast<QAbstractButton*>(w) && !label && !qobject_cast<QAbstractItemView*>(w))
            continue;
        // The parts of a table (its hidden headers) are the table's.
        if (qobject_cast<QAbstractItemView*>(w->parentWidget()) || !w->isVisibleTo(&fenster))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
        if ((name.isEmpty() && !(label && label->text().isEmpty())) || (!name.isEmpty() && name == w->objectName()))
            falsch << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName()
                          + QStringLiteral(": ") + name;
    }
    return falsch;
}

} // namespace

class TstBlitzrunde : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- the sequence ------------------------------------------------------------------
    void ablauf_data()
    {
        QTest::addColumn<int>("zeigenMs");
        QTest::addColumn<bool>("loesung");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("drehbuch");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("5 s, Lösung 2 s") << 5000 << true << 3 << ""
            << QStringList{"0.00 A 1/3", "5.00 a 1/3", "7.00 B 2/3", "12.00 b 2/3", "14.00 C 3/3", "19.00 c 3/3",
                           "21.00 Ende"};
        QTest::newRow("2 s, ohne Lösung") << 2000 << false << 3 << ""
            << QStringList{"0.00 A 1/3", "2.00 B 2/3", "4.00 C 3/3", "6.00 Ende"};
        QTest::newRow("bis zum Weiterklick") << 0 << true << 2 << "w@1 w@4 w@4.2 w@9 w@20"
            << QStringList{"0.00 A 1/2", "1.00 a 1/2", "4.00 B 2/2", "9.00 b 2/2", "20.00 Ende"};
        QTest::newRow("Weiterklick ohne Lösung") << 0 << false << 2 << "w@3 w@3.3 w@3.5"
            << QStringList{"0.00 A 1/2", "3.00 B 2/2", "3.50 Ende"};
        QTest::newRow("Weiter kürzt die Zeit") << 5000 << true << 2 << "w@1 w@3.5"
            << QStringList{"0.00 A 1/2", "1.00 a 1/2", "3.00 B 2/2", "3.50 b 2/2", "5.50 Ende"};
        QTest::newRow("Pause: die Zeit steht") << 5000 << true << 2 << "p@2 p@10"
            << QStringList{"0.00 A 1/2", "2.00 Pause", "10.00 weiter", "13.00 a 1/2", "15.00 B 2/2", "20.00 b 2/2",
                           "22.00 Ende"};
        QTest::newRow("Pause in der Lösung") << 5000 << true << 2 << "p@6 p@9"
            << QStringList{"0.00 A 1/2", "5.00 a 1/2", "6.00 Pause", "9.00 weiter", "10.00 B 2/2", "15.00 b 2/2",
                           "17.00 Ende"};
        QTest::newRow("Weiter beendet die Pause") << 5000 << true << 2 << "p@2 w@4"
            << QStringList{"0.00 A 1/2", "2.00 Pause", "4.00 a 1/2", "6.00 B 2/2", "11.00 b 2/2", "13.00 Ende"};
        QTest::newRow("Zurück: die Aufgabe davor, neu") << 5000 << true << 3 << "z@8 z@9"
            << QStringList{"0.00 A 1/3", "5.00 a 1/3", "7.00 B 2/3", "8.00 A 1/3", "9.00 A 1/3", "14.00 a 1/3",
                           "16.00 B 2/3", "21.00 b 2/3", "23.00 C 3/3", "28.00 c 3/3", "30.00 Ende"};
        QTest::newRow("Zurück beendet die Pause") << 5000 << true << 2 << "p@1 z@3"
            << QStringList{"0.00 A 1/2", "1.00 Pause", "3.00 A 1/2", "8.00 a 1/2", "10.00 B 2/2", "15.00 b 2/2",
                           "17.00 Ende"};
        // A put back: three tasks later; its second showing once more at the
        // end; each showing once, each task at most twice.
        QTest::newRow("W") << 0 << false << 5 << "l@0.5 w@1 w@2 w@3 l@3.1 l@3.2 w@4 w@5 w@6 l@6.1 w@7"
            << QStringList{"0.00 A 1/5", "0.50 W 1/6", "1.00 B 2/6", "2.00 C 3/6", "3.00 A 4/6", "3.10 W 4/7",
                           "4.00 D 5/7", "5.00 E 6/7", "6.00 A 7/7", "7.00 Ende"};
        QTest::newRow("W bei der letzten Aufgabe") << 0 << false << 2 << "w@1 l@1.5 w@2 w@3"
            << QStringList{"0.00 A 1/2", "1.00 B 2/2", "1.50 W 2/3", "2.00 B 3/3", "3.00 Ende"};
        QTest::newRow("W im Takt") << 2000 << false << 3 << "l@1"
            << QStringList{"0.00 A 1/3", "1.00 W 1/4", "2.00 B 2/4", "4.00 C 3/4", "6.00 A 4/4", "8.00 Ende"};
        // No change sooner than 0.35 s after the last one, however fast the
        // keys come.
        QTest::newRow("Tasten zu schnell") << 0 << true << 2 << "w@0.2 w@0.4 p@0.5 p@0.6 z@0.8 w@1.2"
            << QStringList{"0.00 A 1/2", "0.40 a 1/2", "0.80 A 1/2", "1.20 a 1/2"};
        QTest::newRow("gleich nach einem Schritt im Takt") << 2000 << true << 2 << "w@2.1 w@2.4"
            << QStringList{"0.00 A 1/2", "2.00 a 1/2", "2.40 B 2/2", "4.40 b 2/2", "6.40 Ende"};
        QTest::newRow("Esc") << 5000 << true << 3 << "e@3 w@4 p@5 z@6 l@7"
            << QStringList{"0.00 A 1/3", "3.00 Ende"};
        QTest::newRow("keine Aufgabe") << 5000 << true << 0 << "w@1 z@2 l@3 p@4 e@5" << QStringList{"0.00 Ende"};
    }
    void ablauf()
    {
        QFETCH(int, zeigenMs);
        QFETCH(bool, loesung);
        QFETCH(int, n);
        QFETCH(QString, drehbuch);
        QTEST(verlauf({zeigenMs, loesung}, n, drehbuch), "erwartet");
    }

    // The bar's share of the task's time, standing still in the pause; and
    // the tasks shown, each once in the order it first showed, those put
    // back marked.
    void balkenUndGezeigte()
    {
        ui::TestPlattform p;
        Rundenablauf runde(p, buchstaben(4), {5000, true});
        runde.starten();
        QCOMPARE(runde.rest(), 1.0);
        p.laufen(2.5);
        QCOMPARE(runde.rest(), 0.5);
        runde.pause();
        p.laufen(10);
        QCOMPARE(runde.rest(), 0.5);
        runde.pause();
        p.laufen(1);
        QVERIFY(qAbs(runde.rest() - 0.3) < 1e-9);
        p.laufen(2);
        QCOMPARE(runde.schritt(), Rundenablauf::Schritt::Loesung);
        QCOMPARE(runde.rest(), 0.0);
        p.laufen(2);
        runde.zuruecklegen();                      // B
        p.laufen(1);
        runde.zurueck();                           // A again
        p.laufen(1);
        runde.weiter();
        p.laufen(1);
        runde.weiter();                            // B
        p.laufen(1);
        runde.weiter();
        p.laufen(1);
        runde.weiter();                            // C
        runde.beenden();
        std::vector<QString> gezeigt;
        for (const Rundenablauf::Eintrag& e : runde.gezeigte())
            gezeigt.push_back(e.aufgabe.aufgabe + (e.markiert ? QStringLiteral("*") : QString()));
        QCOMPARE(gezeigt, (std::vector<QString>{"A", "B*", "C"}));

        Rundenablauf weiterklick(p, buchstaben(1), {0, true});
        weiterklick.starten();
        QCOMPARE(weiterklick.rest(), 0.0);
    }

    // --- sizes and task lists ------------------------------------------------------------
    void rundenaufgaben_data()
    {
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("runde");
        QTest::newRow("10 von 15") << 15 << 10 << 10;
        QTest::newRow("20 von 15: alle 15") << 15 << 20 << 15;
        QTest::newRow("alle") << 90 << 0 << 90;
        QTest::newRow("30 von 30") << 30 << 30 << 30;
        QTest::newRow("eine") << 1 << 10 << 1;
    }
    void rundenaufgaben()
    {
        QFETCH(int, gewaehlt);
        QFETCH(int, anzahl);
        std::vector<katalog::Zeile> aufgaben;
        for (int i = 0; i < gewaehlt; ++i)
            aufgaben.push_back({QString::number(i), QString()});
        Zufall zufall;
        zufall.festlegen(3);
        const std::vector<katalog::Zeile> runde = blitz::rundenaufgaben(aufgaben, anzahl, zufall);
        QTEST(static_cast<int>(runde.size()), "runde");
        std::set<QString> verschieden;
        for (const katalog::Zeile& z : runde)
            QVERIFY(verschieden.insert(z.aufgabe).second && z.aufgabe.toInt() < gewaehlt);
        // A new order each time; every task may come first.
        if (gewaehlt >= 15) {
            std::set<QString> erste;
            for (int i = 0; i < 200; ++i)
                erste.insert(blitz::gemischt(aufgaben, zufall).front().aufgabe);
            QVERIFY(static_cast<int>(erste.size()) >= std::min(gewaehlt, 15));
        }
    }

    // The task's letters are a third of the screen high, where the task with
    // its solution fits into 90 % of the width; else as large as fits.
    void aufgabengroesse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("bildschirm");
        QTest::addColumn<bool>("drittel");
        QTest::newRow("7 · 8 = 56, 1920 × 1080") << "7 · 8 = 56" << QSize(1920, 1080) << true;
        QTest::newRow("12 - 5 = 7, 1920 × 1080") << "12 - 5 = 7" << QSize(1920, 1080) << true;
        QTest::newRow("100 : 10 = 10, 1920 × 1080") << "100 : 10 = 10" << QSize(1920, 1080) << false;
        QTest::newRow("2 + 3 = 5, 1600 × 1200") << "2 + 3 = 5" << QSize(1600, 1200) << false;
        QTest::newRow("2 + 3 = 5, 1920 × 1200") << "2 + 3 = 5" << QSize(1920, 1200) << true;
        QTest::newRow("7 · 8 = 56, 1600 × 1200") << "7 · 8 = 56" << QSize(1600, 1200) << false;
        QTest::newRow("100 : 10 = 10, 1600 × 1200") << "100 : 10 = 10" << QSize(1600, 1200) << false;
        QTest::newRow("hochkant") << "7 · 8 = 56" << QSize(1080, 1920) << false;
    }
    void aufgabengroesse()
    {
        QFETCH(QString, text);
        QFETCH(QSize, bildschirm);
        QFETCH(bool, drittel);
        const int groesse = blitz::aufgabengroesse(text, bildschirm);
        QCOMPARE(groesse == bildschirm.height() / 3, drittel);
        QFont schrift = blitz::aufgabenschrift();
        schrift.setPixelSize(groesse);
        QVERIFY(QFontMetricsF(schrift).horizontalAdvance(text) <= bildschirm.width() * blitz::kHoechsteBreite);
    }

    // The grid takes the largest size at which all cells fit.
    void gitter_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QSizeF>("zelle");
        QTest::addColumn<QSizeF>("flaeche");
        QTest::addColumn<double>("hoechstens");
        QTest::newRow("eine") << 1 << QSizeF(4, 1) << QSizeF(100, 100) << 1000.0;
        QTest::newRow("20 breit") << 20 << QSizeF(6, 1.4) << QSizeF(1800, 800) << 90.0;
        QTest::newRow("340 breit") << 340 << QSizeF(7, 1.4) << QSizeF(1800, 800) << 90.0;
        QTest::newRow("340 hoch") << 340 << QSizeF(7, 1.4) << QSizeF(1000, 1800) << 90.0;
        QTest::newRow("10 gedeckelt") << 10 << QSizeF(6, 1.4) << QSizeF(1800, 800) << 40.0;
    }
    void gitter()
    {
        QFETCH(int, n);
        QFETCH(QSizeF, zelle);
        QFETCH(QSizeF, flaeche);
        QFETCH(double, hoechstens);
        const blitz::Gitter g = blitz::gitter(n, zelle.width(), zelle.height(), flaeche.width(), flaeche.height(), hoechstens);
        const auto passt = [&](int spalten, double groesse) {
            const int zeilen = (n + spalten - 1) / spalten;
            return spalten * zelle.width() * groesse <= flaeche.width() + 1e-9
                   && zeilen * zelle.height() * groesse <= flaeche.height() + 1e-9;
        };
        QVERIFY(g.spalten * g.zeilen >= n && (g.spalten - 1) * g.zeilen < n);
        QVERIFY(passt(g.spalten, g.groesse));
        QVERIFY(g.groesse <= hoechstens);
        if (g.groesse < hoechstens)
            for (int spalten = 1; spalten <= n; ++spalten)
                QVERIFY(!passt(spalten, g.groesse * 1.001));
    }

    // One printed page: heading, date and count, the tasks in columns as
    // large as fits (at most 16 points), the legend at the bottom.
    void druckseite_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("10") << 10;
        QTest::newRow("60") << 60;
        QTest::newRow("340") << 340;
    }
    void druckseite()
    {
        QFETCH(int, n);
        std::vector<QString> aufgaben;
        for (int i = 0; i < n; ++i)
            aufgaben.push_back(QStringLiteral("100 : 10 = 10") + (i % 7 == 0 ? blitz::kMarke : QString()));
        // As the test printer measures: 0.25 mm per character and point, lines of 0.5 mm per point.
        const auto breite = [](const QString& t) { return 0.25 * static_cast<double>(t.size()); };
        const std::vector<blitz::Druckzeile> seite =
            blitz::druckseite(QStringLiteral("Blitzrunde"), QStringLiteral("12.12.26 · 20 Aufgaben"), aufgaben,
                              QStringLiteral("● markiert"), breite, 0.5);
        QCOMPARE(static_cast<int>(seite.size()), n + 3);
        QCOMPARE(seite.at(0).text, QStringLiteral("Blitzrunde"));
        QVERIFY(seite.at(0).fett);
        const double punkte = seite.back().punkte;
        QVERIFY(punkte <= blitz::kDruckHoechstensPunkte && punkte >= 4);
        for (const blitz::Druckzeile& z : seite) {
            QVERIFY2(z.x >= blitz::kDruckLinks && z.x + breite(z.text) * z.punkte <= blitz::kDruckRechts + 1e-6,
                     qPrintable(z.text));
            QVERIFY2(z.y >= blitz::kDruckOben && z.y + 0.5 * z.punkte <= blitz::kDruckUnten + 1e-6, qPrintable(z.text));
        }
        // The tasks stand above the legend, the columns apart.
        const double legende = seite.at(2).y;
        for (std::size_t i = 3; i < seite.size(); ++i) {
            QVERIFY(seite[i].y + 0.5 * punkte <= legende);
            if (i > 3 && seite[i].x > seite[i - 1].x)
                QVERIFY(seite[i].x - seite[i - 1].x >= breite(aufgaben.front() + blitz::kMarke) * punkte);
        }
        if (n == 10)
            QCOMPARE(punkte, blitz::kDruckHoechstensPunkte);
    }

    // --- the set-up -----------------------------------------------------------------------
    // Title, the task sets under their contents with the captions of the
    // selection screens, the options as radio buttons with their defaults,
    // "Blitzrunde starten" the default button.
    void einrichtung()
    {
        Klassenrunde r;
        auto& e = r.einrichtung();
        QVERIFY(e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Blitzrunde"));
        QStringList inhalte;
        for (Rechenart art : blitz::kInhalte)
            if (auto* rahmen = e.findChild<QGroupBox*>(QStringLiteral("fra") + inhaltsname(art)))
                inhalte << rahmen->title();
        QCOMPARE(inhalte, (QStringList{"Addition", "Subtraktion", "Multiplikation", "Division"}));
        QStringList beschriftungen;
        for (const auto& feld : e.satzfelder)
            for (QCheckBox* k : feld.kaestchen) {
                beschriftungen << k->text();
                QCOMPARE(rolleUndName(k), QStringLiteral("%1 %2").arg(QAccessible::CheckBox).arg(k->text()));
            }
        QCOMPARE(beschriftungen.size(), 18 + 18 + 10 + 10);
        for (const char* text : {"+ 2 (9 Aufgaben)", "+ 2  (1 Aufgabe)", "alle (44 Aufgaben)", "- 9 (8 Aufgaben)",
                                 "Malfolge der 7", "alle Malfolgen", "durch 7", "durch 10"})
            QVERIFY2(beschriftungen.contains(QString::fromUtf8(text)), text);
        const auto texte = [](const QList<QRadioButton*>& optionen) {
            QStringList t;
            for (QRadioButton* o : optionen) {
                t << o->text() + (o->isChecked() ? QStringLiteral("*") : QString());
                if (rolleUndName(o) != QStringLiteral("%1 %2").arg(QAccessible::RadioButton).arg(o->text()))
                    t << QStringLiteral("keine Option: ") + rolleUndName(o);
            }
            return t;
        };
        QCOMPARE(texte(e.optAnzahl), (QStringList{"10", "20*", "30", "alle"}));
        QCOMPARE(texte(e.optZeigen), (QStringList{"2 s", "3 s", "5 s*", "8 s", "bis zum Weiterklick"}));
        QCOMPARE(texte(e.optLoesung), (QStringList{"danach zeigen*", "nicht zeigen"}));
        QCOMPARE(e.cmdStarten->text(), QStringLiteral("Blitzrunde starten"));
        QVERIFY(e.cmdStarten->isDefault());
        QVERIFY(!e.cmdStarten->isEnabled());
        QCOMPARE(e.cmdDatei->text(), QStringLiteral("Aufgaben aus Datei …"));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("keine Aufgabe ausgewählt"));
        QCOMPARE(ohneNamen(e).join(QStringLiteral("; ")), QString());
    }

    // Ticks in any mix; an all-box ticks its sets and is ticked while they
    // all are. The count as on the selection screens, heard as it changes.
    void ankreuzen()
    {
        test::Mithoerer ohr;
        Klassenrunde r;
        auto& e = r.einrichtung();
        ohr.neu();
        klick(r.satz(QStringLiteral("Malfolge der 7")));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("10 Aufgaben ausgewählt"));
        QVERIFY(e.cmdStarten->isEnabled());
        klick(r.satz(QStringLiteral("durch 7")));
        klick(r.satz(QStringLiteral("+ 9 (2 Aufgaben)")));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("22 Aufgaben ausgewählt"));
        QCOMPARE(ohr.neu(), (QStringList{"10 Aufgaben ausgewählt", "20 Aufgaben ausgewählt", "22 Aufgaben ausgewählt"}));
        klick(r.satz(QStringLiteral("alle Malfolgen")));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("102 Aufgaben ausgewählt"));
        klick(r.satz(QStringLiteral("Malfolge der 2")));
        QVERIFY(!r.satz(QStringLiteral("alle Malfolgen"))->isChecked());
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("92 Aufgaben ausgewählt"));
        klick(r.satz(QStringLiteral("Malfolge der 2")));
        QVERIFY(r.satz(QStringLiteral("alle Malfolgen"))->isChecked());
        klick(r.satz(QStringLiteral("alle Malfolgen")));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("12 Aufgaben ausgewählt"));
        // The tasks in the order of the sets: the additions' first.
        const std::vector<katalog::Zeile> aufgaben = e.gewaehlteAufgaben();
        QCOMPARE(aufgaben.front().aufgabe, QStringLiteral("0 + 9"));
        QCOMPARE(aufgaben.back().aufgabe, QStringLiteral("70 : 7"));
        QCOMPARE(aufgaben.back().ergebnis, QStringLiteral("10"));
        // Space on a focused box ticks it, as a screen reader's Toggle does.
        QCheckBox* minus = r.satz(QStringLiteral("- 5 (6 Aufgaben)"));
        minus->setFocus();
        test::taste(Qt::Key_Space);
        QVERIFY(minus->isChecked());
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("18 Aufgaben ausgewählt"));
    }

    // An assignment file instead of the ticks: its title shows as it stands
    // (plain text), the ticks go; a tick takes the file's place again. A
    // file the round cannot use is named with its reason.
    void ausDatei()
    {
        test::Mithoerer ohr;
        QTemporaryDir ordner;
        Klassenrunde r;
        auto& e = r.einrichtung();
        klick(r.satz(QStringLiteral("Malfolge der 3")));
        ohr.neu();
        r.plattform.oeffnenpfade = {auftragsdatei(ordner, kMalfolgen)};
        klick(e.cmdDatei);
        QCOMPARE(r.plattform.aufrufeDerArt(QStringLiteral("oeffnen")).constFirst().text, QStringLiteral("Aufgaben aus Datei"));
        QCOMPARE(e.lblDatei->text(), QStringLiteral("Malfolgen 7 und 8"));
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("3 Aufgaben ausgewählt"));
        QVERIFY(!r.satz(QStringLiteral("Malfolge der 3"))->isChecked());
        QCOMPARE(ohr.neu(), QStringList{"Malfolgen 7 und 8. 3 Aufgaben ausgewählt"});
        QCOMPARE(e.dateititel(), QStringLiteral("Malfolgen 7 und 8"));
        QCOMPARE(e.gewaehlteAufgaben().at(2).aufgabe, QStringLiteral("56 : 8"));
        QCOMPARE(e.gewaehlteAufgaben().at(2).ergebnis, QStringLiteral("7"));

        klick(r.satz(QStringLiteral("durch 2")));
        QVERIFY(e.lblDatei->text().isEmpty());
        QVERIFY(e.dateititel().isEmpty());
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("10 Aufgaben ausgewählt"));

        // Markup in the title is text; a file without a title shows its name.
        QCOMPARE(e.dateiLaden(auftragsdatei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\nTitel: <b>x</b><img src=\"/dev/zero\">\n7 + 5\n")),
                 QString());
        QCOMPARE(e.lblDatei->text(), QStringLiteral("<b>x</b><img src=\"/dev/zero\">"));
        QCOMPARE(e.lblDatei->textFormat(), Qt::PlainText);
        QCOMPARE(e.dateiLaden(auftragsdatei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\n7 + 5\n")), QString());
        QCOMPARE(e.lblDatei->text(), QStringLiteral("runde.rechenkerne"));

        // Cancelled: nothing changes. Refused: the reason; the tasks stay.
        klick(e.cmdDatei);
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("1 Aufgabe ausgewählt"));
        const QString falsch = auftragsdatei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\n7 \xC2\xB7 11\n");
        r.plattform.oeffnenpfade = {falsch};
        klick(e.cmdDatei);
        QCOMPARE(r.plattform.meldungen(),
                 QStringList{QStringLiteral("Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\nGrund: "
                                            "Zeile 2: „7 · 11“ ist keine Aufgabe des Programms.")
                                 .arg(falsch)});
        QCOMPARE(e.lblAufgzahl->text(), QStringLiteral("1 Aufgabe ausgewählt"));
    }

    // With the keyboard: the arrow keys move the choice of an option group,
    // Enter anywhere starts the round (the default button).
    void tastatur()
    {
        Klassenrunde r;
        auto& e = r.einrichtung();
        QCheckBox* malfolge = r.satz(QStringLiteral("Malfolge der 4"));
        malfolge->setFocus();
        test::taste(Qt::Key_Space);
        e.optZeigen.at(2)->setFocus();
        test::taste(Qt::Key_Right);
        QVERIFY(e.optZeigen.at(3)->isChecked());
        QCOMPARE(test::fokus(), e.optZeigen.at(3));
        test::taste(Qt::Key_Right);
        QVERIFY(e.optZeigen.at(4)->isChecked());
        QCOMPARE(e.wahl().zeigenMs, 0);
        e.optAnzahl.at(1)->setFocus();
        test::taste(Qt::Key_Left);
        QCOMPARE(e.anzahl(), 10);
        malfolge->setFocus();
        test::taste(Qt::Key_Return);
        QVERIFY(!e.isVisible());
        QVERIFY(r.ansicht().isVisible());
        QCOMPARE(r.ablauf().anzahl(), 10);
    }

    // --- a round on the projector --------------------------------------------------------------
    // Full screen, the task large in the program's notation, its number in
    // the corner, the bar, the solution after the task's time; each step
    // spoken and heard in words; the keys of keyboard and presenter remote.
    void runde()
    {
        test::Mithoerer ohr;
        Klassenrunde r;
        auto& e = r.einrichtung();
        klick(r.satz(QStringLiteral("Malfolge der 7")));
        klick(e.optZeigen.at(0));   // 2 s
        ohr.neu();
        klick(e.cmdStarten);
        auto& a = r.ansicht();
        QVERIFY(a.isVisible());
        QVERIFY(a.isFullScreen());
        QVERIFY(!e.isVisible());
        QCOMPARE(a.windowTitle(), QStringLiteral("Blitzrunde"));
        QCOMPARE(a.lblNummer->text(), QStringLiteral("1 / 10"));
        QCOMPARE(rolleUndName(a.lblNummer), QStringLiteral("%1 1 von 10").arg(QAccessible::StaticText));
        const katalog::Zeile erste = r.ablauf().aufgabe();
        QCOMPARE(a.lblAufgabe->text(), erste.aufgabe + QStringLiteral(" = "));
        QVERIFY(erste.aufgabe.endsWith(QStringLiteral(" \u00b7 7")));
        QVERIFY(a.lblLoesung->text().isEmpty());
        QCOMPARE(a.lblAufgabe->font().pixelSize(), blitz::aufgabengroesse(a.lblAufgabe->text() + erste.ergebnis, a.size()));
        QVERIFY(a.balken->isVisible());
        QCOMPARE(a.balken->anteil(), 1.0);
        const QString worte = QString(erste.aufgabe).replace(QStringLiteral("\u00b7"), QStringLiteral("mal"));
        QCOMPARE(rolleUndName(a.lblAufgabe), QStringLiteral("%1 %2 gleich").arg(QAccessible::StaticText).arg(worte));
        QCOMPARE(ohneNamen(a).join(QStringLiteral("; ")), QString());

        r.plattform.laufen(1.0);
        QVERIFY(qAbs(a.balken->anteil() - 0.5) < 0.01);
        r.plattform.laufen(1.0);
        QCOMPARE(a.lblLoesung->text(), erste.ergebnis);
        QVERIFY(!a.balken->isVisible());
        QCOMPARE(a.lblAufgabe->text(), erste.aufgabe + QStringLiteral(" = "));
        r.plattform.laufen(2.0);
        QCOMPARE(a.lblNummer->text(), QStringLiteral("2 / 10"));
        QVERIFY(a.lblLoesung->text().isEmpty());
        const katalog::Zeile zweite = r.ablauf().aufgabe();
        QCOMPARE(r.sprecher.gesagt, (QStringList{worte, worte + QStringLiteral(" gleich ") + erste.ergebnis,
                                                 QString(zweite.aufgabe).replace(QStringLiteral("\u00b7"), QStringLiteral("mal"))}));
        QCOMPARE(ohr.neu(), (QStringList{QStringLiteral("1. Aufgabe, %1 gleich").arg(worte),
                                         QStringLiteral("%1 gleich %2").arg(worte, erste.ergebnis),
                                         QStringLiteral("2. Aufgabe, %1 gleich").arg(r.sprecher.gesagt.back())}));

        // Pause: "Pause" on the screen, the time stands still; P, B and "." alike.
        for (Qt::Key pause : {Qt::Key_P, Qt::Key_B, Qt::Key_Period}) {
            r.plattform.laufen(0.5);
            QTest::keyClick(&a, pause);
            QVERIFY(a.lblPause->isVisible());
            QCOMPARE(a.lblPause->text(), QStringLiteral("Pause"));
            QCOMPARE(ohr.neu(), QStringList{"Pause"});
            r.plattform.laufen(30);
            QCOMPARE(a.lblNummer->text(), QStringLiteral("2 / 10"));
            QVERIFY(a.lblLoesung->text().isEmpty());
            QTest::keyClick(&a, Qt::Key_P);
            QVERIFY(!a.lblPause->isVisible());
            ohr.neu();
        }
        // Space, Right, PageDown and a click: the next step at once; Left and
        // PageUp: back one task each. A held key repeats: the repeats
        // (sent as such) do nothing. Qt::Key_unknown stands for the click.
        struct Druck {
            Qt::Key taste;
            bool wiederholt;
            const char* danach;
        };
        for (const Druck& d : {Druck{Qt::Key_Space, false, "2 Lösung"}, Druck{Qt::Key_Right, false, "3 Aufgabe"},
                               Druck{Qt::Key_PageDown, false, "3 Lösung"}, Druck{Qt::Key_unknown, false, "4 Aufgabe"},
                               Druck{Qt::Key_Right, true, "4 Aufgabe"}, Druck{Qt::Key_Left, false, "3 Aufgabe"},
                               Druck{Qt::Key_PageUp, false, "2 Aufgabe"}}) {
            r.plattform.laufen(0.4);
            if (d.taste == Qt::Key_unknown) {
                QTest::mouseClick(&a, Qt::LeftButton);
            } else {
                QKeyEvent druck(QEvent::KeyPress, d.taste, Qt::NoModifier, QString(), d.wiederholt);
                QApplication::sendEvent(&a, &druck);
            }
            const QString schritt = QStringLiteral("%1 %2").arg(r.ablauf().nummer()).arg(
                a.lblLoesung->text().isEmpty() ? QStringLiteral("Aufgabe") : QStringLiteral("Lösung"));
            QCOMPARE(schritt, QString::fromUtf8(d.danach));
        }
        // W: this task once more, three tasks later.
        QTest::keyClick(&a, Qt::Key_W);
        QCOMPARE(a.lblNummer->text(), QStringLiteral("2 / 11"));
        QCOMPARE(a.lblNummer->accessibleName(), QStringLiteral("2 von 11"));
        // Esc: the end, on the same screen.
        QTest::keyClick(&a, Qt::Key_Escape);
        test::aufraeumen();
        QVERIFY(!a.isVisible());
        auto& ende = r.ende();
        QVERIFY(ende.isVisible());
        QVERIFY(ende.isFullScreen());
        QCOMPARE(ende.windowTitle(), QStringLiteral("Geschafft!"));
        QCOMPARE(r.sprecher.gesagt.back(), QStringLiteral("Geschafft!"));
        QVERIFY(r.plattform.aufrufeDerArt(QStringLiteral("speichern")).isEmpty());
    }

    // The end: every task shown with its solution in a grid on the screen,
    // the ones put back marked (also in words); the next round of the same
    // tasks or of the marked ones; the list printed on one page; Beenden.
    void ende()
    {
        Klassenrunde r;
        auto& e = r.einrichtung();
        klick(r.satz(QStringLiteral("Malfolge der 8")));
        klick(e.optZeigen.at(4));   // bis zum Weiterklick
        klick(e.optLoesung.at(1));  // nicht zeigen
        klick(e.cmdStarten);
        auto& a = r.ansicht();
        QStringList markiert;
        for (int i = 0; i < 14; ++i) {
            if (i == 1 || i == 6) {
                markiert << r.ablauf().aufgabe().aufgabe;
                QTest::keyClick(&a, Qt::Key_W);
            }
            r.plattform.laufen(0.5);
            QTest::keyClick(&a, Qt::Key_Space);
        }
        test::aufraeumen();
        auto& ende = r.ende();
        QVERIFY(ende.isVisible());
        QTableWidget* tabelle = ende.tabAufgaben;
        QStringList inDerTabelle;
        QStringList markiertInDerTabelle;
        for (int s = 0; s < tabelle->columnCount(); ++s)
            for (int z = 0; z < tabelle->rowCount(); ++z)
                if (const QTableWidgetItem* zelle = tabelle->item(z, s)) {
                    inDerTabelle << zelle->text();
                    const QString gesagt = zelle->data(Qt::AccessibleTextRole).toString();
                    QVERIFY2(gesagt.contains(QStringLiteral(" mal 8 gleich ")), qPrintable(gesagt));
                    if (zelle->text().endsWith(blitz::kMarke)) {
                        markiertInDerTabelle << zelle->text().section(QStringLiteral(" ="), 0, 0);
                        QVERIFY(gesagt.endsWith(QStringLiteral(", markiert")));
                    }
                }
        QCOMPARE(inDerTabelle.size(), 10);
        QVERIFY(inDerTabelle.contains(QStringLiteral("7 · 8 = 56")) || inDerTabelle.contains(QStringLiteral("7 · 8 = 56") + blitz::kMarke));
        markiertInDerTabelle.sort();
        markiert.sort();
        QCOMPARE(markiertInDerTabelle, markiert);
        QVERIFY(ende.cmdMarkierte->isVisible());
        QCOMPARE(ohneNamen(ende).join(QStringLiteral("; ")), QString());
        // The grid fits: no scrolling, every cell inside.
        QVERIFY(tabelle->columnCount() * tabelle->columnWidth(0) <= tabelle->viewport()->width());
        QVERIFY(tabelle->rowCount() * tabelle->rowHeight(0) <= tabelle->viewport()->height());

        // Printed: one page, every task, the heading with the date.
        auto druck = std::make_shared<ui::Druckaufzeichnung>();
        r.plattform.drucker = ui::testDrucker(druck);
        klick(ende.cmdDrucken);
        QCOMPARE(druck->seiten, 1);
        QCOMPARE(druck->beendet, 1);
        QStringList gedruckt;
        for (const auto& z : std::as_const(druck->zeichen))
            gedruckt << z.text;
        QCOMPARE(gedruckt.at(0), QStringLiteral("Blitzrunde"));
        QCOMPARE(gedruckt.at(1), QStringLiteral("12.12.26 · 10 Aufgaben"));
        QCOMPARE(gedruckt.at(2), QStringLiteral("● markiert"));
        for (const QString& aufgabe : std::as_const(inDerTabelle))
            QVERIFY2(gedruckt.contains(aufgabe), qPrintable(aufgabe));
        // A printer that fails says why.
        r.plattform.drucker = ui::testDrucker(druck, QStringLiteral("Kein Papier."));
        klick(ende.cmdDrucken);
        QCOMPARE(r.plattform.meldungen(),
                 QStringList{"Die Aufgaben konnten nicht gedruckt werden.\n\nGrund: Kein Papier."});

        // Nur die markierten: a round of those two.
        klick(ende.cmdMarkierte);
        QVERIFY(!ende.isVisible());
        QVERIFY(r.ansicht().isVisible());
        QCOMPARE(r.ablauf().anzahl(), 2);
        QVERIFY(markiert.contains(r.ablauf().aufgabe().aufgabe));
        QTest::keyClick(&r.ansicht(), Qt::Key_Escape);
        test::aufraeumen();
        QCOMPARE(ende.tabAufgaben->item(0, 0)->text().endsWith(blitz::kMarke), false);
        QVERIFY(!ende.cmdMarkierte->isVisible());
        // Noch einmal: the same tasks.
        klick(ende.cmdNochEinmal);
        QCOMPARE(r.ablauf().anzahl(), 1);
        QTest::keyClick(&r.ansicht(), Qt::Key_Escape);
        test::aufraeumen();
        klick(ende.cmdBeenden);
        QVERIFY(r.plattform.beendet);
    }

    // Closing a window: the round's ends the round, the end's and the
    // set-up's end the program.
    void schliessen()
    {
        {
            Klassenrunde r;
            klick(r.satz(QStringLiteral("durch 3")));
            klick(r.einrichtung().cmdStarten);
            r.ansicht().close();
            test::aufraeumen();
            QVERIFY(r.ende().isVisible());
            QVERIFY(!r.plattform.beendet);
            r.ende().close();
            QVERIFY(r.plattform.beendet);
        }
        Klassenrunde r;
        test::taste(Qt::Key_Escape);
        QVERIFY(r.plattform.beendet);
    }
};

QTEST_MAIN(TstBlitzrunde)
#include "tst_blitzrunde.moc"
