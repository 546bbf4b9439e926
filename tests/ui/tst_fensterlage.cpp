// SPDX-License-Identifier: GPL-3.0-or-later
// Every window stands in the middle of the screen with its frame, not half a
// frame off: the frame is known only once the window is shown. A window the
// user moved stays where it was put.

#include "testumgebung.h"
#include "ui/steuerelemente.h"

#include <QScreen>

using namespace rk;

class TstFensterlage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    void rahmenort_data()
    {
        QTest::addColumn<QSize>("innen");
        QTest::addColumn<QMargins>("rahmen");
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("ohne Rahmen") << QSize(400, 300) << QMargins() << QRect(0, 0, 800, 800) << QPoint(200, 250);
        // A title bar of 30 pixels and a border of 1 under a panel of 30.
        QTest::newRow("Titelleiste") << QSize(801, 634) << QMargins(1, 30, 1, 1) << QRect(0, 30, 1920, 1050)
                                     << QPoint(558, 222);
        QTest::newRow("größer als der Bildschirm") << QSize(1000, 700) << QMargins(2, 2, 2, 2) << QRect(0, 0, 800, 600)
                                                   << QPoint(-102, -52);
    }
    void rahmenort()
    {
        QFETCH(QSize, innen);
        QFETCH(QMargins, rahmen);
        QFETCH(QRect, verfuegbar);
        QFETCH(QPoint, ort);
        QCOMPARE(ui::zentrierterRahmen(innen, rahmen, verfuegbar), ort);
    }

    void jederBildschirmMitRahmenInDerMitte_data()
    {
        QTest::addColumn<int>("bildschirm");
        // The splash screen and the protocol are placed by the window manager.
        for (BildschirmId id : kAlleBildschirme)
            if (id != BildschirmId::frmBegruessung && id != BildschirmId::frmAuswertung)
                QTest::newRow(qPrintable(bildschirmName(id))) << int(id);
    }
    void jederBildschirmMitRahmenInDerMitte()
    {
        QFETCH(int, bildschirm);
        test::Umgebung u;
        u.programm.bildschirme.zeigen(BildschirmId(bildschirm));
        QWidget& fenster = u.programm.bildschirme.laden(BildschirmId(bildschirm));
        QCoreApplication::processEvents();
        const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect rahmen = fenster.frameGeometry();
        QVERIFY(rahmen.contains(fenster.geometry()) && rahmen != fenster.geometry());
        // Along each side that the screen has room for (the test screen is
        // 800 pixels wide, as wide as the start screen).
        if (rahmen.width() <= verfuegbar.width())
            QCOMPARE(rahmen.center().x(), verfuegbar.center().x());
        if (rahmen.height() <= verfuegbar.height())
            QCOMPARE(rahmen.center().y(), verfuegbar.center().y());
    }

    // While another window of the program is up, a new one is placed with
    // that one's frame before it is shown: it does not jump once its own
    // frame is there.
    void keinSprungBeimZeigen()
    {
        test::Umgebung u;
        u.starten();
        QCoreApplication::processEvents();
        QWidget& fenster = u.programm.bildschirme.laden(BildschirmId::frmName);
        const QPoint vorher = fenster.pos();
        u.programm.bildschirme.zeigen(BildschirmId::frmName);
        QCoreApplication::processEvents();
        QCOMPARE(fenster.frameGeometry().topLeft(), vorher);
        QCOMPARE(fenster.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void verschobenBleibtVerschoben()
    {
        test::Umgebung u;
        u.programm.bildschirme.zeigen(BildschirmId::frmName);
        QWidget& fenster = u.programm.bildschirme.laden(BildschirmId::frmName);
        QCoreApplication::processEvents();
        fenster.move(10, 20);
        QCoreApplication::processEvents();
        u.programm.bildschirme.verbergen(BildschirmId::frmName);
        u.programm.bildschirme.zeigen(BildschirmId::frmName);
        QCoreApplication::processEvents();
        QCOMPARE(fenster.frameGeometry().topLeft(), QPoint(10, 20));
    }
};

QTEST_MAIN(TstFensterlage)
#include "tst_fensterlage.moc"
