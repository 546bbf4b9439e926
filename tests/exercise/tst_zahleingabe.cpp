// SPDX-License-Identifier: GPL-3.0-or-later
// The number typed as an answer: digits, Backspace, Escape and Enter on the
// small pad (up to 19) and on the large one (up to 100).

#include "exercise/zahleingabe.h"

#include <QTest>

using rk::uebung::Zahleingabe;

// Each data row drives one fresh Zahleingabe through a string of keys, then compares the digits
// left on the board, every number handed out by Enter, and the note the last Enter left.
class TstZahleingabe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Keys: a digit, '<' Backspace, 'x' Escape, '!' Enter. After them: the
    // digits on the board, the numbers given, and the note of the last Enter.
    void tasten_data()
    {
        // The largest number the pad offers, given to the constructor; the rows use 19 for the
        // small pad and 100 for the large one.
        QTest::addColumn<int>("groesste");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("ziffern");
        QTest::addColumn<QList<int>>("gegeben");
        QTest::addColumn<QString>("hinweis");
        // A default-constructed QString, expected from hinweis() wherever no note should stand.
        const QString keiner;
        // Written out in full, while the row for 20 builds its text with nichtAufDemZahlenfeld(20,
        // 19), so both the fixed wording and the function are checked against the same note.
        const QString ueber19 = QStringLiteral("Die Zahl 25 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 19.");

        QTest::newRow("eine Ziffer") << 19 << "7" << "7" << QList<int>{} << keiner;
        QTest::newRow("zwei Ziffern gegeben") << 19 << "12!" << "" << QList<int>{12} << keiner;
        QTest::newRow("die Null") << 19 << "0!" << "" << QList<int>{0} << keiner;
        // A leading zero gives way to the next digit, a second zero after a zero leaves a single
        // "0", and "10" keeps its zero because that zero is not leading.
        QTest::newRow("führende Null weicht") << 19 << "07" << "7" << QList<int>{} << keiner;
        QTest::newRow("Null nach Null") << 100 << "00" << "0" << QList<int>{} << keiner;
        QTest::newRow("Zehn bleibt") << 19 << "10" << "10" << QList<int>{} << keiner;
        QTest::newRow("größte kleine") << 19 << "19!" << "" << QList<int>{19} << keiner;
        QTest::newRow("über dem kleinen Feld") << 19 << "25!" << "" << QList<int>{} << ueber19;
        QTest::newRow("20 über dem kleinen Feld") << 19 << "20!" << "" << QList<int>{}
                                                 << Zahleingabe::nichtAufDemZahlenfeld(20, 19);
        QTest::newRow("hundert auf dem großen") << 100 << "100!" << "" << QList<int>{100} << keiner;
        QTest::newRow("über dem großen Feld") << 100 << "101!" << "" << QList<int>{}
                                             << QStringLiteral("Die Zahl 101 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 100.");
        // On the large pad a fourth digit is dropped: "1234" leaves "123" on the board.
        QTest::newRow("höchstens drei Stellen") << 100 << "1234" << "123" << QList<int>{} << keiner;
        QTest::newRow("Rücktaste") << 19 << "13<" << "1" << QList<int>{} << keiner;
        QTest::newRow("Rücktaste ins Leere") << 19 << "<<" << "" << QList<int>{} << keiner;
        QTest::newRow("Rücktaste, neu getippt") << 19 << "18<4!" << "" << QList<int>{14} << keiner;
        QTest::newRow("Escape") << 100 << "56x" << "" << QList<int>{} << keiner;
        QTest::newRow("Escape, neu getippt") << 100 << "56x6!" << "" << QList<int>{6} << keiner;
        QTest::newRow("Enter ohne Ziffer") << 19 << "!" << "" << QList<int>{} << keiner;
        // Enter on an empty board hands out nothing, so the second Enter adds no number.
        QTest::newRow("zweimal Enter") << 19 << "3!!" << "" << QList<int>{3} << keiner;
        QTest::newRow("mehrere Antworten") << 100 << "54!56!" << "" << QList<int>{54, 56} << keiner;
        QTest::newRow("abgelehnt, dann gegeben") << 19 << "25!12!" << "" << QList<int>{12} << keiner;
        // A pending note goes with the next digit, with Escape or with Backspace; an Enter with no
        // digits keeps it, as the last row expects.
        QTest::newRow("Hinweis bis zur nächsten Ziffer") << 19 << "25!1" << "1" << QList<int>{} << keiner;
        QTest::newRow("Hinweis bis Escape") << 19 << "25!x" << "" << QList<int>{} << keiner;
        QTest::newRow("Hinweis bis zur Rücktaste") << 19 << "25!<" << "" << QList<int>{} << keiner;
        QTest::newRow("Hinweis bleibt bei leerem Enter") << 19 << "25!!" << "" << QList<int>{} << ueber19;
    }
    void tasten()
    {
        QFETCH(int, groesste);
        QFETCH(QString, tasten);
        Zahleingabe eingabe(groesste);
        QList<int> gegeben;
        // Any key that is not a digit, '<' or 'x' calls geben(), so '!' acts as Enter; only an
        // engaged optional is recorded, so a refused or empty Enter adds nothing to gegeben.
        for (const QChar t : tasten) {
            if (t.isDigit())
                eingabe.ziffer(t.digitValue());
            else if (t == u'<')
                eingabe.loeschen();
            else if (t == u'x')
                eingabe.leeren();
            else if (const std::optional<int> zahl = eingabe.geben())
                gegeben << *zahl;
        }
        // QTEST compares each value with the column of that name in the current data row.
        QTEST(eingabe.ziffern(), "ziffern");
        QTEST(gegeben, "gegeben");
        QTEST(eingabe.hinweis(), "hinweis");
    }
};

QTEST_MAIN(TstZahleingabe)
#include "tst_zahleingabe.moc"
