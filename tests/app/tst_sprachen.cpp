// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's screens in every language of the program: each text in the
// language and in its place, the protocol German byte for byte, Arabic and
// Persian screens mirrored except what is arithmetic.

#include "evaluation/frm_auswertung.h"
#include "exercise/frm_uebungen.h"
#include "exercise/tafel.h"
#include "platz.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "testumgebung.h"
#include "ui/sprachen.h"

#include <QMenu>
#include <QTest>

using namespace rk;
using test::klick;

namespace {

// What a practice showed and left: each screen's controls that were too
// small for their text, each screen's texts, and the protocol.
struct Lauf {
    QStringList zuEng;
    QStringList texte;
    QString protokoll;
    QString protokollfeld;
};

QString woher(const QWidget& fenster, const QString& was)
{
    return fenster.objectName() + QLatin1Char('/') + was;
}

void ansehen(Lauf& lauf, QWidget& fenster)
{
    QCoreApplication::processEvents();
    for (const QString& eng : test::zuEng(fenster))
        lauf.zuEng << woher(fenster, eng);
    for (const QWidget* w : fenster.findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(&fenster))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            text = knopf->text();
        if (!text.isEmpty())
            lauf.texte << woher(fenster, w->objectName() + QStringLiteral(": ") + text);
        if (!w->toolTip().isEmpty())
            lauf.texte << woher(fenster, w->objectName() + QStringLiteral(" (Tooltip): ") + w->toolTip());
        if (!w->accessibleName().isEmpty())
            lauf.texte << woher(fenster, w->objectName() + QStringLiteral(" (Name): ") + w->accessibleName());
    }
    lauf.texte << woher(fenster, QStringLiteral("Titel: ") + fenster.windowTitle());
}

// A pupil's practice of "Multiplikation und Division" in `code`: two wrong
// answers, a solution shown, twelve right ones, the protocol.
Lauf ueben(const QString& code)
{
    Lauf lauf;
    test::Umgebung u;
    ui::spracheEinrichten(*QCoreApplication::instance(), code);
    ui::TestPlattform& plattform = u.plattform;
    u.starten();
    auto& start = u.hole<FrmStart>();
    ansehen(lauf, start);
    klick(start.optMultDiv);
    ansehen(lauf, start);
    klick(start.cmdWeiter);
    auto& name = u.hole<FrmName>();
    ansehen(lauf, name);
    name.txtName->setText(QStringLiteral("Anna"));
    name.txtKlasse->setText(QStringLiteral("3 a"));
    klick(name.cmdWeiter);
    auto& auswahl = u.hole<FrmOptionenMultDiv>();
    ansehen(lauf, auswahl);
    klick(auswahl.chkFolge[5]);
    klick(auswahl.chkFolge[6]);
    ansehen(lauf, auswahl);
    klick(auswahl.cmdWeiter);
    auto& zeit = u.hole<FrmZeit>();
    ansehen(lauf, zeit);
    zeit.txtMinuten->setText(QStringLiteral("10"));
    klick(zeit.cmdWeiter);
    auto& ue = u.hole<FrmUebungen2>();
    plattform.laufen(2.0);
    ansehen(lauf, ue);
    klick(ue.cmdStart);
    auto& z = u.programm.zustand;
    const auto ergebnis = [&] { return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1).toInt(); };
    for (int falsch = 0; falsch < 3; ++falsch) {
        plattform.vorstellen(3.2);
        klick(ue.cmdErgebnis[(ergebnis() + 1 + falsch) % 101]);
        ansehen(lauf, ue);
        plattform.laufen(3.0);
    }
    ansehen(lauf, ue);
    plattform.laufen(6.0);
    for (int i = 0; i < 12; ++i) {
        plattform.vorstellen(4.0);
        klick(ue.cmdErgebnis[ergebnis()]);
        if (i == 11)
            ansehen(lauf, ue);
        plattform.laufen(3.0);
    }
    plattform.standardAntwort = ui::Antwort::Ja;
    klick(ue.cmdUebungsabbruch);
    auto& protokoll = u.hole<FrmAuswertung>();
    ansehen(lauf, protokoll);
    lauf.protokoll = protokoll.protokoll();
    lauf.protokollfeld = protokoll.txtProtokoll->toPlainText();
    ui::deutschEinrichten(*QCoreApplication::instance());
    return lauf;
}

// Every screen of the program as it first shows, for a pupil "Anna".
Lauf alleBildschirme(const QString& code)
{
    Lauf lauf;
    test::Umgebung u;
    ui::spracheEinrichten(*QCoreApplication::instance(), code);
    u.programm.zustand.Schuelername = QStringLiteral("Anna");
    u.programm.zustand.Klasse = QStringLiteral("3 a");
    for (BildschirmId id : kAlleBildschirme) {
        Bildschirm& b = u.programm.bildschirme.laden(id);
        b.show();
        ansehen(lauf, b);
    }
    u.programm.bildschirme.alleSchliessen();
    ui::deutschEinrichten(*QCoreApplication::instance());
    return lauf;
}

QStringList nurText(const QStringList& texte)
{
    QStringList nur;
    for (const QString& t : texte)
        nur << t.section(QStringLiteral(": "), 1);
    return nur;
}

void sprachenZeilen()
{
    QTest::addColumn<QString>("code");
    for (const ui::Sprache& s : ui::sprachen())
        QTest::newRow(qPrintable(s.code)) << s.code;
}

} // namespace

class TstSprachen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_deutsch = ueben(ui::kDeutsch);
        m_deutschAlle = alleBildschirme(ui::kDeutsch);
        QVERIFY(!m_deutsch.protokoll.isEmpty());
    }
    void cleanup()
    {
        ui::deutschEinrichten(*QCoreApplication::instance());
        test::aufraeumen();
    }

    // No text is cut or clipped: every label and button has the room its
    // text needs, on every screen and in each state of a practice.
    void allesPasst_data() { sprachenZeilen(); }
    void allesPasst()
    {
        QFETCH(QString, code);
        const Lauf lauf = ueben(code);
        const Lauf alle = alleBildschirme(code);
        const QStringList eng = lauf.zuEng + alle.zuEng;
        QVERIFY2(eng.isEmpty(), qPrintable(eng.join(QLatin1Char('\n'))));
    }

    // The check itself: a text wider or taller than its control is found,
    // one that fits is not.
    void zuEngGefunden()
    {
        QWidget fenster;
        auto* passt = new QLabel(QStringLiteral("Klasse"), &fenster);
        passt->setGeometry(0, 0, 200, 30);
        auto* breit = new QLabel(QStringLiteral("Eine Überschrift, die viel zu lang ist"), &fenster);
        breit->setObjectName(QStringLiteral("breit"));
        breit->setGeometry(0, 40, 60, 30);
        auto* hoch = new QLabel(QStringLiteral("Ein Satz, der umbrechen muss und dann drei Zeilen braucht"), &fenster);
        hoch->setObjectName(QStringLiteral("hoch"));
        hoch->setWordWrap(true);
        hoch->setGeometry(0, 80, 120, 20);
        auto* knopf = new QPushButton(QStringLiteral("Übung starten"), &fenster);
        knopf->setObjectName(QStringLiteral("knopf"));
        knopf->setGeometry(0, 110, 30, 30);
        auto* knopfPasst = new QPushButton(QStringLiteral("OK"), &fenster);
        knopfPasst->setGeometry(0, 150, 60, 30);
        const QStringList eng = test::zuEng(fenster);
        QCOMPARE(eng.size(), 3);
        QVERIFY(eng.at(0).startsWith(QStringLiteral("breit: ")));
        QVERIFY(eng.at(1).startsWith(QStringLiteral("hoch: ")));
        QVERIFY(eng.at(2).startsWith(QStringLiteral("knopf: ")));
    }

    // The protocol is the teacher's: German byte for byte in every
    // language, on the screen too.
    void protokollBleibtDeutsch_data() { sprachenZeilen(); }
    void protokollBleibtDeutsch()
    {
        QFETCH(QString, code);
        const Lauf lauf = ueben(code);
        QCOMPARE(lauf.protokoll, m_deutsch.protokoll);
        QCOMPARE(lauf.protokollfeld, m_deutsch.protokollfeld);
    }

    // In another language the pupil meets no German word: each text that
    // shows as it does in German is a number, a name or a task.
    void keinDeutschUebrig_data() { sprachenZeilen(); }
    void keinDeutschUebrig()
    {
        QFETCH(QString, code);
        if (code == ui::kDeutsch)
            QSKIP("Deutsch ist die Sprache der Texte im Programm.");
        const Lauf lauf = ueben(code);
        const Lauf alle = alleBildschirme(code);
        const QStringList deutsch = nurText(m_deutsch.texte + m_deutschAlle.texte);
        // Names of the program and of the pupil, the letters of a class
        // ("3 a"), "OK", minutes, numbers and tasks; in English the words it
        // shares with German.
        static const QRegularExpression erlaubt(QStringLiteral(
            "^(Anna|3 a|[a-j]|OK|\\d+ min|FENOR.*|Rechenkerne|.*Training Rechenkerne.*|[-+·:=\\d\\s()%/.,…]*)$"));
        static const QRegularExpression auchEnglisch(QStringLiteral("^(Addition|Division|Name:?|Version 3.0)$"));
        QStringList uebrig;
        for (const QString& t : lauf.texte + alle.texte) {
            const QString text = t.section(QStringLiteral(": "), 1);
            if (deutsch.contains(text) && !erlaubt.match(text).hasMatch()
                && !(code == QLatin1String("en") && auchEnglisch.match(text).hasMatch()) && !uebrig.contains(t))
                uebrig << t;
        }
        QVERIFY2(uebrig.isEmpty(), qPrintable(uebrig.join(QLatin1Char('\n'))));
    }

    // Arabic and Persian: the start screen reads from the right; the board,
    // the answer pad and the failure meter of the exercise stay where they
    // are in German, left to right, and the task reads as in class.
    void rechtsNachLinks_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("ar") << "ar";
        QTest::newRow("fa") << "fa";
        QTest::newRow("uk (von links)") << "uk";
    }
    void rechtsNachLinks()
    {
        QFETCH(QString, code);
        const bool vonRechts = ui::schreibrichtung(code) == Qt::RightToLeft;
        // Where everything stands in German.
        struct Orte {
            QRect tafel, fehlermeter;
            QList<QPoint> pad;
            QPoint abbruch;
        };
        const auto orte = [](FrmUebungen& ue) {
            ue.show();
            QCoreApplication::processEvents();
            Orte o{ue.tafel->geometry(), ue.fehlermeterRahmen->geometry(), {}, ue.cmdUebungsabbruch->mapTo(&ue, QPoint())};
            for (int zahl : {0, 1, 9, 10, 56, 100})
                o.pad << ue.cmdErgebnis[zahl]->mapTo(&ue, QPoint());
            return o;
        };
        Orte deutsch;
        {
            test::Umgebung u;
            deutsch = orte(static_cast<FrmUebungen&>(u.programm.bildschirme.laden(BildschirmId::frmUebungen2)));
        }
        test::aufraeumen();

        test::Umgebung u;
        u.starten();
        auto& start = u.hole<FrmStart>();
        const QRect weiterDeutsch = start.cmdWeiter->geometry();
        // Chosen on the start screen, as the pupil does.
        start.sprachliste->findChild<QAction*>(QStringLiteral("sprache_") + code)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(ui::aktuelleSprache(), code);
        const QRect weiter = start.cmdWeiter->geometry();
        if (vonRechts)
            QCOMPARE(weiter.x(), start.width() - weiterDeutsch.x() - weiterDeutsch.width());
        else
            QCOMPARE(weiter, weiterDeutsch);
        QCOMPARE(weiter.y(), weiterDeutsch.y());

        auto& ue = static_cast<FrmUebungen&>(u.programm.bildschirme.laden(BildschirmId::frmUebungen2));
        const Orte hier = orte(ue);
        QCOMPARE(hier.tafel, deutsch.tafel);
        // The meter goes where the language puts it; its bars keep their
        // order from the left, over it.
        if (vonRechts)
            QCOMPARE(hier.fehlermeter.x(), ue.width() - deutsch.fehlermeter.x() - deutsch.fehlermeter.width());
        else
            QCOMPARE(hier.fehlermeter, deutsch.fehlermeter);
        for (std::size_t k = 0; k + 1 < ue.fehlermeterBalken.size(); ++k)
            QVERIFY(ue.fehlermeterBalken[k]->x() < ue.fehlermeterBalken[k + 1]->x());
        QVERIFY(hier.fehlermeter.contains(ue.fehlermeterBalken.front()->geometry().center()));
        QCOMPARE(hier.pad, deutsch.pad);
        QCOMPARE(ue.tafel->lblAufgabe->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(hier.abbruch == deutsch.abbruch, !vonRechts);
    }

private:
    Lauf m_deutsch;
    Lauf m_deutschAlle;
};

QTEST_MAIN(TstSprachen)
#include "tst_sprachen.moc"
