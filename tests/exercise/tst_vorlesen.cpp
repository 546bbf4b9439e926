// SPDX-License-Identifier: GPL-3.0-or-later
// The read-aloud mode with the speaking double on the fake clock: what a
// whole practice says, in order, and what it cuts off; that a new task never
// waits behind old speech; that speaking changes nothing of the practice
// (board, times, protocol); and what the start screen says.

#include "exercise/frm_ergebnisinfo.h"
#include "shell/frm_start.h"
#include "uebungsumgebung.h"

#include <QToolButton>

using namespace rk;
using test::klick;
using Vorlesen = test::Umgebung::Vorlesen;

namespace {

const QList<test::Aufgabe> kVierAufgaben{{QStringLiteral("7 \u00b7 8"), QStringLiteral("56")},
                                         {QStringLiteral("42 : 7"), QStringLiteral("6")},
                                         {QStringLiteral("9 + 7"), QStringLiteral("16")},
                                         {QStringLiteral("13 - 8"), QStringLiteral("5")}};

// The four tasks as they are said.
QString inWorten(const QString& aufgabe)
{
    static const QHash<QString, QString> worte{{QStringLiteral("7 \u00b7 8"), QStringLiteral("7 mal 8")},
                                               {QStringLiteral("42 : 7"), QStringLiteral("42 geteilt durch 7")},
                                               {QStringLiteral("9 + 7"), QStringLiteral("9 plus 7")},
                                               {QStringLiteral("13 - 8"), QStringLiteral("13 minus 8")}};
    return worte.value(aufgabe, QStringLiteral("?"));
}

const QString kFortsetzen = QStringLiteral("Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?");
const QString kAbbrechen = QStringLiteral("Soll die Übung wirklich beendet werden?");
const QString kLoesung = QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst! "
                                        "Die richtige Lösung ist 9 plus 7 gleich 16. Gut merken!");

// What a practice showed: the board each time the pad took answers again,
// with the simulated seconds since the start; then the protocol lines.
struct Verlauf {
    QStringList tafel;
    QStringList protokoll;
    QString ersteAufgabeZweiterDurchlauf;
};

// The pupil thinks for two seconds before each answer.
bool nachdenkenUndAntworten(test::Umgebung& u, FrmUebungen& f, int zahl)
{
    u.plattform.laufen(2.0);
    return test::antworten(u, f, zahl);
}

// A whole practice of the four tasks without a time limit: 7 · 8 right;
// 42 : 7 wrong, then right; 9 + 7 five times wrong, the solution notice;
// 13 - 8 right; the question at the end of the run answered Ja; the first
// task of the second run; cancelling answered Ja, the protocol.
void ueben(test::Umgebung& u, Verlauf& v)
{
    auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, kVierAufgaben);
    u.plattform.antworten = {ui::Antwort::Ja, ui::Antwort::Ja};
    const double start = u.plattform.zeit;
    const auto merken = [&] {
        v.tafel << QStringLiteral("%1 s: %2").arg(u.plattform.zeit - start, 0, 'f', 2).arg(f.tafel->lblAufgabe->text());
    };
    klick(f.cmdStart);
    merken();
    QVERIFY(nachdenkenUndAntworten(u, f, 56));
    merken();
    QVERIFY(nachdenkenUndAntworten(u, f, 7));
    merken();
    QVERIFY(nachdenkenUndAntworten(u, f, 6));
    merken();
    for (int versuch = 1; versuch <= 5; ++versuch) {
        QVERIFY(nachdenkenUndAntworten(u, f, 15));
        merken();
    }
    QVERIFY(nachdenkenUndAntworten(u, f, 5));
    merken();
    v.ersteAufgabeZweiterDurchlauf = f.ablauf().aufgabe();
    u.plattform.laufen(2.0);
    klick(f.cmdUebungsabbruch);
    QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
    for (int r = 1; r <= kVierAufgaben.size(); ++r)
        v.protokoll << u.programm.zustand.Protokoll(r);
}

} // namespace

class TstVorlesen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // Everything a practice says, each when it appears, in order; what is
    // still being spoken when the next text comes is cut off.
    void ganzeUebung()
    {
        test::Umgebung u(Vorlesen::Double);
        Verlauf v;
        ueben(u, v);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(u.sprecher->gesagt,
                 (QStringList{"7 mal 8", "Richtig!", "42 geteilt durch 7", "Leider falsch.", "Richtig!", "9 plus 7",
                              "Leider falsch.", "Leider falsch.", "Leider falsch.", "Leider falsch.", kLoesung,
                              "13 minus 8", "Richtig!", kFortsetzen, inWorten(v.ersteAufgabeZweiterDurchlauf),
                              kAbbrechen, "Die Übung ist zu Ende."}));
        // The notice is left at once with OK, each question is answered
        // after two seconds: the next text cuts them off. Everything else
        // is said to its end.
        QCOMPARE(u.sprecher->abgebrochen, (QStringList{kLoesung, kFortsetzen, kAbbrechen}));
        QVERIFY(u.plattform.meldungen().isEmpty());
    }

    // Speaking changes nothing of the practice: the same board at the same
    // times, the same protocol, with and without the read-aloud mode.
    void uebungUnveraendert()
    {
        Verlauf ohne;
        Verlauf mit;
        {
            test::Umgebung u;
            ueben(u, ohne);
        }
        test::aufraeumen();
        {
            test::Umgebung u(Vorlesen::Double);
            ueben(u, mit);
        }
        QCOMPARE(mit.tafel, ohne.tafel);
        QCOMPARE(mit.protokoll, ohne.protokoll);
        // The feedback takes as long as ever: 1.7 s after a right answer,
        // 1.3 s after a wrong one, the next task at once after the notice.
        QCOMPARE(mit.tafel.mid(0, 4), (QStringList{"0.00 s: 7 \u00b7 8 = ", "3.70 s: 42 : 7 = ",
                                                   "7.00 s: 42 : 7 = ", "10.70 s: 9 + 7 = "}));
        QCOMPARE(mit.tafel.at(8), QStringLiteral("25.90 s: 13 - 8 = "));
    }

    // A new task never waits behind old speech: what is still being said
    // when it appears is cut off. With a slow voice that is the praise too.
    void neueAufgabeSchneidetAb_data()
    {
        QTest::addColumn<double>("sekundenJeZeichen");
        QTest::addColumn<int>("falsch");  // wrong answers before the right one
        QTest::addColumn<QStringList>("gesagt");
        QTest::addColumn<QStringList>("abgebrochen");
        QTest::newRow("Lob ausgesprochen") << 0.08 << 0 << QStringList{"7 mal 8", "Richtig!", "42 geteilt durch 7"}
                                           << QStringList{};
        QTest::newRow("langsame Stimme") << 0.25 << 0 << QStringList{"7 mal 8", "Richtig!", "42 geteilt durch 7"}
                                         << QStringList{"Richtig!"};
        QTest::newRow("Lösungshinweis")
            << 0.08 << 5
            << QStringList{"7 mal 8", "Leider falsch.", "Leider falsch.", "Leider falsch.", "Leider falsch.",
                           QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst! "
                                          "Die richtige Lösung ist 7 mal 8 gleich 56. Gut merken!"),
                           "42 geteilt durch 7"}
            << QStringList{QStringLiteral("Die Aufgabe wurde zum fünften Mal nicht richtig gelöst! "
                                          "Die richtige Lösung ist 7 mal 8 gleich 56. Gut merken!")};
    }
    void neueAufgabeSchneidetAb()
    {
        QFETCH(double, sekundenJeZeichen);
        QFETCH(int, falsch);
        QFETCH(QStringList, gesagt);
        QFETCH(QStringList, abgebrochen);
        test::Umgebung u(Vorlesen::Double);
        u.sprecher->sekundenJeZeichen = sekundenJeZeichen;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, kVierAufgaben);
        klick(f.cmdStart);
        for (int i = 0; i < falsch; ++i)
            QVERIFY(nachdenkenUndAntworten(u, f, 55));
        if (falsch < 5)
            QVERIFY(nachdenkenUndAntworten(u, f, 56));
        // Said the moment it stands on the board.
        QCOMPARE(f.tafel->lblAufgabe->text(), QStringLiteral("42 : 7 = "));
        QCOMPARE(u.sprecher->spricht(), QStringLiteral("42 geteilt durch 7"));
        QCOMPARE(u.sprecher->gesagt, gesagt);
        QCOMPARE(u.sprecher->abgebrochen, abgebrochen);
    }

    // An answer given while the task is still being said cuts it off: the
    // praise is heard at once.
    void antwortSchneidetAufgabeAb()
    {
        test::Umgebung u(Vorlesen::Double);
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, kVierAufgaben);
        klick(f.cmdStart);
        u.plattform.laufen(0.3);
        klick(f.cmdErgebnis[56]);
        QCOMPARE(u.sprecher->spricht(), QStringLiteral("Richtig!"));
        QCOMPARE(u.sprecher->abgebrochen, QStringList{"7 mal 8"});
    }

    // The speech output fails in the middle of a task: the message goes to
    // standard error at once, and its box (which the pupil needs time to
    // read) waits until the practice is over, so the answer's time is the
    // same as without it. It comes once, over the protocol, or over the
    // start screen after a practice cancelled before its first answer.
    void fehlerWartetBisZumEnde_data()
    {
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("protokoll");  // of the task; empty: none
        QTest::newRow("bis zum Protokoll") << false << QStringLiteral("7 \u00b7 8 = 56 (3s)");
        QTest::newRow("Abbruch vor der ersten Antwort") << true << QString();
    }
    void fehlerWartetBisZumEnde()
    {
        QFETCH(bool, abbrechen);
        QFETCH(QString, protokoll);
        test::Umgebung u(Vorlesen::Double);
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen2, {kVierAufgaben.constFirst()});
        u.plattform.beiMeldung = [&u](const QString&) { u.plattform.laufen(10.0); };
        u.plattform.antworten = {ui::Antwort::Nein};  // no further run
        klick(f.cmdStart);
        u.plattform.laufen(1.0);
        const QString grund = QStringLiteral("Der Sprachdienst (speech-dispatcher) antwortet nicht mehr.");
        u.sprecher->fehlschlagen(grund);
        QCoreApplication::processEvents();
        const QString meldung = QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
        QCOMPARE(u.fehlerausgabe, QStringList{QStringLiteral("rechenkerne: ") + meldung});
        QVERIFY(u.plattform.meldungen().isEmpty());

        if (abbrechen) {
            u.plattform.antworten = {ui::Antwort::Ja};
            klick(f.cmdUebungsabbruch);
            QVERIFY(u.sichtbar(BildschirmId::frmStart));
        } else {
            u.plattform.laufen(2.0);
            QVERIFY(!test::antworten(u, f, 56));  // the end of the run, the protocol
            QVERIFY(u.sichtbar(BildschirmId::frmAuswertung));
            QCOMPARE(u.programm.zustand.Protokoll(1), protokoll);
        }
        QVERIFY(u.plattform.meldungen().isEmpty());
        QTRY_COMPARE(u.plattform.meldungen(), QStringList{meldung});
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("meldung")).constFirst().titel, QStringLiteral("Vorlesen"));
        QCoreApplication::processEvents();
        QCOMPARE(u.plattform.meldungen().size(), 1);
        QVERIFY(u.vorleser->stumm());
    }

    // The start screen says the content the pupil picks, as its label shows
    // it, by mouse or arrow key; not the one it starts with, and not again
    // when the chosen one is clicked once more.
    void inhaltAmStart()
    {
        test::Umgebung u(Vorlesen::Double);
        u.starten();
        auto& start = u.hole<FrmStart>();
        QVERIFY(start.isVisible());
        QVERIFY(u.sprecher->gesagt.isEmpty());
        klick(start.optMultiplikation);
        klick(start.optAlle);
        start.optAlle->setFocus();
        QTest::keyClick(start.optAlle, Qt::Key_Right);
        klick(start.optAddition);
        QCOMPARE(u.sprecher->gesagt, (QStringList{"Multiplikation", "Alle Rechenkerne", "Addition"}));
    }
};

QTEST_MAIN(TstVorlesen)
#include "tst_vorlesen.moc"
