// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of the difficult tasks, line by line, and the task list that
// practises them again: every difficult task once, filled up to ten with
// tasks that sit, chosen at random.

#include "evaluation/schwierige_aufgaben.h"

#include <QTest>

using namespace rk;
namespace pf = rk::protokollformat;

namespace {

// Parses every fixture line as a task line. A line that fails stops the test run at once instead
// of being dropped.
QList<pf::Aufgabenzeile> zeilen(const QStringList& texte)
{
    QList<pf::Aufgabenzeile> liste;
    for (const QString& text : texte) {
        const std::optional<pf::Aufgabenzeile> zeile = pf::aufgabenzeileLesen(text);
        if (!zeile)
            qFatal("keine Aufgabenzeile: %s", qPrintable(text));
        liste << *zeile;
    }
    return liste;
}

// Each task's text carries no result, such as "7 + 5".
QStringList texte(const QList<Rechenaufgabe>& aufgaben)
{
    QStringList liste;
    for (const Rechenaufgabe& a : aufgaben)
        liste << a.text();
    return liste;
}

// `anzahl` quick right answers "i + 2 = …" for i = 0 … anzahl - 1 (at most 10).
QStringList sitzen(int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste << QStringLiteral("%1 + 2 = %2 (%3s)").arg(i).arg(i + 2).arg(i % 4);
    return liste;
}

} // namespace

class TstSchwierigeAufgaben : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A line is difficult when any run took 4 seconds or more, or when it holds a wrong attempt or
    // a give-up.
    void schwierig_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("erwartet"); // 1 difficult, 0 not, -1 no answered task line
        const QString nichtGeloest = pf::kNichtGeloest;
        QTest::newRow("richtig in 0 s") << "7 + 5 = 12 (0s)" << 0;
        QTest::newRow("richtig in 3 s") << "7 + 5 = 12 (3s)" << 0;
        // 3 seconds still sits, 4 seconds is difficult: this is the boundary.
        QTest::newRow("richtig in 4 s") << "7 + 5 = 12 (4s)" << 1;
        QTest::newRow("richtig in 27 s") << "7 · 8 = 56 (27s)" << 1;
        // One wrong attempt makes the task difficult even though it was answered fast.
        QTest::newRow("ein Fehlversuch, schnell") << "7 + 5 = 12 (F:13 - 1s) (1s)" << 1;
        QTest::newRow("nicht gelöst") << "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s)" + nichtGeloest
                                      << 1;
        QTest::newRow("nicht gelöst, Blank abgeschnitten")
            << "6 + 6 = 12 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) nicht gelöst" << 1;
        QTest::newRow("zwei Durchläufe, schnell") << "56 : 8 = 7 (2s) (3s)" << 0;
        // Each run is judged alone, and one slow run is enough.
        QTest::newRow("zweiter Durchlauf langsam") << "56 : 8 = 7 (2s) (4s)" << 1;
        QTest::newRow("erster Durchlauf langsam") << "12 - 5 = 7 (5s) (1s)" << 1;
        // A task never answered is not read as a task line at all.
        QTest::newRow("nie beantwortet") << "7 + 5 = 12" << -1;
        QTest::newRow("keine Aufgabenzeile") << "Fehlerzahl: 0" << -1;
    }
    void schwierig()
    {
        QFETCH(QString, zeile);
        QFETCH(int, erwartet);
        const std::optional<pf::Aufgabenzeile> gelesen = pf::aufgabenzeileLesen(zeile);
        QCOMPARE(gelesen.has_value(), erwartet >= 0);
        if (gelesen)
            QCOMPARE(istSchwierig(*gelesen), erwartet == 1);
    }

    // The random choice takes the index the table gives, of the tasks that
    // sit and are not taken yet (in the order of the protocol).
    void liste_data()
    {
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QList<int>>("wahl");       // the indices the random choice gives, in turn
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QList<int>>("auswahlaus"); // how many tasks each choice had to choose from

        // Three difficult lines: one with a wrong attempt, one answered in 6 seconds, one given
        // up.
        const QStringList drei{QStringLiteral("7 + 5 = 12 (F:13 - 1s) (1s)"), QStringLiteral("8 + 4 = 12 (6s)"),
                               QStringLiteral("9 + 9 = 18 (F:1 - 1s) (F:2 - 1s) (F:3 - 1s) (F:4 - 1s) (F:5 - 1s) nicht gelöst ")};
        // The difficult tasks come first, in protocol order, and seven sitting ones fill up to
        // ten. The pool shrinks from 10 to 4 as tasks are taken, and index 0 each time gives "0 +
        // 2" to "6 + 2".
        QTest::newRow("drei schwierige, sieben aus zehn, die sitzen")
            << QStringList(sitzen(10) + drei) << QList<int>{0, 0, 0, 0, 0, 0, 0}
            << QStringList{"7 + 5", "8 + 4", "9 + 9", "0 + 2", "1 + 2", "2 + 2", "3 + 2", "4 + 2", "5 + 2", "6 + 2"}
            << QList<int>{10, 9, 8, 7, 6, 5, 4};
        // Traced: 9 of 0–9 gives "9 + 2", and 8 of 0–8 gives "8 + 2". Then 0 of 0–7 gives "0 + 2",
        // and 3 of 1–7 gives "4 + 2". Then 5 of {1,2,3,5,6,7} gives "7 + 2", 2 of {1,2,3,5,6}
        // gives "3 + 2", and 1 of {1,2,5,6} gives "2 + 2".
        QTest::newRow("die Wahl entscheidet")
            << QStringList(sitzen(10) + drei) << QList<int>{9, 8, 0, 3, 5, 2, 1}
            << QStringList{"7 + 5", "8 + 4", "9 + 9", "9 + 2", "8 + 2", "0 + 2", "4 + 2", "7 + 2", "3 + 2", "2 + 2"}
            << QList<int>{10, 9, 8, 7, 6, 5, 4};
        // With only two sitting tasks, both are taken and the list stays at five.
        QTest::newRow("zu wenige, die sitzen") << QStringList(drei + sitzen(2)) << QList<int>{1, 0}
                                             << QStringList{"7 + 5", "8 + 4", "9 + 9", "1 + 2", "0 + 2"}
                                             << QList<int>{2, 1};
        // No sitting tasks, so no choice is asked and the list has three tasks.
        QTest::newRow("nur schwierige") << drei << QList<int>{} << QStringList{"7 + 5", "8 + 4", "9 + 9"} << QList<int>{};
        QStringList elf;
        QStringList elfAufgaben;
        for (int i = 0; i < 11; ++i) {
            elf << QStringLiteral("%1 · 7 = %2 (F:1 - 2s) (2s)").arg(i).arg(7 * i);
            elfAufgaben << QStringLiteral("%1 · 7").arg(i);
        }
        // Eleven difficult tasks are all kept. Ten is a fill-up target, not a limit, and nothing
        // is chosen.
        QTest::newRow("mehr als zehn schwierige") << QStringList(sitzen(5) + elf) << QList<int>{} << elfAufgaben
                                                << QList<int>{};
        // Without a difficult task the list is empty and nothing is filled up.
        QTest::newRow("keine schwierige") << sitzen(10) << QList<int>{} << QStringList{} << QList<int>{};
        // "7 + 5" is difficult in one of its lines, which keeps it out of the pool. "6 + 6" sits
        // in both lines but enters the pool once.
        QTest::newRow("eine Aufgabe in zwei Zeilen")
            << QStringList{"7 + 5 = 12 (2s)", "7 + 5 = 12 (F:2 - 1s) (1s)", "6 + 6 = 12 (1s)", "6 + 6 = 12 (2s)"}
            << QList<int>{0} << QStringList{"7 + 5", "6 + 6"} << QList<int>{1};
        // The indices 7 of 2 and -3 of 1 lie outside the pool, yet each still takes a task, giving
        // the same list as the row with two sitting tasks.
        QTest::newRow("Wahl außerhalb bleibt in der Liste") << QStringList(drei + sitzen(2)) << QList<int>{7, -3}
                                                           << QStringList{"7 + 5", "8 + 4", "9 + 9", "1 + 2", "0 + 2"}
                                                           << QList<int>{2, 1};
    }
    void liste()
    {
        QFETCH(QStringList, protokoll);
        QFETCH(QList<int>, wahl);
        QFETCH(QStringList, erwartet);
        QFETCH(QList<int>, auswahlaus);
        QList<int> gefragt;
        // The choice function gets the pool size, records it, and returns the next index from the
        // row.
        const QList<Rechenaufgabe> aufgaben = schwierigeAufgaben(zeilen(protokoll), [&](qsizetype anzahl) {
            gefragt << int(anzahl);
            // Past the end of `wahl`, `value` returns 0.
            return wahl.value(gefragt.size() - 1);
        });
        QCOMPARE(texte(aufgaben), erwartet);
        QCOMPARE(gefragt, auswahlaus);
    }
};

// Unlike the file above, this one runs with a core application object.
QTEST_GUILESS_MAIN(TstSchwierigeAufgaben)
#include "tst_schwierige_aufgaben.moc"
