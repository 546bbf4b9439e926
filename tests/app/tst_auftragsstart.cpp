// SPDX-License-Identifier: GPL-3.0-or-later
// `rechenkerne DATEI`: the program's start path with an assignment file:
// the name screen instead of the start screen, filled in from the file, the
// practice of exactly its tasks; a file that cannot be practised ends the
// program with its reason in the message box and on standard error. The
// same for `rechenkerne --blitzrunde DATEI`: the set-up of the class round
// with the file's tasks. Whatever of the file, of what the pupil typed or of
// a file name the program shows, it shows as it stands, never as markup.

#include "app/auftragsstart.h"
#include "app/blitzstart.h"
#include "blitzrunde/blitzrunde.h"
#include "blitzrunde/frm_blitzrunde.h"
#include "exercise/uebungsumgebung.h"
#include "selection/auswahlweg.h"
#include "evaluation/uebungsende.h"

#include "ui/modalfenster.h"
#include "ui/qt_dialoge.h"
#include "ui/qt_drucker.h"
#include "ui/steuerelemente.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace rk;
using test::klick;
using test::sobaldOffen;

namespace {

struct Aufruf {
    std::optional<int> code;
    QString fehlerausgabe;
};

// A call with what it wrote on standard error.
Aufruf mitFehlerausgabe(const std::function<std::optional<int>(std::FILE*)>& oeffnen)
{
    std::FILE* fehler = std::tmpfile();
    Aufruf aufruf{oeffnen(fehler), QString()};
    std::rewind(fehler);
    QByteArray bytes;
    char puffer[256];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, fehler)) > 0;)
        bytes.append(puffer, static_cast<qsizetype>(n));
    std::fclose(fehler);
    aufruf.fehlerausgabe = QString::fromLocal8Bit(bytes);
    return aufruf;
}

// The file with these bytes opened the way main() opens it.
Aufruf oeffnen(test::Umgebung& u, const QByteArray& pfad)
{
    return mitFehlerausgabe([&](std::FILE* fehler) { return app::uebungsauftragOeffnen(u.programm, pfad, fehler); });
}

// The file opened for the class round (`--blitzrunde DATEI`).
Aufruf blitzrundeOeffnen(test::Umgebung& u, blitz::Blitzrunde& runde, const QByteArray& pfad)
{
    return mitFehlerausgabe([&](std::FILE* fehler) { return app::blitzrundeOeffnen(runde, u.plattform, pfad, fehler); });
}

// The file `name` (the bytes of its name) of the folder with these bytes.
QByteArray datei(const QTemporaryDir& ordner, const QByteArray& inhalt,
                 const QByteArray& name = QByteArrayLiteral("anna.rechenkerne"))
{
    const QByteArray pfad = QFile::encodeName(ordner.path()) + '/' + name;
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, inhalt.constData(), static_cast<size_t>(inhalt.size())) != inhalt.size())
        qFatal("Datei nicht geschrieben");
    ::close(fd);
    return pfad;
}

const QByteArray kAnna = QByteArrayLiteral("Rechenkerne-\xC3\x9C" "bungsauftrag\nName: Anna\nKlasse: 3 a\n"
                                           "Titel: Malfolgen 7 und 8\n7 \xC2\xB7 8\n6 * 9 = 54\n56 : 8\n");

// Whether a file is opened: a label that took its text for markup would load
// the picture of an <img src="…"> from it as it is laid out or painted.
class Dateiwache {
public:
    explicit Dateiwache(const QString& pfad)
        : m_kennung(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_wache(m_kennung < 0 ? -1 : inotify_add_watch(m_kennung, QFile::encodeName(pfad).constData(), IN_OPEN))
    {
    }
    ~Dateiwache()
    {
        if (m_kennung >= 0)
            ::close(m_kennung);
    }
    Dateiwache(const Dateiwache&) = delete;
    Dateiwache& operator=(const Dateiwache&) = delete;

    bool bereit() const { return m_wache >= 0; }
    // Whether the file was opened since the last call.
    bool geoeffnet()
    {
        bool offen = false;
        alignas(inotify_event) char puffer[4096];
        while (::read(m_kennung, puffer, sizeof puffer) > 0)
            offen = true;
        return offen;
    }

private:
    int m_kennung;
    int m_wache;
};

// The working folder for a while: a picture named without a folder in a
// text taken for markup is looked for there.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const QString& ordner) : m_vorher(QDir::currentPath()) { QDir::setCurrent(ordner); }
    ~Arbeitsordner() { QDir::setCurrent(m_vorher); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

private:
    QString m_vorher;
};

// What a place showed of the text `markup`: how many controls showed it as
// it stands, and the ones that would take it for markup.
struct Befund {
    int gezeigt = 0;
    QStringList alsMarkup;
};

// The window painted as on the screen, then every label, text box and
// tooltip in it that holds the text.
Befund ansehen(QWidget* fenster, const QString& markup)
{
    (void)fenster->grab();
    Befund befund;
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : std::as_const(alle)) {
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (w->toolTip().contains(markup) && Qt::mightBeRichText(w->toolTip()))
            befund.alsMarkup << name + QStringLiteral(" (Tooltip)");
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->text().contains(markup) && label->accessibleName().contains(markup)) {
            // Shortened to its place: the whole text is its tooltip, as text.
            if (label->textFormat() == Qt::PlainText && label->toolTip() == ui::klartextTooltip(label->accessibleName()))
                ++befund.gezeigt;
            else
                befund.alsMarkup << name + QStringLiteral(" (gekürzt)");
        } else if (label && label->text().contains(markup)) {
            const bool klartext = label->textFormat() == Qt::PlainText
                                  || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
            if (klartext)
                ++befund.gezeigt;
            else
                befund.alsMarkup << name;
        } else if (auto* zeile = qobject_cast<QLineEdit*>(w); zeile && zeile->text().contains(markup)) {
            ++befund.gezeigt;
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->toPlainText().contains(markup)) {
            ++befund.gezeigt;
        }
    }
    return befund;
}

// The message the program gave its platform, in the platform's real box.
Befund meldungAnsehen(const test::Umgebung& u, const QString& markup)
{
    Befund befund;
    const QList<ui::TestPlattform::Dialogaufruf> meldungen = u.plattform.aufrufeDerArt(QStringLiteral("meldung"));
    if (meldungen.isEmpty())
        return befund;
    sobaldOffen<QMessageBox>([&](QMessageBox& box) {
        befund = ansehen(&box, markup);
        box.accept();
    });
    ui::qtMeldung(nullptr, meldungen.constLast().text, meldungen.constLast().titel);
    return befund;
}

// A print job that goes to a PDF file and keeps the characters it draws.
class Druckmitschrift final : public ui::Druckauftrag {
public:
    Druckmitschrift(const QString& datei, QString& text) : m_pdf(ui::pdfDruckauftrag(datei)), m_text(text) {}
    double zeichenbreiteMm(const QString& z, const QFont& s) override { return m_pdf->zeichenbreiteMm(z, s); }
    double zeilenhoeheMm(const QFont& s) override { return m_pdf->zeilenhoeheMm(s); }
    void zeichne(double x, double y, const QString& z, const QFont& s) override
    {
        m_text += z;
        m_pdf->zeichne(x, y, z, s);
    }
    void neueSeite() override { m_pdf->neueSeite(); }
    bool beenden() override { return m_pdf->beenden(); }
    QString fehler() const override { return m_pdf->fehler(); }

private:
    std::unique_ptr<ui::Druckauftrag> m_pdf;
    QString& m_text;
};

// A practice from the start screen, the name and the class typed.
FrmUebungen& getipptZurUebung(test::Umgebung& u, const QString& name, const QString& klasse)
{
    u.starten();
    klick(u.hole<FrmStart>().cmdWeiter);
    auto& frm = u.hole<FrmName>();
    test::tippe(frm.txtName, name);
    test::tippe(frm.txtKlasse, klasse);
    klick(frm.cmdWeiter);
    auto& auswahl = static_cast<FrmOptionen&>(*u.programm.bildschirme.geladen(BildschirmId::frmOptionenAdd));
    klick(auswahl.chkoUe.back());
    klick(auswahl.cmdWeiter);
    klick(u.hole<FrmZeit>().cmdWeiter);
    return u.hole<FrmUebungen1>();
}

QByteArray auftragMitKopf(const QString& kopf)
{
    return "Rechenkerne-\xC3\x9C" "bungsauftrag\nName: " + kopf.toUtf8() + "\nKlasse: " + kopf.toUtf8() + "\nTitel: "
           + kopf.toUtf8() + "\n7 \xC2\xB7 8\n";
}

} // namespace

class TstAuftragsstart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { test::aufraeumen(); }

    // A name that is no UTF-8 (from a zip file made on Windows) is opened
    // by its bytes.
    void dateinameOhneUtf8()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        const Aufruf aufruf = oeffnen(u, datei(ordner, kAnna, QByteArrayLiteral("J\xF6rg.rechenkerne")));
        QVERIFY2(!aufruf.code, qPrintable(aufruf.fehlerausgabe));
        QVERIFY(u.programm.vorbereitet);
        QCOMPARE(u.programm.zustand.Schuelername, QStringLiteral("Anna"));
    }

    void vonDerDateiZurUebung()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        const Aufruf aufruf = oeffnen(u, datei(ordner, kAnna));
        QVERIFY(!aufruf.code);
        QVERIFY(aufruf.fehlerausgabe.isEmpty());
        u.starten();

        // The splash screen, then the name screen alone, filled in.
        QCOMPARE(u.sichtbare(), test::namen({"frmName"}));
        QVERIFY(!u.geladen(BildschirmId::frmBegruessung));
        QVERIFY(!u.geladen(BildschirmId::frmStart));
        auto& name = u.hole<FrmName>();
        QCOMPARE(name.windowModality(), Qt::ApplicationModal);
        QCOMPARE(name.txtName->text(), QStringLiteral("Anna"));
        QCOMPARE(name.txtKlasse->text(), QStringLiteral("3 a"));
        klick(name.cmdWeiter);

        // The practice time: Zurück leads to the name screen as it was.
        QCOMPARE(u.sichtbare(), test::namen({"frmZeit"}));
        klick(u.hole<FrmZeit>().cmdZurueck);
        QCOMPARE(u.sichtbare(), test::namen({"frmName"}));
        QCOMPARE(name.windowModality(), Qt::ApplicationModal);
        QCOMPARE(name.txtName->text(), QStringLiteral("Anna"));
        klick(name.cmdWeiter);
        auto& zeit = u.hole<FrmZeit>();
        QCOMPARE(zeit.cmdZurueck->toolTip(), QStringLiteral("Name und Klasse eingeben"));
        // Without a time limit the question comes after the file's 3 tasks.
        const QString ohneZeit = QStringLiteral("Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. "
                                                "Nach 3 Aufgaben kann entschieden werden, ob  weiterer geübt werden soll "
                                                "oder nicht.");
        QCOMPARE(zeit.lblOhneZeitbegrenzung->text(), ohneZeit);
        QVERIFY(zeit.accessibleDescription().endsWith(ohneZeit));
        klick(zeit.optZeit[9]); // ohne Zeitbegrenzung
        klick(zeit.cmdWeiter);

        // The large pad (there are multiplications), the title as content,
        // exactly the file's tasks.
        QCOMPARE(u.sichtbare(), test::namen({"frmUebungen2"}));
        auto& f = u.hole<FrmUebungen2>();
        QCOMPARE(f.lblName->text(), QStringLiteral("Anna"));
        QCOMPARE(f.lblKlasse->text(), QStringLiteral("3 a"));
        QCOMPARE(f.lblAuswahl->text(), QStringLiteral("Malfolgen 7 und 8"));
        QCOMPARE(f.lblAufgabenanzahl->text(), QStringLiteral("3 Aufgaben"));
        const auto& z = u.programm.zustand;
        QCOMPARE(int(z.Aufgabenanzahl), 3);
        const QStringList aufgaben{"7 · 8", "6 · 9", "56 : 8"};
        const QStringList ergebnisse{"56", "54", "7"};
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(z.Aufgaben(r, 0), aufgaben.at(r - 1));
            QCOMPARE(z.Aufgaben(r, 1), ergebnisse.at(r - 1));
        }
        klick(f.cmdStart);
        QVERIFY(aufgaben.contains(f.tafel->lblAufgabe->text().chopped(3)));

        // Three tasks, then no second run: the protocol, then the start
        // screen as after any practice, with nothing of the file kept.
        for (int i = 0; i < 3; ++i) {
            if (i == 2)
                u.plattform.antworten.push_back(ui::Antwort::Nein);
            test::richtigAntworten(u, f);
        }
        QCOMPARE(u.sichtbare(), test::namen({"frmAuswertung"}));
        QVERIFY(u.hole<FrmAuswertung>().protokoll().startsWith(QStringLiteral("Anna, 3 a - ")));
        klick(u.hole<FrmAuswertung>().cmdAuswahl);
        QCOMPARE(u.sichtbare(), test::namen({"frmStart"}));
        QVERIFY(!u.programm.vorbereitet);
        klick(u.hole<FrmStart>().cmdWeiter);
        klick(name.cmdWeiter);
        QVERIFY(u.sichtbar(BildschirmId::frmOptionenAdd));
    }

    // A file without name or title: empty boxes, the content
    // "Übungsauftrag", the small pad; a single task.
    void ohneNameUndTitel()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        QVERIFY(!oeffnen(u, datei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\r\n9 + 7\r\n")).code);
        u.starten();
        auto& name = u.hole<FrmName>();
        QVERIFY(name.txtName->text().isEmpty());
        QVERIFY(!name.cmdWeiter->isEnabled());
        QTest::keyClicks(name.txtName, QStringLiteral("Ben"));
        klick(name.cmdWeiter);
        klick(u.hole<FrmZeit>().cmdWeiter);
        QCOMPARE(u.sichtbare(), test::namen({"frmUebungen1"}));
        auto& f = u.hole<FrmUebungen1>();
        QCOMPARE(f.lblAuswahl->text(), QStringLiteral("Übungsauftrag"));
        QCOMPARE(f.lblAufgabenanzahl->text(), QStringLiteral("1 Aufgabe"));
        QCOMPARE(f.lblName->text(), QStringLiteral("Ben"));
    }

    // A title longer than the header's place is shortened with "…"; the
    // tooltip and a screen reader have it whole.
    void langerTitelImKopf()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        const QString titel = QStringLiteral("Noch nicht sicher (Stand 13.12.2026)");
        QVERIFY(!oeffnen(u, datei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\nName: Ben\nTitel: " + titel.toUtf8()
                                              + "\n9 + 7\n"))
                     .code);
        u.starten();
        klick(u.hole<FrmName>().cmdWeiter);
        klick(u.hole<FrmZeit>().cmdWeiter);
        auto& f = u.hole<FrmUebungen1>();
        QVERIFY2(f.lblAuswahl->text().endsWith(QChar(0x2026)), qPrintable(f.lblAuswahl->text()));
        QVERIFY(titel.startsWith(f.lblAuswahl->text().chopped(1)));
        QVERIFY(f.lblAuswahl->fontMetrics().horizontalAdvance(f.lblAuswahl->text()) <= f.lblAuswahl->contentsRect().width());
        QCOMPARE(f.lblAuswahl->toolTip(), titel);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.lblAuswahl)->text(QAccessible::Name), titel);
        // A short one stands as it is, and is read as it stands.
        QCOMPARE(f.lblName->text(), QStringLiteral("Ben"));
        QVERIFY(f.lblName->toolTip().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(f.lblName)->text(QAccessible::Name), QStringLiteral("Ben"));
    }

    // The class round with the file: its set-up shows the file's title and
    // tasks; no screen of the practice is loaded.
    void blitzrundeMitDatei()
    {
        QTemporaryDir ordner;
        test::Umgebung u;
        blitz::Blitzrunde runde(u.plattform, ui::stummerSprecher(), u.programm.zufall);
        const Aufruf aufruf = blitzrundeOeffnen(u, runde, datei(ordner, kAnna));
        QVERIFY(!aufruf.code);
        QVERIFY(aufruf.fehlerausgabe.isEmpty());
        QVERIFY(runde.einrichtung().isVisible());
        QCOMPARE(runde.einrichtung().lblDatei->text(), QStringLiteral("Malfolgen 7 und 8"));
        QCOMPARE(runde.einrichtung().lblAufgzahl->text(), QStringLiteral("3 Aufgaben ausgewählt"));
        QVERIFY(u.programm.bildschirme.alleGeladenen().isEmpty());
    }

    // Leaving the name screen, or the practice time screen with Abbrechen,
    // gives the assignment up: the start screen, and the usual way from there.
    void auftragAufgeben_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Name: Abbrechen") << "Name Abbrechen";
        QTest::newRow("Name: Zurück") << "Name Zurück";
        QTest::newRow("Name: Fenster schließen") << "Name schließen";
        QTest::newRow("Zeit: Abbrechen") << "Zeit Abbrechen";
    }
    void auftragAufgeben()
    {
        QFETCH(QString, aktion);
        QTemporaryDir ordner;
        test::Umgebung u;
        QVERIFY(!oeffnen(u, datei(ordner, kAnna)).code);
        u.starten();
        auto& name = u.hole<FrmName>();
        if (aktion == QStringLiteral("Name Abbrechen"))
            klick(name.cmdAbbrechen);
        else if (aktion == QStringLiteral("Name Zurück"))
            klick(name.cmdZurueck);
        else if (aktion == QStringLiteral("Name schließen"))
            name.close();
        else {
            klick(name.cmdWeiter);
            klick(u.hole<FrmZeit>().cmdAbbrechen);
        }
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), test::namen({"frmStart"}));
        QVERIFY(!u.programm.vorbereitet);
        QVERIFY(!u.geladen(BildschirmId::frmBegruessung));
        klick(u.hole<FrmStart>().cmdWeiter);
        QCOMPARE(u.sichtbare(), test::namen({"frmStart", "frmName"}));
        klick(u.hole<FrmName>().cmdWeiter);
        QCOMPARE(u.sichtbare(), test::namen({"frmStart", "frmOptionenAdd"}));
    }

    // A file the program cannot practise: its reason in the message box and
    // on standard error, the code of a wrong call, nothing prepared, no
    // screen loaded.
    void schlechteDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // empty: no file
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QByteArray>("name");
        const QByteArray anna("anna.rechenkerne");
        QTest::newRow("fehlt") << QByteArray() << "Die Datei gibt es nicht." << anna;
        // A name from a zip file made on Windows, shown with "\uFFFD".
        QTest::newRow("fehlt, Name kein UTF-8") << QByteArray() << "Die Datei gibt es nicht."
                                                << QByteArray("J\xF6rg.rechenkerne");
        QTest::newRow("Name kein UTF-8, Inhalt falsch")
            << QByteArray("Rechenkerne-\xDC" "bungsauftrag\r\n7 \xB7 11\r\n")
            << "Zeile 2: „7 · 11“ ist keine Aufgabe des Programms." << QByteArray("J\xF6rg.rechenkerne");
        QTest::newRow("kein Auftrag") << QByteArray("Anna, 3 a - 12.12.26\r\n")
                                      << "Die Datei ist kein Übungsauftrag: Ihre erste Zeile lautet nicht "
                                         "„Rechenkerne-Übungsauftrag“." << anna;
        QTest::newRow("keine Aufgabe des Programms")
            << QByteArray("Rechenkerne-\xC3\x9C" "bungsauftrag\nName: Anna\nKlasse: 3 a\nTitel: Malfolgen\n7 \xC2\xB7 8\n"
                          "7 \xC2\xB7 11\n")
            << "Zeile 6: „7 · 11“ ist keine Aufgabe des Programms." << anna;
        QTest::newRow("zwei Zeilen falsch")
            << QByteArray("Rechenkerne-\xC3\x9C" "bungsauftrag\nKlasse 3a\n7 \xC2\xB7 11\n")
            << "Gründe:\nZeile 2: nach „Klasse“ fehlt der Doppelpunkt.\nZeile 3: „7 · 11“ ist keine Aufgabe des Programms."
            << anna;
    }
    void schlechteDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QFETCH(QByteArray, name);
        QTemporaryDir ordner;
        test::Umgebung u;
        const QByteArray pfad = inhalt.isEmpty() ? QFile::encodeName(ordner.path()) + '/' + name : datei(ordner, inhalt, name);
        const Aufruf aufruf = oeffnen(u, pfad);
        QCOMPARE(aufruf.code, std::optional<int>(2));
        const QString gezeigt = ordner.path() + QLatin1Char('/') + QString::fromUtf8(name);
        QVERIFY(!name.startsWith('J') || gezeigt.contains(QStringLiteral("J\uFFFDrg.rechenkerne")));
        const QString text = QStringLiteral("Der Übungsauftrag kann nicht geöffnet werden.\n\nDatei: %1\n%2")
                                 .arg(gezeigt, grund.contains(QLatin1Char('\n')) ? grund : QStringLiteral("Grund: ") + grund);
        QCOMPARE(aufruf.fehlerausgabe, QStringLiteral("rechenkerne: ") + text + QLatin1Char('\n'));
        QCOMPARE(u.plattform.meldungen(), QStringList{text});
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("meldung")).constFirst().titel, QStringLiteral("Übungsauftrag"));
        QVERIFY(!u.programm.vorbereitet);
        QVERIFY(u.programm.zustand.Schuelername.isEmpty());
        QVERIFY(u.programm.bildschirme.alleGeladenen().isEmpty());

        // The class round refuses it alike, and shows nothing.
        test::Umgebung v;
        blitz::Blitzrunde runde(v.plattform, ui::stummerSprecher(), v.programm.zufall);
        const Aufruf blitz = blitzrundeOeffnen(v, runde, pfad);
        QCOMPARE(blitz.code, std::optional<int>(2));
        QCOMPARE(blitz.fehlerausgabe, aufruf.fehlerausgabe);
        QCOMPARE(v.plattform.meldungen(), QStringList{text});
        QVERIFY(!runde.einrichtung().isVisible());
    }
    // Every place that shows text from outside the program (typed, read
    // from an assignment file, a file name, the protocol) shows it as it
    // stands: the characters as typed, and a picture named in it is not
    // loaded. The messages are shown in the platform's real box.
    void aussentextWieGetippt_data()
    {
        QTest::addColumn<QString>("ort");
        // BILD: the path of a picture; where the text holds no slash (a file
        // name) or is quoted cut at 40 characters (a line of the file), the
        // picture is named without its folder and found in the working folder.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("gezeigt");    // controls that show it
        const QList<std::pair<const char*, int>> orte{
            {"Name und Klasse getippt: Übungskopf", 2},
            {"Auftrag: Namensbildschirm", 2},
            {"Auftrag: Übungszeit und Übungskopf", 3},
            {"Protokoll: Protokollbildschirm", 1},
            {"Protokoll: Druck", 1},
            {"Pfad des Auftrags: Meldung", 1},
            {"Zeile des Auftrags: Meldung", 1},
            {"Pfad beim Speichern: Meldung", 1},
            {"Dateiname: Frage des Speicherdialogs", 1},
        };
        for (const auto& [ort, gezeigt] : orte) {
            const QString o = QString::fromUtf8(ort);
            const bool dateiname = o.startsWith(QLatin1String("Dateiname"));
            const bool kurz = dateiname || o.startsWith(QLatin1String("Zeile"));
            QTest::newRow(qPrintable(o + QStringLiteral(", fett")))
                << o << QString::fromLatin1(dateiname ? "<b>x<b>" : "<b>x</b>") << gezeigt;
            QTest::newRow(qPrintable(o + QStringLiteral(", Bild")))
                << o << QString::fromLatin1(kurz ? "<img src=\"bild.png\">" : "<img src=\"BILD\">") << gezeigt;
        }
    }
    void aussentextWieGetippt()
    {
        QFETCH(QString, ort);
        QFETCH(QString, markup);
        QFETCH(int, gezeigt);
        QTemporaryDir ordner;
        const QString bildpfad = ordner.filePath(QStringLiteral("bild.png"));
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(bildpfad));
        markup.replace(QStringLiteral("BILD"), bildpfad);
        Dateiwache wache(bildpfad);
        QVERIFY(wache.bereit());
        Arbeitsordner arbeitsordner(ordner.path());
        test::Umgebung u;
        Befund befund;
        const auto dazu = [&befund](const Befund& mehr) {
            befund.gezeigt += mehr.gezeigt;
            befund.alsMarkup << mehr.alsMarkup;
        };

        if (ort == QStringLiteral("Name und Klasse getippt: Übungskopf")) {
            dazu(ansehen(&getipptZurUebung(u, markup, markup), markup));
        } else if (ort.startsWith(QStringLiteral("Auftrag: "))) {
            QVERIFY(!oeffnen(u, datei(ordner, auftragMitKopf(markup))).code);
            u.starten();
            auto& name = u.hole<FrmName>();
            if (ort.endsWith(QStringLiteral("Namensbildschirm"))) {
                dazu(ansehen(&name, markup));
            } else {
                klick(name.cmdWeiter);
                auto& zeit = u.hole<FrmZeit>();
                dazu(ansehen(&zeit, markup));
                klick(zeit.cmdWeiter);
                dazu(ansehen(&u.hole<FrmUebungen2>(), markup));
            }
        } else if (ort.startsWith(QStringLiteral("Protokoll: "))) {
            test::Uebung uebung;
            uebung.name = markup;
            uebung.klasse = markup;
            auto& frm = test::protokollZeigen(u, uebung);
            if (ort.endsWith(QStringLiteral("Druck"))) {
                QString gedruckt;
                u.plattform.drucker = [&] {
                    return std::make_unique<Druckmitschrift>(ordner.filePath(QStringLiteral("druck.pdf")), gedruckt);
                };
                klick(frm.cmdDrucken);
                befund.gezeigt = gedruckt.contains(markup) ? 1 : 0;
            } else {
                dazu(ansehen(&frm, markup));
            }
        } else if (ort == QStringLiteral("Pfad des Auftrags: Meldung")) {
            QVERIFY(oeffnen(u, QFile::encodeName(ordner.filePath(markup + QStringLiteral(".rechenkerne")))).code);
            dazu(meldungAnsehen(u, markup));
        } else if (ort == QStringLiteral("Zeile des Auftrags: Meldung")) {
            QVERIFY(oeffnen(u, datei(ordner, "Rechenkerne-\xC3\x9C" "bungsauftrag\n7 \xC2\xB7 8\n" + markup.toUtf8() + '\n')).code);
            dazu(meldungAnsehen(u, markup));
        } else if (ort == QStringLiteral("Pfad beim Speichern: Meldung")) {
            auto& frm = test::protokollZeigen(u);
            u.plattform.speicherpfade.push_back(ordner.filePath(markup + QStringLiteral(".txt")));
            klick(frm.cmdSpeichern);
            dazu(meldungAnsehen(u, markup));
        } else if (ort == QStringLiteral("Dateiname: Frage des Speicherdialogs")) {
            const QString name = markup + QStringLiteral(".txt");
            QFile vorhanden(ordner.filePath(name));
            QVERIFY(vorhanden.open(QIODevice::WriteOnly));
            vorhanden.close();
            wache.geoeffnet();
            sobaldOffen<QFileDialog>([&](QFileDialog& dialog) {
                sobaldOffen<QMessageBox>([&](QMessageBox& frage) {
                    dazu(ansehen(&frage, markup));
                    frage.button(QMessageBox::No)->click();
                });
                dialog.setDirectory(ordner.path());
                auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                feld->setText(name);
                QTest::keyClick(feld, Qt::Key_Return);
                if (dialog.isVisible())
                    dialog.reject();
            });
            ui::qtSpeichernDialog(nullptr, QStringLiteral("Protokoll speichern"), QStringLiteral("*.txt (Text) (*.txt)"));
        } else {
            QFAIL(qPrintable(QStringLiteral("unbekannter Ort ") + ort));
        }
        QVERIFY2(!wache.geoeffnet(), "das Bild wurde geladen");
        QVERIFY2(befund.alsMarkup.isEmpty(), qPrintable(QStringLiteral("als Markup: ") + befund.alsMarkup.join(QStringLiteral(", "))));
        QCOMPARE(befund.gezeigt, gezeigt);
    }
};

QTEST_MAIN(TstAuftragsstart)
#include "tst_auftragsstart.moc"
