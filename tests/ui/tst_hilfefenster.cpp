// SPDX-License-Identifier: GPL-3.0-or-later
// The help window on the compiled help file of the build.

#include "ui/qt_hilfefenster.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeView>
#include <QtHelp/QHelpContentModel>

using namespace rk::ui;

// Checks the help window that hilfefensterOeffnen opens on the built help file, as a user meets
// it. Each test opens a topic, then looks at the URL that hilfefensterAktuelleUrl reports, the
// text shown, the scroll position and the entry marked in the contents tree. It also checks the
// back, forward and start buttons, the reuse of one window, and use while a modal dialog is up.
// The window is found by its object name among the top-level widgets. initTestCase skips every
// test when the help file was not built, and cleanup closes the window after each test.
class TstHilfefenster : public QObject {
    Q_OBJECT
    QString qch() const { return QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qch"); }
    // Returns the first top-level widget named "frmHilfe", hidden or not, and nullptr when there
    // is none; so a window that is only hidden still counts as there.
    static QWidget* fenster() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmHilfe") return w;
        return nullptr;
    }
    // Walks every fragment of every block and returns the top of the first block whose text
    // carries the anchor name, in document coordinates; the test compares this with the scroll bar
    // value, and -1 means the anchor was not found.
    static qreal ankerY(QTextBrowser* b, const QString& name) {
        QTextDocument* d = b->document();
        for (QTextBlock bl = d->begin(); bl.isValid(); bl = bl.next())
            for (auto it = bl.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(name))
                    return d->documentLayout()->blockBoundingRect(bl).top();
        return -1;
    }
private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(qch()))
            QSKIP("the help file is not built (RK_HELP=OFF)");
    }
    // Closing must also clear the current URL, so no test starts with the last test's page.
    void cleanup() { hilfefensterSchliessen(); QVERIFY(hilfefensterAktuelleUrl().isEmpty()); }

    // On a small screen, or scaled up for a projector, the window keeps
    // within the screen (the offscreen screen is 800 pixels wide).
    void passtAufDenBildschirm()
    {
        // An empty topic, so only the size is checked here.
        hilfefensterOeffnen(qch(), QString());
        QWidget* f = fenster();
        QVERIFY(f);
        const QSize flaeche = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(flaeche.width() < 1000);
        // The preferred 1000 by 680 is cut to the available area side by side: on a screen 800
        // pixels wide the width becomes 800, and the height stays 680 unless the screen is lower.
        QCOMPARE(f->size(), QSize(1000, 680).boundedTo(flaeche));
    }

    void themen_data() {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("anker");
        // Each row pairs the topic handed to the window with the qthelp URL it should show and the
        // anchor it should scroll to.
        const QString p = "qthelp://de.fenor.rechenkerne/doc/_Programminformationen/programmablauf.htm";
        QTest::newRow("HP2") << "_Programminformationen/programmablauf.htm#HP2" << p + "#HP2" << "HP2";
        QTest::newRow("HP4") << "_Programminformationen/programmablauf.htm#HP4" << p + "#HP4" << "HP4";
        QTest::newRow("HP5") << "_Programminformationen/programmablauf.htm#HP5" << p + "#HP5" << "HP5";
        QTest::newRow("HP6") << "_Programminformationen/programmablauf.htm#HP6" << p + "#HP6" << "HP6";
        QTest::newRow("Seite") << "_Programminformationen/programmablauf.htm" << p << "";
        QTest::newRow("Protokoll") << "_Programminformationen/programmablauf.htm#Protokoll" << p + "#Protokoll" << "Protokoll";
        QTest::newRow("Uebung") << "_Programminformationen/programmablauf.htm#Uebung" << p + "#Uebung" << "Uebung";
        // An empty topic and a page missing from the help both fall back to the start page, with
        // no anchor.
        QTest::newRow("leer") << "" << "qthelp://de.fenor.rechenkerne/doc/index.htm" << "";
        QTest::newRow("unbekannt") << "gibtsnicht.htm#X" << "qthelp://de.fenor.rechenkerne/doc/index.htm" << "";
    }
    void themen() {
        QFETCH(QString, thema); QFETCH(QString, url); QFETCH(QString, anker);
        hilfefensterOeffnen(qch(), thema);
        QCOMPARE(hilfefensterAktuelleUrl(), url);
        QWidget* f = fenster();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!f->parentWidget());
        QCOMPARE(f->windowTitle(), QString("Hilfe – Rechenkerne"));
        auto* b = f->findChild<QTextBrowser*>("Hilfetext");
        // More than 500 characters shows that a page was really loaded, not an empty browser.
        QVERIFY(b->toPlainText().size() > 500);
        auto* tree = f->findChild<QTreeView*>("Inhalt");
        // Retried until the contents model is filled and an entry is current.
        QTRY_VERIFY(tree->model() && tree->model()->rowCount() > 0);
        QTRY_VERIFY(tree->currentIndex().isValid());
        if (!anker.isEmpty()) {
            const qreal y = ankerY(b, anker);
            QVERIFY2(y >= 0, "anchor missing");
            // The anchor counts as reached within 30 pixels, or when the view is scrolled to the
            // end because the anchor lies too near the bottom to reach the top.
            QTRY_VERIFY(qAbs(b->verticalScrollBar()->value() - y) < 30 || b->verticalScrollBar()->value() == b->verticalScrollBar()->maximum());
            // tree marks the anchor entry
            auto* m = static_cast<QHelpContentModel*>(tree->model());
            // The marked tree entry must carry the exact URL shown, anchor included.
            QCOMPARE(m->contentItemAt(tree->currentIndex())->url().toString(), url);
        } else {
            // Without an anchor the page opens at its top.
            QCOMPARE(b->verticalScrollBar()->value(), 0);
        }
    }

    void wiederverwendetUndNavigation() {
        hilfefensterOeffnen(qch(), "_Programminformationen/programmablauf.htm#HP4");
        QWidget* f1 = fenster();
        hilfefensterOeffnen(qch(), "_Programminformationen/programmablauf.htm#HP6");
        QCOMPARE(fenster(), f1);
        // A second open reuses the window: exactly one "frmHilfe" stays among the top-level
        // widgets.
        int n = 0; for (QWidget* w : QApplication::topLevelWidgets()) if (w->objectName()=="frmHilfe") ++n;
        QCOMPARE(n, 1);
        auto* zur = f1->findChild<QPushButton*>("cmdHilfeZurueck");
        auto* vor = f1->findChild<QPushButton*>("cmdHilfeVor");
        auto* start = f1->findChild<QPushButton*>("cmdHilfeStartseite");
        // After two topics the history has one step back and none forward.
        QVERIFY(zur->isEnabled()); QVERIFY(!vor->isEnabled());
        QTest::mouseClick(zur, Qt::LeftButton);
        QVERIFY(hilfefensterAktuelleUrl().endsWith("#HP4"));
        QVERIFY(vor->isEnabled());
        QTest::mouseClick(vor, Qt::LeftButton);
        QVERIFY(hilfefensterAktuelleUrl().endsWith("#HP6"));
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(hilfefensterAktuelleUrl().endsWith("/doc/index.htm"));
        // follow a link on the start page
        auto* b = f1->findChild<QTextBrowser*>("Hilfetext");
        // Setting the source directly, resolved against the start page, takes the same path as
        // following a link there.
        b->setSource(b->source().resolved(QUrl("_Programminformationen/programmablauf.htm#HP5")));
        QVERIFY(hilfefensterAktuelleUrl().endsWith("programmablauf.htm#HP5"));
        // click tree entry "Die Übung"
        auto* tree = f1->findChild<QTreeView*>("Inhalt");
        QTRY_VERIFY(tree->model()->rowCount() > 0);
        QModelIndexList treffer = tree->model()->match(tree->model()->index(0,0), Qt::DisplayRole, "Die Übung", 1, Qt::MatchRecursive);
        QCOMPARE(treffer.size(), 1);
        tree->scrollTo(treffer.first());
        // scrollTo first, so that the entry's visual rectangle lies inside the viewport where the
        // click lands.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(treffer.first()).center());
        QCOMPARE(hilfefensterAktuelleUrl(), QString("qthelp://de.fenor.rechenkerne/doc/_Programminformationen/programmablauf.htm#Uebung"));
        // Escape closes
        QTest::keyClick(b, Qt::Key_Escape);
        // Escape must remove the window, not just hide it, since fenster() also finds hidden
        // windows.
        QTRY_VERIFY(!fenster());
    }

    // A second topic in the window already open: the contents mark the
    // topic shown, also for another anchor of the same page, the page
    // itself and the start page.
    void inhaltFolgtDemThema()
    {
        const QString seite = "_Programminformationen/programmablauf.htm";
        const QString basis = "qthelp://de.fenor.rechenkerne/doc/";
        // Anchors of one page, the page itself and the start page in turn, so the tree must move
        // its mark each time.
        const QStringList themen{seite + "#HP4", seite + "#HP2", seite + "#HP6", seite, "", seite + "#HP5"};
        for (const QString& thema : themen) {
            hilfefensterOeffnen(qch(), thema);
            auto* tree = fenster()->findChild<QTreeView*>("Inhalt");
            QTRY_VERIFY(tree->model() && tree->model()->rowCount() > 0);
            auto* m = static_cast<QHelpContentModel*>(tree->model());
            // An empty topic stands for index.htm.
            const QString erwartet = basis + (thema.isEmpty() ? QString("index.htm") : thema);
            QCOMPARE(hilfefensterAktuelleUrl(), erwartet);
            QTRY_COMPARE(tree->currentIndex().isValid() ? m->contentItemAt(tree->currentIndex())->url().toString()
                                                        : QString(),
                         erwartet);
            // Only the topic shown is selected, never the old mark as well.
            QCOMPARE(tree->selectionModel()->selectedRows().size(), 1);
        }
    }

    void ueberModalemFenster() {
        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.resize(300, 200);
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        hilfefensterOeffnen(qch(), "_Programminformationen/programmablauf.htm#HP4");
        QWidget* f = fenster();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The dialog stays the modal window, yet the help window must still take clicks.
        QCOMPARE(QGuiApplication::modalWindow(), modal.windowHandle());
        auto* start = f->findChild<QPushButton*>("cmdHilfeStartseite");
        QTest::qWait(20);
        // The click goes to the window and not to the button, so it takes the route of a real
        // click while a modal dialog is up.
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, start->mapTo(f, start->rect().center()));
        QTRY_VERIFY(hilfefensterAktuelleUrl().endsWith("/doc/index.htm"));
        // the modal screen itself stays usable: closing the help leaves it alone
        // a second modal shown after the help
        QDialog modal2;
        modal2.setWindowModality(Qt::ApplicationModal);
        // A second modal dialog that comes up after the help window must not block the help window
        // either.
        modal.hide();
        modal2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal2));
        QTest::qWait(20);
        auto* zur = f->findChild<QPushButton*>("cmdHilfeZurueck");
        QVERIFY(zur->isEnabled());
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, zur->mapTo(f, zur->rect().center()));
        QTRY_VERIFY(hilfefensterAktuelleUrl().endsWith("#HP4"));
        modal2.hide();
        // Hiding the modal dialog leaves the help window open.
        QVERIFY(fenster()->isVisible());
    }

    void fehlendeHilfe() {
        // A help file below a folder that does not exist: the window still opens, and nothing is
        // created on the way.
        const QString leer = QDir::tempPath() + "/hilfe_fehlt/HTMLHelp/FENOR_Hilfe.qch";
        hilfefensterOeffnen(leer, "_Programminformationen/programmablauf.htm#HP4");
        QVERIFY(fenster());
        QVERIFY(!QFile::exists(QDir::tempPath() + "/hilfe_fehlt"));
    }
};

QTEST_MAIN(TstHilfefenster)
#include "tst_hilfefenster.moc"
