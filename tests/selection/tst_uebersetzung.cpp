// SPDX-License-Identifier: GPL-3.0-or-later
// The name, selection and practice time screens in another language: every
// text a pupil sees or hears goes through the catalogue, a screen alive when
// the language changes words its texts anew (the count from the ticks), and
// back in German every text is as it was.

#include "auswahlweg.h"
#include "exercise/frm_uebungen.h"
#include "ui/ansage.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>

using namespace rk;
using test::klick;

namespace {

// A language whose every text is the German one in angle quotes: what is
// not in quotes did not go through the catalogue.
class Klammersprache : public QTranslator {
public:
    QString translate(const char*, const char* text, const char*, int) const override
    {
        return QStringLiteral("‹%1›").arg(QString::fromUtf8(text));
    }
    bool isEmpty() const override { return false; }
};

// Every text of a screen and its controls that shows or that a screen
// reader says, "objectName property: text"; the boxes' contents are the
// pupil's and the announcements come as things happen, so neither is taken.
QStringList texte(QWidget& fenster)
{
    QStringList liste;
    auto eintrag = [&liste](const QObject* o, const char* was, const QString& text) {
        if (!text.isEmpty())
            liste << QStringLiteral("%1 %2: %3").arg(o->objectName(), QLatin1String(was), text);
    };
    eintrag(&fenster, "windowTitle", fenster.windowTitle());
    QList<QWidget*> widgets = fenster.findChildren<QWidget*>();
    widgets.prepend(&fenster);
    for (QWidget* w : std::as_const(widgets)) {
        if (qobject_cast<ui::Ansage*>(w) || qobject_cast<ui::Ansage*>(w->parent()))
            continue;
        eintrag(w, "accessibleName", w->accessibleName());
        eintrag(w, "accessibleDescription", w->accessibleDescription());
        eintrag(w, "toolTip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            eintrag(w, "text", l->text());
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            eintrag(w, "text", k->text());
        if (auto* r = qobject_cast<QGroupBox*>(w))
            eintrag(w, "title", r->title());
    }
    return liste;
}

// The texts that are not in quotes, but for those that stay as they are
// in every language (the captions that make the class: "3", "a").
QStringList deutscheTexte(QWidget& fenster, const QStringList& bleiben = {})
{
    QStringList deutsch;
    for (const QString& t : texte(fenster)) {
        const QString text = t.section(QStringLiteral(": "), 1);
        if (!text.startsWith(QStringLiteral("‹")) && !bleiben.contains(text))
            deutsch << t;
    }
    return deutsch;
}

void spracheWechseln()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class TstUebersetzung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QCoreApplication::removeTranslator(&m_sprache); }
    void cleanup() { QCoreApplication::removeTranslator(&m_sprache); }

    // Built in German, switched over and back: the name screen and each
    // selection screen with one box ticked; the count is worded from the
    // ticks, and a disabled Weiter says what it lacks.
    void waehrendDerSprachwechsel_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("kaestchen");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("weiter");
        const QString zuWenig = QStringLiteral("‹noch zu wenig Aufgaben ausgewählt (mind. 10)›");
        const QString zeit = QStringLiteral("‹Zeit auswählen›");
        QTest::newRow("Addition, 9") << int(Rechenart::Addition) << "chkoUe:0" << zuWenig
                                     << "‹Noch mindestens 1 Aufgabe auswählen.›";
        QTest::newRow("Subtraktion, 1") << int(Rechenart::Subtraktion) << "chkmUe:0" << zuWenig
                                        << "‹Noch mindestens 9 Aufgaben auswählen.›";
        QTest::newRow("AddSubtr, 2") << int(Rechenart::AddSubtr) << "chkmUe:0" << zuWenig
                                     << "‹Noch mindestens 8 Aufgaben auswählen.›";
        QTest::newRow("Multiplikation, 10") << int(Rechenart::Multiplikation) << "chkFolge:0"
                                            << "‹10 Aufgaben ausgewählt›" << zeit;
        QTest::newRow("Division, alle") << int(Rechenart::Division) << "chkFolge:9"
                                      << "‹90 Aufgaben ausgewählt›" << zeit;
        QTest::newRow("MultDiv, 20") << int(Rechenart::MultDiv) << "chkFolge:0" << "‹20 Aufgaben ausgewählt›"
                                     << zeit;
        QTest::newRow("Alle, 80") << int(Rechenart::Alle) << "chkFolge:0" << "‹80 Aufgaben ausgewählt›" << zeit;
    }
    void waehrendDerSprachwechsel()
    {
        QFETCH(int, art);
        QFETCH(QString, kaestchen);
        test::Umgebung u;
        FrmOptionen& auswahl = test::zurAuswahl(u, Rechenart(art));
        const QString feld = kaestchen.section(QLatin1Char(':'), 0, 0);
        const QList<QCheckBox*>& liste = feld == QLatin1String("chkoUe")   ? auswahl.chkoUe
                                         : feld == QLatin1String("chkmUe") ? auswahl.chkmUe
                                                                           : auswahl.chkFolge;
        QCheckBox* angekreuzt = liste.at(kaestchen.section(QLatin1Char(':'), 1).toInt());
        klick(angekreuzt);
        FrmName& name = u.hole<FrmName>();
        const QStringList nameDeutsch = texte(name);
        const QStringList auswahlDeutsch = texte(auswahl);

        QVERIFY(QCoreApplication::installTranslator(&m_sprache));
        spracheWechseln();
        QStringList klasse;
        for (int i = 0; i < 10; ++i)
            klasse << QString::number(i + 1) << QString(QChar(u'a' + i));
        const QStringList deutsch = deutscheTexte(name, klasse) + deutscheTexte(auswahl);
        QVERIFY2(deutsch.isEmpty(), qPrintable(deutsch.join(QLatin1Char('\n'))));
        QTEST(auswahl.lblAufgzahl->text(), "zahl");
        QTEST(auswahl.cmdWeiter->accessibleDescription(), "weiter");
        QVERIFY(angekreuzt->isChecked());
        QCOMPARE(angekreuzt->accessibleName(), angekreuzt->text());

        QVERIFY(QCoreApplication::removeTranslator(&m_sprache));
        spracheWechseln();
        QCOMPARE(texte(name), nameDeutsch);
        QCOMPARE(texte(auswahl), auswahlDeutsch);
    }

    // The practice time screen, opened in the other language, and the
    // header it fills in on the exercise screen.
    void zeitbildschirm()
    {
        test::Umgebung u;
        u.starten();
        QVERIFY(QCoreApplication::installTranslator(&m_sprache));
        spracheWechseln();
        FrmZeit& zeit = test::zurZeit(u, Rechenart::Alle);
        const QStringList deutsch = deutscheTexte(zeit);
        QVERIFY2(deutsch.isEmpty(), qPrintable(deutsch.join(QLatin1Char('\n'))));
        QCOMPARE(zeit.optZeit[2]->text(), QStringLiteral("‹15 min›"));
        QCOMPARE(zeit.lblMinutenHoechstens->text(), QStringLiteral("‹Minuten (max. 60)›"));
        QVERIFY(zeit.lblOhneZeitbegrenzung->text().contains(QStringLiteral("Nach 10 Aufgaben")));

        klick(zeit.cmdWeiter);
        auto* uebung = dynamic_cast<FrmUebungen*>(u.programm.bildschirme.geladen(BildschirmId::frmUebungen2));
        QVERIFY(uebung);
        QCOMPARE(uebung->lblAufgabenanzahl->text(), QStringLiteral("‹340 Aufgaben›"));
        QCOMPARE(uebung->lblZeitvorgabe->text(), QStringLiteral("‹5 Minuten   ›"));
    }

private:
    Klammersprache m_sprache;
};

QTEST_MAIN(TstUebersetzung)
#include "tst_uebersetzung.moc"
