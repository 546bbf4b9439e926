// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program scaled for whiteboard and projector. The factor is read
// when the application object is built, so every factor runs in a process of
// its own (the probe beside this test): every window and control measures,
// in device pixels, its size at factor 1 times the factor and stays inside
// its window, pictures are rendered at the device pixel ratio, and the
// printed protocol is the same at every factor. --bildschirmfuellend picks
// the factor for the screen it finds and the exercise screen fits there,
// centred.

#include "app/befehlszeile.h"
#include "exercise/frm_uebungen.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct Bild {
    double verhaeltnis = 0;
    QSize groesse;
};

// What one run of the probe printed.
struct Messung {
    int code = -1;
    QString fehlerausgabe;
    QString faktor; // QT_SCALE_FACTOR as the application found it
    double verhaeltnis = 0;
    QRect verfuegbar;
    QMap<QString, QSize> fenster;       // device pixels
    QMap<QString, QRect> fensterrahmen; // logical pixels, on the screen
    QMap<QString, QRect> elemente;      // device pixels, in the window
    QMap<QString, Bild> bilder;
    QStringList druck;
    QString pdf;
};

QRect rechteck(const QStringList& f, int ab)
{
    return QRect(f.at(ab).toInt(), f.at(ab + 1).toInt(), f.at(ab + 2).toInt(), f.at(ab + 3).toInt());
}

Messung probe(const QString& art, const QStringList& argumente, const QString& plattform = QStringLiteral("offscreen"),
              const QString& umgebungsfaktor = QString())
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    umgebung.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!umgebungsfaktor.isEmpty())
        umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), umgebungsfaktor);
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(RK_SKALIERUNGSPROBE), QStringList{art} + argumente);
    Messung m;
    if (!prozess.waitForFinished(240000))
        return m;
    m.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    m.fehlerausgabe = QString::fromUtf8(prozess.readAllStandardError());
    const QStringList zeilen = QString::fromUtf8(prozess.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& zeile : zeilen) {
        const QStringList f = zeile.split(QLatin1Char('\t'));
        const QString& art_ = f.at(0);
        if (art_ == QLatin1String("faktor")) {
            m.faktor = f.at(1);
            m.verhaeltnis = f.at(2).toDouble();
        } else if (art_ == QLatin1String("verfuegbar")) {
            m.verfuegbar = rechteck(f, 1);
        } else if (art_ == QLatin1String("fenster")) {
            m.fenster[f.at(1)] = QSize(f.at(2).toInt(), f.at(3).toInt());
            m.fensterrahmen[f.at(1)] = rechteck(f, 4);
        } else if (art_ == QLatin1String("element")) {
            m.elemente[f.at(1)] = rechteck(f, 2);
        } else if (art_ == QLatin1String("bild")) {
            m.bilder[f.at(1)] = Bild{f.at(2).toDouble(), QSize(f.at(3).toInt(), f.at(4).toInt())};
        } else if (art_ == QLatin1String("druck")) {
            m.druck << zeile;
        } else if (art_ == QLatin1String("pdf")) {
            m.pdf = f.at(1);
        }
    }
    return m;
}

bool ungefaehr(int gemessen, double erwartet)
{
    return std::abs(gemessen - erwartet) <= 1.0;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// An offscreen screen of `groesse` device pixels; at `dpi` above 96 the
// platform scales it itself, as on a desktop set to 200 %.
QString bildschirm(QTemporaryDir& ordner, const QSize& groesse, int dpi)
{
    const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly))
        return QString();
    json.write(QStringLiteral("{\"screens\": [{\"name\": \"Tafel\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": %3, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(groesse.width()).arg(groesse.height()).arg(dpi).toUtf8());
    return QStringLiteral("offscreen:configfile=") + datei;
}

// How far a control reaches beyond the edges of its window.
int ueberstand(const QRect& element, const QSize& fenster)
{
    return std::max({0, -element.left(), -element.top(), element.x() + element.width() - fenster.width(),
                     element.y() + element.height() - fenster.height()});
}

} // namespace

class TstSkalierung : public QObject {
    Q_OBJECT
private:
    Messung m_einfach; // started without options
private Q_SLOTS:
    void initTestCase()
    {
        m_einfach = probe(QStringLiteral("alle"), {});
        QVERIFY2(m_einfach.code == 0, qPrintable(m_einfach.fehlerausgabe));
        QVERIFY(m_einfach.fenster.size() >= 15);
        QVERIFY(m_einfach.elemente.size() > 300);
        QVERIFY(!m_einfach.druck.isEmpty());
        QVERIFY(!m_einfach.pdf.isEmpty());
    }

    // Without options nothing is scaled, and no window of the program is
    // larger than the exercise screen, for which the screen is measured.
    void ohneOptionUnveraendert()
    {
        QVERIFY(m_einfach.faktor.isEmpty());
        QCOMPARE(m_einfach.verhaeltnis, 1.0);
        QCOMPARE(m_einfach.fenster.value(QStringLiteral("frmUebungen1")), rk::FrmUebungen::groesse());
        for (auto it = m_einfach.fenster.cbegin(); it != m_einfach.fenster.cend(); ++it)
            QVERIFY2(it.value().boundedTo(rk::FrmUebungen::groesse()) == it.value(), qPrintable(it.key()));
    }

    void faktoren_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("faktor");
        QTest::newRow("1") << "1" << 1.0;
        QTest::newRow("1,5") << "1,5" << 1.5;
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("2.5") << "2.5" << 2.5;
    }
    void faktoren()
    {
        QFETCH(QString, option);
        QFETCH(double, faktor);
        const Messung m = probe(QStringLiteral("alle"), {QStringLiteral("--skalierung"), option});
        QVERIFY2(m.code == 0, qPrintable(m.fehlerausgabe));
        QCOMPARE(m.verhaeltnis, faktor);

        QCOMPARE(m.fenster.keys(), m_einfach.fenster.keys());
        for (auto it = m.fenster.cbegin(); it != m.fenster.cend(); ++it) {
            const QSize einfach = m_einfach.fenster.value(it.key());
            QVERIFY2(ungefaehr(it.value().width(), einfach.width() * faktor)
                         && ungefaehr(it.value().height(), einfach.height() * faktor),
                     qPrintable(it.key()));
        }

        QCOMPARE(m.elemente.keys(), m_einfach.elemente.keys());
        QStringList falsch;
        for (auto it = m.elemente.cbegin(); it != m.elemente.cend(); ++it) {
            const QRect ist = it.value();
            const QRect einfach = m_einfach.elemente.value(it.key());
            const QString fenstername = it.key().section(QLatin1Char('/'), 0, 0);
            if (!ungefaehr(ist.x(), einfach.x() * faktor) || !ungefaehr(ist.y(), einfach.y() * faktor)
                || !ungefaehr(ist.width(), einfach.width() * faktor) || !ungefaehr(ist.height(), einfach.height() * faktor))
                falsch << QStringLiteral("%1: %2 statt %3 × %4").arg(it.key(), text(ist), text(einfach)).arg(faktor);
            // One label (the content on frmUebungen1) reaches a few pixels beyond
            // the window's edge by its own geometry, its text well inside; no
            // more at any factor.
            if (ueberstand(ist, m.fenster.value(fenstername))
                > ueberstand(einfach, m_einfach.fenster.value(fenstername)) * faktor + 1)
                falsch << QStringLiteral("%1: %2 außerhalb des Fensters").arg(it.key(), text(ist));
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QLatin1Char('\n'))));

        // Pictures are rendered for the device pixels they cover.
        QCOMPARE(m.bilder.keys(), m_einfach.bilder.keys());
        for (auto it = m.bilder.cbegin(); it != m.bilder.cend(); ++it) {
            const Bild einfach = m_einfach.bilder.value(it.key());
            QVERIFY2(it.value().verhaeltnis == faktor, qPrintable(it.key()));
            QVERIFY2(ungefaehr(it.value().groesse.width(), einfach.groesse.width() * faktor)
                         && ungefaehr(it.value().groesse.height(), einfach.groesse.height() * faktor),
                     qPrintable(it.key()));
        }

        // The printed protocol: every character at the same place, the same file.
        QCOMPARE(m.druck, m_einfach.druck);
        QCOMPARE(m.pdf, m_einfach.pdf);
    }

    // --bildschirmfuellend on a screen of its own: the factor chosen for the
    // screen, and the exercise screen fits on it, in the middle.
    void bildschirmfuellend_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("dpi");                 // the desktop's own scaling: 192 is 200 %
        QTest::addColumn<QString>("umgebungsfaktor"); // QT_SCALE_FACTOR already set
        QTest::addColumn<double>("faktor");
        QTest::newRow("1024 × 768") << QSize(1024, 768) << 96 << QString() << 1.0;
        QTest::newRow("1920 × 1080") << QSize(1920, 1080) << 96 << QString() << 1.5;
        QTest::newRow("3840 × 2160") << QSize(3840, 2160) << 96 << QString() << 3.25;
        QTest::newRow("3840 × 2160 auf 200 %") << QSize(3840, 2160) << 192 << QString() << 1.5;
        QTest::newRow("Faktor der Umgebung zählt nicht") << QSize(1920, 1080) << 96 << "3" << 1.5;
    }
    void bildschirmfuellend()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, dpi);
        QFETCH(QString, umgebungsfaktor);
        QFETCH(double, faktor);
        QTemporaryDir ordner;
        const Messung m = probe(QStringLiteral("uebung"), {QStringLiteral("--bildschirmfuellend")},
                                bildschirm(ordner, groesse, dpi), umgebungsfaktor);
        const double eigenesVerhaeltnis = dpi / 96.0;
        QVERIFY2(m.code == 0, qPrintable(m.fehlerausgabe));
        QCOMPARE(m.faktor.toDouble(), faktor);
        QCOMPARE(m.verhaeltnis, faktor * eigenesVerhaeltnis);

        // In the application's pixels the screen is smaller by the factor.
        const QRect flaeche = m.verfuegbar;
        QVERIFY(ungefaehr(flaeche.width(), groesse.width() / eigenesVerhaeltnis / faktor));
        const QRect rahmen = m.fensterrahmen.value(QStringLiteral("frmUebungen2"));
        QVERIFY2(flaeche.contains(rahmen), qPrintable(text(rahmen) + QStringLiteral(" in ") + text(flaeche)));
        // Centred, give or take the frame the window got after it was placed.
        const QSize geraet = m.fenster.value(QStringLiteral("frmUebungen2"));
        const QSizeF rand = (QSizeF(rahmen.size()) - QSizeF(geraet) / m.verhaeltnis) / 2 + QSizeF(1, 1);
        QVERIFY(std::abs(rahmen.center().x() - flaeche.center().x()) <= rand.width());
        QVERIFY(std::abs(rahmen.center().y() - flaeche.center().y()) <= rand.height());
        QVERIFY(ungefaehr(geraet.width(), rk::FrmUebungen::groesse().width() * faktor * eigenesVerhaeltnis));
        // One step up, the window and its frame would not fit any more.
        QVERIFY(!rk::passt(groesse / eigenesVerhaeltnis, rk::FrmUebungen::groesse(), faktor + rk::kFaktorschritt));
    }

    // A wrong factor ends the program before there is any window: not even
    // a window system is needed.
    void falscherFaktorOhneFenster()
    {
        const Messung m = probe(QStringLiteral("alle"), {QStringLiteral("--skalierung"), QStringLiteral("0,5")},
                                QStringLiteral("keine"));
        QCOMPARE(m.code, 2);
        QVERIFY(m.fenster.isEmpty());
        QVERIFY2(m.fehlerausgabe.startsWith(QStringLiteral("rechenkerne: Der Faktor \u201e0,5\u201c ist ungültig")),
                 qPrintable(m.fehlerausgabe));
    }
};

QTEST_GUILESS_MAIN(TstSkalierung)
#include "tst_skalierung.moc"
