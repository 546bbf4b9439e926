// SPDX-License-Identifier: GPL-3.0-or-later
// The overview window on the class folder, headless: its tables, the
// skipped files, the filters, the table of facts, a pupil's page, saving
// and printing through the dialog double, and what a screen reader hears.

#include "beispielordner.h"
#include "fensterzugriff.h"

#include "evaluation/uebungsauftrag.h"
#include "overview/faktentabelle.h"
#include "overview/frm_uebersicht.h"
#include "overview/seite_protokolle.h"
#include "overview/tabellen.h"
#include "overview/verlaufsdiagramm.h"
#include "ui/aussehen.h"
#include "ui/qt_dialoge.h"
#include "ui/qt_drucker.h"
#include "ui/test_dialoge.h"
#include "ui/test_drucker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <map>

#include <sys/inotify.h>
#include <unistd.h>

using namespace rk;
using namespace rk::uebersicht;
using rk::test::kind;

namespace {

// The rows of a table as the user sees them, cells joined with ";".
QStringList zeilen(const QTableView* tabelle)
{
    // Goes through the view's model rather than a source model, so the rows come in the order that
    // the current sorting and filters give them. Each cell contributes its display text, and an
    // empty cell leaves nothing between two semicolons.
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
    // A file that cannot be opened gives empty bytes rather than failing here, so a missing file
    // shows up as a mismatch in the caller's comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder of practices, each given as name|class|date and saved as the
// program saves it, one file each.
void ordnerMit(const QString& ordner, const QStringList& uebungen)
{
    // Files are named after their position in the list, so three practices give "0.txt", "1.txt"
    // and "2.txt". Each "name|class|date" string goes to test::meyerAls.
    for (int i = 0; i < uebungen.size(); ++i)
        test::speichern(ordner, QStringLiteral("%1.txt").arg(i), test::meyerAls(uebungen.at(i)));
}

// Whether a file was opened or read: Linux's inotify on it.
class Lesewache {
public:
    // The descriptor is non-blocking, so a read with no events pending returns at once instead of
    // waiting. It is close-on-exec, so child processes do not inherit it.
    explicit Lesewache(const QString& datei) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // A failing inotify setup stops the whole run through qFatal. A watch that did not work
        // would report "nothing read" and pass for the wrong reason.
        if (m_fd < 0 || ::inotify_add_watch(m_fd, QFile::encodeName(datei).constData(), IN_OPEN | IN_ACCESS) < 0)
            qFatal("inotify: %s", qPrintable(qt_error_string(errno)));
    }
    // The destructor closes the descriptor. Copying is deleted, so exactly one object owns and
    // closes it.
    ~Lesewache() { ::close(m_fd); }
    Lesewache(const Lesewache&) = delete;
    Lesewache& operator=(const Lesewache&) = delete;

    // Opened or read since the last question.
    bool gelesen()
    {
        // Lets queued events run first, so a file read they would cause is counted by this call
        // and not by a later one.
        QCoreApplication::processEvents();
        bool ja = false;
        char ereignisse[4096];
        // Drains every pending event in chunks of the buffer's size; any event read at all counts
        // as an access. The loop ends when read returns 0 or -1 (EAGAIN, since the descriptor is
        // non-blocking). Because the queue is emptied, the next call reports only accesses made
        // after this one.
        while (::read(m_fd, ereignisse, sizeof ereignisse) > 0)
            ja = true;
        return ja;
    }

private:
    // The inotify descriptor, valid for the object's whole life because the constructor aborts
    // otherwise.
    int m_fd;
};

// A class folder whose texts are markup: the folder, the file names, the
// name, class and date in the protocol, and a file that is no protocol.
// With an <img> the markup names a picture that a label rendering it would
// read; the watch on it says whether anything did.
struct Markupordner {
    // The steps run in an order that matters. The picture is written, the markup is built from its
    // path, and the folder, the protocol and a non-protocol file are created. Only then is the
    // watch armed, so writing the picture is not counted as a read. The window is shown, opens the
    // folder, and waits until reading has finished.
    explicit Markupordner(bool bild)
    {
        // Short paths, so that the print shows them whole.
        QImage(4, 4, QImage::Format_RGB32).save(bilder.filePath(QStringLiteral("b")), "PNG");
        // With bild the markup is an img tag naming the picture on disk; without it, a bold tag.
        // In either case a label rendering it as rich text would show something other than the
        // typed characters.
        markup = bild ? QStringLiteral("<img src=\"%1\">").arg(bilder.filePath(QStringLiteral("b")))
                      : QStringLiteral("<b>x</b>");
        // The markup becomes part of the folder's path, so the folder label and the print header
        // also carry it.
        ordner = basis.path() + QLatin1Char('/') + markup;
        // Name, class and date of the protocol are all the markup, joined in the "name|class|date"
        // form that test::meyerAls takes.
        test::Uebung u = test::meyerAls(markup + QLatin1Char('|') + markup + QLatin1Char('|') + markup);
        test::speichern(ordner, markup + QStringLiteral(".txt"), u);
        // A file with a single line that is no protocol. It lands in the table of skipped files,
        // whose name cell carries the markup.
        test::schreiben(ordner + QLatin1Char('/') + markup + QStringLiteral("_kein.txt"), "kein Protokoll\r\n");
        wache = std::make_unique<Lesewache>(bilder.filePath(QStringLiteral("b")));
        fenster.show();
        // Opening the folder after show means the widgets that display the folder's texts are
        // already visible while they get them.
        fenster.ordnerOeffnen(ordner);
        fenster.einleser().warten();
    }

    // Members are built in declaration order. Both temporary folders exist before the window, and
    // dialoge is built before fenster, which is given a reference to it. Destruction runs in
    // reverse: the window goes first, then the dialog double and the watch, and the folders are
    // removed last.
    QTemporaryDir bilder{QDir::tempPath() + QStringLiteral("/b-XXXXXX")};
    QTemporaryDir basis{QDir::tempPath() + QStringLiteral("/k-XXXXXX")};
    QString markup;
    QString ordner;
    // Built in the constructor body, after the picture has been saved; a plain member would have
    // to exist before the file is written.
    std::unique_ptr<Lesewache> wache;
    ui::TestDialoge dialoge;
    // Takes dialoge by reference, so dialoge must be declared above it and so live longer than it.
    FrmUebersicht fenster{dialoge};
};

// Whether each colour box of a legend stands on one line with its words
// (each of `worte`, "grün: bei allen"), laid out `breite` pixels wide.
bool feldMitWortenAufEinerZeile(const QLabel* legende, int breite, const QStringList& worte)
{
    // Lays the label's HTML out again in a separate document with the label's font at the given
    // width. This stands in for the label's own wrapping at that width.
    QTextDocument dokument;
    dokument.setDefaultFont(legende->font());
    dokument.setHtml(legende->text());
    dokument.setTextWidth(breite);
    (void)dokument.size(); // laid out
    // Blanks of either kind, so that only the lines decide.
    const QString text = dokument.toRawText().replace(QChar(0x00A0), QLatin1Char(' '));
    auto zeile = [&dokument](qsizetype stelle) {
        const QTextBlock block = dokument.findBlock(static_cast<int>(stelle));
        const QTextLine z = block.layout()->lineForTextPosition(static_cast<int>(stelle - block.position()));
        return z.isValid() ? block.blockNumber() * 1000 + z.lineNumber() : -1 - static_cast<int>(stelle);
    };
    for (const QString& w : worte) {
        // A missing word gives -1, which fails the anfang < 5 test, so an absent word makes the
        // whole result false.
        const qsizetype anfang = text.indexOf(w);
        // The box: four no-break spaces, and one before the words.
        if (anfang < 5 || zeile(anfang - 5) != zeile(anfang + w.size() - 1))
            return false;
    }
    // Also true for an empty list of words.
    return true;
}

// What a label with a text shows, and whether it is plain text.
QString beschriftung(const QLabel* l)
{
    // Any format other than PlainText (rich, auto or markdown) is wrapped in "(als Markup: …)". A
    // comparison against the plain expected text then fails and shows the raw markup in the
    // message.
    return l->textFormat() == Qt::PlainText ? l->text() : QStringLiteral("(als Markup: %1)").arg(l->text());
}

} // namespace

// Shares one window, m_f, which initTestCase opens on the example folder. Slots run in declaration
// order and rely on the unsorted model order (row 0 for Ben's protocol, row 6 for Meyer's). Each
// slot that changes filters sets them back to index 0 and clears the double's recorded calls, so
// that later slots count only their own messages.
class TstUebersichtsfenster : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // The class folder under m_tmp, built once by test::beispielordnerAnlegen and read by m_f.
    QString m_ordner;
    // The dialog double shared by m_f. Slots set its queued folders, save paths, answers and
    // printer before clicking a button.
    ui::TestDialoge m_dialoge;
    std::unique_ptr<FrmUebersicht> m_f;
    // One markup folder per value of bild, built on first use and then shared by every row of
    // markupAlsText with that value.
    std::map<bool, std::unique_ptr<Markupordner>> m_markup;

    // operator[] inserts an empty pointer on first access, which is then filled. Each folder and
    // its window are therefore set up only once, for the first row of each kind.
    Markupordner& markupordner(bool bild)
    {
        std::unique_ptr<Markupordner>& o = m_markup[bild];
        if (!o)
            o = std::make_unique<Markupordner>(bild);
        return *o;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The look is set on the application before any window exists, so the window is built with
        // it.
        ui::aussehenEinrichten(*qApp);
        QVERIFY(m_tmp.isValid());
        m_ordner = m_tmp.filePath(QStringLiteral("klasse"));
        test::beispielordnerAnlegen(m_ordner);
        m_f = std::make_unique<FrmUebersicht>(m_dialoge);
        m_f->show();
        // Printing is disabled while no folder has been read.
        QVERIFY(!kind<QPushButton>(m_f.get(), "cmdDrucken")->isEnabled());
        // The folder that the double returns when the window asks for one, so the click below
        // opens the class folder without a real dialog.
        m_dialoge.ordner.push_back(m_ordner);
        kind<QPushButton>(m_f.get(), "cmdOrdner")->click();
        // Checked right after the click: either reading is still running, or the progress frame is
        // showing.
        QVERIFY(m_f->einleser().laeuft() || kind<QWidget>(m_f.get(), "fraFortschritt")->isVisible());
        // QTRY_VERIFY keeps the event loop running while it waits, so the reader's results can
        // arrive.
        QTRY_VERIFY(!m_f->einleser().laeuft());
        // Once reading has finished, the progress frame is hidden again and printing becomes
        // possible.
        QVERIFY(kind<QWidget>(m_f.get(), "fraFortschritt")->isHidden());
        QVERIFY(kind<QPushButton>(m_f.get(), "cmdDrucken")->isEnabled());
    }
    // Destroys the shared window at the end of the run, ahead of the temporary folder it read.
    void cleanupTestCase() { m_f.reset(); }

    void tabellen()
    {
        QCOMPARE(zeilen(kind<QTableView>(m_f.get(), "tblProtokolle")), csvZeilen(test::erwarteteProtokolle()));
        QCOMPARE(zeilen(kind<QTableView>(m_f.get(), "tblAufgaben")), csvZeilen(test::erwarteteAufgaben()));
        // The skipped table has two columns, file and reason; joining them with ": " gives the
        // "file: reason" form of the expected list.
        QStringList uebersprungen = zeilen(kind<QTableView>(m_f.get(), "tblUebersprungen"));
        uebersprungen.replaceInStrings(QStringLiteral(";"), QStringLiteral(": "));
        QCOMPARE(uebersprungen, test::erwarteteUebersprungene());
        // Tab 4 is the page of skipped files, and its title carries their count.
        QCOMPARE(kind<QTabWidget>(m_f.get(), "tabSeiten")->tabText(4), QStringLiteral("Übersprungen (5)"));
        QCOMPARE(kind<QLabel>(m_f.get(), "lblZusammenfassung")->text(),
                 QStringLiteral("7 Protokolle von 4 Schülern aus 2 Klassen, 10.11.2026 bis 17.11.2026, 1 ohne Datum · "
                                "17 Fehlversuche · 5 Dateien übersprungen"));
        QVERIFY(kind<QLabel>(m_f.get(), "lblOrdner")->text().endsWith(QStringLiteral("klasse")));
        // On screen the file is the last column, the share of sicher lines before it.
        const QHeaderView* kopf = kind<QTableView>(m_f.get(), "tblProtokolle")->horizontalHeader();
        // logicalIndex of the last visual section gives the model column shown at the right edge.
        // The view moves columns, so the on-screen order differs from the model's.
        QCOMPARE(kopf->logicalIndex(kopf->count() - 1), int(PDatei));
        QCOMPARE(kopf->logicalIndex(kopf->count() - 2), int(PSicher));
    }

    // At its default size the window shows every column of the protocols
    // and the tasks, each as wide as its cells and title need; the summary
    // counts the assignment files of the folder.
    void standardgroesse()
    {
        // Adds an assignment file to the folder. It counts neither as a protocol nor as a skipped
        // file: the summary names it separately, and the skipped tab still says 5.
        QTemporaryDir tmp;
        test::beispielordnerAnlegen(tmp.path());
        uebungsauftrag::Auftrag a;
        a.aufgaben = {Rechenaufgabe{protokollformat::Rechenzeichen::Mal, 7, 8}};
        test::schreiben(QDir(tmp.path()).filePath(QStringLiteral("Klasse 3 a.rechenkerne")), uebungsauftrag::schreiben(a));
        ui::TestDialoge dialoge;
        FrmUebersicht f(dialoge);
        f.show();
        f.ordnerOeffnen(tmp.path());
        f.einleser().warten();
        QTRY_VERIFY(!f.einleser().laeuft());
        QVERIFY(kind<QLabel>(&f, "lblZusammenfassung")->text().endsWith(QStringLiteral(" · 1 Übungsauftrag nicht mitgezählt")));
        QCOMPARE(kind<QTabWidget>(&f, "tabSeiten")->tabText(4), QStringLiteral("Übersprungen (5)"));
        // Both pages are made current in turn and events are processed, so each table is laid out
        // at the window's default size before it is measured.
        for (const auto& [seite, name] : {std::pair{0, "tblProtokolle"}, std::pair{1, "tblAufgaben"}}) {
            kind<QTabWidget>(&f, "tabSeiten")->setCurrentIndex(seite);
            QCoreApplication::processEvents();
            auto* t = kind<QTableView>(&f, name);
            const QHeaderView* kopf = t->horizontalHeader();
            // The header's full length fits in the viewport, so there is no horizontal scrolling.
            QVERIFY2(kopf->length() <= t->viewport()->width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(kopf->length()).arg(t->viewport()->width())));
            // Every section is at least as wide as the wider of its cells' size hint and its
            // title's size hint, so neither text is cut.
            for (int s = 0; s < kopf->count(); ++s)
                QVERIFY2(kopf->sectionSize(s) >= std::max(static_cast<QAbstractItemView*>(t)->sizeHintForColumn(s), kopf->sectionSizeHint(s)),
                         qPrintable(QStringLiteral("%1, Spalte %2").arg(name).arg(s)));
        }
    }

    // A click on a column title sorts by numbers, not by text.
    void sortieren()
    {
        QTableView* t = kind<QTableView>(m_f.get(), "tblProtokolle");
        t->sortByColumn(PAufgaben, Qt::DescendingOrder);
        // Descending by the task count puts the 6 first and the 1 last, which shows the column
        // sorts by its numbers.
        QCOMPARE(t->model()->index(0, PAufgaben).data().toString(), QStringLiteral("6"));
        QCOMPARE(t->model()->index(6, PAufgaben).data().toString(), QStringLiteral("1"));
        t->sortByColumn(PDatum, Qt::AscendingOrder);
        // A text that is no date sorts after all real dates in ascending order.
        QCOMPARE(t->model()->index(6, PDatum).data().toString(), QStringLiteral("1. Advent"));
        // Column -1 drops sorting and returns to the model's own order, which later slots rely on.
        t->sortByColumn(-1, Qt::AscendingOrder);

        // Tasks by sign, then by their numbers.
        QTableView* a = kind<QTableView>(m_f.get(), "tblAufgaben");
        a->sortByColumn(AAufgabe, Qt::AscendingOrder);
        QStringList aufgaben;
        for (const QString& z : zeilen(a))
            aufgaben << z.section(QLatin1Char(';'), 0, 0);
        // Ordered by sign first (+, -, ·, :) and then by the numbers, so "12 - 5" comes after both
        // additions even though its text starts with a one.
        QCOMPARE(aufgaben, QStringList({"4 + 5", "6 + 6", "12 - 5", "6 · 7", "7 · 8", "56 : 8"}));
        a->sortByColumn(-1, Qt::AscendingOrder);
        // After sorting is dropped, the first row is again the model's first task.
        QCOMPARE(a->model()->index(0, AAufgabe).data().toString(), QStringLiteral("6 + 6"));
    }

    void filter_data()
    {
        // Per row: the class to choose, the pupil to choose, the files the table must show in
        // order, the total in "x von y", and the words that the print heading puts in parentheses.
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("schueler");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<int>("von");
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("alle") << "Alle Klassen" << "Alle Schüler"
                              << QStringList{"ben.txt", "3a/anna_1.txt", "kopien/anna_lf.txt", "kopien/anna_utf8.txt",
                                             "3a/anna_2.txt", "3a/carla.txt", "meyer.txt"}
                              << 7 << "alle";
        QTest::newRow("3 a") << "3 a" << "Alle Schüler"
                             << QStringList{"3a/anna_1.txt", "kopien/anna_lf.txt", "kopien/anna_utf8.txt",
                                            "3a/anna_2.txt", "3a/carla.txt"}
                             << 5 << "Klasse 3 a";
        // A pupil filter reduces the rows, but the total still counts the class's five protocols.
        QTest::newRow("Carla") << "3 a" << "Carla (3 a)" << QStringList{"3a/carla.txt"} << 5 << "Carla (3 a)";
        QTest::newRow("ohne Klasse") << "ohne Klasse" << "Alle Schüler" << QStringList{"ben.txt"} << 1 << "ohne Klasse";
    }
    // The class for the whole window, a pupil on the page of the protocols;
    // the print says which protocols it shows.
    void filter()
    {
        QFETCH(QString, klasse);
        QFETCH(QString, schueler);
        QFETCH(QStringList, dateien);
        QFETCH(int, von);
        QFETCH(QString, auswahl);
        auto* klassenwahl = kind<QComboBox>(m_f.get(), "cboKlasse");
        auto* s = kind<QWidget>(m_f.get(), "seiteProtokolle");
        auto* schuelerwahl = kind<QComboBox>(s, "cboSchueler");
        // setCurrentText on a non-editable combo box only picks an existing item, so the QCOMPARE
        // after it shows the item was there.
        klassenwahl->setCurrentText(klasse);
        QCOMPARE(klassenwahl->currentText(), klasse);
        schuelerwahl->setCurrentText(schueler);
        QCOMPARE(schuelerwahl->currentText(), schueler);
        QStringList gezeigt;
        for (const QString& z : zeilen(kind<QTableView>(s, "tblProtokolle")))
            gezeigt << z.section(QLatin1Char(';'), PDatei, PDatei);
        QCOMPARE(gezeigt, dateien);
        QCOMPARE(kind<QLabel>(s, "lblAnzahl")->text(), QStringLiteral("%1 von %2 Protokollen").arg(dateien.size()).arg(von));

        // A fresh recording printer for each row, so the headings found belong to this print
        // alone.
        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung);
        kind<QPushButton>(m_f.get(), "cmdDrucken")->click();
        QStringList texte;
        for (const auto& z : aufzeichnung->zeichen)
            texte << z.text;
        // On failure the message lists every printed text joined with "|".
        QVERIFY2(texte.contains(QStringLiteral("Protokolle (%1)").arg(auswahl)), qPrintable(texte.join(QLatin1Char('|'))));
        // The pupil is reset before the class, leaving the window unfiltered for the next row and
        // slot.
        schuelerwahl->setCurrentIndex(0);
        klassenwahl->setCurrentIndex(0);
    }

    // A double click shows the text of the file.
    void protokollZeigen()
    {
        QTableView* t = kind<QTableView>(m_f.get(), "tblProtokolle");
        // Row 6 is the Meyer protocol only in the unsorted order that sortieren restored.
        const QModelIndex meyer = t->model()->index(6, 0);
        t->scrollTo(meyer);
        // A double click is a click and then the double click event.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(meyer).center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(meyer).center());
        auto* p = kind<Protokollfenster>(m_f.get(), "frmProtokoll");
        // The protocol window may appear only after the event loop has run, hence the wait.
        QTRY_VERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Protokoll: Meyer, Lisa - Marie (4b), 13.11.2026"));
        // The file's CRLF line ends appear as LF in the editor, with one line end after the last
        // line.
        QCOMPARE(kind<QPlainTextEdit>(p, "txtProtokoll")->toPlainText(),
                 test::protokollVon(test::meyer()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + "\n");
        kind<QPushButton>(p, "cmdSchliessen")->click();
        QVERIFY(!p->isVisible());

        // The Enter key on the first row: Ben's protocol.
        t->setFocus();
        t->setCurrentIndex(t->model()->index(0, 0));
        // Return on the current row opens it as the double click did; the same protocol window is
        // reused.
        QTest::keyClick(t, Qt::Key_Return);
        QTRY_VERIFY(p->isVisible());
        QVERIFY(kind<QPlainTextEdit>(p, "txtProtokoll")->toPlainText().startsWith(QStringLiteral("Ben - 12.11.26\n")));
        p->close();
    }

    // Choosing a cell by mouse or keyboard lists who failed that fact.
    void faktentabelle()
    {
        auto* s = kind<QWidget>(m_f.get(), "seiteFaktentabelle");
        kind<QTabWidget>(m_f.get(), "tabSeiten")->setCurrentWidget(s);
        auto* rechenart = kind<QTabBar>(s, "tabRechenart");
        // Tab 2 of the operations is multiplication, as the next check confirms.
        rechenart->setCurrentIndex(2);
        QCOMPARE(rechenart->tabText(2), QStringLiteral("Multiplikation"));
        auto* aufgabe = kind<QLabel>(s, "lblAufgabe");
        auto* schueler = kind<QListWidget>(s, "lstSchueler");
        QTableView* t = kind<QTableView>(s, "tblFaktentabelle");
        const QModelIndex siebenMalAcht = t->model()->index(6, 6);
        // 6 of 14 answers wrong is 6 * 100 / 14 = 42.857…, shown as "42,9 %" with a decimal comma.
        // The cell colour is computed from that same rate.
        QCOMPARE(siebenMalAcht.data().toString(), QStringLiteral("7 · 8\n42,9 %"));
        QCOMPARE(siebenMalAcht.data(Qt::BackgroundRole).value<QColor>(), quotenfarbe(6 * 100.0 / 14));
        // Clicking the cell makes it current, and both the label and the pupil list follow the
        // current cell.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(siebenMalAcht).center());
        QCOMPARE(aufgabe->text(), QStringLiteral("7 · 8 = 56\n14 Antworten, 6 Fehlversuche (42,9 %)"));
        QStringList liste;
        for (int i = 0; i < schueler->count(); ++i)
            liste << schueler->item(i)->text();
        QCOMPARE(liste, QStringList({"Anna (3 a): 5 Fehlversuche", "Meyer, Lisa - Marie (4b): 1 Fehlversuch"}));

        // One to the left: 6 · 8, which nobody met.
        t->setFocus();
        // One column to the left of the 7 · 8 cell is 6 · 8. The label, the text and the colour
        // all switch to the "not met" form.
        QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(t->currentIndex().column(), 5);
        QCOMPARE(aufgabe->text(), QStringLiteral("6 · 8 = 48\nvon niemandem gerechnet"));
        // An en dash stands for a rate where there are no answers.
        QCOMPARE(t->currentIndex().data().toString(), QStringLiteral("6 · 8\n–"));
        QCOMPARE(t->currentIndex().data(Qt::BackgroundRole).value<QColor>(), nichtGerechnetFarbe());

        // What a screen reader says of the cells.
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(t);
        QVERIFY(tabelle && tabelle->tableInterface());
        // The accessible table addresses cells by the same row and column as the model.
        QAccessibleInterface* zelle = tabelle->tableInterface()->cellAt(6, 6);
        QVERIFY(zelle);
        QCOMPARE(zelle->text(QAccessible::Name),
                 QStringLiteral("7 · 8 = 56: 14 Antworten, 6 Fehlversuche, Fehlerquote 42,9 %, orange"));
        // The description repeats the name, so a reader that speaks only one of them still gets
        // the figures and the colour word.
        QCOMPARE(zelle->text(QAccessible::Description), zelle->text(QAccessible::Name));
        QCOMPARE(tabelle->tableInterface()->cellAt(6, 5)->text(QAccessible::Name),
                 QStringLiteral("6 · 8 = 48: von niemandem gerechnet, grau"));
        // One answer, one word.
        rechenart->setCurrentIndex(0);
        t->setCurrentIndex(t->model()->index(3, 4)); // 4 + 5
        // A single answer gives the singular "Antwort" and a rate of 0,0 %.
        QCOMPARE(aufgabe->text(), QStringLiteral("4 + 5 = 9\n1 Antwort, 0 Fehlversuche (0,0 %)"));
        QCOMPARE(tabelle->tableInterface()->cellAt(3, 4)->text(QAccessible::Name),
                 QStringLiteral("4 + 5 = 9: 1 Antwort, 0 Fehlversuche, Fehlerquote 0,0 %, grün"));
        rechenart->setCurrentIndex(2);

        // Division: "56 : 8" where "7 · 8" was.
        rechenart->setCurrentIndex(3);
        // The division grid keeps the multiplication layout. The 7 · 8 cell shows 56 : 8, the row
        // header names the divisor and the column header the quotient.
        QCOMPARE(t->model()->index(6, 6).data().toString(), QStringLiteral("56 : 8\n50,0 %"));
        QCOMPARE(t->model()->headerData(6, Qt::Vertical).toString(), QStringLiteral(": 8"));
        QCOMPARE(t->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("= 7"));
        // At 900 pixels the grey box of the legend stays on one line with its words.
        QVERIFY(feldMitWortenAufEinerZeile(kind<QLabel>(s, "lblLegende"), 900, {"grau: noch von niemandem gerechnet"}));
    }

    // "Farbe nach: Fehlerquote | Sicher": two options with the radio button
    // role, worked with the arrow keys and by a screen reader's action; with
    // "Sicher" every cell shows and says for how many pupils its fact sits,
    // and the list names those for whom it does not yet.
    void farbeNachSicher()
    {
        auto* s = kind<QWidget>(m_f.get(), "seiteFaktentabelle");
        kind<QTabWidget>(m_f.get(), "tabSeiten")->setCurrentWidget(s);
        auto* fehlerquote = kind<QRadioButton>(s, "optFehlerquote");
        auto* sicher = kind<QRadioButton>(s, "optSicher");
        QVERIFY(fehlerquote->isChecked());
        QAccessibleInterface* rahmen = QAccessible::queryAccessibleInterface(kind<QWidget>(s, "fraFarbe"));
        // The frame of the two options is a grouping whose accessible name is its caption.
        QCOMPARE(rahmen->role(), QAccessible::Grouping);
        QCOMPARE(rahmen->text(QAccessible::Name), QStringLiteral("Farbe nach"));
        for (QRadioButton* option : {fehlerquote, sicher}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(a->role(), QAccessible::RadioButton);
            // The accessible name is the visible text without the "&" that marks the shortcut
            // letter.
            QCOMPARE(a->text(QAccessible::Name), option->text().remove(QLatin1Char('&')));
        }
        auto* legende = kind<QLabel>(s, "lblLegende");
        auto* rechenart = kind<QTabBar>(s, "tabRechenart");
        rechenart->setCurrentIndex(2);
        QTableView* t = kind<QTableView>(s, "tblFaktentabelle");
        // The current cell is set before switching colours, so the check below can show the switch
        // keeps it.
        t->setCurrentIndex(t->model()->index(6, 6));

        fehlerquote->setFocus();
        // The right arrow in the radio group moves the check from the first option to the second.
        QTest::keyClick(fehlerquote, Qt::Key_Right);
        QVERIFY(sicher->isChecked());
        // Each colour box stays on one line with its words, at any width
        // the longest of them fits.
        const QStringList sicherWorte{"grün: bei allen", "gelb: bei der Hälfte", "rot: bei keinem",
                                      "grau: noch von niemandem gerechnet"};
        // Checks every third width from 280 to 1000 pixels, 241 widths in all.
        for (int breite = 280; breite <= 1000; breite += 3)
            QVERIFY2(feldMitWortenAufEinerZeile(legende, breite, sicherWorte), qPrintable(QString::number(breite)));
        QCOMPARE(t->currentIndex(), t->model()->index(6, 6));
        // "0 von 2": the fact is sure for none of the two pupils who met it, which gives colour
        // sicherFarbe(0), spoken as "rot".
        QCOMPARE(t->model()->index(6, 6).data().toString(), QStringLiteral("7 · 8\n0 von 2"));
        QCOMPARE(t->model()->index(6, 6).data(Qt::BackgroundRole).value<QColor>(), sicherFarbe(0));
        // What the table gives a screen reader for the cell (the cells the
        // accessible table keeps are renewed only while one is running).
        QCOMPARE(t->model()->index(6, 6).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 · 8 = 56: sicher bei 0 von 2 Schülern, rot"));
        QCOMPARE(kind<QLabel>(s, "lblAufgabe")->text(), QStringLiteral("7 · 8 = 56\nsicher bei 0 von 2 Schülern"));
        auto* liste = kind<QListWidget>(s, "lstSchueler");
        // The list's accessible name tells a screen reader what the listed pupils have in common.
        QCOMPARE(QAccessible::queryAccessibleInterface(liste)->text(QAccessible::Name),
                 QStringLiteral("Schüler, bei denen diese Aufgabe noch nicht sicher ist"));
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i)
            namen << liste->item(i)->text();
        QCOMPARE(namen, QStringList({"Anna (3 a): 3 Fehlversuche, längste Antwort 6 s",
                                     "Meyer, Lisa - Marie (4b): 1 Fehlversuch, längste Antwort 5 s"}));
        // 4 + 5 sits for Carla, the only one who met it.
        rechenart->setCurrentIndex(0);
        // One pupil met 4 + 5 and it is sure for that one: 1 of 1, so sicherFarbe(100), green.
        QCOMPARE(t->model()->index(3, 4).data().toString(), QStringLiteral("4 + 5\n1 von 1"));
        QCOMPARE(t->model()->index(3, 4).data(Qt::BackgroundRole).value<QColor>(), sicherFarbe(100));
        t->setCurrentIndex(t->model()->index(3, 4));
        // Where it is sure for everyone, the list holds one item with a sentence in place of
        // names.
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Bei allen sitzt diese Aufgabe."));
        QCOMPARE(sicherFarbeName(100), QStringLiteral("grün"));
        QCOMPARE(sicherFarbeName(50), QStringLiteral("gelb"));
        // The middle colour has the HSL hue 60.
        QCOMPARE(sicherFarbe(50).hslHue(), 60);

        // A screen reader's action chooses as a click does.
        QAccessibleInterface* zurueck = QAccessible::queryAccessibleInterface(fehlerquote);
        // The accessibility toggle action checks the option as a click would, and the legend and
        // cells switch back.
        zurueck->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(fehlerquote->isChecked());
        QVERIFY(legende->text().startsWith(QStringLiteral("Farbe der Fehlerquote")));
        for (int breite = 280; breite <= 1000; breite += 3)
            QVERIFY(feldMitWortenAufEinerZeile(legende, breite,
                                               {"grün: keine Fehler", "gelb: ein Viertel falsch",
                                                "rot: die Hälfte und mehr falsch", "grau: noch von niemandem gerechnet"}));
        // Back to rates, the 4 + 5 cell shows 0,0 % again.
        QCOMPARE(t->model()->index(3, 4).data().toString(), QStringLiteral("4 + 5\n0,0 %"));
    }

    void schueler()
    {
        auto* s = kind<QWidget>(m_f.get(), "seiteSchueler");
        kind<QTabWidget>(m_f.get(), "tabSeiten")->setCurrentWidget(s);
        auto* wahl = kind<QComboBox>(s, "cboSchueler");
        auto* diagramm = kind<Verlaufsdiagramm>(s, "imgVerlauf");
        // Choosing the pupil in the page's own combo box fills the summary, the two tables and the
        // chart's description.
        wahl->setCurrentText(QStringLiteral("Anna (3 a)"));
        QCOMPARE(kind<QLabel>(s, "lblUeberblick")->text(), QStringLiteral("4 Protokolle an 2 Tagen, zusammen 11 Fehlversuche"));
        QCOMPARE(zeilen(kind<QTableView>(s, "tblVerlauf")), QStringList({"10.11.2026;3;18;9;0,5;3,2", "17.11.2026;1;2;2;1,0;2,0"}));
        QCOMPARE(zeilen(kind<QTableView>(s, "tblSchwierigste")), QStringList({"56 : 8 = 7;12;6;50,0", "7 · 8 = 56;12;5;41,7"}));
        QCOMPARE(diagramm->accessibleDescription(),
                 QStringLiteral("Verlauf von Anna (3 a): 2 Übungstage vom 10.11.2026 bis 17.11.2026. "
                                "Fehlversuche je Aufgabe: zuerst 0,5, zuletzt 1,0. Mittlere Zeit richtiger Antworten: "
                                "zuerst 3,2 s, zuletzt 2,0 s. Alle Werte stehen in der Tabelle darunter."));
        // What sits, and what does not yet, in the order of the assignment.
        QCOMPARE(kind<QLabel>(s, "lblSicher")->text(), QStringLiteral("sicher: 0 von 3 Aufgaben"));
        QCOMPARE(zeilen(kind<QTableView>(s, "tblNochNichtSicher")),
                 QStringList({"56 : 8 = 7;4;5", "7 · 8 = 56;3;6", "6 · 7 = 42;0;4"}));
        // Another pupil: one of two tasks is sure, and only the other is listed.
        wahl->setCurrentText(QStringLiteral("Ben"));
        QCOMPARE(kind<QLabel>(s, "lblSicher")->text(), QStringLiteral("sicher: 1 von 2 Aufgaben"));
        QCOMPARE(zeilen(kind<QTableView>(s, "tblNochNichtSicher")), QStringList({"6 + 6 = 12;5;3"}));
        wahl->setCurrentText(QStringLiteral("Meyer, Lisa - Marie (4b)"));
        QCOMPARE(kind<QLabel>(s, "lblUeberblick")->text(), QStringLiteral("1 Protokoll an 1 Tag, zusammen 1 Fehlversuch"));
        wahl->setCurrentText(QStringLiteral("Carla (3 a)"));
        QCOMPARE(kind<QLabel>(s, "lblSicher")->text(), QStringLiteral("sicher: 1 von 1 Aufgabe"));
        QCOMPARE(zeilen(kind<QTableView>(s, "tblNochNichtSicher")), QStringList());
        // With no failed task, the label says so.
        QCOMPARE(kind<QLabel>(s, "lblSchwierigste")->text(), QStringLiteral("Keine Aufgabe mit Fehlversuch"));
        QCOMPARE(diagramm->accessibleDescription(),
                 QStringLiteral("Verlauf von Carla (3 a): kein Übungstag mit lesbarem Datum."));
        // A date that is not read as a date still gets a row, carrying its own text.
        QCOMPARE(zeilen(kind<QTableView>(s, "tblVerlauf")), QStringList({"1. Advent;1;1;0;0,0;2,0"}));
    }

    // The CSV files; the dialog opens where the protocols are, then where
    // a file was saved last, on a name with the class chosen.
    void csvSpeichern()
    {
        const QString pfad = m_tmp.filePath(QStringLiteral("protokolle.csv"));
        // The save path the double returns for the next save dialog.
        m_dialoge.speicherpfade = {pfad};
        kind<QPushButton>(m_f.get(), "cmdProtokolleCsv")->click();
        QCOMPARE(m_dialoge.vorschlaege.constLast(), QStringLiteral("protokolle.csv"));
        // The first save dialog starts in the folder of the protocols.
        QCOMPARE(m_dialoge.speicherordner.constLast(), m_ordner);
        QCOMPARE(test::csvTabelle(leseDatei(pfad)), test::erwarteteProtokolle());

        const QString aufgaben = m_tmp.filePath(QStringLiteral("aufgaben.csv"));
        m_dialoge.speicherpfade = {aufgaben};
        kind<QPushButton>(m_f.get(), "cmdAufgabenCsv")->click();
        QCOMPARE(m_dialoge.vorschlaege.constLast(), QStringLiteral("aufgaben.csv"));
        // The second starts in the folder of the last save, here m_tmp.
        QCOMPARE(m_dialoge.speicherordner.constLast(), m_tmp.path());
        QCOMPARE(test::csvTabelle(leseDatei(aufgaben)), test::erwarteteAufgaben());

        // The class chosen in the name.
        auto* klasse = kind<QComboBox>(m_f.get(), "cboKlasse");
        for (const auto& [wahl, name] : {std::pair{"3 a", "protokolle_3a.csv"}, std::pair{"ohne Klasse", "protokolle_ohne_Klasse.csv"}}) {
            klasse->setCurrentText(QString::fromUtf8(wahl));
            // An empty path answers the dialog as cancelled, so only the suggested name is
            // checked.
            m_dialoge.speicherpfade = {QString()};
            kind<QPushButton>(m_f.get(), "cmdProtokolleCsv")->click();
            QCOMPARE(m_dialoge.vorschlaege.constLast(), QString::fromUtf8(name));
        }
        klasse->setCurrentIndex(0);
        // The class in the suggestion: "Klasse 3/4 b" gives "3_4b", just as "3 a" gave "3a" and
        // "ohne Klasse" gave "ohne_Klasse".
        QCOMPARE(dateivorschlag(QStringLiteral("aufgaben"), QStringLiteral("Klasse 3/4 b"), QStringLiteral(".csv")),
                 QStringLiteral("aufgaben_3_4b.csv"));

        // Cancelled: nothing written; a folder in the way: a message.
        m_dialoge.speicherpfade = {QString()};
        kind<QPushButton>(m_f.get(), "cmdAufgabenCsv")->click();
        // The path of an existing folder as the target; saving there fails.
        m_dialoge.speicherpfade = {m_tmp.path()};
        kind<QPushButton>(m_f.get(), "cmdAufgabenCsv")->click();
        // One message for both clicks together: the cancelled save shows none.
        QCOMPARE(m_dialoge.meldungen().size(), 1);
        QVERIFY(m_dialoge.meldungen().constFirst().contains(QStringLiteral("wurde nicht gespeichert")));
        // Clears the double's record of calls, so the next slot counts only its own messages.
        m_dialoge.aufrufe.clear();
    }

    // The print shows the tables; the protocols as filtered in the window.
    void drucken()
    {
        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung);
        // Printing with class 4b chosen; the class is reset right after the click, and the
        // recording is checked afterwards.
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentText(QStringLiteral("4b"));
        kind<QPushButton>(m_f.get(), "cmdDrucken")->click();
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentIndex(0);
        // The print job has ended once by the time the click returns.
        QCOMPARE(aufzeichnung->beendet, 1);
        QStringList texte;
        for (const auto& z : aufzeichnung->zeichen)
            texte << z.text;
        QVERIFY(texte.contains(QStringLiteral("Rechenkerne – Klassenübersicht")));
        QVERIFY(texte.contains(QStringLiteral("Protokolle (Klasse 4b)")));
        QVERIFY(texte.contains(QStringLiteral("Aufgaben, die schwierigsten zuerst")));
        // Under the heading of the protocols: three lines of column titles and
        // Lisa Marie's one protocol, up to the next heading.
        const auto& z = aufzeichnung->zeichen;
        qsizetype i = 0;
        // Finds the heading of the protocols, then collects the distinct page and height pairs up
        // to the heading of the skipped files. Page footers are left out. Several texts on one
        // printed line count once, so four pairs mean four lines.
        while (i < z.size() && z.at(i).text != QLatin1String("Protokolle (Klasse 4b)"))
            ++i;
        QSet<std::pair<int, double>> zeilenDazwischen;
        for (++i; i < z.size() && z.at(i).text != QStringLiteral("Übersprungene Dateien"); ++i)
            if (!z.at(i).text.startsWith(QLatin1String("Seite ")))
                zeilenDazwischen.insert({z.at(i).seite, z.at(i).y});
        QCOMPARE(zeilenDazwischen.size(), 4);
        QVERIFY(texte.contains(QStringLiteral("Übersprungene Dateien")));
        QVERIFY(texte.contains(QStringLiteral("Seite 1 von 1")));
        QVERIFY(m_dialoge.meldungen().isEmpty());

        // Cancelled in the dialog: nothing printed; a failing printer: a message.
        m_dialoge.drucker = [] { return std::unique_ptr<ui::Druckauftrag>(); };
        kind<QPushButton>(m_f.get(), "cmdDrucken")->click();
        // The second argument makes the recording printer fail with that reason, which the message
        // then quotes.
        m_dialoge.drucker = ui::testDrucker(aufzeichnung, QStringLiteral("Kein Papier."));
        kind<QPushButton>(m_f.get(), "cmdDrucken")->click();
        // One message in all: the cancelled print added none.
        QCOMPARE(m_dialoge.meldungen(), QStringList({"Das Drucken ist misslungen. Kein Papier."}));
        m_dialoge.aufrufe.clear();
    }

    // The assignments into the folder the teacher chooses: asked once for
    // all before files there are replaced, Nein replaces none and writes
    // nothing; only the class chosen; a file that cannot be written is
    // named; the protocols' folder stays as it was.
    void auftraegeSpeichern()
    {
        auto* knopf = kind<QPushButton>(m_f.get(), "cmdAuftraege");
        QVERIFY(knopf->isEnabled());
        QTemporaryDir tmp;
        const QDir ziel(tmp.path());
        m_dialoge.ordner = {tmp.path()};
        knopf->click();
        // The first recorded call is the folder dialog, with this caption.
        QCOMPARE(m_dialoge.aufrufe.constFirst().text, QStringLiteral("Ordner für die Übungsaufträge wählen"));
        // The target folder is empty, so nothing is asked before writing.
        QCOMPARE(m_dialoge.fragen(), QStringList());
        QCOMPARE(m_dialoge.meldungen(),
                 QStringList{QStringLiteral("3 Übungsaufträge wurden in „%1“ gespeichert.").arg(tmp.path())});
        // Each expected assignment file exists byte for byte.
        for (const auto& [name, inhalt] : test::erwarteteAuftraege())
            QCOMPARE(leseDatei(ziel.filePath(name)), inhalt);
        m_dialoge.aufrufe.clear();

        // Asked once; Nein: nothing written, nothing replaced.
        test::schreiben(ziel.filePath(QStringLiteral("Ben.rechenkerne")), "von Hand\r\n");
        QVERIFY(QFile::remove(ziel.filePath(QStringLiteral("Anna 3 a.rechenkerne"))));
        m_dialoge.ordner = {tmp.path()};
        m_dialoge.antworten = {ui::Antwort::Nein};
        knopf->click();
        QCOMPARE(m_dialoge.fragen(), QStringList{"2 Dateien gibt es schon. Ersetzen?"});
        QCOMPARE(m_dialoge.aufrufe.constLast().titel, QStringLiteral("Rechenkerne – Klassenübersicht"));
        // Nein gives no message, and the removed file is not written either.
        QCOMPARE(m_dialoge.meldungen(), QStringList());
        QCOMPARE(leseDatei(ziel.filePath(QStringLiteral("Ben.rechenkerne"))), QByteArray("von Hand\r\n"));
        QVERIFY(!QFile::exists(ziel.filePath(QStringLiteral("Anna 3 a.rechenkerne"))));
        m_dialoge.aufrufe.clear();
        // Ja: all are written.
        m_dialoge.ordner = {tmp.path()};
        m_dialoge.antworten = {ui::Antwort::Ja};
        knopf->click();
        // Still one question for all the files, however many exist.
        QCOMPARE(m_dialoge.fragen().size(), 1);
        for (const auto& [name, inhalt] : test::erwarteteAuftraege())
            QCOMPARE(leseDatei(ziel.filePath(name)), inhalt);
        m_dialoge.aufrufe.clear();

        // A folder in the place of Ben's file.
        QVERIFY(QFile::remove(ziel.filePath(QStringLiteral("Ben.rechenkerne"))));
        // A folder under the name of one file makes that file alone fail. The message says two of
        // three were saved and names the failing path.
        QVERIFY(ziel.mkdir(QStringLiteral("Ben.rechenkerne")));
        m_dialoge.ordner = {tmp.path()};
        m_dialoge.antworten = {ui::Antwort::Ja};
        knopf->click();
        QCOMPARE(m_dialoge.meldungen(),
                 QStringList{QStringLiteral("2 von 3 Übungsaufträgen wurden in „%1“ gespeichert. Nicht gespeichert:\n\n"
                                            "„%2“: Unter diesem Namen gibt es bereits einen Ordner.")
                                 .arg(tmp.path(), ziel.filePath(QStringLiteral("Ben.rechenkerne")))});
        m_dialoge.aufrufe.clear();

        // The class chosen: Anna's file alone; cancelled: nothing.
        QTemporaryDir klasse;
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentText(QStringLiteral("3 a"));
        // The first folder answer is empty, a cancelled dialog, and is used by the first click;
        // the second click gets the real folder.
        m_dialoge.ordner = {QString(), klasse.path()};
        knopf->click();
        QCOMPARE(m_dialoge.meldungen(), QStringList());
        knopf->click();
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentIndex(0);
        // With class 3 a chosen, only that class's assignment file is written.
        QCOMPARE(QDir(klasse.path()).entryList(QDir::Files), QStringList{"Anna 3 a.rechenkerne"});
        QCOMPARE(m_dialoge.meldungen(),
                 QStringList{QStringLiteral("1 Übungsauftrag wurde in „%1“ gespeichert.").arg(klasse.path())});
        m_dialoge.aufrufe.clear();
        // The folder of the protocols gets no assignment file.
        QCOMPARE(QDir(m_ordner).entryList({QStringLiteral("*.rechenkerne")}, QDir::Files), QStringList());
    }

    // The class's assignment: one file without name and class, proposed
    // under its title, that the program's reader takes; only the class
    // chosen; cancelled, nothing.
    void klassenauftragSpeichern()
    {
        auto* knopf = kind<QPushButton>(m_f.get(), "cmdKlassenauftrag");
        QTemporaryDir tmp;
        const QString pfad = QDir(tmp.path()).filePath(QStringLiteral("klasse.rechenkerne"));
        m_dialoge.speicherpfade = {pfad};
        knopf->click();
        // The suggested name is the title with the .rechenkerne extension.
        QCOMPARE(m_dialoge.vorschlaege.constLast(), QStringLiteral("Alle Klassen – noch nicht sicher.rechenkerne"));
        QCOMPARE(m_dialoge.aufrufe.constFirst().text, QStringLiteral("Klassenauftrag speichern"));
        // For the save dialog the double records the file filter in titel.
        QCOMPARE(m_dialoge.aufrufe.constFirst().titel, QStringLiteral("Übungsaufträge (*.rechenkerne);;Alle Dateien (*)"));
        // The file is read back with the program's own reader, and its reason is printed if that
        // fails.
        uebungsauftrag::Leseergebnis gelesen = uebungsauftrag::dateiLesen(pfad);
        QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
        QCOMPARE(gelesen.auftrag->titel, QStringLiteral("Alle Klassen – noch nicht sicher"));
        // A class assignment carries a title but neither name nor class.
        QVERIFY(gelesen.auftrag->name.isEmpty() && gelesen.auftrag->klasse.isEmpty());
        QStringList aufgaben;
        for (const Rechenaufgabe& a : gelesen.auftrag->aufgaben)
            aufgaben << a.text();
        QCOMPARE(aufgaben, QStringList({"7 · 8", "6 + 6", "56 : 8", "6 · 7"}));
        QCOMPARE(m_dialoge.meldungen(),
                 QStringList{QStringLiteral("Der Klassenauftrag „Alle Klassen – noch nicht sicher“ mit 4 Aufgaben wurde in "
                                            "„%1“ gespeichert. Die Blitzrunde öffnet ihn mit „Aufgaben aus Datei …“.")
                                 .arg(pfad)});
        m_dialoge.aufrufe.clear();

        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentText(QStringLiteral("3 a"));
        // An empty path first, a cancelled save with no message, then the same path again for the
        // second click.
        m_dialoge.speicherpfade = {QString(), pfad};
        knopf->click();
        QCOMPARE(m_dialoge.meldungen(), QStringList());
        knopf->click();
        // With class 3 a chosen, both the suggested title and the written title name the class,
        // and the dialog starts where the last file was saved.
        QCOMPARE(m_dialoge.vorschlaege.constLast(), QStringLiteral("Klasse 3 a – noch nicht sicher.rechenkerne"));
        QCOMPARE(m_dialoge.speicherordner.constLast(), tmp.path());
        gelesen = uebungsauftrag::dateiLesen(pfad);
        QVERIFY2(gelesen.auftrag, qPrintable(gelesen.grund));
        QCOMPARE(gelesen.auftrag->titel, QStringLiteral("Klasse 3 a – noch nicht sicher"));
        // The class's assignment has three tasks, fewer than the four across all classes.
        QCOMPARE(gelesen.auftrag->aufgaben.size(), 3);
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentIndex(0);
        m_dialoge.aufrufe.clear();
    }

    // One worksheet per pupil of the class chosen; a printer that fails is
    // named.
    void arbeitsblaetterDrucken()
    {
        auto* knopf = kind<QPushButton>(m_f.get(), "cmdArbeitsblaetter");
        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung);
        knopf->click();
        // Four pages in one job, the last holding the solutions; one pupil's sheet per page before
        // it.
        QCOMPARE(aufzeichnung->seiten, 4);
        QCOMPARE(aufzeichnung->beendet, 1);
        // Sheets carry the day they are printed, so the expected text is built from today's date.
        const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QVERIFY(aufzeichnung->textDerSeite(1).startsWith(QStringLiteral("Übungsblatt für Ben") + heute));
        const QString anna = aufzeichnung->textDerSeite(2);
        // textDerSeite joins a page's texts without separators, so the expected strings run
        // together, as in "AnnaKlasse 3 a".
        QVERIFY2(anna.startsWith(QStringLiteral("Übungsblatt für AnnaKlasse 3 a · ") + heute
                                 + QStringLiteral("Rechne und schreibe das Ergebnis auf die Linie.")),
                 qPrintable(anna));
        QVERIFY2(anna.contains(QStringLiteral("56 : 8 =")) && anna.contains(QStringLiteral("6 · 7 =")), qPrintable(anna));
        QVERIFY(anna.endsWith(QStringLiteral("Seite 2 von 4")));
        const QString loesungen = aufzeichnung->textDerSeite(4);
        QVERIFY2(loesungen.startsWith(QStringLiteral("Lösungen der Arbeitsblättergedruckt am ") + heute), qPrintable(loesungen));
        QVERIFY2(loesungen.contains(QStringLiteral("Anna (3 a)")) && loesungen.contains(QStringLiteral("56 : 8 = 7")),
                 qPrintable(loesungen));

        *aufzeichnung = {};
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentText(QStringLiteral("4b"));
        knopf->click();
        // Class 4b gives one sheet and the page of solutions.
        QCOMPARE(aufzeichnung->seiten, 2);
        QVERIFY(aufzeichnung->textDerSeite(1).startsWith(QStringLiteral("Übungsblatt für Meyer, Lisa - Marie")));
        m_dialoge.drucker = ui::testDrucker(aufzeichnung, QStringLiteral("Kein Papier."));
        knopf->click();
        kind<QComboBox>(m_f.get(), "cboKlasse")->setCurrentIndex(0);
        // The failing printer gives one message that quotes its reason.
        QCOMPARE(m_dialoge.meldungen(), QStringList{"Das Drucken ist misslungen. Kein Papier."});
        m_dialoge.aufrufe.clear();
    }

    // Where every fact sits, nothing is asked, written or printed.
    void niemandHatAuftraege()
    {
        QTemporaryDir tmp;
        // A folder with one protocol, in which every fact is sure.
        test::speichern(tmp.path(), QStringLiteral("carla.txt"), test::carla());
        ui::TestDialoge dialoge;
        FrmUebersicht f(dialoge);
        f.ordnerOeffnen(tmp.path());
        QTRY_VERIFY(!f.einleser().laeuft());
        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        dialoge.drucker = ui::testDrucker(aufzeichnung);
        kind<QPushButton>(&f, "cmdAuftraege")->click();
        kind<QComboBox>(&f, "cboKlasse")->setCurrentText(QStringLiteral("3 a"));
        kind<QPushButton>(&f, "cmdArbeitsblaetter")->click();
        kind<QPushButton>(&f, "cmdKlassenauftrag")->click();
        // One message per command. The messages with class 3 a chosen name the class; the first,
        // given before a class is chosen, does not.
        QCOMPARE(dialoge.meldungen(),
                 QStringList({"Bei keinem Schüler ist eine Aufgabe noch nicht sicher: Es gibt keinen Übungsauftrag zu "
                              "speichern.",
                              "Bei keinem Schüler der Klasse 3 a ist eine Aufgabe noch nicht sicher: Es gibt kein "
                              "Arbeitsblatt zu drucken.",
                              "Bei keinem Schüler der Klasse 3 a ist eine Aufgabe noch nicht sicher: Es gibt keinen "
                              "Klassenauftrag zu speichern."}));
        // Three calls in all, the messages; no folder or save dialog was opened.
        QCOMPARE(dialoge.aufrufe.size(), 3);
        // The recording printer never got a job.
        QCOMPARE(aufzeichnung->auftraege, 0);
        // Nothing was written to the folder.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"carla.txt"});
    }

    // One class filter for the whole window: every page, the summary and
    // the print follow it.
    void klassenfilter()
    {
        auto* klasse = kind<QComboBox>(m_f.get(), "cboKlasse");
        klasse->setCurrentText(QStringLiteral("3 a"));
        // 7 · 8 in class 3 a alone: 5 of 12 wrong is 41,7 %, against 42,9 % over all classes.
        QCOMPARE(zeilen(kind<QTableView>(m_f.get(), "tblAufgaben")),
                 QStringList({"56 : 8;7;12;6;0;50,0;3,0;6;1;0 von 1", "7 · 8;56;12;5;0;41,7;3,5;54;1;0 von 1",
                              "4 + 5;9;1;0;0;0,0;2,0;;0;1 von 1", "6 · 7;42;6;0;0;0,0;3,5;;0;0 von 1"}));
        const QString zusammenfassung = QStringLiteral(
            "5 Protokolle von 2 Schülern der Klasse 3 a, 10.11.2026 bis 17.11.2026, 1 ohne Datum · 11 Fehlversuche · "
            "5 Dateien übersprungen");
        QCOMPARE(kind<QLabel>(m_f.get(), "lblZusammenfassung")->text(), zusammenfassung);
        auto* seiteSchueler = kind<QWidget>(m_f.get(), "seiteSchueler");
        // Only the class's two pupils are offered on the page of pupils.
        QCOMPARE(kind<QComboBox>(seiteSchueler, "cboSchueler")->count(), 2);
        QCOMPARE(kind<QComboBox>(seiteSchueler, "cboSchueler")->itemText(1), QStringLiteral("Carla (3 a)"));
        auto* seiteProtokolle = kind<QWidget>(m_f.get(), "seiteProtokolle");
        QCOMPARE(zeilen(kind<QTableView>(seiteProtokolle, "tblProtokolle")).size(), 5);
        const QHeaderView* kopf = kind<QTableView>(seiteProtokolle, "tblProtokolle")->horizontalHeader();
        // With the filter set, the file column is still the last on screen.
        QCOMPARE(kopf->logicalIndex(kopf->count() - 1), int(PDatei));
        // 7 · 8 as only Anna answered it.
        auto* rechenart = kind<QTabBar>(m_f.get(), "tabRechenart");
        rechenart->setCurrentIndex(2);
        QCOMPARE(rechenart->tabText(2), QStringLiteral("Multiplikation"));
        QTableView* fakten = kind<QTableView>(m_f.get(), "tblFaktentabelle");
        // The fact table follows the class filter too.
        QCOMPARE(fakten->model()->index(6, 6).data().toString(), QStringLiteral("7 · 8\n41,7 %"));

        auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
        m_dialoge.drucker = ui::testDrucker(aufzeichnung);
        kind<QPushButton>(m_f.get(), "cmdDrucken")->click();
        // The class is reset right after printing; the recording holds this print's texts.
        klasse->setCurrentIndex(0);
        QStringList texte;
        for (const auto& z : aufzeichnung->zeichen)
            texte << z.text;
        // The figures line, over two lines on paper.
        QVERIFY2(texte.join(QLatin1Char(' ')).contains(zusammenfassung), qPrintable(texte.join(QLatin1Char('|'))));
        QVERIFY(texte.contains(QStringLiteral("Protokolle (Klasse 3 a)")));
        // 7 · 8 in the task table as only Anna answered it (42,9 % in all classes).
        QVERIFY(texte.contains(QStringLiteral("41,7")));
        QVERIFY(!texte.contains(QStringLiteral("42,9")));
    }

    // The class column sorts naturally, the date column by the date with
    // the texts that are no date last.
    void sortierenNatuerlich()
    {
        QTemporaryDir tmp;
        // Classes written with and without a blank and with one and two digits, and dates in three
        // forms, one of them no date.
        ordnerMit(tmp.path(), {"Ida|10 a|10.11.26", "Jan|2 a|12.11.26", "Kim|3a|11/12/26", "Lea|3 b|1. Advent"});
        ui::TestDialoge dialoge;
        FrmUebersicht f(dialoge);
        f.ordnerOeffnen(tmp.path());
        QTRY_VERIFY(!f.einleser().laeuft());
        auto* t = kind<QTableView>(&f, "tblProtokolle");
        auto spalte = [t](int s) {
            QStringList werte;
            for (int z = 0; z < t->model()->rowCount(); ++z)
                werte << t->model()->index(z, s).data().toString();
            return werte;
        };
        t->sortByColumn(PKlasse, Qt::DescendingOrder);
        // Natural order compares the numbers as numbers and ignores the blank before the letter: 2
        // a, 3a, 3 b, 10 a.
        QCOMPARE(spalte(PKlasse), QStringList({"10 a", "3 b", "3a", "2 a"}));
        t->sortByColumn(PKlasse, Qt::AscendingOrder);
        QCOMPARE(spalte(PKlasse), QStringList({"2 a", "3a", "3 b", "10 a"}));
        // By class the later date stands first; by date it must go second.
        t->sortByColumn(PDatum, Qt::AscendingOrder);
        // "11/12/26" is not read as a date, so it stands with the texts after the real dates.
        QCOMPARE(spalte(PDatum), QStringList({"10.11.2026", "12.11.2026", "1. Advent", "11/12/26"}));
        // The pupils in the same order as the classes.
        QCOMPARE(kind<QComboBox>(&f, "cboKlasse")->itemText(2), QStringLiteral("3a"));
        QCOMPARE(kind<QComboBox>(&f, "cboKlasse")->itemText(3), QStringLiteral("3 b"));
    }

    // The tables of facts open on the first operation the class practised.
    void ersteRechenartMitDaten()
    {
        QTemporaryDir tmp;
        test::speichern(tmp.path(), QStringLiteral("meyer.txt"), test::meyer());
        ui::TestDialoge dialoge;
        FrmUebersicht f(dialoge);
        f.ordnerOeffnen(tmp.path());
        QTRY_VERIFY(!f.einleser().laeuft());
        // A folder of multiplication only opens the fact tables on tab 2 rather than on addition.
        QCOMPARE(kind<QTabBar>(&f, "tabRechenart")->currentIndex(), 2);
    }

    // A file whose name is not UTF-8 shows, and its text opens.
    void nichtUtf8()
    {
        QTemporaryDir tmp;
        // The byte in the file name is not valid UTF-8, so it is written through the raw byte
        // path.
        test::rohSchreiben(QFile::encodeName(tmp.path()) + "/J\xF6rg.txt", test::gespeichert(test::ben()));
        ui::TestDialoge dialoge;
        FrmUebersicht f(dialoge);
        f.ordnerOeffnen(tmp.path());
        QTRY_VERIFY(!f.einleser().laeuft());
        auto* t = kind<QTableView>(&f, "tblProtokolle");
        QCOMPARE(t->model()->rowCount(), 1);
        // The byte that cannot be decoded shows as the replacement character U+FFFD.
        QCOMPARE(t->model()->index(0, PDatei).data().toString(), QStringLiteral("J\uFFFDrg.txt"));
        t->setCurrentIndex(t->model()->index(0, 0));
        // Emitting activated opens the protocol without a mouse or key event.
        Q_EMIT t->activated(t->currentIndex());
        auto* text = kind<QPlainTextEdit>(&f, "txtProtokoll");
        QVERIFY2(text->toPlainText().startsWith(QStringLiteral("Ben - 12.11.26\n")), qPrintable(text->toPlainText()));
    }

    void ordnerNichtLesbar()
    {
        // A folder that does not exist gives one message.
        m_f->ordnerOeffnen(m_tmp.filePath(QStringLiteral("gibt_es_nicht")));
        QTRY_VERIFY(!m_f->einleser().laeuft());
        QCOMPARE(m_dialoge.meldungen().size(), 1);
        QVERIFY(m_dialoge.meldungen().constFirst().endsWith(QStringLiteral("gibt_es_nicht“ kann nicht gelesen werden: "
                                                                           "nicht vorhanden.")));
        // The overview of the class stays.
        QCOMPARE(zeilen(kind<QTableView>(m_f.get(), "tblProtokolle")).size(), 7);
        m_dialoge.aufrufe.clear();
    }

    // Text from the files and the folder is shown as it stands, never as
    // markup: every place of the window, the message box, the print and the
    // worksheets, fed "<b>x</b>" and an <img> of a picture on disk, shows
    // the characters as typed and reads no file.
    void markupAlsText_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<bool>("bild");
        // Twelve places, each tried with bold markup and with an img tag: 24 rows.
        for (const char* ort : {"Ordner", "Lesen", "Klassenwahl", "Protokolltabelle", "Protokollschueler", "Protokolltext",
                                "Schuelerseite", "Tafel", "Uebersprungen", "Meldung", "Druck", "Arbeitsblatt"}) {
            QTest::addRow("%s, <b>", ort) << QString::fromLatin1(ort) << false;
            QTest::addRow("%s, <img>", ort) << QString::fromLatin1(ort) << true;
        }
    }
    void markupAlsText()
    {
        QFETCH(QString, ort);
        QFETCH(bool, bild);
        // The folder of this kind; the first row of each kind builds it, and the rows after it
        // reuse it.
        Markupordner& o = markupordner(bild);
        FrmUebersicht& f = o.fenster;
        const QString m = o.markup;
        const QString wer = m + QStringLiteral(" (") + m + QLatin1Char(')');
        auto* seiten = kind<QTabWidget>(&f, "tabSeiten");
        // Nothing read while the window showed the folder first.
        QVERIFY2(!o.wache->gelesen(), "eine Datei gelesen");
        // The destructor drains the watch when the slot ends, even when a failed check returns
        // early, so a read during this row is not reported by the next.
        struct Leeren {
            Lesewache& wache;
            ~Leeren() { wache.gelesen(); }
        } leeren{*o.wache};

        QStringList gezeigt; // the texts of the place
        QStringList erwartet;
        if (ort == QLatin1String("Ordner")) {
            gezeigt << beschriftung(kind<QLabel>(&f, "lblOrdner"));
            erwartet << QStringLiteral("Ordner: ") + o.ordner;
            // grab renders the widget, so a label that rendered markup would load the picture now,
            // before the final check.
            f.grab();
        } else if (ort == QLatin1String("Lesen")) {
            ui::TestDialoge dialoge;
            FrmUebersicht neu(dialoge);
            neu.show();
            // A second window reading the same folder, so the label can be checked while reading
            // is still running; warten lets the reader finish before this window goes.
            neu.ordnerOeffnen(o.ordner);
            gezeigt << beschriftung(kind<QLabel>(&neu, "lblZusammenfassung"));
            erwartet << QStringLiteral("Der Ordner „%1“ wird gelesen.").arg(o.ordner);
            neu.grab();
            neu.einleser().warten();
        } else if (ort == QLatin1String("Klassenwahl")) {
            auto* klasse = kind<QComboBox>(&f, "cboKlasse");
            // Item 1 is the folder's only class; item 0 is the choice of all classes.
            gezeigt << klasse->itemText(1);
            erwartet << m;
            klasse->grab();
        } else if (ort == QLatin1String("Protokolltabelle")) {
            seiten->setCurrentIndex(0);
            gezeigt = zeilen(kind<QTableView>(&f, "tblProtokolle"));
            // The first cells and the file name carry the markup; the figures are those of the
            // single protocol.
            erwartet << QStringList{m, m, m, "1", "0", "1", "0", "0,0", "4,0", m + QStringLiteral(".txt"), "0,0"}.join(
                QLatin1Char(';'));
            f.grab();
        } else if (ort == QLatin1String("Protokollschueler")) {
            auto* wahl = kind<QComboBox>(kind<QWidget>(&f, "seiteProtokolle"), "cboSchueler");
            wahl->setCurrentIndex(1);
            gezeigt << wahl->currentText();
            erwartet << wer;
            wahl->grab();
            // The pupil choice is reset, so later rows see all protocols.
            wahl->setCurrentIndex(0);
        } else if (ort == QLatin1String("Protokolltext")) {
            auto* t = kind<QTableView>(&f, "tblProtokolle");
            t->setCurrentIndex(t->model()->index(0, 0));
            Q_EMIT t->activated(t->currentIndex());
            auto* p = kind<Protokollfenster>(&f, "frmProtokoll");
            gezeigt << p->windowTitle() << kind<QPlainTextEdit>(p, "txtProtokoll")->toPlainText().section(QLatin1Char('\n'), 0, 0);
            // The window title puts the class in parentheses after the name, followed by the date;
            // the first line of the file holds the three values as written.
            erwartet << QStringLiteral("Protokoll: %1, %2").arg(wer, m) << QStringLiteral("%1, %1 - %1").arg(m);
            p->grab();
            p->close();
        } else if (ort == QLatin1String("Schuelerseite")) {
            auto* s = kind<QWidget>(&f, "seiteSchueler");
            seiten->setCurrentWidget(s);
            gezeigt << kind<QComboBox>(s, "cboSchueler")->currentText()
                    << zeilen(kind<QTableView>(s, "tblVerlauf")).value(0).section(QLatin1Char(';'), 0, 0)
                    << kind<Verlaufsdiagramm>(s, "imgVerlauf")->accessibleDescription();
            erwartet << wer << m << QStringLiteral("Verlauf von %1: kein Übungstag mit lesbarem Datum.").arg(wer);
            f.grab();
        } else if (ort == QLatin1String("Tafel")) {
            auto* s = kind<QWidget>(&f, "seiteFaktentabelle");
            seiten->setCurrentWidget(s);
            kind<QTabBar>(s, "tabRechenart")->setCurrentIndex(2);
            auto* t = kind<QTableView>(s, "tblFaktentabelle");
            t->setCurrentIndex(t->model()->index(6, 6)); // 7 · 8
            // The first pupil who failed 7 · 8, shown as name and class.
            gezeigt << kind<QListWidget>(s, "lstSchueler")->item(0)->text();
            erwartet << wer + QStringLiteral(": 1 Fehlversuch");
            f.grab();
        } else if (ort == QLatin1String("Uebersprungen")) {
            seiten->setCurrentIndex(4);
            gezeigt = zeilen(kind<QTableView>(&f, "tblUebersprungen"));
            erwartet << m + QStringLiteral("_kein.txt;keine Protokolldatei: in Zeile 1 fehlt „ - “ vor dem Datum");
            f.grab();
        } else if (ort == QLatin1String("Meldung")) {
            // The real message box, about a folder that is not there.
            ui::QtDialoge dialoge;
            FrmUebersicht neu(dialoge);
            // Queued before opening the folder. It runs in the event loop of the modal box that
            // the real dialogs show, reads the box and closes it, so ordnerOeffnen can return.
            QTimer::singleShot(0, &neu, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                gezeigt << (box->textFormat() == Qt::PlainText ? box->text() : QStringLiteral("(als Markup)"));
                box->grab();
                box->done(0);
            });
            neu.ordnerOeffnen(o.ordner + QStringLiteral("/fehlt"));
            neu.einleser().warten();
            erwartet << QStringLiteral("Der Ordner „%1/fehlt“ kann nicht gelesen werden: nicht vorhanden.").arg(o.ordner);
        } else if (ort == QLatin1String("Druck") || ort == QLatin1String("Arbeitsblatt")) {
            // On paper (a PDF file) and as the texts handed to the printer.
            const bool blatt = ort == QLatin1String("Arbeitsblatt");
            QTemporaryDir pdf;
            // First a real PDF file, so the texts are actually painted; then the recording
            // printer, whose texts can be compared.
            o.dialoge.drucker = [&pdf] { return ui::pdfDruckauftrag(pdf.filePath(QStringLiteral("d.pdf"))); };
            kind<QPushButton>(&f, blatt ? "cmdArbeitsblaetter" : "cmdDrucken")->click();
            QVERIFY(QFileInfo(pdf.filePath(QStringLiteral("d.pdf"))).size() > 0);
            auto aufzeichnung = std::make_shared<ui::Druckaufzeichnung>();
            o.dialoge.drucker = ui::testDrucker(aufzeichnung);
            kind<QPushButton>(&f, blatt ? "cmdArbeitsblaetter" : "cmdDrucken")->click();
            const QString zeile = blatt ? QStringLiteral("Übungsblatt für ") + m : QStringLiteral("Ordner: ") + o.ordner;
            for (const auto& z : aufzeichnung->zeichen)
                if (z.text.startsWith(zeile.left(6)))
                    gezeigt << z.text;
            erwartet << zeile;
            // Neither print gave a message.
            QCOMPARE(o.dialoge.meldungen(), QStringList());
        } else {
            // A place the data rows name but the slot does not handle fails the row.
            QFAIL("unbekannter Ort");
        }
        QCOMPARE(gezeigt, erwartet);
        // No file read up to here, grabs included; the watch is drained again at scope end.
        QVERIFY2(!o.wache->gelesen(), "eine Datei gelesen");
    }

    // Every control and table announces itself in words, never by its
    // internal name; the window by its title.
    void zugaenglichkeit()
    {
        QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(m_f.get());
        QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Rechenkerne – Klassenübersicht"));
        QStringList ohneNamen;
        for (QWidget* w : m_f->findChildren<QWidget*>()) {
            // Only widgets a user works with or a screen reader reports count: buttons, item
            // views, combo boxes, tab bars, progress bars and the chart.
            const bool bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                                   || qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w)
                                   || qobject_cast<QProgressBar*>(w) || qobject_cast<Verlaufsdiagramm*>(w);
            // Widgets without an object name are skipped, so only the window's own named widgets
            // are checked.
            if (!bedienbar || w->objectName().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a->text(QAccessible::Name).trimmed();
            // A blank name or one equal to the object name fails the widget.
            if (name.isEmpty() || name == w->objectName())
                ohneNamen << w->objectName();
        }
        // On failure the message lists every widget without a proper name.
        QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));
    }
};

// QTEST_MAIN runs with a full application object, which the widgets need.
QTEST_MAIN(TstUebersichtsfenster)
#include "tst_uebersichtsfenster.moc"
