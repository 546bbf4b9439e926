// SPDX-License-Identifier: GPL-3.0-or-later
// The read-aloud mode around its engine: texts pass to the engine until it
// fails, at the start or later; the first failure is said once, in a box and
// on standard error, and from then on nothing is spoken. A program folder
// without a usable speech module is such a failure at the start.

#include "ui/test_plattform.h"
#include "ui/test_sprecher.h"
#include "ui/vorleser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rk;

namespace {

QString unmoeglich(const QString& grund)
{
    return QStringLiteral("Vorlesen ist nicht möglich: ") + grund;
}

} // namespace

class TstVorleser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each step "sagen:TEXT" or "fehler:REASON" (the engine fails).
    void einmalMelden_data()
    {
        QTest::addColumn<bool>("maschine");  // false: none could be set up, "Grund A." at the start
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("gesagt");
        QTest::addColumn<QString>("grund");  // of the one message, empty: none
        QTest::newRow("alles gut") << true << QStringList{"sagen:7 mal 8", "sagen:Richtig!"}
                                   << QStringList{"7 mal 8", "Richtig!"} << QString();
        QTest::newRow("beim Start") << false << QStringList{"sagen:7 mal 8", "fehler:Grund B."} << QStringList{}
                                    << "Grund A.";
        QTest::newRow("später, zweimal")
            << true << QStringList{"sagen:7 mal 8", "fehler:Grund B.", "sagen:Richtig!", "fehler:Grund C."}
            << QStringList{"7 mal 8"} << "Grund B.";
    }
    void einmalMelden()
    {
        QFETCH(bool, maschine);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, gesagt);
        QFETCH(QString, grund);
        ui::TestPlattform plattform;
        auto eigene = std::make_unique<ui::TestSprecher>(plattform);
        ui::TestSprecher& sprecher = *eigene;
        ui::Vorleser vorleser(plattform, maschine ? std::move(eigene) : nullptr);
        QStringList fehlerausgabe;
        vorleser.fehlerausgabe = [&fehlerausgabe](const QString& zeile) { fehlerausgabe << zeile; };
        if (!maschine)
            vorleser.scheitern(QStringLiteral("Grund A."));
        for (const QString& schritt : std::as_const(schritte)) {
            const QString rest = schritt.section(QLatin1Char(':'), 1);
            if (schritt.startsWith(QLatin1String("sagen:")))
                vorleser.sagen(rest);
            else
                sprecher.fehlschlagen(rest);
        }
        QCOMPARE(sprecher.gesagt, gesagt);
        QCOMPARE(vorleser.stumm(), !grund.isEmpty());
        const QStringList meldungen = grund.isEmpty() ? QStringList{} : QStringList{unmoeglich(grund)};
        QCOMPARE(plattform.meldungen(), meldungen);
        for (const auto& aufruf : plattform.aufrufeDerArt(QStringLiteral("meldung")))
            QCOMPARE(aufruf.titel, QStringLiteral("Vorlesen"));
        QStringList zeilen;
        for (const QString& meldung : meldungen)
            zeilen << QStringLiteral("rechenkerne: ") + meldung;
        QCOMPARE(fehlerausgabe, zeilen);
    }

    // A program folder whose speech module is missing or no library.
    void modulUnbrauchbar_data()
    {
        QTest::addColumn<QByteArray>("inhalt");  // of vorlesen.so; empty: no such file
        QTest::addColumn<QString>("anfang");     // of the message
        QTest::newRow("fehlt") << QByteArray() << "Das Vorlesemodul %1/vorlesen.so fehlt.";
        QTest::newRow("keine Bibliothek") << QByteArray("kein Programmcode") << "Das Vorlesemodul lässt sich nicht laden (";
    }
    void modulUnbrauchbar()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, anfang);
        QTemporaryDir ordner;
        if (!inhalt.isEmpty()) {
            QFile modul(ordner.filePath(QStringLiteral("vorlesen.so")));
            QVERIFY(modul.open(QIODevice::WriteOnly));
            modul.write(inhalt);
        }
        ui::TestPlattform plattform;
        const auto vorleser = ui::vorlesenStarten(plattform, ordner.path());
        QVERIFY(vorleser->stumm());
        QCOMPARE(plattform.meldungen().size(), 1);
        QVERIFY2(plattform.meldungen().constFirst().startsWith(unmoeglich(anfang.replace(QStringLiteral("%1"), ordner.path()))),
                 qPrintable(plattform.meldungen().constFirst()));
        vorleser->sagen(QStringLiteral("7 mal 8"));
        QCOMPARE(plattform.meldungen().size(), 1);
    }
};

QTEST_MAIN(TstVorleser)
#include "tst_vorleser.moc"
