// SPDX-License-Identifier: GPL-3.0-or-later
// "Schwierige Aufgaben üben" on the protocol screen: a whole practice through
// the real screens, the difficult tasks of it practised again; the question
// before an unsaved protocol is left; the way back and out; the pad the new
// practice gets.

#include "evaluation/protokollformat.h"
#include "exercise/uebungsumgebung.h"
#include "selection/auswahlweg.h"
#include "shell/texte.h"
#include "uebungsende.h"
#include "ui/test_drucker.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

using namespace rk;
using test::klick;

namespace {

const QString kFrage = QStringLiteral("Das Protokoll ist noch nicht gespeichert. Trotzdem weiterüben?");
const QString kAllesSitzt = QStringLiteral("Alle Aufgaben waren richtig und schnell.");

// A protocol whose first line is difficult (a failed attempt), the rest sit.
test::Uebung mitSchwieriger(const QString& schwierige, int sitzen = 12)
{
    test::Uebung uebung;
    uebung.zeilen = QStringList{schwierige} + test::beantworteteZeilen(sitzen);
    return uebung;
}

// The program started, the protocol up as after a practice (the start
// screen hidden).
FrmAuswertung& protokollNachUebung(test::Umgebung& u, const test::Uebung& uebung)
{
    u.starten();
    u.programm.bildschirme.verbergen(BildschirmId::frmStart);
    return test::protokollZeigen(u, uebung);
}

QStringList aufgabenDerListe(const Programm& p)
{
    QStringList liste;
    for (const VorbereiteteUebung::Aufgabe& a : p.vorbereitet->aufgaben)
        liste << a.aufgabe;
    return liste;
}

} // namespace

class TstSchwierigeUeben : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // Twelve tasks of an addition practice, two of them first answered
    // wrongly and one slowly; the practice is cancelled on the thirteenth.
    // The new practice holds those three and seven of the nine others, on
    // the small pad, and ends in a protocol like any other.
    void ganzeRunde()
    {
        test::Umgebung u;
        auto& z = u.programm.zustand;
        klick(test::zurZeit(u, Rechenart::Addition).cmdWeiter);
        auto& f = u.hole<FrmUebungen1>();
        const QPointer<FrmUebungen1> erste(&f);
        klick(f.cmdStart);
        QStringList schwierige;
        QSet<QString> sitzen;
        for (int i = 0; i < 12; ++i) {
            const QString aufgabe = z.Aufgaben(test::aufgabenzeile(u), 0);
            if (i < 2) {
                test::uhrNachAufgabenbeginn(u, f, 1.2);
                QVERIFY(test::antworten(u, f, test::falscheZahl(u)));
            }
            test::uhrNachAufgabenbeginn(u, f, i == 2 ? 5.2 : 1.2);
            QVERIFY(test::richtigAntworten(u, f));
            if (i < 3)
                schwierige << aufgabe;
            else
                sitzen << aufgabe;
        }
        u.plattform.antworten.push_back(ui::Antwort::Ja);
        klick(f.cmdUebungsabbruch);

        auto& protokoll = u.hole<FrmAuswertung>();
        QCOMPARE(u.sichtbare(), test::namen({"frmAuswertung"}));
        QVERIFY(protokoll.cmdSchwierigeUeben->isEnabled());
        QCOMPARE(protokoll.cmdSchwierigeUeben->accessibleName(), QStringLiteral("Schwierige Aufgaben üben"));
        klick(protokoll.cmdSchwierigeUeben);
        QCOMPARE(u.plattform.fragen().constLast(), kFrage);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("frage")).constLast().titel, texte::titelSicherheitsabfrage());

        // The practice time screen alone, the protocol hidden behind it.
        QCOMPARE(u.sichtbare(), test::namen({"frmZeit"}));
        QVERIFY(u.geladen(BildschirmId::frmAuswertung));
        auto& zeit = u.hole<FrmZeit>();
        QCOMPARE(zeit.windowModality(), Qt::ApplicationModal);
        QCOMPARE(zeit.cmdZurueck->accessibleDescription(), QStringLiteral("Zurück zum Protokoll"));
        const QStringList liste = aufgabenDerListe(u.programm);
        QCOMPARE(liste.size(), 10);
        // The difficult ones first, in the order of the protocol's lines.
        QCOMPARE(QSet<QString>(liste.cbegin(), liste.cbegin() + 3), QSet<QString>(schwierige.cbegin(), schwierige.cend()));
        for (const QString& aufgabe : liste.sliced(3))
            QVERIFY2(sitzen.contains(aufgabe), qPrintable(aufgabe));
        QCOMPARE(QSet<QString>(liste.cbegin(), liste.cend()).size(), 10);

        klick(zeit.optZeit[9]); // ohne Zeitbegrenzung
        klick(zeit.cmdWeiter);
        QCOMPARE(u.sichtbare(), test::namen({"frmUebungen1"}));
        QVERIFY(!u.geladen(BildschirmId::frmAuswertung));
        QVERIFY(!u.programm.vorbereitet);
        // The new practice has an exercise screen of its own: the first one
        // was closed (it may already be deleted, and its place reused).
        auto& neu = u.hole<FrmUebungen1>();
        QVERIFY(!erste || erste.data() != &neu);
        QCOMPARE(neu.lblAuswahl->text(), QStringLiteral("Schwierige Aufgaben"));
        QCOMPARE(neu.lblAufgabenanzahl->text(), QStringLiteral("10 Aufgaben"));
        QCOMPARE(neu.lblName->text(), QStringLiteral("Anna"));
        QCOMPARE(neu.lblKlasse->text(), QStringLiteral("3a"));
        QCOMPARE(neu.lblZeitvorgabe->text(), QStringLiteral("keine Zeitvorgabe"));
        QCOMPARE(int(z.Aufgabenanzahl), 10);
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(z.Aufgaben(r, 0), liste.at(r - 1));
            QCOMPARE(z.Protokoll(r), z.Aufgaben(r, 0) + QStringLiteral(" = ") + z.Aufgaben(r, 1));
        }
        QVERIFY(z.Aufgaben(11, 0).isEmpty() && z.Protokoll(11).isEmpty());
        QVERIFY(test::istPermutation(z, 10));

        // All ten right and quick; no second run.
        klick(neu.cmdStart);
        for (int i = 0; i < 10; ++i) {
            if (i == 9)
                u.plattform.antworten.push_back(ui::Antwort::Nein);
            test::uhrNachAufgabenbeginn(u, neu, 2.2);
            test::richtigAntworten(u, neu);
        }
        QCOMPARE(u.sichtbare(), test::namen({"frmAuswertung"}));
        auto& zweites = u.hole<FrmAuswertung>();
        const protokollformat::Leseergebnis gelesen = protokollformat::lesen(zweites.protokoll());
        QVERIFY2(gelesen.protokoll, qPrintable(gelesen.grund));
        QCOMPARE(gelesen.protokoll->name, QStringLiteral("Anna"));
        QCOMPARE(gelesen.protokoll->klasse, QStringLiteral("3a"));
        QCOMPARE(gelesen.protokoll->aufgabenanzahl, 10);
        QCOMPARE(gelesen.protokoll->fehlerzahl, 0);
        QStringList aufgelistet;
        for (const protokollformat::Aufgabenzeile& zeile : gelesen.protokoll->zeilen)
            aufgelistet << zeile.aufgabe();
        QCOMPARE(aufgelistet, liste);
        QVERIFY(!zweites.cmdSchwierigeUeben->isEnabled());
        QCOMPARE(zweites.cmdSchwierigeUeben->accessibleDescription(), kAllesSitzt);

        // Back to the start: the next practice takes the way through the task sets.
        klick(zweites.cmdAuswahl);
        QCOMPARE(u.sichtbare(), test::namen({"frmStart"}));
        klick(u.hole<FrmStart>().cmdWeiter);
        klick(u.hole<FrmName>().cmdWeiter);
        QCOMPARE(u.sichtbare(), test::namen({"frmStart", "frmOptionenAdd"}));
    }

    // When the question is asked, and what its answer does.
    void fragtVorDemUngesichertenProtokoll_data()
    {
        QTest::addColumn<QString>("vorher");  // what was done with the protocol
        QTest::addColumn<bool>("ja");         // the answer, if asked
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("weiter");     // on to the practice time screen
        QTest::newRow("nichts, Ja") << "" << true << true << true;
        QTest::newRow("nichts, Nein") << "" << false << true << false;
        QTest::newRow("gespeichert") << "speichern" << false << false << true;
        QTest::newRow("gedruckt") << "drucken" << false << false << true;
        QTest::newRow("Speichern abgebrochen") << "speichern abgebrochen" << false << true << false;
        QTest::newRow("Speichern gescheitert") << "speichern gescheitert" << false << true << false;
        QTest::newRow("Drucken abgebrochen") << "drucken abgebrochen" << false << true << false;
        QTest::newRow("Drucker gescheitert") << "drucken gescheitert" << false << true << false;
    }
    void fragtVorDemUngesichertenProtokoll()
    {
        QFETCH(QString, vorher);
        QFETCH(bool, ja);
        QFETCH(bool, gefragt);
        QFETCH(bool, weiter);
        test::Umgebung u;
        QTemporaryDir ordner;
        auto& frm = protokollNachUebung(u, mitSchwieriger(QStringLiteral("7 + 5 = 12 (F:13 - 1s) (1s)")));
        if (vorher.startsWith(QLatin1String("speichern"))) {
            u.plattform.speicherpfade.push_back(vorher.endsWith(QLatin1String("abgebrochen")) ? QString()
                                                : vorher.endsWith(QLatin1String("gescheitert"))
                                                    ? QStringLiteral("/nicht/vorhanden/p.txt")
                                                    : ordner.filePath(QStringLiteral("p.txt")));
            klick(frm.cmdSpeichern);
        } else if (vorher.startsWith(QLatin1String("drucken"))) {
            if (!vorher.endsWith(QLatin1String("abgebrochen")))
                u.plattform.drucker = ui::testDrucker(std::make_shared<ui::Druckaufzeichnung>(),
                                                      vorher.endsWith(QLatin1String("gescheitert"))
                                                          ? QStringLiteral("Kein Papier.") : QString());
            klick(frm.cmdDrucken);
        }
        const qsizetype fragen = u.plattform.fragen().size();
        u.plattform.antworten.push_back(ja ? ui::Antwort::Ja : ui::Antwort::Nein);
        klick(frm.cmdSchwierigeUeben);
        QCOMPARE(u.plattform.fragen().size(), fragen + (gefragt ? 1 : 0));
        if (gefragt) {
            QCOMPARE(u.plattform.fragen().constLast(), kFrage);
            // Enter keeps the protocol: Nein is the default button.
            QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("frage")).constLast().vorgabe, ui::Antwort::Nein);
        }
        QCOMPARE(u.sichtbare(), weiter ? test::namen({"frmZeit"}) : test::namen({"frmAuswertung"}));
        QCOMPARE(bool(u.programm.vorbereitet), weiter);
    }

    // Zurück on the practice time screen leads back to the protocol as it
    // was; Abbrechen and the window's close box lead to the start screen.
    void zurueckUndAbbrechen_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Zurück") << "Zurück";
        QTest::newRow("Abbrechen") << "Abbrechen";
        QTest::newRow("Fenster schließen") << "schließen";
    }
    void zurueckUndAbbrechen()
    {
        QFETCH(QString, aktion);
        test::Umgebung u;
        auto& frm = protokollNachUebung(u, mitSchwieriger(QStringLiteral("7 + 5 = 12 (9s)")));
        const QString text = frm.protokoll();
        klick(frm.cmdSchwierigeUeben);
        auto& zeit = u.hole<FrmZeit>();
        if (aktion == QStringLiteral("Zurück")) {
            klick(zeit.cmdZurueck);
            QCOMPARE(u.sichtbare(), test::namen({"frmAuswertung"}));
            QCOMPARE(frm.windowModality(), Qt::NonModal);
            QCOMPARE(frm.protokoll(), text);
            QVERIFY(!u.geladen(BildschirmId::frmZeit));
            // Once more, and this time on into the practice.
            klick(frm.cmdSchwierigeUeben);
            klick(u.hole<FrmZeit>().cmdWeiter);
            QCOMPARE(u.sichtbare(), test::namen({"frmUebungen1"}));
            QCOMPARE(u.hole<FrmUebungen1>().lblAufgabenanzahl->text(), QStringLiteral("10 Aufgaben"));
            return;
        }
        if (aktion == QStringLiteral("Abbrechen"))
            klick(zeit.cmdAbbrechen);
        else
            zeit.close();
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), test::namen({"frmStart"}));
        QVERIFY(!u.geladen(BildschirmId::frmAuswertung));
        QVERIFY(!u.programm.vorbereitet);
    }

    // The large pad as soon as a multiplication is in the list; a list of
    // fewer than ten tasks when fewer tasks were answered.
    void zahlenfeldUndAnzahl_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("uebung");
        QTest::addColumn<QString>("anzahl");
        QTest::newRow("Einspluseins") << QStringList{"7 + 5 = 12 (F:13 - 1s) (1s)", "14 - 5 = 9 (1s)"} << "frmUebungen1"
                                      << "2 Aufgaben";
        QTest::newRow("Division") << QStringList{"56 : 8 = 7 (4s)", "18 - 9 = 9 (1s)", "9 + 9 = 18 (2s)"}
                                  << "frmUebungen1" << "3 Aufgaben";
        QTest::newRow("eine Malaufgabe sitzt") << QStringList{"56 : 8 = 7 (4s)", "7 · 8 = 56 (1s)"} << "frmUebungen2"
                                               << "2 Aufgaben";
        QTest::newRow("eine schwierige allein") << QStringList{"10 · 10 = 100 (F:10 - 2s) (2s)"} << "frmUebungen2"
                                                << "1 Aufgabe";
    }
    void zahlenfeldUndAnzahl()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, uebung);
        QFETCH(QString, anzahl);
        test::Umgebung u;
        test::Uebung fixture;
        fixture.zeilen = zeilen;
        klick(protokollNachUebung(u, fixture).cmdSchwierigeUeben);
        klick(u.hole<FrmZeit>().cmdWeiter);
        QCOMPARE(u.sichtbare(), QStringList{uebung});
        auto* f = static_cast<FrmUebungen*>(u.programm.bildschirme.geladen(
            uebung == QLatin1String("frmUebungen1") ? BildschirmId::frmUebungen1 : BildschirmId::frmUebungen2));
        QCOMPARE(f->lblAufgabenanzahl->text(), anzahl);
        QCOMPARE(f->lblAuswahl->text(), QStringLiteral("Schwierige Aufgaben"));
    }

    // The keyboard reaches the button, Space presses it; disabled, it says why.
    void tastaturUndVorleser()
    {
        test::Umgebung u;
        auto& frm = protokollNachUebung(u, mitSchwieriger(QStringLiteral("7 + 5 = 12 (4s)")));
        frm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frm));
        QVERIFY(test::tabBis(frm.cmdSchwierigeUeben));
        QVERIFY(!frm.cmdSchwierigeUeben->accessibleDescription().isEmpty());
        QCOMPARE(frm.cmdSchwierigeUeben->toolTip(), frm.cmdSchwierigeUeben->accessibleDescription());
        test::taste(Qt::Key_Space);
        QCOMPARE(u.sichtbare(), test::namen({"frmZeit"}));

        test::Umgebung v;
        auto& alleRichtig = protokollNachUebung(v, mitSchwieriger(QStringLiteral("7 + 5 = 12 (3s)")));
        QVERIFY(!alleRichtig.cmdSchwierigeUeben->isEnabled());
        QCOMPARE(alleRichtig.cmdSchwierigeUeben->accessibleDescription(), kAllesSitzt);
        QCOMPARE(alleRichtig.cmdSchwierigeUeben->toolTip(), kAllesSitzt);
    }
};

QTEST_MAIN(TstSchwierigeUeben)
#include "tst_schwierige_ueben.moc"
