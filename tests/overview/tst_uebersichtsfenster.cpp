// SPDX-License-Identifier: GPL-3.0-or-later
// The overview window on the class folder, headless: its tables, the
// skipped files, the filters, the table of facts, a pupil's page, saving
// and printing through the dialog double, and what a screen reader hears.

#include "beispielordner.h"

#include "overview/frm_uebersicht.h"
#include "overview/seite_protokolle.h"
#include "overview/seite_schueler.h"
#include "overview/seite_tabelle.h"
#include "overview/seite_tafel.h"
#include "overview/tabellen.h"
#include "overview/verlaufsdiagramm.h"
#include "ui/aussehen.h"
#include "ui/test_dialoge.h"
#include "ui/test_drucker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace rk;
using namespace rk::uebersicht;

namespace {

// The rows of a table as the user sees them, cells joined with ";".
QStringList zeilen(const QTableView* tabelle)
{
    const QAbstractItemModel* m = tabelle->model();
    QStringList liste;
    for (int z = 0; z < m->rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < m->columnCount(); ++s)
            zellen << m->index(z, s).data().toString();
        liste << zellen.join(QLatin1Char(';'));
    }
    return liste;
}

// The expected CSV rows, without header and byte-order mark.
QStringList csvZeilen(const QString& csv)
{
    QStringList z = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    z.removeFirst();
    return z;
}

QByteArray leseDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray csvDatei(const QString& text)
{
    return "\xEF\xBB\xBF" + text.toUtf8();
}

} // namespace

class TstUebersichtsfenster : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_ordner;
    ui::TestDialoge m_dialoge;
    std::unique_ptr<FrmUebersicht> m_f;

private Q_SLOTS:
    void initTestCase()
    {
        ui::aussehenEinrichten(*qApp);
        QVERIFY(m_tmp.isValid());
        m_ordner = m_tmp.filePath(QStringLiteral("klasse"));
        test::beispielordnerAnlegen(m_ordner);
        m_f = std::make_unique<FrmUebersicht>(m_dialoge);
        m_f->show();
        QVERIFY(!m_f->cmdDrucken->isEnabled());
        m_dialoge.ordner.push_back(m_ordner);
        m_f->cmdOrdner->click();
        QVERIFY(m_f->einleser().laeuft() || m_f->fraFortschritt->isVisible());
        QTRY_VERIFY(!m_f->einleser().laeuft());
        QVERIFY(m_f->fraFortschritt->isHidden());
        QVERIFY(m_f->cmdDrucken->isEnabled());
    }
    void cleanupTestCase() { m_f.reset(); }

    void tabellen()
    {
        QCOMPARE(zeilen(m_f->seiteProtokolle->tblProtokolle), csvZeilen(test::erwarteteProtokolle()));
        QCOMPARE(zeilen(m_f->seiteAufgaben->tabelle), csvZeilen(test::erwarteteAufgaben()));
        QStringList uebersprungen = zeilen(m_f->seiteUebersprungen->tabelle);
        uebersprungen.replaceInStrings(QStringLiteral(";"), QStringLiteral(": "));
        QCOMPARE(uebersprungen, test::erwarteteUebersprungene());
        QCOMPARE(m_f->tabSeiten->tabText(4), QStringLiteral("Übersprungen (5)"));
        QCOMPARE(m_f->lblZusammenfassung->text(),
                 QStringLiteral("7 Protokolle von 4 Schülern aus 2 Klassen, 10.11.2026 bis 17.11.2026 · "
                                "17 Fehlversuche · 5 Dateien übersprungen"));
        QVERIFY(m_f->lblOrdner->text().endsWith(QStringLiteral("klasse")));
    }

    // A click on a column title sorts by numbers, not by text.
    void sortieren()
    {
        QTableView* t = m_f->seiteProtokolle->tblProtokolle;
        t->sortByColumn(PAufgaben, Qt::DescendingOrder);
        QCOMPARE(t->model()->index(0, PAufgaben).data().toString(), QStringLiteral("6"));
        QCOMPARE(t->model()->index(6, PAufgaben).data().toString(), QStringLiteral("1"));
        t->sortByColumn(PDatum, Qt::AscendingOrder);
        QCOMPARE(t->model()->index(6, PDatum).data().toString(), QStringLiteral("1. Advent"));
        t->sortByColumn(-1, Qt::AscendingOrder);

        // Tasks by sign, then by their numbers.
        QTableView* a = m_f->seiteAufgaben->tabelle;
        a->sortByColumn(AAufgabe, Qt::AscendingOrder);
        QStringList aufgaben;
        for (const QString& z : zeilen(a))
            aufgaben << z.section(QLatin1Char(';'), 0, 0);
        QCOMPARE(aufgaben, QStringList({"4 + 5", "6 + 6", "12 - 5", "6 · 7", "7 · 8", "56 : 8"}));
        a->sortByColumn(-1, Qt::AscendingOrder);
        QCOMPARE(a->model()->index(0, AAufgabe).data().toString(), QStringLiteral("6 + 6"));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("schueler");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("alle") << "Alle Klassen" << "Alle Schüler"
                              << QStringList{"ben.txt", "3a/anna_1.txt", "kopien/anna_lf.txt", "kopien/anna_utf8.txt",
                                             "3a/anna_2.txt", "3a/carla.txt", "meyer.txt"}
                              << "alle";
        QTest::newRow("3 a") << "3 a" << "Alle Schüler"
                             << QStringList{"3a/anna_1.txt", "kopien/anna_lf.txt", "kopien/anna_utf8.txt",
                                            "3a/anna_2.txt", "3a/carla.txt"}
                             << "Klasse 3 a";
        QTest::newRow("Carla") << "3 a" << "Carla (3 a)" << QStringList{"3a/carla.txt"} << "Carla (3 a)";
        QTest::newRow("ohne Klasse") << "ohne Klasse" << "Alle Schüler" << QStringList{"ben.txt"} << "ohne Klasse";
    }
    void filter()
    {
        QFETCH(QString, klasse);
        QFETCH(QString, schueler);
        QFETCH(QStringList, dateien);
        QFETCH(QString, auswahl);
        SeiteProtokolle* s = m_f->seiteProtokolle;
        s->cboKlasse->setCurrentText(klasse);
        QCOMPARE(s->cboKlasse->currentText(), klasse);
        s->cboSchueler->setCurrentText(schueler);
        QCOMPARE(s->cboSchueler->currentText(), schueler);
        QStringList gezeigt;
        for (const QString& z : zeilen(s->tblProtokolle))
            gezeigt << z.section(QLatin1Char(';'), PDatei, PDatei);
        QCOMPARE(gezeigt, dateien);
        QCOMPARE(s->lblAnzahl->text(), QStringLiteral("%1 von 7 Protokollen").arg(dateien.size()));
        QCOMPARE(s->auswahlText(), auswahl);
        s->cboKlasse->setCurrentIndex(0);
    }

    // A double click shows the text of the file.
    void protokollZeigen()
    {
        QTableView* t = m_f->seiteProtokolle->tblProtokolle;
        const QModelIndex meyer = t->model()->index(6, 0);
        t->scrollTo(meyer);
        // A double click is a click and then the double click event.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(meyer).center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(meyer).center());
        Protokollfenster* p = m_f->seiteProtokolle->frmProtokoll;
        QTRY_VERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Protokoll: Meyer, Lisa - Marie (4b), 13.11.2026"));
        QCOMPARE(p->txtProtokoll->toPlainText(),
                 test::protokollVon(test::meyer()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + "\n");
        p->cmdSchliessen->click();
        QVERIFY(!p->isVisible());

        // The Enter key on the first row: Ben's protocol.
        t->setFocus();
        t->setCurrentIndex(t->model()->index(0, 0));
        QTest::keyClick(t, Qt::Key_Return);
        QTRY_VERIFY(p->isVisible());
        QVERIFY(p->txtProtokoll->toPlainText().startsWith(QStringLiteral("Ben - 12.11.26\n")));
        p->close();
    }

    // Choosing a cell by mouse or keyboard lists who failed that fact.
    void tafel()
    {
        SeiteTafel* s = m_f->seiteTafel;
        m_f->tabSeiten->setCurrentWidget(s);
        s->tabRechenart->setCurrentIndex(2);
        QCOMPARE(s->tabRechenart->tabText(2), QStringLiteral("Multiplikation"));
        QTableView* t = s->tblTafel;
        const QModelIndex siebenMalAcht = t->model()->index(6, 6);
        QCOMPARE(siebenMalAcht.data().toString(), QStringLiteral("7 · 8\n42,9 %"));
        QCOMPARE(siebenMalAcht.data(Qt::BackgroundRole).value<QColor>(), quotenfarbe(6 * 100.0 / 14));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(siebenMalAcht).center());
        QCOMPARE(s->lblAufgabe->text(), QStringLiteral("7 · 8 = 56\n14 Antworten, 6 Fehlversuche (42,9 %)"));
        QStringList liste;
        for (int i = 0; i < s->lstSchueler->count(); ++i)
            liste << s->lstSchueler->item(i)->text();
        QCOMPARE(liste, QStringList({"Anna (3 a): 5 Fehlversuche", "Meyer, Lisa - Marie (4b): 1 Fehlversuch"}));

        // One to the left: 6 · 8, which nobody met.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(t->currentIndex().column(), 5);
        QCOMPARE(s->lblAufgabe->text(), QStringLiteral("6 · 8 = 48\nvon niemandem gerechnet"));
        QCOMPARE(t->currentIndex().data().toString(), QStringLiteral("6 · 8\n–"));
        QCOMPARE(t->currentIndex().data(Qt::BackgroundRole).value<QColor>(), nichtGerechnetFarbe());

        // What a screen reader says of the cells.
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(t);
        QVERIFY(tabelle && tabelle->tableInterface());
        QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(6, 6);
        QVERIFY(zelle);
        QCOMPARE(zelle->text(QAccessible::Name),
                 QStringLiteral("7 · 8 = 56: 14 Antworten, 6 Fehlversuche, Fehlerquote 42,9 %, orange"));
        QCOMPARE(zelle->text(QAccessible::Description), zelle->text(QAccessible::Name));
        QCOMPARE(tabelle->tableInterface()->cellAt(6, 5)->text(QAccessible::Name),
                 QStringLiteral("6 · 8 = 48: von niemandem gerechnet, grau"));

        // Division: "56 : 8" where "7 · 8" was.
        s->tabRechenart->setCurrentIndex(3);
        QCOMPARE(t->model()->index(6, 6).data().toString(), QStringLiteral("56 : 8\n50,0 %"));
        QCOMPARE(t->model()->headerData(6, Qt::Vertical).toString(), QStringLiteral(": 8"));
        QCOMPARE(t->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("= 7"));
        QVERIFY(s->lblLegende->text().contains(QStringLiteral("grau: noch von niemandem gerechnet")));
    }

    void schueler()
    {
        SeiteSchueler* s = m_f->seiteSchueler;
        m_f->tabSeiten->setCurrentWidget(s);
        s->cboSchueler->setCurrentText(QStringLiteral("Anna (3 a)"));
        QCOMPARE(s->lblUeberblick->text(), QStringLiteral("4 Protokolle an 2 Tagen, zusammen 11 Fehlversuche"));
        QCOMPARE(zeilen(s->tblVerlauf), QStringList({"10.11.2026;3;18;9;0,5;3,2", "17.11.2026;1;2;2;1,0;2,0"}));
        QCOMPARE(zeilen(s->tblSchwierigste), QStringList({"56 : 8 = 7;12;6;50,0", "7 · 8 = 56;12;5;41,7"}));
        QCOMPARE(s->imgVerlauf->accessibleDescription(),
                 QStringLiteral("Verlauf von Anna (3 a): 2 Übungstage vom 10.11.2026 bis 17.11.2026. "
                                "Fehlversuche je Aufgabe: zuerst 0,5, zuletzt 1,0. Mittlere Zeit richtiger Antworten: "
                                "zuerst 3,2 s, zuletzt 2,0 s. Alle Werte stehen in der Tabelle darunter."));
        s->cboSchueler->setCurrentText(QStringLiteral("Carla (3 a)"));
        QCOMPARE(s->lblSchwierigste->text(), QStringLiteral("Keine Aufgabe mit Fehlversuch"));
        QCOMPARE(s->imgVerlauf->accessibleDescription(),
                 QStringLiteral("Verlauf von Carla (3 a): kein Übungstag mit lesbarem Datum."));
        QCOMPARE(zeilen(s->tblVerlauf), QStringList({"1. Advent;1;1;0;0,0;2,0"}));
    }

    void csvSpeichern()
    {
        const QString pfad = m_tmp.filePath(QStringLiteral("protokolle.csv"));
        m_dialoge.speicherpfade = {pfad};
        m_f->cmdProtokolleCsv->click();
        QCOMPARE(m_dialoge.vorschlaege.constLast(), QStringLiteral("protokolle.csv"));
        QCOMPARE(leseDatei(pfad), csvDatei(test::erwarteteProtokolle()));

        const QString aufgaben = m_tmp.filePath(QStringLiteral("aufgaben.csv"));
        m_dialoge.speicherpfade = {aufgaben};
        m_f->cmdAufgabenCsv->click();
        QCOMPARE(leseDatei(aufgaben), csvDatei(test::erwarteteAufgaben()));

        // Cancelled: nothing written; a folder in the way: a message.
        m_dialoge.speicherpfade = {QString()};
        m_f->cmdAufgabenCsv->click();
        m_dialoge.speicherpfade = {m_tmp.path()};
        m_f->cmdAufgabenCsv->click();
        QCOMPARE(m_dialoge.meldungen().size(), 1);
        QVERIFY(m_dialoge.meldungen().constFirst().contains(QStringLiteral("wurde nicht gespeichert")));
        m_dialoge.aufrufe.clear();
    }

    // The print shows the tables; the protocols as filtered in the window.
    void drucken()
    {
        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung);
        m_f->seiteProtokolle->cboKlasse->setCurrentText(QStringLiteral("4b"));
        m_f->cmdDrucken->click();
        m_f->seiteProtokolle->cboKlasse->setCurrentIndex(0);
        QCOMPARE(aufzeichnung->beendet, 1);
        QStringList texte;
        for (const auto& z : aufzeichnung->zeichen)
            texte << z.text;
        QVERIFY(texte.contains(QStringLiteral("Rechenkerne – Klassenübersicht")));
        QVERIFY(texte.contains(QStringLiteral("Protokolle (Klasse 4b)")));
        QVERIFY(texte.contains(QStringLiteral("Aufgaben, die schwierigsten zuerst")));
        // Under the heading of the protocols: two lines of column titles and
        // Lisa Marie's one protocol, up to the next heading.
        const auto& z = aufzeichnung->zeichen;
        qsizetype i = 0;
        while (i < z.size() && z.at(i).text != QLatin1String("Protokolle (Klasse 4b)"))
            ++i;
        QSet<std::pair<int, double>> zeilenDazwischen;
        for (++i; i < z.size() && z.at(i).text != QStringLiteral("Übersprungene Dateien"); ++i)
            if (!z.at(i).text.startsWith(QLatin1String("Seite ")))
                zeilenDazwischen.insert({z.at(i).seite, z.at(i).y});
        QCOMPARE(zeilenDazwischen.size(), 3);
        QVERIFY(texte.contains(QStringLiteral("Übersprungene Dateien")));
        QVERIFY(texte.contains(QStringLiteral("Seite 1 von 1")));
        QVERIFY(m_dialoge.meldungen().isEmpty());

        // Cancelled in the dialog: nothing printed; a failing printer: a message.
        m_dialoge.drucker = [] { return std::unique_ptr<ui::Druckauftrag>(); };
        m_f->cmdDrucken->click();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung, QStringLiteral("Kein Papier."));
        m_f->cmdDrucken->click();
        QCOMPARE(m_dialoge.meldungen(), QStringList({"Das Drucken ist misslungen. Kein Papier."}));
        m_dialoge.aufrufe.clear();
    }

    void ordnerNichtLesbar()
    {
        m_f->ordnerOeffnen(m_tmp.filePath(QStringLiteral("gibt_es_nicht")));
        QTRY_VERIFY(!m_f->einleser().laeuft());
        QCOMPARE(m_dialoge.meldungen().size(), 1);
        QVERIFY(m_dialoge.meldungen().constFirst().endsWith(QStringLiteral("gibt_es_nicht“ kann nicht gelesen werden: "
                                                                           "nicht vorhanden.")));
        // The overview of the class stays.
        QCOMPARE(zeilen(m_f->seiteProtokolle->tblProtokolle).size(), 7);
        m_dialoge.aufrufe.clear();
    }

    // Every control and table announces itself in words, never by its
    // internal name; the window by its title.
    void zugaenglichkeit()
    {
        QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(m_f.get());
        QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Rechenkerne – Klassenübersicht"));
        QStringList ohneNamen;
        for (QWidget* w : m_f->findChildren<QWidget*>()) {
            const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                                   || qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w)
                                   || qobject_cast<QProgressBar*>(w) || qobject_cast<Verlaufsdiagramm*>(w);
            if (!bedienbar || w->objectName().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a->text(QAccessible::Name).trimmed();
            if (name.isEmpty() || name == w->objectName())
                ohneNamen << w->objectName();
        }
        QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstUebersichtsfenster)
#include "tst_uebersichtsfenster.moc"
