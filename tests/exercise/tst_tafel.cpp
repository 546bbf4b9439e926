// SPDX-License-Identifier: GPL-3.0-or-later
// The board on its own: the sponge and the cover never leave it, the wipe
// reports its end exactly once, and a wipe that is stopped goes on from
// where it stood.

#include "exercise/tafel.h"
#include "state/zaehler.h"
#include "ui/test_plattform.h"
#include "ui/zeitgeber.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace rk;
using uebung::Bildschirmart;

// Tests the board widget on its own, with timers fired by hand one at a time. Each Aufbau builds a
// test platform, a counter, a parent widget and a Tafel with fixed sponge and cover places for the
// screen kind. The wipe test drives a full or partial wipe to its end and checks every tick. The
// stop test runs an undisturbed board and a stopped one side by side and compares their sponge
// paths. Q_DECLARE_METATYPE lets Bildschirmart serve as a QTest data column.
Q_DECLARE_METATYPE(uebung::Bildschirmart)

namespace {

// Members are built in declaration order, so tafel must stay after plattform, pausentakte and
// bildschirm, which its constructor takes.
struct Aufbau {
    ui::TestPlattform plattform;
    Zaehler pausentakte;
    QWidget bildschirm;
    Tafel tafel;

    // Klein gets the first pair of places; every other screen kind gets the second pair.
    explicit Aufbau(Bildschirmart art)
        : tafel(&bildschirm, plattform, pausentakte, art,
                art == Bildschirmart::Klein ? Ort{3120, 4560, 4815, 615} : Ort{3240, 4560, 4815, 615},
                art == Bildschirmart::Klein ? Ort{8400, 4410, 750, 945} : Ort{8600, 4415, 630, 840})
    {
    }

    ui::TestZeitgeber* laufender()
    {
        // Looks through the chains in the order pause, full wipe, partial wipe, return, and
        // returns the first that runs.
        for (ui::Zeitgeber* takt : {tafel.pausentakt, tafel.ganzwischtakt, tafel.teilwischtakt, tafel.rueckkehrtakt})
            if (takt->laeuft())
                return static_cast<ui::TestZeitgeber*>(takt);
        return nullptr;
    }

    // Fires the timer of the chain that runs; false when none runs.
    bool schritt()
    {
        ui::TestZeitgeber* takt = laufender();
        // With no running timer this returns false without firing, which ends the drive loops in
        // both tests.
        return takt && takt->ausloesen();
    }
};

} // namespace

class TstTafel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wischen_data()
    {
        QTest::addColumn<Bildschirmart>("art");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("frmUebungen1, richtig") << Bildschirmart::Klein << "12 - 5" << "7" << true;
        QTest::newRow("frmUebungen1, falsch") << Bildschirmart::Klein << "12 - 5" << "17" << false;
        QTest::newRow("frmUebungen2, richtig") << Bildschirmart::Gross << "7 · 8" << "56" << true;
        QTest::newRow("frmUebungen2, 14 Zeichen") << Bildschirmart::Gross << "100 : 10" << "100" << false;
    }
    void wischen()
    {
        QFETCH(Bildschirmart, art);
        QFETCH(QString, aufgabe);
        QFETCH(QString, antwort);
        QFETCH(bool, ganz);
        Aufbau a(art);
        QSignalSpy fertig(&a.tafel, &Tafel::fertig);
        a.tafel.aufgabeZeigen(aufgabe + QStringLiteral(" = "));
        a.tafel.antwortZeigen(antwort);
        QCOMPARE(a.tafel.lblAufgabe->text(), aufgabe + QStringLiteral(" = ") + antwort);
        // The ganz column picks the chain: rows with a right answer wipe the whole board, the
        // others only the answer.
        ganz ? a.tafel.ganzWischen() : a.tafel.teilwischen();
        int ticks = 0;
        while (a.schritt()) {
            ++ticks;
            QVERIFY2(a.tafel.rect().contains(a.tafel.imgSchwamm->geometry()), qPrintable(QString::number(ticks)));
            if (!a.tafel.abdeckung->isHidden())
                QVERIFY(a.tafel.rect().contains(a.tafel.abdeckung->geometry()));
            // fertig must stay at 0 while any chain still runs, and reach 1 on the tick that
            // leaves none running.
            QCOMPARE(fertig.count(), a.laufender() ? 0 : 1);
        }
        // More than two ticks show the wipe moved in steps rather than jumping to its end.
        QVERIFY(ticks > 2);
        QCOMPARE(fertig.count(), 1);
        QCOMPARE(a.tafel.lblAufgabe->text(), ganz ? QString() : aufgabe + QStringLiteral(" = "));
        QCOMPARE(a.tafel.schwammLinks(), uebung::schwammRuhe(art));
        QVERIFY(a.tafel.abdeckung->isHidden());
    }

    // Stopped in the pause, in the wipe or on the way back: nothing moves
    // until it goes on, and then it ends exactly where it would have ended.
    void anhaltenUndFortsetzen_data()
    {
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<int>("nachTicks");
        // With ganz set, 1 tick stops the board in the pause, 4 in the wipe and 11 on the way
        // back.
        QTest::newRow("Pause") << true << 1;
        QTest::newRow("ganz wischen") << true << 4;
        QTest::newRow("zurück") << true << 11;
        QTest::newRow("teilwischen") << false << 3;
    }
    void anhaltenUndFortsetzen()
    {
        QFETCH(bool, ganz);
        QFETCH(int, nachTicks);
        Aufbau ungestoert(Bildschirmart::Klein);
        Aufbau a(Bildschirmart::Klein);
        QSignalSpy fertig(&a.tafel, &Tafel::fertig);
        // wege[0] holds the undisturbed board's sponge position after each tick, and wege[1] holds
        // the stopped board's.
        QList<int> wege[2];
        int k = 0;
        for (Aufbau* b : {&ungestoert, &a}) {
            b->tafel.aufgabeZeigen(QStringLiteral("12 - 5 = "));
            b->tafel.antwortZeigen(QStringLiteral("17"));
            ganz ? b->tafel.ganzWischen() : b->tafel.teilwischen();
            for (int n = 0; n < nachTicks; ++n) {
                QVERIFY(b->schritt());
                wege[k] << b->tafel.schwammLinks();
            }
            ++k;
        }
        const Tafel::Halt halt = a.tafel.anhalten();
        QVERIFY(halt.takt);
        // Advancing the platform five seconds must fire no timer while the board is held.
        QCOMPARE(a.plattform.laufen(5.0), 0);
        // Stopped twice (a second close request): the second stop holds nothing.
        const Tafel::Halt zweiter = a.tafel.anhalten();
        QVERIFY(!zweiter.takt);
        // Resuming with the empty Halt must start nothing, so no chain runs afterwards.
        a.tafel.fortsetzen(zweiter);
        QVERIFY(!a.schritt());
        a.tafel.fortsetzen(halt);
        k = 0;
        for (Aufbau* b : {&ungestoert, &a}) {
            while (b->schritt())
                wege[k] << b->tafel.schwammLinks();
            ++k;
        }
        // Equal paths show the stop neither skipped nor repeated a step.
        QCOMPARE(wege[1], wege[0]);
        QCOMPARE(a.tafel.lblAufgabe->text(), ungestoert.tafel.lblAufgabe->text());
        QCOMPARE(fertig.count(), 1);
    }
};

QTEST_MAIN(TstTafel)
#include "tst_tafel.moc"
