// SPDX-License-Identifier: GPL-3.0-or-later
// Started by tst_skalierung, one process per scale factor, since the factor
// is read when the application object is built:
//
//   skalierungsprobe alle|uebung [options of the program]
//
// Starts the way the program does (its command line first, then the
// application object) and prints, one record per line, separated by tabs:
//   faktor      QT_SCALE_FACTOR  device pixel ratio
//   verfuegbar  the available area of the screen, logical x y w h
//   fenster     screen  device w h  logical frame x y w h
//   element     screen/path  device x y w h (relative to the window)
//   bild        screen/path  pixel ratio  device w h of the rendered picture
//   druck       page  x y (mm)  character   (only with "alle")
//   pdf         checksum of the printed file without its creation date
// "alle" walks every screen and prints a protocol, "uebung" only shows the
// exercise screen.

#include "app/vorstart.h"
#include "evaluation/uebungsende.h"
#include "exercise/frm_uebungen.h"
#include "ui/qt_drucker.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace rk;

namespace {

void zeile(const QStringList& felder)
{
    std::printf("%s\n", felder.join(QLatin1Char('\t')).toUtf8().constData());
}

QString zahl(double wert)
{
    return QString::number(wert, 'g', 10);
}

QString rechteck(const QRect& r)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control's place among its siblings: its object name, else its class
// and number (the inner parts of Qt's own controls have no name).
QString pfad(const QWidget* fenster, const QWidget* w)
{
    QStringList teile;
    for (; w && w != fenster; w = w->parentWidget()) {
        QString teil = w->objectName();
        if (teil.isEmpty()) {
            const QObjectList geschwister = w->parentWidget()->children();
            teil = QStringLiteral("%1#%2").arg(QString::fromLatin1(w->metaObject()->className()))
                       .arg(geschwister.indexOf(const_cast<QWidget*>(w)));
        }
        teile.prepend(teil);
    }
    return teile.join(QLatin1Char('/'));
}

void bild(const QString& wo, const QPixmap& pixmap)
{
    if (!pixmap.isNull())
        zeile({QStringLiteral("bild"), wo, zahl(pixmap.devicePixelRatio()), QString::number(pixmap.width()),
               QString::number(pixmap.height())});
}

void vermessen(Bildschirm& fenster)
{
    fenster.show();
    QCoreApplication::processEvents();
    const QString name = bildschirmName(fenster.id());
    const qreal verhaeltnis = fenster.devicePixelRatioF();
    const QPixmap ganz = fenster.grab();
    zeile({QStringLiteral("fenster"), name, QString::number(ganz.width()), QString::number(ganz.height()),
           rechteck(fenster.frameGeometry())});
    bild(name + QStringLiteral("/Hintergrund"), fenster.palette().brush(QPalette::Window).texture());
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const QString wo = name + QLatin1Char('/') + pfad(&fenster, w);
        if (w->isVisibleTo(&fenster)) {
            const QPointF ort = QPointF(w->mapTo(&fenster, QPoint(0, 0))) * verhaeltnis;
            const QSize groesse = w->grab().size();
            zeile({QStringLiteral("element"), wo,
                   rechteck(QRect(QPoint(qRound(ort.x()), qRound(ort.y())), groesse))});
        }
        // Hidden pictures too (praise, failure meter): they are drawn when the screen is built.
        if (auto* label = qobject_cast<QLabel*>(w))
            bild(wo, label->pixmap());
        // A button's picture as it was handed over, not as Qt scales it for the screen.
        if (auto* knopf = qobject_cast<QAbstractButton*>(w); knopf && !knopf->icon().isNull()) {
            QSize groesste;
            for (const QSize& vorhanden : knopf->icon().availableSizes())
                groesste = vorhanden.width() > groesste.width() ? vorhanden : groesste;
            zeile({QStringLiteral("bild"), wo, zahl(double(groesste.width()) / knopf->iconSize().width()),
                   QString::number(groesste.width()), QString::number(groesste.height())});
        }
    }
}

// Records what the real print job is asked to draw, and passes it on.
class Mitschrift final : public ui::Druckauftrag {
public:
    explicit Mitschrift(std::unique_ptr<ui::Druckauftrag> auftrag) : m_auftrag(std::move(auftrag)) {}
    double zeichenbreiteMm(const QString& z, const QFont& f) override { return m_auftrag->zeichenbreiteMm(z, f); }
    double zeilenhoeheMm(const QFont& f) override { return m_auftrag->zeilenhoeheMm(f); }
    void zeichne(double x, double y, const QString& text, const QFont& f) override
    {
        zeile({QStringLiteral("druck"), QString::number(m_seite), zahl(x), zahl(y), text});
        m_auftrag->zeichne(x, y, text, f);
    }
    void neueSeite() override
    {
        ++m_seite;
        m_auftrag->neueSeite();
    }
    bool beenden() override { return m_auftrag->beenden(); }
    QString fehler() const override { return m_auftrag->fehler(); }

private:
    std::unique_ptr<ui::Druckauftrag> m_auftrag;
    int m_seite = 1;
};

void protokollDrucken()
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("protokoll.pdf"));
    test::Umgebung u;
    u.plattform.drucker = [datei] { return std::make_unique<Mitschrift>(ui::pdfDruckauftrag(datei)); };
    test::Uebung uebung;
    uebung.zeilen = test::beantworteteZeilen(60); // two pages
    test::klick(test::protokollZeigen(u, uebung).cmdDrucken);
    QFile pdf(datei);
    if (!pdf.open(QIODevice::ReadOnly)) {
        zeile({QStringLiteral("pdf"), QStringLiteral("fehlt")});
        return;
    }
    QString inhalt = QString::fromLatin1(pdf.readAll());
    inhalt.remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")));
    const QByteArray pruefsumme = QCryptographicHash::hash(inhalt.toLatin1(), QCryptographicHash::Sha256).toHex();
    zeile({QStringLiteral("pdf"), QString::fromLatin1(pruefsumme)});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: skalierungsprobe alle|uebung [Optionen des Programms]\n");
        return 1;
    }
    const bool alle = std::strcmp(argv[1], "alle") == 0;
    // The program's own command line: the probe's name and what follows the mode.
    std::vector<char*> programm{argv[0]};
    programm.insert(programm.end(), argv + 2, argv + argc);
    programm.push_back(nullptr);
    int anzahl = argc - 1;
    if (const std::optional<int> ende = befehlszeileAnwenden(anzahl, programm.data()))
        return *ende;
    Anwendung anwendung(anzahl, programm.data());

    zeile({QStringLiteral("faktor"), qEnvironmentVariable("QT_SCALE_FACTOR"), zahl(anwendung.devicePixelRatio())});
    zeile({QStringLiteral("verfuegbar"), rechteck(QGuiApplication::primaryScreen()->availableGeometry())});
    test::Umgebung u;
    auto& z = u.programm.zustand;
    z.Aufgaben(1, 0) = QStringLiteral("7 + 5");
    z.Aufgaben(1, 1) = QStringLiteral("12");
    z.Reihenfolge(1) = 1;
    z.Aufgabenzeiger = 1;
    z.Aufgabenanzahl = 1;
    z.Schuelername = QStringLiteral("Anna");
    z.Klasse = QStringLiteral("3 a");
    if (!alle) {
        vermessen(u.programm.bildschirme.laden(BildschirmId::frmUebungen2));
        return 0;
    }
    for (BildschirmId id : kAlleBildschirme)
        vermessen(u.programm.bildschirme.laden(id));
    u.programm.bildschirme.alleSchliessen();
    protokollDrucken();
    return 0;
}
