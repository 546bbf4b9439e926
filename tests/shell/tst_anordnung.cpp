// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of every screen, pinned by one table (tests/shell/anordnung.txt):
// each named control by its object name with its place, size and font size,
// the exercise screens with their pads, the failure meter and the praise
// pictures included. A control that moves, changes size or font, appears
// or goes away shows here; the table is changed with it on purpose.

#include "testumgebung.h"

#include <QMap>

using namespace rk;

namespace {

// The rows of the table for each screen, as "name x y w h pt".
QMap<QString, QStringList> tabelle()
{
    QMap<QString, QStringList> zeilen;
    for (const QString& zeile : test::tabellendatei(QStringLiteral("shell/anordnung.txt"))) {
        QStringList teile = zeile.simplified().split(QLatin1Char(' '));
        const QString bildschirm = teile.takeFirst();
        zeilen[bildschirm] << teile.join(QLatin1Char(' '));
    }
    return zeilen;
}

// The same rows as the screen has them: the screen's own size, then every
// control with an object name of ours (Qt's own parts begin with "qt_").
QStringList gemessen(QWidget& bildschirm)
{
    QStringList zeilen{QStringLiteral("%1 - - %2 %3 -").arg(bildschirm.objectName()).arg(bildschirm.width()).arg(
        bildschirm.height())};
    for (const QWidget* w : bildschirm.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect g = w->geometry();
        const QString punkte =
            w->testAttribute(Qt::WA_SetFont) ? QString::number(w->font().pointSizeF()) : QStringLiteral("-");
        zeilen << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(w->objectName())
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height())
                      .arg(punkte);
    }
    return zeilen;
}

} // namespace

class TstAnordnung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    void wieDieTabelle_data()
    {
        QTest::addColumn<int>("bildschirm");
        for (BildschirmId id : kAlleBildschirme)
            QTest::newRow(qPrintable(bildschirmName(id))) << int(id);
    }
    void wieDieTabelle()
    {
        QFETCH(int, bildschirm);
        const BildschirmId id = BildschirmId(bildschirm);
        const QMap<QString, QStringList> soll = tabelle();
        QVERIFY(soll.contains(bildschirmName(id)));
        test::Umgebung u;
        QWidget& fenster = u.programm.bildschirme.laden(id);
        // Looked up by name, so that a difference names its control.
        QMap<QString, QString> ist;
        for (const QString& zeile : gemessen(fenster))
            ist.insert(zeile.section(QLatin1Char(' '), 0, 0), zeile);
        QStringList fehlend;
        for (const QString& zeile : soll.value(bildschirmName(id))) {
            const QString name = zeile.section(QLatin1Char(' '), 0, 0);
            if (!ist.contains(name))
                fehlend << name;
            else
                QCOMPARE(ist.take(name), zeile);
        }
        QCOMPARE(fehlend, QStringList());
        QCOMPARE(ist.keys(), QStringList()); // controls that the table does not know
    }
};

QTEST_MAIN(TstAnordnung)
#include "tst_anordnung.moc"
