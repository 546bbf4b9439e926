// SPDX-License-Identifier: GPL-3.0-or-later
// A short storm of random user actions over the whole program; the long run
// is the program `sturm` (see the README).

#include "sturm.h"

#include <QTemporaryDir>
#include <QTest>

class TstSturm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zufaelligeBedienung_data()
    {
        QTest::addColumn<quint64>("saat");
        QTest::addColumn<bool>("vorlesen");
        QTest::newRow("Saat 1") << quint64(1) << false;
        QTest::newRow("Saat 2, mit Vorlesen") << quint64(2) << true;
    }
    void zufaelligeBedienung()
    {
        QFETCH(quint64, saat);
        QFETCH(bool, vorlesen);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const auto ergebnis = rk::sturm::laufen(saat, 10000, ordner.path(), vorlesen);
        if (!ergebnis.ok)
            qWarning().noquote() << "Saat" << saat << "nach" << ergebnis.aktionen << "Aktionen:" << ergebnis.verletzung
                                 << "\nSpur:\n" << ergebnis.spur.join(QLatin1Char('\n'));
        QVERIFY2(ergebnis.ok, qPrintable(ergebnis.verletzung));
        QVERIFY(ergebnis.protokolle > 0); // the storm reaches the end of a practice
    }

    // A seed replays its run action for action.
    void gleicheSaatGleicherLauf()
    {
        QTemporaryDir a;
        QTemporaryDir b;
        const auto erster = rk::sturm::laufen(7, 3000, a.path());
        const auto zweiter = rk::sturm::laufen(7, 3000, b.path());
        QVERIFY(erster.ok && zweiter.ok);
        QCOMPARE(zweiter.spur, erster.spur);
        QCOMPARE(zweiter.protokolle, erster.protokolle);
    }
};

QTEST_MAIN(TstSturm)
#include "tst_sturm.moc"
