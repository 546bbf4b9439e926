// SPDX-License-Identifier: GPL-3.0-or-later
// Answers typed on the keyboard: the digits on the board, Backspace, Escape,
// Enter through the same handler as a click on the pad, a number the pad
// does not have, keys while the pad takes no clicks, and the start by Enter.

#include "exercise/frm_ergebnisinfo.h"
#include "uebungsumgebung.h"

#include <QAccessible>
#include <QImage>

using namespace rk;
using test::klick;
using test::taste;

namespace {

const QList<test::Aufgabe> kMal{{QStringLiteral("10 · 10"), QStringLiteral("100")},
                                {QStringLiteral("7 · 8"), QStringLiteral("56")}};
const QList<test::Aufgabe> kPlus{{QStringLiteral("7 + 5"), QStringLiteral("12")},
                                 {QStringLiteral("9 + 9"), QStringLiteral("18")}};

// Types the digits of `zahl`, from the main block or from the keypad.
void ziffernTippen(const QString& zahl, bool ziffernblock = false)
{
    for (const QChar z : zahl)
        taste(static_cast<Qt::Key>(Qt::Key_0 + z.digitValue()),
              ziffernblock ? Qt::KeypadModifier : Qt::NoModifier);
}

// Everything an answer leaves behind on the screen and in the state, just
// after it is given.
QStringList spuren(test::Umgebung& u, FrmUebungen& f)
{
    const auto& z = u.programm.zustand;
    QStringList s;
    s << f.tafel->lblAufgabe->text() << z.Protokoll(test::aufgabenzeile(u))
      << QString::number(f.ablauf().fehlversuche()) << QString::number(z.Bildnummer)
      << QString::number(f.padGesperrt()) << QString::number(f.cmdUebungsabbruch->isEnabled())
      << QString::number(f.lblFehlversuche->isVisible()) << QString::number(f.tafel->pausentakt->laeuft());
    for (const QLabel* balken : f.fehlermeterBalken)
        s << QString::number(balken->isVisible());
    for (const QLabel* fuchs : f.lobbilder)
        s << QString::number(fuchs->isVisible());
    s << QString::number(u.plattform.aufrufeDerArt(QStringLiteral("modal")).size());
    return s;
}

struct Lauf {
    test::Umgebung u;
    FrmUebungen* f = nullptr;

    Lauf(bool gross, int fehlversucheVorher)
    {
        f = &test::uebungVorbereiten(u, test::uebungsbildschirm(gross), gross ? kMal : kPlus);
        klick(f->cmdStart);
        for (int i = 0; i < fehlversucheVorher; ++i)
            test::antworten(u, *f, test::falscheZahl(u));
        u.plattform.vorstellen(3.3);
    }
};

} // namespace

class TstGetippt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // A typed number and Enter leave exactly what a click on its pad button
    // leaves: board, protocol line, failure meter, praise, timers, notice;
    // and the board looks the same.
    void wieGeklickt_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<int>("fehlversucheVorher");
        QTest::addColumn<bool>("ziffernblock");
        QTest::newRow("klein richtig") << false << "12" << 0 << false;
        QTest::newRow("klein falsch") << false << "3" << 0 << false;
        QTest::newRow("klein falsch, Ziffernblock") << false << "19" << 2 << true;
        QTest::newRow("klein fünfter Fehlversuch") << false << "0" << 4 << false;
        QTest::newRow("groß 100") << true << "100" << 0 << true;
        QTest::newRow("groß falsch") << true << "99" << 1 << false;
        QTest::newRow("groß fünfter Fehlversuch") << true << "7" << 4 << false;
    }
    void wieGeklickt()
    {
        QFETCH(bool, gross);
        QFETCH(QString, zahl);
        QFETCH(int, fehlversucheVorher);
        QFETCH(bool, ziffernblock);
        Lauf geklickt(gross, fehlversucheVorher);
        klick(geklickt.f->cmdErgebnis.at(zahl.toInt()));
        const QImage tafelGeklickt = geklickt.f->tafel->grab().toImage();
        const QStringList erwartet = spuren(geklickt.u, *geklickt.f);

        Lauf getippt(gross, fehlversucheVorher);
        ziffernTippen(zahl, ziffernblock);
        QCOMPARE(getippt.f->tafel->lblEingabe->text(), zahl);
        taste(ziffernblock ? Qt::Key_Enter : Qt::Key_Return);
        QCOMPARE(spuren(getippt.u, *getippt.f), erwartet);
        QVERIFY(getippt.f->tafel->lblEingabe->isHidden());
        QCOMPARE(getippt.f->tafel->grab().toImage(), tafelGeklickt);
    }

    // The digits stand behind the task where the answer will stand; the
    // board's own text does not change until the number is given.
    void ziffernAufDerTafel_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QString>("ziffern");
        const int zurueck = Qt::Key_Backspace;
        const int leeren = Qt::Key_Escape;
        QTest::newRow("eine") << false << QList<int>{Qt::Key_7} << "7";
        QTest::newRow("zwei") << false << QList<int>{Qt::Key_1, Qt::Key_2} << "12";
        QTest::newRow("Rücktaste") << false << QList<int>{Qt::Key_1, Qt::Key_2, zurueck} << "1";
        QTest::newRow("Escape") << true << QList<int>{Qt::Key_5, Qt::Key_6, leeren} << "";
        QTest::newRow("drei Stellen") << true << QList<int>{Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_7} << "100";
        QTest::newRow("führende Null") << true << QList<int>{Qt::Key_0, Qt::Key_8} << "8";
    }
    void ziffernAufDerTafel()
    {
        QFETCH(bool, gross);
        QFETCH(QList<int>, tasten);
        QFETCH(QString, ziffern);
        Lauf l(gross, 0);
        const QString tafel = l.f->tafel->lblAufgabe->text();
        for (int t : tasten)
            taste(static_cast<Qt::Key>(t));
        const QLabel* eingabe = l.f->tafel->lblEingabe;
        QCOMPARE(eingabe->text(), ziffern);
        QCOMPARE(eingabe->isVisible(), !ziffern.isEmpty());
        QCOMPARE(l.f->tafel->lblAufgabe->text(), tafel);
        QCOMPARE(l.u.programm.zustand.Protokoll(test::aufgabenzeile(l.u)),
                 l.u.programm.zustand.Aufgaben(test::aufgabenzeile(l.u), 0) + QStringLiteral(" = ")
                     + test::ergebnisAufDerTafel(l.u));
        if (!ziffern.isEmpty()) {
            const QFontMetrics masse(l.f->tafel->lblAufgabe->font());
            QCOMPARE(eingabe->x(), l.f->tafel->lblAufgabe->x() + masse.horizontalAdvance(tafel));
            QCOMPARE(eingabe->y(), l.f->tafel->lblAufgabe->y());
        }
    }

    // A number the pad does not have is not given: nothing is judged, the
    // pad stays open, and a note over the board says why, until the next key.
    void nichtAufDemZahlenfeld_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("20 auf dem kleinen") << false << "20"
                                            << "Die Zahl 20 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 19.";
        QTest::newRow("100 auf dem kleinen") << false << "100"
                                             << "Die Zahl 100 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 19.";
        QTest::newRow("101 auf dem großen") << true << "101"
                                            << "Die Zahl 101 gibt es auf dem Zahlenfeld nicht. Es geht nur bis 100.";
    }
    void nichtAufDemZahlenfeld()
    {
        QFETCH(bool, gross);
        QFETCH(QString, zahl);
        QFETCH(QString, hinweis);
        Lauf l(gross, 0);
        const QStringList vorher = spuren(l.u, *l.f);
        ziffernTippen(zahl);
        taste(Qt::Key_Return);
        QCOMPARE(spuren(l.u, *l.f), vorher);
        QVERIFY(l.f->tafel->lblEingabe->isHidden());
        QVERIFY(l.f->lblEingabehinweis->isVisible());
        QCOMPARE(l.f->lblEingabehinweis->text(), hinweis);
        // Said as it appears: a screen reader reads the note by its text.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(l.f->lblEingabehinweis);
        QCOMPARE(zugang->role(), QAccessible::Notification);
        QCOMPARE(zugang->text(QAccessible::Name), hinweis);
        // The next key takes the note away; the right answer is given.
        ziffernTippen(test::ergebnisAufDerTafel(l.u));
        QVERIFY(l.f->lblEingabehinweis->isHidden());
        taste(Qt::Key_Return);
        QVERIFY(l.f->padGesperrt());
    }

    // While the pad takes no clicks, keys are ignored as a click is: before
    // the start, during the feedback, under the cover of the large pad.
    void gesperrt_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<QString>("wann");
        for (bool gross : {false, true}) {
            const char* bildschirm = gross ? "groß" : "klein";
            QTest::addRow("%s vor dem Start", bildschirm) << gross << "vor dem Start";
            QTest::addRow("%s in der Pause", bildschirm) << gross << "Pause";
            QTest::addRow("%s beim Wischen", bildschirm) << gross << "Wischen";
        }
    }
    void gesperrt()
    {
        QFETCH(bool, gross);
        QFETCH(QString, wann);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), gross ? kMal : kPlus);
        // Before the start Enter on the start button starts; the focus is elsewhere.
        if (wann == QLatin1String("vor dem Start")) {
            f.cmdUebungsabbruch->setFocus();
        } else {
            klick(f.cmdStart);
            klick(f.cmdErgebnis.at(test::falscheZahl(u)));
            if (wann == QLatin1String("Wischen")) {
                auto* pause = static_cast<ui::TestZeitgeber*>(f.tafel->pausentakt);
                pause->ausloesen();
                pause->ausloesen();
                QVERIFY(f.tafel->teilwischtakt->laeuft());
            }
        }
        QVERIFY(f.padGesperrt());
        const QStringList vorher = spuren(u, f);
        const QString tafel = f.tafel->lblAufgabe->text();
        ziffernTippen(QStringLiteral("12"));
        QVERIFY(f.tafel->lblEingabe->isHidden());
        taste(Qt::Key_Return);
        taste(Qt::Key_Backspace);
        taste(Qt::Key_Escape);
        QCOMPARE(spuren(u, f), vorher);
        QCOMPARE(f.tafel->lblAufgabe->text(), tafel);
        QVERIFY(f.tafel->lblEingabe->isHidden());
        QVERIFY(f.lblEingabehinweis->isHidden());
    }

    // Digits typed before a click on the pad are dropped with the click.
    void klickNachZiffern()
    {
        Lauf l(false, 0);
        ziffernTippen(QStringLiteral("3"));
        klick(l.f->cmdErgebnis.at(12));
        QVERIFY(l.f->tafel->lblEingabe->isHidden());
        QCOMPARE(l.f->tafel->lblAufgabe->text(), QStringLiteral("7 + 5 = 12"));
        QVERIFY(test::rueckmeldungAbwarten(l.u, *l.f));
        QVERIFY(l.f->tafel->lblEingabe->text().isEmpty());
    }

    // The start button holds the focus: Enter starts as Space does; the
    // board then has the focus. Enter elsewhere does not start.
    void startMitDerTastatur_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::addColumn<int>("taste");
        QTest::newRow("klein Eingabe") << false << int(Qt::Key_Return);
        QTest::newRow("klein Ziffernblock") << false << int(Qt::Key_Enter);
        QTest::newRow("groß Leertaste") << true << int(Qt::Key_Space);
        QTest::newRow("groß Eingabe") << true << int(Qt::Key_Return);
    }
    void startMitDerTastatur()
    {
        QFETCH(bool, gross);
        QFETCH(int, taste);
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, test::uebungsbildschirm(gross), gross ? kMal : kPlus);
        QCOMPARE(test::fokus(), f.cmdStart);
        test::taste(static_cast<Qt::Key>(taste));
        QVERIFY(f.cmdStart->isHidden());
        QCOMPARE(u.programm.zustand.Aufgabennummer, 1);
        QCOMPARE(test::fokus(), f.tafel->lblAufgabe);
        QVERIFY(!f.padGesperrt());
    }
    void eingabeAnderswoStartetNicht()
    {
        test::Umgebung u;
        auto& f = test::uebungVorbereiten(u, BildschirmId::frmUebungen1, kPlus);
        f.cmdUebungsabbruch->setFocus();
        taste(Qt::Key_Return);
        QVERIFY(f.cmdStart->isVisible());
        QCOMPARE(u.programm.zustand.Aufgabennummer, 0);
    }
};

QTEST_MAIN(TstGetippt)
#include "tst_getippt.moc"
