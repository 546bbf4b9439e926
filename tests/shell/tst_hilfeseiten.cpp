// SPDX-License-Identifier: GPL-3.0-or-later
// F1 on every screen, with the real help window on the help file of the
// build: the page shown is the topic's own page of help/, at its anchor.
// Screens without help open nothing.

#include "shell/bildschirm.h"
#include "app/bildschirmfabrik.h"
#include "shell/programm.h"
#include "ui/qt_hilfefenster.h"
#include "ui/test_plattform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace rk;

namespace {

const QString kHilfe = QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qch");
const QString kAdresse = QStringLiteral("qthelp://de.fenor.rechenkerne/doc/");

// The test platform, but the help opens in the program's real help window.
class PlattformMitHilfe : public ui::TestPlattform {
public:
    void hilfeOeffnen(const QString& hilfedatei, const QString& thema) override
    {
        TestPlattform::hilfeOeffnen(hilfedatei, thema);
        ui::hilfefensterOeffnen(hilfedatei, thema);
    }
};

QWidget* hilfefenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmHilfe"))
            return w;
    return nullptr;
}

// The text of a page of the help sources, as a browser sets it.
QString seitentext(const QString& seite)
{
    QFile datei(QStringLiteral(RK_QUELLORDNER "/help/") + seite);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("(fehlt: %1)").arg(seite);
    QTextDocument dokument;
    dokument.setHtml(QString::fromUtf8(datei.readAll()));
    return dokument.toPlainText();
}

// Top of the block that holds the anchor, -1 if the page has none.
qreal ankerOben(QTextDocument* dokument, const QString& anker)
{
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anker))
                return dokument->documentLayout()->blockBoundingRect(block).top();
    return -1;
}

} // namespace

class TstHilfeseiten : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(kHilfe))
            QSKIP("the help file is not built (RK_HELP=OFF)");
    }
    void cleanup()
    {
        ui::hilfefensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void f1_data()
    {
        QTest::addColumn<int>("bildschirm");
        QTest::addColumn<QString>("thema"); // empty: the screen has no help
        const QString seite = QStringLiteral("_Programminformationen/programmablauf.htm");
        const auto zeile = [](BildschirmId id, const QString& thema) {
            QTest::newRow(qPrintable(bildschirmName(id))) << int(id) << thema;
        };
        zeile(BildschirmId::frmBegruessung, QString());
        zeile(BildschirmId::frmStart, seite + "#HP2");
        zeile(BildschirmId::frmName, seite + "#HP4");
        for (BildschirmId id : kAuswahlBildschirme)
            zeile(id, seite + "#HP5");
        zeile(BildschirmId::frmZeit, seite + "#HP6");
        zeile(BildschirmId::frmUebungen1, QString());
        zeile(BildschirmId::frmUebungen2, QString());
        zeile(BildschirmId::frmErgebnisInfo, QString());
        zeile(BildschirmId::frmAuswertung, seite);
    }
    void f1()
    {
        QFETCH(int, bildschirm);
        QFETCH(QString, thema);
        PlattformMitHilfe plattform;
        plattform.ordner = QStringLiteral(RK_PROGRAMMORDNER);
        Programm programm(plattform);
        app::bildschirmeAnmelden(programm.bildschirme);
        programm.zustand.Aufgaben(1, 0) = QStringLiteral("7 + 5");
        programm.zustand.Aufgaben(1, 1) = QStringLiteral("12");
        programm.zustand.Reihenfolge(1) = 1;
        programm.zustand.Aufgabenzeiger = 1;
        const BildschirmId id = BildschirmId(bildschirm);
        programm.bildschirme.zeigen(id);
        QWidget& fenster = *programm.bildschirme.geladen(id);
        fenster.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &fenster);
        QTest::keyClick(&fenster, Qt::Key_F1);

        if (thema.isEmpty()) {
            QVERIFY(plattform.aufrufeDerArt(QStringLiteral("hilfe")).isEmpty());
            QVERIFY(!hilfefenster());
            return;
        }
        QWidget* hilfe = hilfefenster();
        QVERIFY(hilfe);
        auto* browser = hilfe->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
        QCOMPARE(browser->source().toString(), kAdresse + thema);
        // The page shown is the topic's own page, word for word.
        const QString seite = thema.section(QLatin1Char('#'), 0, 0);
        QCOMPARE(browser->toPlainText(), seitentext(seite));
        // At its anchor: the anchor's heading at the top, or the page
        // scrolled as far as it goes.
        const QString anker = thema.section(QLatin1Char('#'), 1);
        QScrollBar* leiste = browser->verticalScrollBar();
        if (anker.isEmpty()) {
            QCOMPARE(leiste->value(), 0);
        } else {
            const qreal oben = ankerOben(browser->document(), anker);
            QVERIFY2(oben > 0, qPrintable(anker));
            QTRY_VERIFY(qAbs(leiste->value() - oben) < 30 || leiste->value() == leiste->maximum());
        }
    }
};

QTEST_MAIN(TstHilfeseiten)
#include "tst_hilfeseiten.moc"
