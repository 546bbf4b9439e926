// SPDX-License-Identifier: GPL-3.0-or-later
// What happens while a question box is open on an exercise screen. The test
// platform keeps a question open for two seconds of simulated time, in a
// nested event loop in which due timers tick, as a real box does until the
// pupil answers. The feedback of an answer waits while the closing question
// is open and goes on where it stood after "Nein"; the return of the sponge
// has stopped before the question at the end of a run, so that it cannot
// tick (and ask again) meanwhile.
//
// The screens are driven from outside only: through the registry, the
// names of their controls and timers, and the program state.

#include "shell/texte.h"
#include "testumgebung.h"

#include <QLabel>
#include <QPushButton>

using namespace rk;
using test::klick;

namespace {

const QString kEndeDesDurchlaufs =
    QStringLiteral("Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?");
const QStringList kRueckmeldung{QStringLiteral("tmrPause"), QStringLiteral("Timer1"), QStringLiteral("Timer2"),
                                QStringLiteral("Timer3")};

// The exercise screen `id` with the tasks "0 + 2" … of `anzahl` rows in
// the state, in this order, shown as the practice time screen leaves it,
// and started.
Bildschirm& uebungGestartet(test::Umgebung& u, BildschirmId id, int anzahl)
{
    u.starten();
    Programmzustand& z = u.programm.zustand;
    for (int r = 1; r <= anzahl; ++r) {
        z.Aufgaben(r, 0) = QStringLiteral("%1 + 2").arg(r - 1);
        z.Aufgaben(r, 1) = QString::number(r + 1);
        z.Protokoll(r) = z.Aufgaben(r, 0) + QStringLiteral(" = ") + z.Aufgaben(r, 1);
        z.Reihenfolge(r) = r;
    }
    z.Aufgabenanzahl = anzahl;
    z.Zeitvorgabe = 0;
    Bildschirm& bildschirm = u.programm.bildschirme.laden(id);
    u.programm.bildschirme.zeigen(id);
    u.programm.bildschirme.verbergen(BildschirmId::frmStart);
    klick(bildschirm.findChild<QPushButton*>(QStringLiteral("cmdStart")));
    return bildschirm;
}

ui::TestZeitgeber* zeitgeber(Bildschirm& bildschirm, const QString& name)
{
    return bildschirm.findChild<ui::TestZeitgeber*>(name);
}

// The feedback timers that run, by name.
QStringList laufende(Bildschirm& bildschirm)
{
    QStringList namen;
    for (const QString& name : kRueckmeldung)
        if (zeitgeber(bildschirm, name)->laeuft())
            namen << name;
    return namen;
}

QPushButton* padKnopf(Bildschirm& bildschirm, int zahl)
{
    return bildschirm.findChild<QPushButton*>(QStringLiteral("cmdErgebnis_%1").arg(zahl));
}

// The result of the task on the board.
int ergebnis(const test::Umgebung& u)
{
    const Programmzustand& z = u.programm.zustand;
    return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1).toInt();
}

int schwamm(Bildschirm& bildschirm)
{
    return bildschirm.findChild<QLabel*>(QStringLiteral("imgSchwamm"))->x();
}

QString tafel(Bildschirm& bildschirm)
{
    return bildschirm.findChild<QLabel*>(QStringLiteral("lblAufgabe"))->text();
}

// What the screen looks like at one moment.
struct Stand {
    QStringList zeitgeber;
    int schwamm = 0;
    QString tafel;
};

Stand standVon(Bildschirm& bildschirm)
{
    return {laufende(bildschirm), schwamm(bildschirm), tafel(bildschirm)};
}

} // namespace

class TstFragepause : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // The closing question at every stage of the feedback: nothing moves
    // while it is open; after "Nein" the same timer runs again, and the
    // feedback ends as it would have.
    void rueckmeldungWartetAufSchliessfrage_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<double>("nachSekunden"); // after the answer
        QTest::addColumn<QString>("zeitgeber");   // running when the question comes
        const int klein = int(BildschirmId::frmUebungen1);
        const int gross = int(BildschirmId::frmUebungen2);
        QTest::newRow("Pause") << klein << true << 0.2 << "tmrPause";
        QTest::newRow("Wischen") << klein << true << 1.12 << "Timer3";
        QTest::newRow("Teilwischen") << klein << false << 1.07 << "Timer1";
        QTest::newRow("Rückkehr") << klein << true << 1.52 << "Timer2";
        QTest::newRow("frmUebungen2 Wischen") << gross << true << 1.12 << "Timer3";
        QTest::newRow("frmUebungen2 Rückkehr nach Fehler") << gross << false << 1.22 << "Timer2";
    }
    void rueckmeldungWartetAufSchliessfrage()
    {
        QFETCH(int, bildschirm);
        QFETCH(bool, richtig);
        QFETCH(double, nachSekunden);
        QFETCH(QString, zeitgeber);
        test::Umgebung u;
        Bildschirm& f = uebungGestartet(u, BildschirmId(bildschirm), 10);
        const int antwort = richtig ? ergebnis(u) : ergebnis(u) + 5;
        klick(padKnopf(f, antwort));
        u.plattform.laufen(nachSekunden);
        const Stand vorher = standVon(f);
        QCOMPARE(vorher.zeitgeber, QStringList{zeitgeber});

        Stand waehrendDerFrage;
        u.plattform.beiFrage = [&](const QString&) { waehrendDerFrage = standVon(f); };
        u.plattform.antworten.push_back(ui::Antwort::Nein);
        f.close();
        QCOMPARE(u.plattform.fragen(), QStringList{texte::schliessfrage()});
        QCOMPARE(waehrendDerFrage.zeitgeber, QStringList());
        QCOMPARE(waehrendDerFrage.schwamm, vorher.schwamm);
        // After "Nein": where it stood, with the same timer.
        const Stand danach = standVon(f);
        QCOMPARE(danach.zeitgeber, vorher.zeitgeber);
        QCOMPARE(danach.schwamm, vorher.schwamm);
        QCOMPARE(danach.tafel, vorher.tafel);

        // The feedback ends as usual: the sponge at rest, the pad open,
        // the next task after a right answer, the same task after a wrong one.
        QVERIFY(u.plattform.laufenBis([&] { return padKnopf(f, 0)->isEnabled() && laufende(f).isEmpty(); }, 10));
        QVERIFY(f.isVisible());
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), richtig ? 2 : 1);
        QVERIFY(tafel(f).endsWith(QStringLiteral(" = ")));
        QCOMPARE(u.plattform.fragen().size(), 1);
        const QString zeile = u.programm.zustand.Protokoll(1);
        QCOMPARE(zeile.count(QLatin1Char('(')), 1); // one answer, one annotation
    }

    // The end of a run without time limit: the question comes once, with
    // the sponge back at rest and no feedback timer running; "Ja" begins
    // the next run with one task, "Nein" shows the protocol.
    void rueckkehrVorDerFrageAmEndeGestoppt_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("frmUebungen1, Ja") << int(BildschirmId::frmUebungen1) << true;
        QTest::newRow("frmUebungen1, Nein") << int(BildschirmId::frmUebungen1) << false;
        QTest::newRow("frmUebungen2, Ja") << int(BildschirmId::frmUebungen2) << true;
    }
    void rueckkehrVorDerFrageAmEndeGestoppt()
    {
        QFETCH(int, bildschirm);
        QFETCH(bool, weiter);
        const BildschirmId id = BildschirmId(bildschirm);
        test::Umgebung u;
        Bildschirm& f = uebungGestartet(u, id, 1);
        const int ruhe = schwamm(f);
        Stand waehrendDerFrage;
        u.plattform.beiFrage = [&](const QString&) { waehrendDerFrage = standVon(f); };
        u.plattform.antworten.push_back(weiter ? ui::Antwort::Ja : ui::Antwort::Nein);
        klick(padKnopf(f, ergebnis(u)));
        u.plattform.laufenBis([&] { return !u.plattform.fragen().isEmpty(); }, 10);

        QCOMPARE(u.plattform.fragen(), QStringList{kEndeDesDurchlaufs});
        QCOMPARE(waehrendDerFrage.zeitgeber, QStringList());
        QCOMPARE(waehrendDerFrage.schwamm, ruhe);
        if (!weiter) {
            QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmAuswertung")});
            QCOMPARE(int(u.programm.zustand.Aufgabennummer), 1);
            return;
        }
        // The second run: its first task once, the pad open, the sponge at rest.
        u.plattform.laufen(5);
        QCOMPARE(u.plattform.fragen().size(), 1);
        QCOMPARE(int(u.programm.zustand.Aufgabennummer), 2);
        QCOMPARE(tafel(f), QStringLiteral("0 + 2 = "));
        QCOMPARE(schwamm(f), ruhe);
        QVERIFY(padKnopf(f, 0)->isEnabled());
        QCOMPARE(laufende(f), QStringList());
    }
};

QTEST_MAIN(TstFragepause)
#include "tst_fragepause.moc"
