// SPDX-License-Identifier: GPL-3.0-or-later
// A whole practice with the keyboard alone, from the start screen to the
// saved protocol: key events only, sent to whatever has the focus. Its
// protocol is the one of the same practice clicked with the mouse.

#include "evaluation/frm_auswertung.h"
#include "exercise/frm_uebungen.h"
#include "exercise/tafel.h"
#include "selection/frm_optionen.h"
#include "selection/frm_zeit.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "testumgebung.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

using namespace rk;

namespace {

// What the pupil answers to each task: the right result, except for the
// second task (one wrong answer first) and the fifth (first a number the
// pad does not have, which is not given).
struct Antwort {
    QString zahl;
    bool aufDemFeld;
};

QList<Antwort> antworten(int aufgabe, const QString& ergebnis)
{
    if (aufgabe == 2)
        return {{QString::number(ergebnis.toInt() + 1), true}, {ergebnis, true}};
    if (aufgabe == 5)
        return {{QStringLiteral("25"), false}, {ergebnis, true}};
    return {{ergebnis, true}};
}

QString ergebnisAufDerTafel(const Programmzustand& z)
{
    return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 1);
}

// Answers every task of the run as `antworten` says, with `geben` (by key or
// by click), each answer some seconds after the last, and lets the feedback
// run; answers No to the question at the end of the run.
void uebungBeantworten(test::Umgebung& u, FrmUebungen& f, const std::function<void(const Antwort&)>& geben)
{
    u.plattform.antworten.push_back(ui::Antwort::Nein);
    for (int aufgabe = 1; aufgabe <= 10; ++aufgabe) {
        for (const Antwort& a : antworten(aufgabe, ergebnisAufDerTafel(u.programm.zustand))) {
            u.plattform.vorstellen(2.4 + aufgabe * 0.3);
            geben(a);
            if (!u.geladen(f.id()))
                return;
            u.plattform.laufenBis([&] { return !u.geladen(f.id()) || !f.padGesperrt(); }, 30);
            if (!u.geladen(f.id()))
                return;
        }
    }
}

QByteArray gespeichert(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class TstNurTastatur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ganzeUebung()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QByteArray mitDerMaus = mausuebung(ordner.filePath(QStringLiteral("maus.txt")));
        const QByteArray mitDerTastatur = tastaturuebung(ordner.filePath(QStringLiteral("tastatur.txt")));
        QVERIFY(!mitDerMaus.isEmpty());
        QCOMPARE(QString::fromLatin1(mitDerTastatur), QString::fromLatin1(mitDerMaus));
        // The wrong answer is in it, the number the pad does not have is not.
        QCOMPARE(QString::fromLatin1(mitDerTastatur).count(QStringLiteral("(F:")), 1);
        QVERIFY(!mitDerTastatur.contains("25"));
        QVERIFY(mitDerTastatur.startsWith("Anna, 3 a - "));
        QVERIFY(mitDerTastatur.contains("Aufgabenanzahl: 10\r\n"));
    }

private:
    QByteArray tastaturuebung(const QString& pfad)
    {
        test::Umgebung u;
        u.starten();
        // Start screen: the focus stands on the chosen content; the arrows
        // move the choice, Tab leads on to the arrow button.
        auto& start = u.hole<FrmStart>();
        if (test::fokus() != start.optAddition)
            return fehler("Fokus nicht auf Addition");
        test::taste(Qt::Key_Right);
        test::taste(Qt::Key_Left);
        if (!start.optAddition->isChecked() || !test::tabBis(start.cmdWeiter))
            return fehler("Startbildschirm");
        test::taste(Qt::Key_Space);

        // Name screen: the name, a class level by the arrows, a group by
        // Space, and Enter for Weiter.
        auto& name = u.hole<FrmName>();
        if (test::fokus() != name.txtName)
            return fehler("Fokus nicht im Namensfeld");
        test::tippe(QStringLiteral("Anna"));
        test::taste(Qt::Key_Tab);
        test::taste(Qt::Key_Right);
        test::taste(Qt::Key_Right);
        test::taste(Qt::Key_Tab);
        test::taste(Qt::Key_Space);
        if (name.txtKlasse->text() != QStringLiteral("3 a"))
            return fehler("Klasse: " + name.txtKlasse->text());
        test::taste(Qt::Key_Return);

        // Selection: two sets ticked with Space, Weiter.
        auto& auswahl = u.hole<FrmOptionenAdd>();
        if (!test::tabBis(auswahl.chkoUe[0]))
            return fehler("+ 2 nicht erreicht");
        test::taste(Qt::Key_Space);
        if (!test::tabBis(auswahl.chkmUe[0]))
            return fehler("+ 2 mit Überschreitung nicht erreicht");
        test::taste(Qt::Key_Space);
        if (!test::tabBis(auswahl.cmdWeiter))
            return fehler("Weiter der Auswahl nicht erreicht");
        test::taste(Qt::Key_Space);

        // Practice time: from "5 min" one back, round the end, to "ohne
        // Zeitbegrenzung"; Weiter.
        auto& zeit = u.hole<FrmZeit>();
        if (!test::tabBis(zeit.optZeit[0]))
            return fehler("5 min nicht erreicht");
        test::taste(Qt::Key_Left);
        if (!zeit.optZeit[9]->isChecked() || !test::tabBis(zeit.cmdWeiter))
            return fehler("ohne Zeitbegrenzung");
        test::taste(Qt::Key_Space);

        // Exercise: Enter on the start button, then every answer typed.
        auto& f = u.hole<FrmUebungen1>();
        u.plattform.laufen(2.0);
        if (test::fokus() != f.cmdStart)
            return fehler("Fokus nicht auf Übung starten");
        test::taste(Qt::Key_Return);
        bool ok = true;
        uebungBeantworten(u, f, [&](const Antwort& a) {
            for (const QChar ziffer : a.zahl)
                test::taste(static_cast<Qt::Key>(Qt::Key_0 + ziffer.digitValue()),
                            ziffer == a.zahl.back() ? Qt::KeypadModifier : Qt::NoModifier);
            if (f.tafel->lblEingabe->text() != a.zahl)
                ok = false;
            test::taste(a.zahl.size() > 1 ? Qt::Key_Enter : Qt::Key_Return);
            // A number the pad does not have stays off the board and is said.
            if (!a.aufDemFeld && (f.padGesperrt() || f.lblEingabehinweis->isHidden()))
                ok = false;
        });
        if (!ok)
            return fehler("getippte Antworten");

        // Protocol: Tab to Speichern, Space.
        auto* protokoll = u.falls<FrmAuswertung>();
        if (!protokoll || !test::tabBis(protokoll->cmdSpeichern))
            return fehler("Protokoll");
        u.plattform.speicherpfade.push_back(pfad);
        test::taste(Qt::Key_Space);
        return gespeichert(pfad);
    }

    QByteArray mausuebung(const QString& pfad)
    {
        test::Umgebung u;
        u.starten();
        test::klick(u.hole<FrmStart>().optAddition);
        test::klick(u.hole<FrmStart>().cmdWeiter);
        auto& name = u.hole<FrmName>();
        test::tippe(name.txtName, QStringLiteral("Anna"));
        test::klick(name.klassenstufe[2]);
        test::klick(name.optKlassengruppe[0]);
        test::klick(name.cmdWeiter);
        auto& auswahl = u.hole<FrmOptionenAdd>();
        test::klick(auswahl.chkoUe[0]);
        test::klick(auswahl.chkmUe[0]);
        test::klick(auswahl.cmdWeiter);
        auto& zeit = u.hole<FrmZeit>();
        test::klick(zeit.optZeit[9]);
        test::klick(zeit.cmdWeiter);
        auto& f = u.hole<FrmUebungen1>();
        u.plattform.laufen(2.0);
        test::klick(f.cmdStart);
        uebungBeantworten(u, f, [&](const Antwort& a) {
            if (a.aufDemFeld)
                test::klick(f.cmdErgebnis.at(a.zahl.toInt()));
        });
        auto* protokoll = u.falls<FrmAuswertung>();
        if (!protokoll)
            return fehler("Protokoll mit der Maus");
        u.plattform.speicherpfade.push_back(pfad);
        test::klick(protokoll->cmdSpeichern);
        return gespeichert(pfad);
    }

    static QByteArray fehler(const QString& wo)
    {
        qWarning("%s", qPrintable(wo));
        return QByteArray("Fehler: ") + wo.toUtf8();
    }
};

QTEST_MAIN(TstNurTastatur)
#include "tst_nur_tastatur.moc"
