// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed catalogues of the selection screens: captions, weights and the
// task rows of every box.

#include "selection/katalog.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace rk;

namespace {

// Linear search by exact name in catalogue order. Returns the first match, or nullptr when the
// name is absent; saetze then fails at its QVERIFY(f).
const katalog::Feld* feldNamens(const katalog::Katalog& k, const QString& name)
{
    for (const katalog::Feld& f : k.felder)
        if (f.name == name)
            return &f;
    return nullptr;
}

// One box of the golden table (tests/selection/kataloge.txt).
struct GoldenesFeld {
    // The content name, matched against the first element of each kInhalte pair, for example
    // "Addition".
    QString inhalt;
    QString feld;
    // The 0-based position of the box within its array; the all-box has the highest index.
    int index = 0;
    QString beschriftung;
    QStringList zeilen; // "task = result"; empty for an all-box
};

// Reads the tab-separated table line by line. The fields are: content, array, index, caption,
// rows. A line with any other number of fields empties the whole result, so wieDieGoldeneTabelle
// fails its size check of 89.
QList<GoldenesFeld> goldeneTabelle()
{
    QList<GoldenesFeld> tabelle;
    for (const QString& zeile : test::tabellendatei(QStringLiteral("selection/kataloge.txt"))) {
        const QStringList teile = zeile.split(QLatin1Char('\t'));
        if (teile.size() != 5)
            return {};
        // "-" marks an all-box with no rows. Otherwise the rows are split at ", ". Example: "0 + 2
        // = 2, 1 + 2 = 3" gives two rows, so a row text must not itself contain ", ".
        const QString reihen = teile[4];
        tabelle.append({teile[0], teile[1], teile[2].toInt(), teile[3],
                        reihen == QLatin1String("-") ? QStringList() : reihen.split(QStringLiteral(", "))});
    }
    return tabelle;
}

// Links the content names in the table to the kinds. The row names and the table filter of
// wieDieGoldeneTabelle both use these strings.
const QList<std::pair<QString, Rechenart>> kInhalte{
    {QStringLiteral("Addition"), Rechenart::Addition},   {QStringLiteral("Subtraktion"), Rechenart::Subtraktion},
    {QStringLiteral("AddSubtr"), Rechenart::AddSubtr},   {QStringLiteral("Multiplikation"), Rechenart::Multiplikation},
    {QStringLiteral("Division"), Rechenart::Division},   {QStringLiteral("MultDiv"), Rechenart::MultDiv},
    {QStringLiteral("Alle"), Rechenart::Alle},
};

} // namespace

class TstKatalog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every task set: caption, weight, first and last row.
    void saetze_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<int>("gewicht");
        QTest::addColumn<QString>("ersteAufgabe");
        QTest::addColumn<QString>("erstesErgebnis");
        QTest::addColumn<QString>("letzteAufgabe");
        QTest::addColumn<QString>("letztesErgebnis");
        // The chkoUe sets of Addition add k = index + 2 to numbers from 0 up to a sum of 10, so
        // the weight is 9 − index. Example: "+ 5" runs from 0 + 5 to 5 + 5, six rows.
        QTest::newRow("Addition chkoUe(0)") << int(Rechenart::Addition) << "chkoUe" << 0 << "+ 2 (9 Aufgaben)" << 9 << "0 + 2" << "2" << "8 + 2" << "10";
        QTest::newRow("Addition chkoUe(1)") << int(Rechenart::Addition) << "chkoUe" << 1 << "+ 3 (8 Aufgaben)" << 8 << "0 + 3" << "3" << "7 + 3" << "10";
        QTest::newRow("Addition chkoUe(2)") << int(Rechenart::Addition) << "chkoUe" << 2 << "+ 4 (7 Aufgaben)" << 7 << "0 + 4" << "4" << "6 + 4" << "10";
        QTest::newRow("Addition chkoUe(3)") << int(Rechenart::Addition) << "chkoUe" << 3 << "+ 5 (6 Aufgaben)" << 6 << "0 + 5" << "5" << "5 + 5" << "10";
        QTest::newRow("Addition chkoUe(4)") << int(Rechenart::Addition) << "chkoUe" << 4 << "+ 6 (5 Aufgaben)" << 5 << "0 + 6" << "6" << "4 + 6" << "10";
        QTest::newRow("Addition chkoUe(5)") << int(Rechenart::Addition) << "chkoUe" << 5 << "+ 7 (4 Aufgaben)" << 4 << "0 + 7" << "7" << "3 + 7" << "10";
        QTest::newRow("Addition chkoUe(6)") << int(Rechenart::Addition) << "chkoUe" << 6 << "+ 8 (3 Aufgaben)" << 3 << "0 + 8" << "8" << "2 + 8" << "10";
        QTest::newRow("Addition chkoUe(7)") << int(Rechenart::Addition) << "chkoUe" << 7 << "+ 9 (2 Aufgaben)" << 2 << "0 + 9" << "9" << "1 + 9" << "10";
        // The chkmUe sets start at 11 − k and run up to 9 + k, so the weight is index + 1.
        // Captions are compared verbatim, including the double space before "(1 Aufgabe)".
        QTest::newRow("Addition chkmUe(0)") << int(Rechenart::Addition) << "chkmUe" << 0 << "+ 2  (1 Aufgabe)" << 1 << "9 + 2" << "11" << "9 + 2" << "11";
        QTest::newRow("Addition chkmUe(1)") << int(Rechenart::Addition) << "chkmUe" << 1 << "+ 3 (2 Aufgaben)" << 2 << "8 + 3" << "11" << "9 + 3" << "12";
        QTest::newRow("Addition chkmUe(2)") << int(Rechenart::Addition) << "chkmUe" << 2 << "+ 4 (3 Aufgaben)" << 3 << "7 + 4" << "11" << "9 + 4" << "13";
        QTest::newRow("Addition chkmUe(3)") << int(Rechenart::Addition) << "chkmUe" << 3 << "+ 5 (4 Aufgaben)" << 4 << "6 + 5" << "11" << "9 + 5" << "14";
        QTest::newRow("Addition chkmUe(4)") << int(Rechenart::Addition) << "chkmUe" << 4 << "+ 6 (5 Aufgaben)" << 5 << "5 + 6" << "11" << "9 + 6" << "15";
        QTest::newRow("Addition chkmUe(5)") << int(Rechenart::Addition) << "chkmUe" << 5 << "+ 7 (6 Aufgaben)" << 6 << "4 + 7" << "11" << "9 + 7" << "16";
        QTest::newRow("Addition chkmUe(6)") << int(Rechenart::Addition) << "chkmUe" << 6 << "+ 8 (7 Aufgaben)" << 7 << "3 + 8" << "11" << "9 + 8" << "17";
        QTest::newRow("Addition chkmUe(7)") << int(Rechenart::Addition) << "chkmUe" << 7 << "+ 9 (8 Aufgaben)" << 8 << "2 + 9" << "11" << "9 + 9" << "18";
        // Subtraktion without crossing runs from k − k up to 10 − k, the same weights as Addition.
        QTest::newRow("Subtraktion chkoUe(0)") << int(Rechenart::Subtraktion) << "chkoUe" << 0 << "- 2 (9 Aufgaben)" << 9 << "2 - 2" << "0" << "10 - 2" << "8";
        QTest::newRow("Subtraktion chkoUe(1)") << int(Rechenart::Subtraktion) << "chkoUe" << 1 << "- 3 (8 Aufgaben)" << 8 << "3 - 3" << "0" << "10 - 3" << "7";
        QTest::newRow("Subtraktion chkoUe(2)") << int(Rechenart::Subtraktion) << "chkoUe" << 2 << "- 4 (7 Aufgaben)" << 7 << "4 - 4" << "0" << "10 - 4" << "6";
        QTest::newRow("Subtraktion chkoUe(3)") << int(Rechenart::Subtraktion) << "chkoUe" << 3 << "- 5 (6 Aufgaben)" << 6 << "5 - 5" << "0" << "10 - 5" << "5";
        QTest::newRow("Subtraktion chkoUe(4)") << int(Rechenart::Subtraktion) << "chkoUe" << 4 << "- 6 (5 Aufgaben)" << 5 << "6 - 6" << "0" << "10 - 6" << "4";
        QTest::newRow("Subtraktion chkoUe(5)") << int(Rechenart::Subtraktion) << "chkoUe" << 5 << "- 7 (4 Aufgaben)" << 4 << "7 - 7" << "0" << "10 - 7" << "3";
        QTest::newRow("Subtraktion chkoUe(6)") << int(Rechenart::Subtraktion) << "chkoUe" << 6 << "- 8 (3 Aufgaben)" << 3 << "8 - 8" << "0" << "10 - 8" << "2";
        QTest::newRow("Subtraktion chkoUe(7)") << int(Rechenart::Subtraktion) << "chkoUe" << 7 << "- 9 (2 Aufgaben)" << 2 << "9 - 9" << "0" << "10 - 9" << "1";
        // Subtraktion with crossing runs from 11 − k up to (9 + k) − k. The last result is 9 every
        // time, and the weight is index + 1.
        QTest::newRow("Subtraktion chkmUe(0)") << int(Rechenart::Subtraktion) << "chkmUe" << 0 << "- 2  (1 Aufgabe)" << 1 << "11 - 2" << "9" << "11 - 2" << "9";
        QTest::newRow("Subtraktion chkmUe(1)") << int(Rechenart::Subtraktion) << "chkmUe" << 1 << "- 3 (2 Aufgaben)" << 2 << "11 - 3" << "8" << "12 - 3" << "9";
        QTest::newRow("Subtraktion chkmUe(2)") << int(Rechenart::Subtraktion) << "chkmUe" << 2 << "- 4 (3 Aufgaben)" << 3 << "11 - 4" << "7" << "13 - 4" << "9";
        QTest::newRow("Subtraktion chkmUe(3)") << int(Rechenart::Subtraktion) << "chkmUe" << 3 << "- 5 (4 Aufgaben)" << 4 << "11 - 5" << "6" << "14 - 5" << "9";
        QTest::newRow("Subtraktion chkmUe(4)") << int(Rechenart::Subtraktion) << "chkmUe" << 4 << "- 6 (5 Aufgaben)" << 5 << "11 - 6" << "5" << "15 - 6" << "9";
        QTest::newRow("Subtraktion chkmUe(5)") << int(Rechenart::Subtraktion) << "chkmUe" << 5 << "- 7 (6 Aufgaben)" << 6 << "11 - 7" << "4" << "16 - 7" << "9";
        QTest::newRow("Subtraktion chkmUe(6)") << int(Rechenart::Subtraktion) << "chkmUe" << 6 << "- 8 (7 Aufgaben)" << 7 << "11 - 8" << "3" << "17 - 8" << "9";
        QTest::newRow("Subtraktion chkmUe(7)") << int(Rechenart::Subtraktion) << "chkmUe" << 7 << "- 9 (8 Aufgaben)" << 8 << "11 - 9" << "2" << "18 - 9" << "9";
        // AddSubtr doubles the weights. The first row of each set is its first addition and the
        // last row its last subtraction.
        QTest::newRow("AddSubtr chkoUe(0)") << int(Rechenart::AddSubtr) << "chkoUe" << 0 << "+ 2 / - 2 (18 Aufgaben)" << 18 << "0 + 2" << "2" << "10 - 2" << "8";
        QTest::newRow("AddSubtr chkoUe(1)") << int(Rechenart::AddSubtr) << "chkoUe" << 1 << "+ 3 / - 3 (16 Aufgaben)" << 16 << "0 + 3" << "3" << "10 - 3" << "7";
        QTest::newRow("AddSubtr chkoUe(2)") << int(Rechenart::AddSubtr) << "chkoUe" << 2 << "+ 4 / - 4 (14 Aufgaben)" << 14 << "0 + 4" << "4" << "10 - 4" << "6";
        QTest::newRow("AddSubtr chkoUe(3)") << int(Rechenart::AddSubtr) << "chkoUe" << 3 << "+ 5 / - 5 (12 Aufgaben)" << 12 << "0 + 5" << "5" << "10 - 5" << "5";
        QTest::newRow("AddSubtr chkoUe(4)") << int(Rechenart::AddSubtr) << "chkoUe" << 4 << "+ 6 / - 6 (10 Aufgaben)" << 10 << "0 + 6" << "6" << "10 - 6" << "4";
        QTest::newRow("AddSubtr chkoUe(5)") << int(Rechenart::AddSubtr) << "chkoUe" << 5 << "+ 7 / - 7 (8 Aufgaben)" << 8 << "0 + 7" << "7" << "10 - 7" << "3";
        // This caption reads "/- 8" without a space and row 606 has a double space; both are
        // expected verbatim.
        QTest::newRow("AddSubtr chkoUe(6)") << int(Rechenart::AddSubtr) << "chkoUe" << 6 << "+ 8 /- 8 (6 Aufgaben)" << 6 << "0 + 8" << "8" << "10 - 8" << "2";
        QTest::newRow("AddSubtr chkoUe(7)") << int(Rechenart::AddSubtr) << "chkoUe" << 7 << "+ 9 / - 9  (4 Aufgaben)" << 4 << "0 + 9" << "9" << "10 - 9" << "1";
        QTest::newRow("AddSubtr chkmUe(0)") << int(Rechenart::AddSubtr) << "chkmUe" << 0 << "+ 2 / - 2  (2 Aufgaben)" << 2 << "9 + 2" << "11" << "11 - 2" << "9";
        QTest::newRow("AddSubtr chkmUe(1)") << int(Rechenart::AddSubtr) << "chkmUe" << 1 << "+ 3 / - 3 (4 Aufgaben)" << 4 << "8 + 3" << "11" << "12 - 3" << "9";
        QTest::newRow("AddSubtr chkmUe(2)") << int(Rechenart::AddSubtr) << "chkmUe" << 2 << "+ 4 / - 4 (6 Aufgaben)" << 6 << "7 + 4" << "11" << "13 - 4" << "9";
        QTest::newRow("AddSubtr chkmUe(3)") << int(Rechenart::AddSubtr) << "chkmUe" << 3 << "+ 5 / - 5 (8 Aufgaben)" << 8 << "6 + 5" << "11" << "14 - 5" << "9";
        QTest::newRow("AddSubtr chkmUe(4)") << int(Rechenart::AddSubtr) << "chkmUe" << 4 << "+ 6 / - 6 (10 Aufgaben)" << 10 << "5 + 6" << "11" << "15 - 6" << "9";
        QTest::newRow("AddSubtr chkmUe(5)") << int(Rechenart::AddSubtr) << "chkmUe" << 5 << "+ 7 / - 7 (12 Aufgaben)" << 12 << "4 + 7" << "11" << "16 - 7" << "9";
        QTest::newRow("AddSubtr chkmUe(6)") << int(Rechenart::AddSubtr) << "chkmUe" << 6 << "+ 8 / - 8 (14 Aufgaben)" << 14 << "3 + 8" << "11" << "17 - 8" << "9";
        QTest::newRow("AddSubtr chkmUe(7)") << int(Rechenart::AddSubtr) << "chkmUe" << 7 << "+ 9 / - 9 (16 Aufgaben)" << 16 << "2 + 9" << "11" << "18 - 9" << "9";
        // Each times-table set multiplies 1 to 10 by index + 2, ten rows per set; chkFolge(8) is
        // the 10s.
        QTest::newRow("Multiplikation chkFolge(0)") << int(Rechenart::Multiplikation) << "chkFolge" << 0 << "Malfolge der 2" << 10 << "1 \u00b7 2" << "2" << "10 \u00b7 2" << "20";
        QTest::newRow("Multiplikation chkFolge(1)") << int(Rechenart::Multiplikation) << "chkFolge" << 1 << "Malfolge der 3" << 10 << "1 \u00b7 3" << "3" << "10 \u00b7 3" << "30";
        QTest::newRow("Multiplikation chkFolge(2)") << int(Rechenart::Multiplikation) << "chkFolge" << 2 << "Malfolge der 4" << 10 << "1 \u00b7 4" << "4" << "10 \u00b7 4" << "40";
        QTest::newRow("Multiplikation chkFolge(3)") << int(Rechenart::Multiplikation) << "chkFolge" << 3 << "Malfolge der 5" << 10 << "1 \u00b7 5" << "5" << "10 \u00b7 5" << "50";
        QTest::newRow("Multiplikation chkFolge(4)") << int(Rechenart::Multiplikation) << "chkFolge" << 4 << "Malfolge der 6" << 10 << "1 \u00b7 6" << "6" << "10 \u00b7 6" << "60";
        QTest::newRow("Multiplikation chkFolge(5)") << int(Rechenart::Multiplikation) << "chkFolge" << 5 << "Malfolge der 7" << 10 << "1 \u00b7 7" << "7" << "10 \u00b7 7" << "70";
        QTest::newRow("Multiplikation chkFolge(6)") << int(Rechenart::Multiplikation) << "chkFolge" << 6 << "Malfolge der 8" << 10 << "1 \u00b7 8" << "8" << "10 \u00b7 8" << "80";
        QTest::newRow("Multiplikation chkFolge(7)") << int(Rechenart::Multiplikation) << "chkFolge" << 7 << "Malfolge der 9" << 10 << "1 \u00b7 9" << "9" << "10 \u00b7 9" << "90";
        QTest::newRow("Multiplikation chkFolge(8)") << int(Rechenart::Multiplikation) << "chkFolge" << 8 << "Malfolge der 10" << 10 << "1 \u00b7 10" << "10" << "10 \u00b7 10" << "100";
        // Division runs from k : k up to 10k : k, so the quotients are 1 to 10.
        QTest::newRow("Division chkFolge(0)") << int(Rechenart::Division) << "chkFolge" << 0 << "durch 2" << 10 << "2 : 2" << "1" << "20 : 2" << "10";
        QTest::newRow("Division chkFolge(1)") << int(Rechenart::Division) << "chkFolge" << 1 << "durch 3" << 10 << "3 : 3" << "1" << "30 : 3" << "10";
        QTest::newRow("Division chkFolge(2)") << int(Rechenart::Division) << "chkFolge" << 2 << "durch 4" << 10 << "4 : 4" << "1" << "40 : 4" << "10";
        QTest::newRow("Division chkFolge(3)") << int(Rechenart::Division) << "chkFolge" << 3 << "durch 5" << 10 << "5 : 5" << "1" << "50 : 5" << "10";
        QTest::newRow("Division chkFolge(4)") << int(Rechenart::Division) << "chkFolge" << 4 << "durch 6" << 10 << "6 : 6" << "1" << "60 : 6" << "10";
        QTest::newRow("Division chkFolge(5)") << int(Rechenart::Division) << "chkFolge" << 5 << "durch 7" << 10 << "7 : 7" << "1" << "70 : 7" << "10";
        QTest::newRow("Division chkFolge(6)") << int(Rechenart::Division) << "chkFolge" << 6 << "durch 8" << 10 << "8 : 8" << "1" << "80 : 8" << "10";
        QTest::newRow("Division chkFolge(7)") << int(Rechenart::Division) << "chkFolge" << 7 << "durch 9" << 10 << "9 : 9" << "1" << "90 : 9" << "10";
        QTest::newRow("Division chkFolge(8)") << int(Rechenart::Division) << "chkFolge" << 8 << "durch 10" << 10 << "10 : 10" << "1" << "100 : 10" << "10";
        // Each MultDiv set has 20 rows: it starts with the first product and ends with the last
        // quotient.
        QTest::newRow("MultDiv chkFolge(0)") << int(Rechenart::MultDiv) << "chkFolge" << 0 << "Mal und durch 2" << 20 << "1 \u00b7 2" << "2" << "20 : 2" << "10";
        QTest::newRow("MultDiv chkFolge(1)") << int(Rechenart::MultDiv) << "chkFolge" << 1 << "Mal und durch 3" << 20 << "1 \u00b7 3" << "3" << "30 : 3" << "10";
        QTest::newRow("MultDiv chkFolge(2)") << int(Rechenart::MultDiv) << "chkFolge" << 2 << "Mal und durch 4" << 20 << "1 \u00b7 4" << "4" << "40 : 4" << "10";
        QTest::newRow("MultDiv chkFolge(3)") << int(Rechenart::MultDiv) << "chkFolge" << 3 << "Mal und durch 5" << 20 << "1 \u00b7 5" << "5" << "50 : 5" << "10";
        QTest::newRow("MultDiv chkFolge(4)") << int(Rechenart::MultDiv) << "chkFolge" << 4 << "Mal und durch 6" << 20 << "1 \u00b7 6" << "6" << "60 : 6" << "10";
        QTest::newRow("MultDiv chkFolge(5)") << int(Rechenart::MultDiv) << "chkFolge" << 5 << "Mal und durch 7" << 20 << "1 \u00b7 7" << "7" << "70 : 7" << "10";
        QTest::newRow("MultDiv chkFolge(6)") << int(Rechenart::MultDiv) << "chkFolge" << 6 << "Mal und durch 8" << 20 << "1 \u00b7 8" << "8" << "80 : 8" << "10";
        QTest::newRow("MultDiv chkFolge(7)") << int(Rechenart::MultDiv) << "chkFolge" << 7 << "Mal und durch 9" << 20 << "1 \u00b7 9" << "9" << "90 : 9" << "10";
        QTest::newRow("MultDiv chkFolge(8)") << int(Rechenart::MultDiv) << "chkFolge" << 8 << "Mal und durch 10" << 20 << "1 \u00b7 10" << "10" << "100 : 10" << "10";
        // The four mixed sets weigh 80, 80, 90 and 90, which makes the 340 of its all-box.
        QTest::newRow("Alle chkFolge(0)") << int(Rechenart::Alle) << "chkFolge" << 0 << "Addition" << 80 << "0 + 2" << "2" << "9 + 9" << "18";
        QTest::newRow("Alle chkFolge(1)") << int(Rechenart::Alle) << "chkFolge" << 1 << "Subtraktion" << 80 << "2 - 2" << "0" << "18 - 9" << "9";
        QTest::newRow("Alle chkFolge(2)") << int(Rechenart::Alle) << "chkFolge" << 2 << "Multiplikation" << 90 << "1 \u00b7 2" << "2" << "10 \u00b7 10" << "100";
        QTest::newRow("Alle chkFolge(3)") << int(Rechenart::Alle) << "chkFolge" << 3 << "Division" << 90 << "2 : 2" << "1" << "100 : 10" << "10";
    }
    void saetze()
    {
        QFETCH(int, art);
        QFETCH(QString, feld);
        QFETCH(int, index);
        const katalog::Feld* f = feldNamens(katalog::fuer(Rechenart(art)), feld);
        QVERIFY(f);
        // The index must come before alleIndex, so it names a real set, not the all-box.
        QVERIFY(index < f->alleIndex());
        const katalog::Satz& satz = f->saetze[std::size_t(index)];
        QTEST(satz.beschriftung, "beschriftung");
        QTEST(satz.gewicht(), "gewicht");
        // Only the first and last row of each set are checked here; wieDieGoldeneTabelle checks
        // every row.
        QTEST(satz.zeilen.front().aufgabe, "ersteAufgabe");
        QTEST(satz.zeilen.front().ergebnis, "erstesErgebnis");
        QTEST(satz.zeilen.back().aufgabe, "letzteAufgabe");
        QTEST(satz.zeilen.back().ergebnis, "letztesErgebnis");
    }

    // Heading, arrays in build order with their frames and all-boxes.
    void bildschirme_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ueberschrift");
        // Fields are joined by colons. The chkFolge screens have no frame and no frame caption,
        // hence the ":::" run.
        QTest::addColumn<QStringList>("felder");     // name:frame:frame caption:all-box caption:sets
        QTest::newRow("Addition") << int(Rechenart::Addition) << "Rechenkerne der Addition"
            << QStringList{"chkoUe:Frame6:ohne 10er Überschreitung:alle (44 Aufgaben):8",
                           "chkmUe:Frame7:mit 10er Überschreitung:alle (36 Aufgaben):8"};
        QTest::newRow("Subtraktion") << int(Rechenart::Subtraktion) << "Rechenkerne der Subtraktion"
            << QStringList{"chkoUe:Frame6:ohne 10er Überschreitung:alle (44 Aufgaben):8",
                           "chkmUe:Frame7:mit 10er Überschreitung:alle (36 Aufgaben):8"};
        QTest::newRow("AddSubtr") << int(Rechenart::AddSubtr) << "Rechenkerne der Addition und Subtraktion"
            << QStringList{"chkoUe:Frame6:ohne 10er Überschreitung:alle (88 Aufgaben):8",
                           "chkmUe:Frame7:mit 10er Überschreitung:alle (72 Aufgaben):8"};
        QTest::newRow("Multiplikation") << int(Rechenart::Multiplikation) << "Rechenkerne der Multiplikation"
            << QStringList{"chkFolge:::alle Malfolgen:9"};
        QTest::newRow("Division") << int(Rechenart::Division) << "Rechenkerne der Division"
            << QStringList{"chkFolge:::alle:9"};
        QTest::newRow("MultDiv") << int(Rechenart::MultDiv) << "Rechenkerne der Multiplikation und Division"
            << QStringList{"chkFolge:::alle:9"};
        QTest::newRow("Alle") << int(Rechenart::Alle) << "Rechenkerne gemischt"
            << QStringList{"chkFolge:::alle Rechenkerne:4"};
    }
    void bildschirme()
    {
        QFETCH(int, art);
        QFETCH(QStringList, felder);
        const katalog::Katalog& k = katalog::fuer(Rechenart(art));
        QTEST(k.ueberschrift, "ueberschrift");
        QStringList ist;
        for (const katalog::Feld& f : k.felder)
            ist << QStringList{f.name, f.rahmen, f.rahmentitel, f.alleBeschriftung, QString::number(f.saetze.size())}
                       .join(QLatin1Char(':'));
        QCOMPARE(ist, felder);
        // The all-box captions of the addition and subtraction screens give
        // the weight of their array.
        for (const katalog::Feld& f : k.felder) {
            // Adds up the set weights of the array. Example: Addition chkoUe gives 9+8+…+2 = 44.
            int summe = 0;
            for (const katalog::Satz& s : f.saetze)
                summe += s.gewicht();
            // Only all-box captions that contain "Aufgaben" must read "alle (N Aufgaben)".
            // Captions such as "alle Malfolgen" or "alle" are not checked.
            if (f.alleBeschriftung.contains(QLatin1String("Aufgaben")))
                QCOMPARE(f.alleBeschriftung, QStringLiteral("alle (%1 Aufgaben)").arg(summe));
        }
    }

    // Every row of every screen: a well-formed task whose result text is its
    // value, results in the range of the content, no task twice on a screen.
    void zeilenRechnenRichtig_data()
    {
        QTest::addColumn<int>("art");
        // anzahl is the number of rows that alleZeilen returns for the whole screen. Example:
        // Addition has 44 + 36 = 80.
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("kleinstes");
        QTest::addColumn<int>("groesstes");
        QTest::newRow("Addition") << int(Rechenart::Addition) << 80 << 2 << 18;
        QTest::newRow("Subtraktion") << int(Rechenart::Subtraktion) << 80 << 0 << 9;
        QTest::newRow("AddSubtr") << int(Rechenart::AddSubtr) << 160 << 0 << 18;
        QTest::newRow("Multiplikation") << int(Rechenart::Multiplikation) << 90 << 2 << 100;
        QTest::newRow("Division") << int(Rechenart::Division) << 90 << 1 << 10;
        QTest::newRow("MultDiv") << int(Rechenart::MultDiv) << 180 << 1 << 100;
        QTest::newRow("Alle") << int(Rechenart::Alle) << 340 << 0 << 100;
    }
    void zeilenRechnenRichtig()
    {
        QFETCH(int, art);
        QFETCH(int, kleinstes);
        QFETCH(int, groesstes);
        // The first operand is 0 or a number without a leading zero. The operator is one of + - ·
        // :, with "-" placed first so it is taken literally. The second operand is a positive
        // number without a leading zero.
        static const QRegularExpression muster(QStringLiteral("^([1-9][0-9]*|0) ([-+\u00b7:]) ([1-9][0-9]*)$"));
        // The result must be 0 or a positive number without a leading zero, so "-1" and "07" both
        // fail.
        static const QRegularExpression zahl(QStringLiteral("^([1-9][0-9]*|0)$"));
        const std::vector<katalog::Zeile> zeilen = katalog::alleZeilen(katalog::fuer(Rechenart(art)));
        QTEST(int(zeilen.size()), "anzahl");
        QSet<QString> gesehen;
        // The start values lie outside every expected range, so the first row sets both the
        // minimum and the maximum.
        int minimum = 1000;
        int maximum = -1;
        for (const katalog::Zeile& z : zeilen) {
            const auto treffer = muster.match(z.aufgabe);
            QVERIFY2(treffer.hasMatch(), qPrintable(z.aufgabe));
            QVERIFY2(zahl.match(z.ergebnis).hasMatch(), qPrintable(z.ergebnis));
            const int a = treffer.captured(1).toInt();
            const int b = treffer.captured(3).toInt();
            const QChar op = treffer.captured(2).front();
            // The second operand must lie between 2 and 10, which also keeps the division below
            // from dividing by zero.
            QVERIFY(b >= 2 && b <= 10);
            int wert = 0;
            if (op == u'+') wert = a + b;
            else if (op == u'-') wert = a - b;
            else if (op == u'\u00b7') wert = a * b;
            else { QCOMPARE(a % b, 0); wert = a / b; }
            QCOMPARE(z.ergebnis, QString::number(wert));
            minimum = std::min(minimum, wert);
            maximum = std::max(maximum, wert);
            // A task seen twice on the same screen fails. gesehen is built fresh for each data
            // row, so the same task may appear on different screens.
            QVERIFY2(!gesehen.contains(z.aufgabe), qPrintable(z.aufgabe));
            gesehen.insert(z.aufgabe);
        }
        // The extremes must match exactly. Example: Subtraktion runs from 0 to 9.
        QCOMPARE(minimum, kleinstes);
        QCOMPARE(maximum, groesstes);
    }

    // Every box of every screen against the golden table: caption and every
    // row in storing order, the all-boxes included; on the catalogue and on
    // the check boxes of the screen itself.
    void wieDieGoldeneTabelle_data()
    {
        QTest::addColumn<int>("art");
        for (const auto& [name, art] : kInhalte)
            QTest::newRow(qPrintable(name)) << int(art);
    }
    void wieDieGoldeneTabelle()
    {
        QFETCH(int, art);
        const QList<GoldenesFeld> gold = goldeneTabelle();
        // 89 is the box count of all seven screens. The three addition and subtraction screens
        // have 18 each, the three chkFolge screens 10 each, and the mixed screen 5: 54 + 30 + 5 =
        // 89.
        QCOMPARE(gold.size(), 89);
        QString inhalt;
        // Finds the content name of this kind. If no entry matches, inhalt stays empty, and so
        // does erwartet.
        for (const auto& [name, a] : kInhalte)
            if (int(a) == art)
                inhalt = name;
        QStringList erwartet;
        // Builds one line per box of this content, in table order: "array(index) "caption": rows".
        for (const GoldenesFeld& g : gold)
            if (g.inhalt == inhalt)
                erwartet << QStringLiteral("%1(%2) \"%3\": %4").arg(g.feld).arg(g.index).arg(g.beschriftung,
                                                                                         g.zeilen.join(QStringLiteral(", ")));
        QStringList ist;
        for (const katalog::Feld& f : katalog::fuer(Rechenart(art)).felder) {
            // i runs up to alleIndex inclusive, so the all-box also gets a line, with its caption
            // and an empty row list; this matches "-" in the table.
            for (int i = 0; i <= f.alleIndex(); ++i) {
                QStringList zeilen;
                QString beschriftung = f.alleBeschriftung;
                if (i < f.alleIndex()) {
                    const katalog::Satz& satz = f.saetze[std::size_t(i)];
                    beschriftung = satz.beschriftung;
                    for (const katalog::Zeile& z : satz.zeilen)
                        zeilen << z.aufgabe + QStringLiteral(" = ") + z.ergebnis;
                }
                ist << QStringLiteral("%1(%2) \"%3\": %4").arg(f.name).arg(i).arg(beschriftung,
                                                                               zeilen.join(QStringLiteral(", ")));
            }
        }
        // The lists are compared whole, so the table order must equal the catalogue order, box by
        // box.
        QCOMPARE(ist, erwartet);

        // The captions on the screen, box by box.
        test::Umgebung u;
        // Loads the screen and looks each box up by the object name "array_index", the naming that
        // anfangszustand checks.
        auto& bildschirm = u.programm.bildschirme.laden(auswahlBildschirm(Rechenart(art)));
        for (const GoldenesFeld& g : gold) {
            if (g.inhalt != inhalt)
                continue;
            const auto* kasten = bildschirm.findChild<QCheckBox*>(QStringLiteral("%1_%2").arg(g.feld).arg(g.index));
            QVERIFY2(kasten, qPrintable(g.feld));
            // The screen captions must match the table too, not just the catalogue.
            QCOMPARE(kasten->text(), g.beschriftung);
        }
    }

    // The mixed screen stores the rows of the single-operation screens unchanged.
    void gemischtWieEinzeln()
    {
        // The single array of the mixed screen. Its sets 0–3 must equal, row by row and in order,
        // the full row lists of Addition, Subtraktion, Multiplikation and Division.
        const katalog::Feld& gemischt = katalog::fuer(Rechenart::Alle).felder.at(0);
        const Rechenart einzeln[] = {Rechenart::Addition, Rechenart::Subtraktion, Rechenart::Multiplikation,
                                     Rechenart::Division};
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY(gemischt.saetze[i].zeilen == katalog::alleZeilen(katalog::fuer(einzeln[i])));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TstKatalog)
#include "tst_katalog.moc"
