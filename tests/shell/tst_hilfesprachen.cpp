// SPDX-License-Identifier: GPL-3.0-or-later
// The help in the pupil's language: F1 on a screen opens the topic's
// section on the one page of the language in the built help file, and in
// German the German topic as it is. Each language's page is complete (its
// section for every screen with a help key), says its language and its
// writing direction, and stands in the contents under the language's own
// name.

#include "shell/hilfe.h"
#include "shell/programm.h"
#include "ui/sprachen.h"
#include "ui/test_plattform.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QtHelp/QHelpContentModel>
#include <QtHelp/QHelpEngine>

using namespace rk;

namespace {

const QString kSammlung = QStringLiteral(RK_PROGRAMMORDNER "/HTMLHelp/FENOR_Hilfe.qhc");
const QString kAdresse = QStringLiteral("qthelp://de.fenor.rechenkerne/doc/");

// The topics of the screens with a help key, and the section of a
// language's page each one opens.
struct Thema {
    const char* bildschirm;
    QString thema;
    QString anker; // empty: the top of the page
};

QList<Thema> themen()
{
    return {
        {"frmStart", hilfethemen::kStart, QStringLiteral("start")},
        {"frmName", hilfethemen::kName, QStringLiteral("name")},
        {"frmOptionen", hilfethemen::kAuswahl, QStringLiteral("auswahl")},
        {"frmZeit", hilfethemen::kZeit, QStringLiteral("zeit")},
        {"frmAuswertung", hilfethemen::kAuswertung, QStringLiteral("protokoll")},
        {"Startseite", QString(), QString()},
    };
}

QStringList fremdsprachen()
{
    QStringList codes;
    for (const ui::Sprache& s : ui::sprachen())
        if (s.code != ui::kDeutsch)
            codes << s.code;
    return codes;
}

// Every anchor name of a page, as the help window's browser finds them.
QStringList anker(const QString& html)
{
    QTextDocument dokument;
    dokument.setHtml(html);
    QStringList namen;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            namen << it.fragment().charFormat().anchorNames();
    return namen;
}

} // namespace

class TstHilfesprachen : public QObject {
    Q_OBJECT

    QHelpEngine* m_hilfe = nullptr;

    QString gebauteSeite(const QString& pfad) const
    {
        return QString::fromUtf8(m_hilfe->fileData(QUrl(kAdresse + pfad)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(kSammlung))
            QSKIP("the help file is not built (RK_HELP=OFF)");
        m_hilfe = new QHelpEngine(kSammlung, this);
        m_hilfe->setReadOnly(true);
        QVERIFY(m_hilfe->setupData());
    }
    void cleanup()
    {
        ui::deutschEinrichten(*QCoreApplication::instance());
    }

    // Every topic in every language: the page is in the help file and has
    // the topic's anchor; German keeps the topic.
    void thema_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("erwartet");
        for (const Thema& t : themen()) {
            QTest::addRow("de, %s", t.bildschirm) << ui::kDeutsch << t.thema << t.thema;
            for (const QString& code : fremdsprachen()) {
                const QString seite = QStringLiteral("sprachen/hilfe_%1.htm").arg(code);
                QTest::addRow("%s, %s", qPrintable(code), t.bildschirm)
                    << code << t.thema << (t.anker.isEmpty() ? seite : seite + QLatin1Char('#') + t.anker);
            }
        }
    }
    void thema()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, thema);
        QFETCH(QString, erwartet);
        const QString ziel = hilfeseite(thema, sprache);
        QCOMPARE(ziel, erwartet);
        const QString pfad = ziel.isEmpty() ? QStringLiteral("index.htm") : ziel.section(QLatin1Char('#'), 0, 0);
        const QString html = gebauteSeite(pfad);
        QVERIFY2(!html.isEmpty(), qPrintable(pfad + QStringLiteral(" is not in the help file")));
        const QString sprung = ziel.section(QLatin1Char('#'), 1);
        if (!sprung.isEmpty())
            QVERIFY2(anker(html).count(sprung) == 1, qPrintable(ziel));
    }

    // F1 asks for the page of the language that is on.
    void hilfeInDerSprache()
    {
        ui::TestPlattform plattform;
        plattform.ordner = QStringLiteral("/opt/rechenkerne/programm");
        Programm programm(plattform);
        for (const ui::Sprache& s : ui::sprachen()) {
            ui::spracheEinrichten(*QCoreApplication::instance(), s.code);
            plattform.aufrufe.clear();
            HilfeAnzeigen(programm, hilfethemen::kZeit);
            const auto hilfe = plattform.aufrufeDerArt(QStringLiteral("hilfe"));
            QCOMPARE(hilfe.size(), 1);
            QCOMPARE(hilfe.first().text, QStringLiteral("/opt/rechenkerne/programm/HTMLHelp/FENOR_Hilfe.qch"));
            QCOMPARE(hilfe.first().titel, s.code == ui::kDeutsch ? hilfethemen::kZeit
                                                                 : QStringLiteral("sprachen/hilfe_%1.htm#zeit").arg(s.code));
        }
    }

    // Each language's page: its language and direction in the page, the
    // same sections as every other language's, read from right to left
    // where the language is written so, and its place in the contents.
    void seite_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const QString& code : fremdsprachen())
            QTest::newRow(qPrintable(code)) << code;
    }
    void seite()
    {
        QFETCH(QString, sprache);
        const QString pfad = QStringLiteral("sprachen/hilfe_%1.htm").arg(sprache);
        const QString html = gebauteSeite(pfad);
        QVERIFY(!html.isEmpty());

        const bool rtl = ui::schreibrichtung(sprache) == Qt::RightToLeft;
        const QRegularExpression kopf(QStringLiteral("<html lang=\"([a-z]+)\"( dir=\"rtl\")?>"));
        const auto treffer = kopf.match(html);
        QVERIFY(treffer.hasMatch());
        QCOMPARE(treffer.captured(1), sprache);
        QCOMPARE(treffer.hasCaptured(2), rtl);
        QTextDocument dokument;
        dokument.setHtml(html);
        QCOMPARE(dokument.begin().blockFormat().layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // The stylesheet of the German pages, from the folder above.
        QVERIFY(html.contains(QStringLiteral("href=\"../hilfe.css\"")));

        const QStringList englisch = anker(gebauteSeite(QStringLiteral("sprachen/hilfe_en.htm")));
        QCOMPARE(anker(html), englisch);

        // The contents: a section with the language's own name for the page.
        QHelpContentModel* inhalt = m_hilfe->contentModel();
        QTRY_VERIFY(!inhalt->isCreatingContents() && inhalt->rowCount() > 0);
        QStringList gefunden;
        for (int zeile = 0; zeile < inhalt->rowCount(); ++zeile) {
            const QHelpContentItem* eintrag = inhalt->contentItemAt(inhalt->index(zeile, 0));
            if (eintrag->url() == QUrl(kAdresse + pfad))
                gefunden << eintrag->title();
        }
        QCOMPARE(gefunden, QStringList{ui::eigenerName(sprache)});
    }
};

QTEST_MAIN(TstHilfesprachen)
#include "tst_hilfesprachen.moc"
