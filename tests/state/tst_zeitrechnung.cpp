// SPDX-License-Identifier: GPL-3.0-or-later
// Elapsed time between two clock readings (seconds on a clock that only moves
// on, the time of day at the program start, past 86400 after midnight): the
// time limit of the exercise and the practice time of the protocol.

#include "state/zeitrechnung.h"

#include <QTest>

class TstZeitrechnung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void verstricheneMinuten_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("stempel");
        QTest::addColumn<int>("minuten");
        QTest::newRow("gleich") << 36000.f << 36000.f << 0;
        QTest::newRow("59 s") << 36000.f << 36059.f << 0;
        QTest::newRow("60 s") << 36000.f << 36060.f << 1;
        QTest::newRow("8 min 59 s") << 36000.f << 36539.f << 8;
        QTest::newRow("bis kurz vor Mitternacht") << 0.f << 86399.f << 1439;
        QTest::newRow("um Mitternacht gestartet") << 0.f << 600.f << 10;
        QTest::newRow("bis Mitternacht") << 86340.f << 86400.f << 1;
        QTest::newRow("1 s über Mitternacht") << 86399.f << 86400.f << 0;
        QTest::newRow("über Mitternacht 9:59") << 86100.f << 86699.f << 9;
        QTest::newRow("über Mitternacht 10:00") << 86100.f << 86700.f << 10;
        QTest::newRow("letzte Sekunde des Tages") << 86399.f << 86399.f << 0;
        QTest::newRow("am zweiten Tag") << 172000.f << 172539.f << 8;
        QTest::newRow("länger als ein Tag") << 36000.f << 123000.f << 1450;
        QTest::newRow("nach 90 Tagen Laufzeit") << 7812000.f << 7812539.f << 8;
    }
    void verstricheneMinuten()
    {
        QFETCH(float, start);
        QFETCH(float, stempel);
        QFETCH(int, minuten);
        QCOMPARE(rk::verstricheneMinuten(start, stempel), minuten);
    }
};

QTEST_MAIN(TstZeitrechnung)
#include "tst_zeitrechnung.moc"
