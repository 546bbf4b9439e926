// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of every page of the class overview as PNG, once on the
// small example folder of the tests and once on a whole class of random
// practices with the example folder, a name that is no UTF-8, a link, a
// long name with a copy of its protocol and an assignment file in it; the
// print and the worksheets with their solutions as PDF files and as
// pictures of their pages: uebersichtsfotos <folder> [protocols of the
// class, default 200]

#include "overview/beispielordner.h"
#include "overview/fensterzugriff.h"
#include "overview/zufallsklasse.h"

#include "evaluation/uebungsauftrag.h"
#include "overview/frm_uebersicht.h"
#include "overview/seite_protokolle.h"
#include "overview/uebersichtdruck.h"
#include "ui/aussehen.h"
#include "ui/qt_drucker.h"
#include "ui/test_dialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

using namespace rk;
using namespace rk::uebersicht;
using rk::test::kind;

namespace {

// Prints onto pictures of A4 pages, to look at the print without a printer.
class BildDruckauftrag final : public ui::Druckauftrag {
public:
    explicit BildDruckauftrag(QString vorsilbe) : m_vorsilbe(std::move(vorsilbe)) { neueSeite(); }
    double zeichenbreiteMm(const QString& zeichen, const QFont& schrift) override
    {
        return QFontMetricsF(schrift, &m_seite).horizontalAdvance(zeichen) / kPunkteProMm;
    }
    double zeilenhoeheMm(const QFont& schrift) override { return QFontMetricsF(schrift, &m_seite).height() / kPunkteProMm; }
    void zeichne(double xMm, double yMm, const QString& text, const QFont& schrift) override
    {
        QPainter maler(&m_seite);
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        maler.drawText(QPointF(xMm * kPunkteProMm, yMm * kPunkteProMm + QFontMetricsF(schrift, &m_seite).ascent()), text);
    }
    void neueSeite() override
    {
        speichern();
        m_seite = QImage(static_cast<int>(210 * kPunkteProMm), static_cast<int>(297 * kPunkteProMm), QImage::Format_RGB32);
        m_seite.setDotsPerMeterX(static_cast<int>(kPunkteProMm * 1000));
        m_seite.setDotsPerMeterY(static_cast<int>(kPunkteProMm * 1000));
        m_seite.fill(Qt::white);
    }
    bool beenden() override
    {
        speichern();
        return true;
    }
    QString fehler() const override { return {}; }

private:
    static constexpr double kPunkteProMm = 4.0;
    void speichern()
    {
        if (!m_seite.isNull())
            m_seite.save(m_vorsilbe + QString::number(++m_nummer) + QStringLiteral(".png"));
        m_seite = QImage();
    }
    QString m_vorsilbe;
    QImage m_seite;
    int m_nummer = 0;
};

void bild(QWidget& w, const QString& ordner, const QString& name)
{
    QCoreApplication::processEvents();
    w.grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

void fotos(const QString& quelle, const QString& ziel, const QString& vorsilbe, const QString& schueler,
           const QString& klasse)
{
    ui::TestDialoge dialoge;
    FrmUebersicht f(dialoge);
    f.show();
    bild(f, ziel, vorsilbe + QStringLiteral("0_leer"));
    f.ordnerOeffnen(quelle);
    bild(f, ziel, vorsilbe + QStringLiteral("0_lesen"));
    QElapsedTimer uhr;
    uhr.start();
    f.einleser().warten();
    std::printf("%s: eingelesen und angezeigt in %lld ms\n", qPrintable(vorsilbe), uhr.elapsed());
    auto* seiten = kind<QTabWidget>(&f, "tabSeiten");
    auto* seiteSchueler = kind<QWidget>(&f, "seiteSchueler");
    auto* seiteFakten = kind<QWidget>(&f, "seiteFaktentabelle");
    auto* seiteProtokolle = kind<QWidget>(&f, "seiteProtokolle");
    const QStringList namen{QStringLiteral("1_protokolle"), QStringLiteral("2_aufgaben"), QStringLiteral("3_fakten"),
                            QStringLiteral("4_schueler"), QStringLiteral("5_uebersprungen")};
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        if (seiten->currentWidget() == seiteSchueler)
            kind<QComboBox>(seiteSchueler, "cboSchueler")->setCurrentText(schueler);
        bild(f, ziel, vorsilbe + namen.at(i));
    }
    seiten->setCurrentWidget(seiteFakten);
    auto* rechenart = kind<QTabBar>(seiteFakten, "tabRechenart");
    for (int r = 0; r < 4; ++r) {
        rechenart->setCurrentIndex(r);
        auto* t = kind<QTableView>(seiteFakten, "tblFaktentabelle");
        t->setFocus();
        t->setCurrentIndex(t->model()->index(6, 6));
        bild(f, ziel, vorsilbe + QStringLiteral("3_fakten_%1").arg(r));
    }
    // Coloured by the pupils for whom a fact sits, with the keyboard on the choice.
    kind<QRadioButton>(seiteFakten, "optSicher")->setChecked(true);
    kind<QRadioButton>(seiteFakten, "optSicher")->setFocus(Qt::TabFocusReason);
    for (int r : {0, 2}) {
        rechenart->setCurrentIndex(r);
        auto* t = kind<QTableView>(seiteFakten, "tblFaktentabelle");
        t->setCurrentIndex(t->model()->index(6, 6));
        bild(f, ziel, vorsilbe + QStringLiteral("3_fakten_sicher_%1").arg(r));
    }
    kind<QRadioButton>(seiteFakten, "optFehlerquote")->setChecked(true);
    // One class on every page.
    kind<QComboBox>(&f, "cboKlasse")->setCurrentText(klasse);
    seiten->setCurrentIndex(1);
    bild(f, ziel, vorsilbe + QStringLiteral("8_klasse_aufgaben"));
    seiten->setCurrentWidget(seiteProtokolle);
    bild(f, ziel, vorsilbe + QStringLiteral("8_klasse_protokolle"));
    auto* protokolle = kind<QTableView>(seiteProtokolle, "tblProtokolle");
    protokolle->setCurrentIndex(protokolle->model()->index(0, 0));
    Q_EMIT protokolle->activated(protokolle->currentIndex());
    bild(*kind<QWidget>(&f, "frmProtokoll"), ziel, vorsilbe + QStringLiteral("6_protokolltext"));

    // The print of the class, as a PDF file and as pictures of its pages.
    auto* drucken = kind<QPushButton>(&f, "cmdDrucken");
    dialoge.drucker = [&] { return ui::pdfDruckauftrag(QDir(ziel).filePath(vorsilbe + QStringLiteral("7_druck.pdf"))); };
    drucken->click();
    dialoge.drucker = [&] {
        return std::make_unique<BildDruckauftrag>(QDir(ziel).filePath(vorsilbe + QStringLiteral("7_druck_seite")));
    };
    drucken->click();

    // The worksheets of the class, as a PDF file and as pictures of its pages.
    auto* arbeitsblaetter = kind<QPushButton>(&f, "cmdArbeitsblaetter");
    dialoge.drucker = [&] {
        return ui::pdfDruckauftrag(QDir(ziel).filePath(vorsilbe + QStringLiteral("9_arbeitsblaetter.pdf")));
    };
    arbeitsblaetter->click();
    dialoge.drucker = [&] {
        return std::make_unique<BildDruckauftrag>(QDir(ziel).filePath(vorsilbe + QStringLiteral("9_arbeitsblatt_seite")));
    };
    arbeitsblaetter->click();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication anwendung(argc, argv);
    ui::aussehenEinrichten(anwendung);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("uebersichtsfotos");
    QDir().mkpath(ziel);
    QTemporaryDir tmp;
    const QString beispiel = tmp.filePath(QStringLiteral("beispiel"));
    test::beispielordnerAnlegen(beispiel);
    fotos(beispiel, ziel, QStringLiteral("beispiel_"), QStringLiteral("Anna (3 a)"), QStringLiteral("3 a"));
    const QString klasse = tmp.filePath(QStringLiteral("klasse"));
    test::Klassenplan plan;
    if (argc > 2)
        plan.protokolle = std::max(1, QByteArray(argv[2]).toInt());
    test::zufallsklasseSchreiben(klasse, plan);
    const QDir alt(QDir(klasse).filePath(QStringLiteral("alt")));
    test::beispielordnerAnlegen(alt.path());
    // A file unpacked from a zip made on Windows, and a link to a protocol.
    test::rohSchreiben(QFile::encodeName(alt.path()) + "/J\xF6rg.txt", test::gespeichert(test::ben()));
    QFile::link(alt.filePath(QStringLiteral("meyer.txt")), alt.filePath(QStringLiteral("verknuepfung.txt")));
    // A long name in the class of the print, which the print shows whole;
    // its copy in a subfolder, and an assignment beside the protocols.
    test::speichern(klasse, QStringLiteral("lang.txt"),
                    test::meyerAls(QStringLiteral("Emir Yılmaz-Papadopoulos von Hohenstein|3 b|14.11.26")));
    test::speichern(klasse, QStringLiteral("Sicherung/lang.txt"),
                    test::meyerAls(QStringLiteral("Emir Yılmaz-Papadopoulos von Hohenstein|3 b|14.11.26")));
    uebungsauftrag::Auftrag auftrag;
    auftrag.titel = QStringLiteral("Klasse 3 b – noch nicht sicher");
    auftrag.aufgaben = {Rechenaufgabe{protokollformat::Rechenzeichen::Mal, 7, 8}};
    test::schreiben(QDir(klasse).filePath(QStringLiteral("Klasse 3 b.rechenkerne")), uebungsauftrag::schreiben(auftrag));
    fotos(klasse, ziel, QStringLiteral("klasse_"), QStringLiteral("Emma (3 b)"), QStringLiteral("3 b"));
    return 0;
}
