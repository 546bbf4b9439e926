// SPDX-License-Identifier: GPL-3.0-or-later
// The help key: F1 on the start and name screens, whatever control has the
// focus, opens the help file of the program's folder at the screen's topic
// and reaches no control; other keys pass; the splash screen has no help key.

#include "shell/frm_begruessung.h"
#include "shell/frm_name.h"
#include "shell/frm_start.h"
#include "testumgebung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

using namespace rk;
using test::klick;

namespace {

// The start screen's topic is anchor HP2 and the name screen's is HP4 on this one page, as the
// rows of f1_data expect.
const QString kProgrammablauf = QStringLiteral("_Programminformationen/programmablauf.htm");

// The window system activates a shown window before the user can press a
// key; on the test platform that arrives as a posted event.
bool aktiviert(QWidget& fenster)
{
    // One pass of the event loop delivers the posted activation. If the window is still not active
    // after it, the caller's QVERIFY fails instead of pressing keys into an inactive window.
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == &fenster;
}

// Counts the F1 key presses that reach a control.
class F1Zaehler : public QObject {
public:
    // One counter is shared by both filters, so a press that reaches the focused control or the
    // screen itself adds to it.
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1)
            ++anzahl;
        // Returning false lets every event go on unchanged. The filter only watches and cannot
        // itself take F1 away from a control.
        return false;
    }
};

// Each returned call's text is the help file path and its titel the topic, which the checks in f1
// compare.
QList<ui::TestPlattform::Dialogaufruf> hilfeaufrufe(const test::Umgebung& u)
{
    return u.plattform.aufrufeDerArt(QStringLiteral("hilfe"));
}

} // namespace

class TstHilfetaste : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names the screen, the object name of the control to focus and the expected topic.
    // Every name-screen row expects HP4 and every start-screen row HP2, whichever control has the
    // focus.
    void f1_data()
    {
        QTest::addColumn<QString>("bildschirm");
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("thema");
        const QString hp2 = kProgrammablauf + QStringLiteral("#HP2");
        const QString hp4 = kProgrammablauf + QStringLiteral("#HP4");
        QTest::newRow("Name, im Namensfeld") << "frmName" << "txtName" << hp4;
        QTest::newRow("Name, im Klassenfeld") << "frmName" << "txtKlasse" << hp4;
        QTest::newRow("Name, auf einer Klassenstufe") << "frmName" << "klassenstufe_3" << hp4;
        QTest::newRow("Name, auf Zurück") << "frmName" << "cmdZurueck" << hp4;
        QTest::newRow("Start, auf Addition") << "frmStart" << "optAddition" << hp2;
        QTest::newRow("Start, auf dem Pfeil") << "frmStart" << "cmdWeiter" << hp2;
    }
    void f1()
    {
        QFETCH(QString, bildschirm);
        QFETCH(QString, fokus);
        QFETCH(QString, thema);
        test::Umgebung u;
        u.plattform.ordner = QStringLiteral("/opt/rechenkerne/programm");
        u.starten();
        auto& start = u.hole<FrmStart>();
        // For the name screen the start screen's Weiter is clicked first, so the start screen
        // stays shown underneath.
        const bool name = bildschirm == QLatin1String("frmName");
        if (name)
            klick(start.cmdWeiter);
        // Both branches are cast to QWidget& so the conditional has one type.
        QWidget& fenster = name ? static_cast<QWidget&>(u.hole<FrmName>()) : static_cast<QWidget&>(start);
        QVERIFY(aktiviert(fenster));
        auto* ziel = fenster.findChild<QWidget*>(fokus);
        QVERIFY(ziel);
        ziel->setFocus();
        // For a line edit, "Anna" is typed and the cursor put between "An" and "na". The checks
        // after F1 then prove the key inserted nothing and did not move the cursor.
        auto* feld = qobject_cast<QLineEdit*>(ziel);
        if (feld) {
            test::tippe(feld, QStringLiteral("Anna"));
            feld->setCursorPosition(2);
        }

        F1Zaehler zaehler;
        ziel->installEventFilter(&zaehler);
        // The filter is also on the screen, so F1 that propagated from the control up to the
        // window would be counted too.
        fenster.installEventFilter(&zaehler);
        QTest::keyClick(ziel, Qt::Key_F1);
        QCOMPARE(zaehler.anzahl, 0); // consumed before any control
        QCOMPARE(hilfeaufrufe(u).size(), 1);
        QCOMPARE(hilfeaufrufe(u)[0].text, QStringLiteral("/opt/rechenkerne/programm/HTMLHelp/FENOR_Hilfe.qch"));
        QCOMPARE(hilfeaufrufe(u)[0].titel, thema);
        QCOMPARE(u.plattform.aufrufe.size(), 1); // nothing else: no message, no question
        if (feld) {
            QCOMPARE(feld->text(), QStringLiteral("Anna"));
            QCOMPARE(feld->cursorPosition(), 2);
        }
        // F1 must not move the focus away from the control it was pressed on.
        QCOMPARE(QApplication::focusWidget(), ziel);
        const QStringList sichtbar = name ? QStringList{QStringLiteral("frmStart"), QStringLiteral("frmName")}
                                          : QStringList{QStringLiteral("frmStart")};
        QCOMPARE(u.sichtbare(), sichtbar);

        // The program folder is looked up at each call; F1 works again.
        u.plattform.ordner = QStringLiteral("/anderswo");
        // Pressed again after the folder changed: the second call's path follows the new folder
        // and the topic is the same.
        QTest::keyClick(ziel, Qt::Key_F1);
        QCOMPARE(hilfeaufrufe(u).size(), 2);
        QCOMPARE(hilfeaufrufe(u)[1].text, QStringLiteral("/anderswo/HTMLHelp/FENOR_Hilfe.qch"));
        QCOMPARE(hilfeaufrufe(u)[1].titel, thema);

        // The screen stays usable: typing, and its buttons.
        if (feld) {
            test::tippe(feld, QStringLiteral("x"));
            // "x" lands at position 2 of "Anna", giving "Anxna". This shows the cursor was still
            // there and the box still takes keys after two F1 presses.
            QCOMPARE(feld->text(), QStringLiteral("Anxna"));
        }
        if (name) {
            auto& frmName = u.hole<FrmName>();
            frmName.txtName->setText(QStringLiteral("Ben"));
            klick(frmName.klassenstufe[0]);
            // Only a level is chosen, so the class is the level and a blank with an empty group:
            // "1 ".
            QCOMPARE(frmName.txtKlasse->text(), QStringLiteral("1 "));
            klick(frmName.cmdZurueck);
            // Zurück stores the name and leaves only the start screen shown.
            QCOMPARE(u.programm.zustand.Schuelername, QStringLiteral("Ben"));
            QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmStart")});
        } else {
            klick(start.optDivision);
            QCOMPARE(start.lblAuswahl->text(), QStringLiteral("Division"));
            klick(start.cmdWeiter);
            QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmName")}));
        }
    }

    // Keys other than F1 reach the name box as always and open no help;
    // Enter goes on as Weiter does.
    void andereTasten_data()
    {
        // Rows give the key, the text sent with it (empty for non-printing keys), the expected box
        // text and the screens shown afterwards.
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("danach");
        const QStringList bleibt{QStringLiteral("frmStart"), QStringLiteral("frmName")};
        // With "Anna" and the cursor at 1, "b" is inserted as "Abnna". Backspace removes the "A"
        // before the cursor, giving "nna", and Delete removes the "n" after it, giving "Ana".
        QTest::newRow("Buchstabe") << int(Qt::Key_B) << "b" << "Abnna" << bleibt;
        QTest::newRow("Rücktaste") << int(Qt::Key_Backspace) << "" << "nna" << bleibt;
        QTest::newRow("Entfernen") << int(Qt::Key_Delete) << "" << "Ana" << bleibt;
        QTest::newRow("F2") << int(Qt::Key_F2) << "" << "Anna" << bleibt;
        QTest::newRow("F12") << int(Qt::Key_F12) << "" << "Anna" << bleibt;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "" << "Anna" << bleibt;
        // Enter acts as Weiter. With nothing chosen on the start screen the addition task-set
        // screen follows, and the name screen is hidden.
        QTest::newRow("Eingabe") << int(Qt::Key_Return) << "" << "Anna"
                                 << QStringList{QStringLiteral("frmStart"), QStringLiteral("frmOptionenAdd")};
    }
    void andereTasten()
    {
        QFETCH(int, taste);
        QFETCH(QString, zeichen);
        QFETCH(QString, text);
        test::Umgebung u;
        u.starten();
        klick(u.hole<FrmStart>().cmdWeiter);
        auto& frmName = u.hole<FrmName>();
        QVERIFY(aktiviert(frmName));
        frmName.txtName->setFocus();
        test::tippe(frmName.txtName, QStringLiteral("Anna"));
        frmName.txtName->setCursorPosition(1);
        // A Click sends press and release, with zeichen as the event text.
        QTest::sendKeyEvent(QTest::Click, frmName.txtName, static_cast<Qt::Key>(taste), zeichen, Qt::NoModifier);
        QCOMPARE(frmName.txtName->text(), text);
        QVERIFY(hilfeaufrufe(u).isEmpty());
        // QTEST fetches the expected list from the "danach" column itself.
        QTEST(u.sichtbare(), "danach");
    }

    void begruessungOhneHilfetaste()
    {
        test::Umgebung u;
        // Programmstart shows the splash screen rather than the start screen that starten brings
        // up.
        u.programm.Programmstart();
        auto& splash = u.hole<FrmBegruessung>();
        QVERIFY(aktiviert(splash));
        QVERIFY(splash.hilfethema().isEmpty());
        // No help topic and no QShortcut on the splash screen: nothing there could catch F1.
        QVERIFY(splash.findChildren<QShortcut*>().isEmpty());
        QTest::keyClick(&splash, Qt::Key_F1);
        // F1 is tried both on the window and on a child label, and neither opens help.
        QTest::keyClick(splash.lblVersion, Qt::Key_F1);
        QVERIFY(hilfeaufrufe(u).isEmpty());
        QCOMPARE(u.sichtbare(), QStringList{QStringLiteral("frmBegruessung")});
    }
};

QTEST_MAIN(TstHilfetaste)
#include "tst_hilfetaste.moc"
