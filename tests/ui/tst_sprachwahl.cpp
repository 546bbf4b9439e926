// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the pupil's screens start in, and what choosing one does to
// the application: its catalogues and its direction.

#include "ui/sprachen.h"

#include <QApplication>
#include <QTest>

using namespace rk;

class TstSprachwahl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs cleanup after every data row, so a language a failing row installed, Arabic
    // with its right-to-left direction say, does not carry over into the next row or test.
    void cleanup() { ui::deutschEinrichten(*QCoreApplication::instance()); }

    // The first of the desktop's languages that the program has; German
    // where it has none.
    void desktopSprache_data()
    {
        QTest::addColumn<QStringList>("oberflaeche");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("ukrainisch zuerst") << QStringList{"uk-UA", "de-DE"} << "uk";
        QTest::newRow("deutsch zuerst") << QStringList{"de-DE", "uk-UA"} << "de";
        // Neither French entry is a language the program has, so both are passed over and the
        // third, "ar-SY", is taken with its region dropped.
        QTest::newRow("französisch, dann arabisch") << QStringList{"fr-FR", "fr", "ar-SY"} << "ar";
        QTest::newRow("Dari (Persisch in Afghanistan)") << QStringList{"fa-AF"} << "fa";
        QTest::newRow("Unterstrich") << QStringList{"pl_PL"} << "pl";
        QTest::newRow("Großbuchstaben") << QStringList{"TR"} << "tr";
        QTest::newRow("keine, die es gibt") << QStringList{"fr-FR", "pt-BR"} << "de";
        QTest::newRow("gar keine") << QStringList{} << "de";
        // The "C" locale names no language, so the result falls back to German, as with an empty
        // list.
        QTest::newRow("C") << QStringList{"C"} << "de";
        // English is one of the program's own languages, so "en-GB" counts as English and is not
        // passed over in favour of the German fallback.
        QTest::newRow("englisch") << QStringList{"en-GB", "en"} << "en";
    }
    void desktopSprache()
    {
        QFETCH(QStringList, oberflaeche);
        QFETCH(QString, sprache);
        QCOMPARE(ui::desktopSprache(oberflaeche), sprache);
    }

    // Each language installs its catalogue (the program's own words in
    // it) and turns the application to its direction; German turns it back.
    void einrichten_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("eigenerName");
        QTest::addColumn<bool>("vonRechts");
        QTest::newRow("de") << "de" << "Deutsch" << false;
        QTest::newRow("en") << "en" << "English" << false;
        QTest::newRow("uk") << "uk" << "Українська" << false;
        QTest::newRow("ru") << "ru" << "Русский" << false;
        QTest::newRow("ar") << "ar" << "العربية" << true;
        QTest::newRow("fa") << "fa" << "فارسی" << true;
        QTest::newRow("tr") << "tr" << "Türkçe" << false;
        QTest::newRow("pl") << "pl" << "Polski" << false;
        QTest::newRow("ro") << "ro" << "Română" << false;
    }
    void einrichten()
    {
        QFETCH(QString, code);
        QFETCH(QString, eigenerName);
        QFETCH(bool, vonRechts);
        // The code and its native name are checked before anything is installed, so a failure here
        // points at the language list and not at loading the catalogue.
        QVERIFY(ui::istSprache(code));
        QCOMPARE(ui::eigenerName(code), eigenerName);
        ui::spracheEinrichten(*QCoreApplication::instance(), code);
        QCOMPARE(ui::aktuelleSprache(), code);
        QCOMPARE(QGuiApplication::layoutDirection(), vonRechts ? Qt::RightToLeft : Qt::LeftToRight);
        // German is the source language, so without a catalogue translate returns the source text
        // unchanged; any other language must return something else, which shows its catalogue was
        // actually installed.
        const QString weiter = QCoreApplication::translate("rk::FrmStart", "Name und Klasse eingeben");
        if (code == ui::kDeutsch)
            QCOMPARE(weiter, QStringLiteral("Name und Klasse eingeben"));
        else
            QVERIFY2(weiter != QStringLiteral("Name und Klasse eingeben"), qPrintable(code));

        // Going back inside the same row checks that German undoes the language just set: the
        // catalogue's words go and the direction returns to left-to-right, also after "ar" or
        // "fa".
        ui::deutschEinrichten(*QCoreApplication::instance());
        QCOMPARE(ui::aktuelleSprache(), ui::kDeutsch);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QCoreApplication::translate("rk::FrmStart", "Name und Klasse eingeben"),
                 QStringLiteral("Name und Klasse eingeben"));
    }

    // A code the program does not have: German.
    void unbekannt()
    {
        QVERIFY(!ui::istSprache(QStringLiteral("xx")));
        // An unknown code does not change the current language, which stays German.
        ui::spracheEinrichten(*QCoreApplication::instance(), QStringLiteral("xx"));
        QCOMPARE(ui::aktuelleSprache(), ui::kDeutsch);
        // The codes are listed in the same order as the rows of einrichten_data.
        QCOMPARE(ui::sprachcodes(), QStringLiteral("de, en, uk, ru, ar, fa, tr, pl, ro"));
    }
};

QTEST_MAIN(TstSprachwahl)
#include "tst_sprachwahl.moc"
