// SPDX-License-Identifier: GPL-3.0-or-later
// The seven selection screens: look, the all-box rule, the count label, the
// task list built by Weiter, and the ways back.

#include "auswahlweg.h"
#include "shell/hilfe.h"
#include "ui/steuerelemente.h"

#include <QGroupBox>
#include <QLabel>
#include <QShortcut>

using namespace rk;
using test::klick;
using test::namen;
using test::zurAuswahl;

namespace {

// Maps an array name to the screen's box list of that name by exact string comparison. Any other
// name, an empty one included, falls through to chkFolge, so a misspelt name yields that list
// instead of failing. The list is returned by reference, so callers index the screen's own boxes.
QList<QCheckBox*>& feld(FrmOptionen& s, const QString& name)
{
    return name == QLatin1String("chkoUe") ? s.chkoUe : name == QLatin1String("chkmUe") ? s.chkmUe : s.chkFolge;
}

// "chkoUe:8" → that box.
QCheckBox* kaestchen(FrmOptionen& s, const QString& bezeichnung)
{
    // The label must have the form "name:index". Example: "chkoUe:8" gives chkoUe.at(8), the ninth
    // box, which on the addition screens is the all-box after eight sets.
    const QStringList teile = bezeichnung.split(QLatin1Char(':'));
    return feld(s, teile[0]).at(teile[1].toInt());
}

// Takes a snapshot of the tick state of each box, in list order. Whole arrays can then be compared
// with QCOMPARE against a QList<bool> of the same length. An empty list gives an empty snapshot.
QList<bool> haken(const QList<QCheckBox*>& liste)
{
    QList<bool> h;
    for (QCheckBox* k : liste)
        h << k->isChecked();
    return h;
}

// A tick changed as the user does it: mouse, Space key, or a screen reader.
enum class Weg { Maus, Tastatur, Vorleser };

// Toggles one box by the chosen way. alleKaestchen repeats every step once per Weg, so all three
// ways must leave the same ticks and the same count.
void umschalten(QCheckBox* k, Weg weg)
{
    switch (weg) {
    case Weg::Maus:
        klick(k);
        break;
    case Weg::Tastatur:
        // Focus goes to the box before the Space press and release are sent to it.
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Space);
        break;
    case Weg::Vorleser:
        test::vorleserUmschalten(k);
        break;
    }
}

// The seven kinds, in the order that anordnung and zurueckUndAbbrechen_data visit them. A kind
// left out of this array is skipped by both loops.
const Rechenart kAlle[] = {Rechenart::Addition, Rechenart::Subtraktion, Rechenart::AddSubtr, Rechenart::Multiplikation,
                           Rechenart::Division,  Rechenart::MultDiv,     Rechenart::Alle};

} // namespace

// QTest runs each test slot once per row that the _data slot of the same name adds. QFETCH and
// QTEST read that row's columns. Each slot builds its own test::Umgebung, so ticks, loaded screens
// and the task state start fresh for every row.
class TstAuswahlbildschirme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anfangszustand_data()
    {
        // The kind travels as an int and is turned back with Rechenart(art). Within one row, the
        // columns must be streamed in the order they are added here.
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("tooltipZurueck");
        QTest::addColumn<QString>("tooltipAbbrechen");
        // Each entry has the form "array:count", in catalogue order. The count includes the
        // all-box: "chkoUe:9" means eight sets plus one all-box.
        QTest::addColumn<QStringList>("felder"); // array name and box count
        // The three addition and subtraction rows share this value: two arrays of nine boxes each.
        const QStringList plusMinus{"chkoUe:9", "chkmUe:9"};
        QTest::newRow("Addition") << int(Rechenart::Addition) << "frmOptionenAdd" << "Rechenkerne der Addition"
                                  << "Name und Klasse eingeben" << "Zurück zum Anfang" << plusMinus;
        QTest::newRow("Subtraktion") << int(Rechenart::Subtraktion) << "frmOptionenSubtr" << "Rechenkerne der Subtraktion"
                                     << "Name und Klasse eingeben" << "Zurück zum Anfang" << plusMinus;
        QTest::newRow("AddSubtr") << int(Rechenart::AddSubtr) << "frmOptionenAddSubtr"
                                  << "Rechenkerne der Addition und Subtraktion" << "Name und Klasse eingeben"
                                  << "Zurück zum Anfang" << plusMinus;
        // Here the Zurück tooltip reads "Klassen", unlike in the other rows; tooltips are compared
        // verbatim.
        QTest::newRow("Multiplikation") << int(Rechenart::Multiplikation) << "frmOptionenMult"
                                        << "Rechenkerne der Multiplikation" << "Name und Klassen eingeben"
                                        << "Zurück zum Anfang" << QStringList{"chkFolge:10"};
        QTest::newRow("Division") << int(Rechenart::Division) << "frmOptionenDiv" << "Rechenkerne der Division"
                                  << "Name und Klasse eingeben" << "Zurück zum Anfang" << QStringList{"chkFolge:10"};
        QTest::newRow("MultDiv") << int(Rechenart::MultDiv) << "frmOptionenMultDiv"
                                 << "Rechenkerne der Multiplikation und Division" << "Name und Klasse eingeben"
                                 << "Zurück zum Anfang" << QStringList{"chkFolge:10"};
        // The mixed screen has five boxes (four sets plus the all-box), and its Abbrechen tooltip
        // is "Zum Anfang", not "Zurück zum Anfang".
        QTest::newRow("Alle") << int(Rechenart::Alle) << "frmOptionenAlle" << "Rechenkerne gemischt"
                              << "Name und Klasse eingeben" << "Zum Anfang" << QStringList{"chkFolge:5"};
    }
    void anfangszustand()
    {
        QFETCH(int, art);
        QFETCH(QStringList, felder);
        test::Umgebung u;
        auto& s = zurAuswahl(u, Rechenart(art));
        QTEST(s.objectName(), "name");
        // The visible list must be exactly frmStart followed by this screen. Any other screen left
        // showing fails the check.
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), s.objectName()}));
        QCOMPARE(s.windowModality(), Qt::ApplicationModal);
        QVERIFY(s.windowTitle().isEmpty());
        QTEST(s.lblProgrammbezeichnung->text(), "ueberschrift");
        // With nothing ticked, the label shows the none-text and Weiter is disabled; aufgabenzahl
        // covers the other label states.
        QCOMPARE(s.lblAufgzahl->text(), QStringLiteral("keine Aufgabe ausgewählt"));
        QVERIFY(!s.cmdWeiter->isEnabled());
        QCOMPARE(s.hilfethema(), hilfethemen::kAuswahl);

        const QStringList texte{"Zurück", "Abbrechen", "Weiter"};
        const QList<QPushButton*> knoepfe{s.cmdZurueck, s.cmdAbbrechen, s.cmdWeiter};
        // The index i ties texte[i] to knoepfe[i], so both lists must keep the same order: Zurück,
        // Abbrechen, Weiter.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(knoepfe[i]->text(), texte[i]);
            QCOMPARE(knoepfe[i]->accessibleName(), texte[i]);
            QCOMPARE(ui::hintergrund(knoepfe[i]), QColor(133, 183, 145));
        }
        QTEST(s.cmdZurueck->toolTip(), "tooltipZurueck");
        QTEST(s.cmdAbbrechen->toolTip(), "tooltipAbbrechen");
        // The Weiter tooltip is the same on every screen, so it is checked directly rather than
        // taken from a column.
        QCOMPARE(s.cmdWeiter->toolTip(), QStringLiteral("Zeit auswählen"));

        // The boxes: named like the arrays, captioned from the catalogue,
        // unticked, light green, the frames likewise.
        QStringList ist;
        // Walks the arrays in catalogue order and records "name:size" for each. Comparing ist with
        // the felder column then checks both the order of the arrays and each box count.
        for (const katalog::Feld& f : s.katalog().felder) {
            const QList<QCheckBox*>& liste = feld(s, f.name);
            ist << f.name + QLatin1Char(':') + QString::number(liste.size());
            for (int i = 0; i < liste.size(); ++i) {
                QCheckBox* k = liste[i];
                // Object names take the form "chkoUe_0", "chkoUe_1" and so on. tst_katalog finds
                // the boxes by these names.
                QCOMPARE(k->objectName(), f.name + QLatin1Char('_') + QString::number(i));
                // Boxes before alleIndex show the caption of their set; the box at alleIndex shows
                // alleBeschriftung. Example: chkoUe on the Addition screen has eight sets, so
                // boxes 0 to 7 show set captions and box 8 shows the all-box caption.
                QCOMPARE(k->text(), i < f.alleIndex() ? f.saetze[std::size_t(i)].beschriftung : f.alleBeschriftung);
                QCOMPARE(k->accessibleName(), k->text());
                QVERIFY(!k->isChecked());
                // isVisible holds only because zurAuswahl has shown the screen; a box on a screen
                // that is loaded but hidden would fail here.
                QVERIFY(k->isVisible());
                QCOMPARE(ui::hintergrund(k), QColor(176, 209, 182));
                QCOMPARE(k->font().family(), QStringLiteral("Arial"));
            }
        }
        QCOMPARE(ist, felder);
        // The frames exist exactly when the screen has chkoUe boxes. On the four chkFolge screens
        // both frame pointers must be null, and the title checks are skipped.
        const bool rahmen = s.chkoUe.size() > 0;
        QCOMPARE(s.fraOhneUeberschreitung != nullptr, rahmen);
        QCOMPARE(s.fraMitUeberschreitung != nullptr, rahmen);
        if (rahmen) {
            QCOMPARE(s.fraOhneUeberschreitung->title(), QStringLiteral("ohne 10er Überschreitung"));
            QCOMPARE(s.fraMitUeberschreitung->title(), QStringLiteral("mit 10er Überschreitung"));
            QCOMPARE(ui::hintergrund(s.fraOhneUeberschreitung), QColor(176, 209, 182));
            // Only the first box of each array is checked for its parent frame.
            QCOMPARE(s.chkoUe[0]->parentWidget(), s.fraOhneUeberschreitung);
            QCOMPARE(s.chkmUe[0]->parentWidget(), s.fraMitUeberschreitung);
        }

        // F1 opens the topic of the selection screens.
        Q_EMIT s.findChild<QShortcut*>(QStringLiteral("F1"))->activated();
        // Emitting activated on the shortcut named "F1" must record exactly one "hilfe" call on
        // the platform, with the selection topic as its title.
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("hilfe")).size(), 1);
        QCOMPARE(u.plattform.aufrufeDerArt(QStringLiteral("hilfe"))[0].titel, hilfethemen::kAuswahl);
    }

    // Heading above the boxes, the count label below them, the buttons at the
    // bottom from left to right; the boxes arranged per screen kind.
    void anordnung()
    {
        test::Umgebung u;
        // Maps a widget's top-left corner to window coordinates and pairs it with the widget's
        // size. This lets boxes inside frames be compared with labels and buttons placed directly
        // on the screen. Example: a box at (10,20) inside a frame at (30,40) gives a rect starting
        // at (40,60).
        auto ort = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
        for (Rechenart art : kAlle) {
            // Loads all seven screens through bildschirme.laden within one environment, rather
            // than through zurAuswahl; only geometry is read from them.
            auto& s = static_cast<FrmOptionen&>(u.programm.bildschirme.laden(auswahlBildschirm(art)));
            QList<QCheckBox*> alle = s.chkoUe + s.chkmUe + s.chkFolge;
            for (QCheckBox* k : alle) {
                // The comparisons are strict, so a box that merely touches the heading or the
                // count label fails.
                QVERIFY(ort(s.lblProgrammbezeichnung).bottom() < ort(k).top());
                QVERIFY(ort(k).bottom() < ort(s.lblAufgzahl).top());
                QVERIFY(s.rect().contains(ort(k)));
            }
            QVERIFY(ort(s.lblAufgzahl).bottom() < ort(s.cmdZurueck).top());
            // Only Zurück and Weiter must share a top edge. Abbrechen is checked only for lying
            // between them horizontally.
            QCOMPARE(ort(s.cmdZurueck).top(), ort(s.cmdWeiter).top());
            QVERIFY(ort(s.cmdZurueck).right() < ort(s.cmdAbbrechen).left());
            QVERIFY(ort(s.cmdAbbrechen).right() < ort(s.cmdWeiter).left());
            QVERIFY(s.rect().contains(ort(s.cmdWeiter)));
            // The branch is chosen by shape. A non-empty chkoUe means the two-frame screens. Ten
            // chkFolge boxes mean the two-column screens. Anything else is the five-box mixed
            // screen.
            if (!s.chkoUe.isEmpty()) {
                // Two frames side by side, nine boxes one below the other.
                QVERIFY(ort(s.fraOhneUeberschreitung).right() < ort(s.fraMitUeberschreitung).left());
                for (const auto* liste : {&s.chkoUe, &s.chkmUe})
                    for (int i = 1; i < liste->size(); ++i)
                        QVERIFY(ort(liste->at(i - 1)).bottom() < ort(liste->at(i)).top());
            } else if (s.chkFolge.size() == 10) {
                // Two columns of five: 0 to 4 on the left, 5 to 9 on the right.
                for (int i = 0; i < 10; ++i) {
                    // The expression i < 5 ? 0 : 5 picks the head of the column. Example: box 7
                    // must share its left edge with box 5, and box 3 with box 0.
                    QCOMPARE(ort(s.chkFolge[i]).left(), ort(s.chkFolge[i < 5 ? 0 : 5]).left());
                    // i % 5 skips boxes 0 and 5, the first box of each column, which have no box
                    // above them.
                    if (i % 5)
                        QVERIFY(ort(s.chkFolge[i - 1]).bottom() < ort(s.chkFolge[i]).top());
                }
                QVERIFY(ort(s.chkFolge[0]).right() < ort(s.chkFolge[5]).left());
            } else {
                // Addition, Subtraktion above Multiplikation, Division; the all-box below, in the middle.
                const auto& f = s.chkFolge;
                QCOMPARE(ort(f[0]).top(), ort(f[1]).top());
                QCOMPARE(ort(f[2]).top(), ort(f[3]).top());
                QVERIFY(ort(f[0]).right() < ort(f[1]).left());
                QVERIFY(ort(f[0]).bottom() < ort(f[2]).top());
                QVERIFY(ort(f[2]).bottom() < ort(f[4]).top());
                // The centre may be off by one pixel from half the width. Example: width 401 gives
                // 200, so a centre at 199, 200 or 201 passes.
                QVERIFY(std::abs(ort(f[4]).center().x() - s.width() / 2) <= 1);
            }
        }
    }

    // Ticking the all-box ticks its array; while it is ticked no set can be
    // dropped; unticking it keeps the sets; the other array is never touched.
    void alleKaestchen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("anderes");
        QTest::addColumn<int>("summe");
        QTest::addColumn<int>("weg");
        // summe is the task count with the whole array ticked. For Addition chkoUe it is 9+8+…+2 =
        // 44, and for chkmUe it is 1+2+…+8 = 36. AddSubtr doubles both, and the mixed screen gives
        // 80+80+90+90 = 340.
        struct Zeile { Rechenart art; const char* feld; const char* anderes; int summe; };
        // anderes is empty for the chkFolge screens, which have only one array; this skips the
        // check that the other array stays unticked.
        const Zeile zeilen[] = {
            {Rechenart::Addition, "chkoUe", "chkmUe", 44},    {Rechenart::Addition, "chkmUe", "chkoUe", 36},
            {Rechenart::Subtraktion, "chkoUe", "chkmUe", 44}, {Rechenart::Subtraktion, "chkmUe", "chkoUe", 36},
            {Rechenart::AddSubtr, "chkoUe", "chkmUe", 88},    {Rechenart::AddSubtr, "chkmUe", "chkoUe", 72},
            {Rechenart::Multiplikation, "chkFolge", "", 90},  {Rechenart::Division, "chkFolge", "", 90},
            {Rechenart::MultDiv, "chkFolge", "", 180},        {Rechenart::Alle, "chkFolge", "", 340},
        };
        const char* wege[] = {"Maus", "Tastatur", "Vorleser"};
        // Every row is repeated for the three ways, giving 10 × 3 = 30 rows. The name joins the
        // screen name, the array and the way, for example "<screen> chkoUe Tastatur".
        for (const Zeile& z : zeilen)
            for (int w = 0; w < 3; ++w)
                QTest::addRow("%s %s %s", bildschirmName(auswahlBildschirm(z.art)).toLatin1().constData(), z.feld,
                              wege[w])
                    << int(z.art) << z.feld << z.anderes << z.summe << w;
    }
    void alleKaestchen()
    {
        QFETCH(int, art);
        QFETCH(QString, feld);
        QFETCH(QString, anderes);
        QFETCH(int, summe);
        QFETCH(int, weg);
        test::Umgebung u;
        auto& s = zurAuswahl(u, Rechenart(art));
        // The leading :: selects the file-level helper, because the local QString feld hides it.
        QList<QCheckBox*>& liste = ::feld(s, feld);
        // The all-box is the last box of its array.
        QCheckBox* alleBox = liste.back();
        // The expected lists take their length from the array: 9, 10 or 5 boxes.
        const QList<bool> alleAn(liste.size(), true);
        const QList<bool> alleAus(liste.size(), false);

        umschalten(alleBox, Weg(weg));
        QCOMPARE(haken(liste), alleAn);
        // The count must follow the tick at once, before Weiter is pressed.
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), summe);
        QCOMPARE(s.lblAufgzahl->text(), QStringLiteral("%1 Aufgaben ausgewählt").arg(summe));
        if (!anderes.isEmpty())
            QCOMPARE(haken(::feld(s, anderes)), QList<bool>(9, false));

        umschalten(liste[3], Weg(weg));   // dropped and ticked again at once
        // While the all-box is ticked, the dropped set ends up ticked again and the count stays at
        // summe.
        QCOMPARE(haken(liste), alleAn);
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), summe);

        umschalten(alleBox, Weg(weg));    // unticks only itself
        QList<bool> ohneAlle = alleAn;
        // The expected state after unticking the all-box: every set still ticked, only the last
        // box off.
        ohneAlle.back() = false;
        QCOMPARE(haken(liste), ohneAlle);
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), summe);

        umschalten(liste[3], Weg(weg));   // now a set can be dropped
        QVERIFY(!liste[3]->isChecked());
        // The count is now strictly smaller, because set 3 has a positive weight.
        QVERIFY(int(u.programm.zustand.Aufgabenanzahl) < summe);
        // Unticks the remaining sets by the same way. Boxes already off are skipped, so no click
        // ticks them again. The bound size() - 1 leaves out the all-box, which is already off.
        for (int i = 0; i < liste.size() - 1; ++i)
            if (liste[i]->isChecked())
                umschalten(liste[i], Weg(weg));
        QCOMPARE(haken(liste), alleAus);
        QCOMPARE(s.lblAufgzahl->text(), QStringLiteral("keine Aufgabe ausgewählt"));
        QVERIFY(!s.cmdWeiter->isEnabled());
    }

    // The count label's three texts and the state of Weiter. A screen
    // reader reads the label without brackets and abbreviations, and a
    // disabled Weiter says what it lacks.
    void aufgabenzahl_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<QString>("gesprochen");
        QTest::addColumn<QString>("fehlt");
        // The label shows "(mind. 10)". The spoken name replaces the bracket and the abbreviation,
        // as in the next constant.
        const QString zuWenig = QStringLiteral("noch zu wenig Aufgaben ausgewählt (mind. 10)");
        const QString zuWenigGesprochen = QStringLiteral("noch zu wenig Aufgaben ausgewählt, mindestens 10");
        const QString keine = QStringLiteral("keine Aufgabe ausgewählt");
        // The missing count is 10 minus the current count. Example: a count of 2 gives "Noch
        // mindestens 8". A count of 1 missing uses the singular "Aufgabe", as in the "wieder 9"
        // row.
        const QString zehnFehlen = QStringLiteral("Noch mindestens 10 Aufgaben auswählen.");
        const QString genug = QStringLiteral("Zeit auswählen");
        const int add = int(Rechenart::Addition);
        // chkoUe:7 is the "+ 9" set of weight 2, so 10 − 2 = 8 tasks are missing.
        QTest::newRow("+ 9 allein") << add << QStringList{"chkoUe:7"} << 2 << zuWenig << false << zuWenigGesprochen
                                    << "Noch mindestens 8 Aufgaben auswählen.";
        // Adding chkoUe:0, of weight 9, gives 2 + 9 = 11. That passes the minimum and enables
        // Weiter.
        QTest::newRow("+ 9 und + 2") << add << QStringList{"chkoUe:7", "chkoUe:0"} << 11 << "11 Aufgaben ausgewählt"
                                     << true << "11 Aufgaben ausgewählt" << genug;
        // chkoUe:0 has weight 9 and chkmUe:3 has weight 4, giving 13.
        QTest::newRow("9 + 4") << add << QStringList{"chkoUe:0", "chkmUe:3"} << 13 << "13 Aufgaben ausgewählt" << true
                               << "13 Aufgaben ausgewählt" << genug;
        // Weights 9 + 1 make exactly 10, and Weiter turns on. The minimum is inclusive.
        QTest::newRow("genau 10") << add << QStringList{"chkoUe:0", "chkmUe:0"} << 10 << "10 Aufgaben ausgewählt" << true
                                  << "10 Aufgaben ausgewählt" << genug;
        // The third click unticks chkmUe:0 again, so the count drops back to 9 and one task is
        // missing.
        QTest::newRow("wieder 9") << add << QStringList{"chkoUe:0", "chkmUe:0", "chkmUe:0"} << 9 << zuWenig << false
                                  << zuWenigGesprochen << "Noch mindestens 1 Aufgabe auswählen.";
        // Both sets are ticked and unticked again. A count of 0 shows the none-text on the label
        // and in the spoken name.
        QTest::newRow("wieder keine") << add << QStringList{"chkoUe:7", "chkoUe:0", "chkoUe:7", "chkoUe:0"} << 0 << keine
                                      << false << keine << zehnFehlen;
        // On AddSubtr, chkmUe:0 holds one addition and one subtraction, so its weight is 2.
        QTest::newRow("AddSubtr mit + 2") << int(Rechenart::AddSubtr) << QStringList{"chkmUe:0"} << 2 << zuWenig << false
                                          << zuWenigGesprochen << "Noch mindestens 8 Aufgaben auswählen.";
        // chkmUe:8 is the Subtraktion all-box; ticking it alone ticks every set, giving 36.
        QTest::newRow("Subtr alle mit") << int(Rechenart::Subtraktion) << QStringList{"chkmUe:8"} << 36
                                        << "36 Aufgaben ausgewählt" << true << "36 Aufgaben ausgewählt" << genug;
        // chkFolge:3 on the Division screen is "durch 5", ten rows: exactly the minimum.
        QTest::newRow("durch 5") << int(Rechenart::Division) << QStringList{"chkFolge:3"} << 10 << "10 Aufgaben ausgewählt"
                                 << true << "10 Aufgaben ausgewählt" << genug;
        // chkFolge:8 on MultDiv is "Mal und durch 10", which has ten products and ten quotients.
        QTest::newRow("Mal und durch 10") << int(Rechenart::MultDiv) << QStringList{"chkFolge:8"} << 20
                                          << "20 Aufgaben ausgewählt" << true << "20 Aufgaben ausgewählt" << genug;
        // Two clicks on the same box leave it unticked.
        QTest::newRow("Malfolge 4 ab") << int(Rechenart::Multiplikation) << QStringList{"chkFolge:2", "chkFolge:2"} << 0
                                       << keine << false << keine << zehnFehlen;
        // On the mixed screen chkFolge:3 is the Division set of 90 rows.
        QTest::newRow("gemischt Division") << int(Rechenart::Alle) << QStringList{"chkFolge:3"} << 90
                                           << "90 Aufgaben ausgewählt" << true << "90 Aufgaben ausgewählt" << genug;
        // chkFolge:4 is the mixed all-box, worth 340 tasks.
        QTest::newRow("gemischt alle") << int(Rechenart::Alle) << QStringList{"chkFolge:4"} << 340
                                       << "340 Aufgaben ausgewählt" << true << "340 Aufgaben ausgewählt" << genug;
    }
    void aufgabenzahl()
    {
        QFETCH(int, art);
        QFETCH(QStringList, klicks);
        test::Umgebung u;
        auto& s = zurAuswahl(u, Rechenart(art));
        // Before any click, the accessible description already says that ten tasks are missing.
        QCOMPARE(s.cmdWeiter->accessibleDescription(), QStringLiteral("Noch mindestens 10 Aufgaben auswählen."));
        // Clicks run in list order, and each one toggles its box; a repeated label unticks.
        for (const QString& k : klicks)
            klick(kaestchen(s, k));
        QTEST(int(u.programm.zustand.Aufgabenanzahl), "anzahl");
        QTEST(s.lblAufgzahl->text(), "text");
        QTEST(s.lblAufgzahl->accessibleName(), "gesprochen");
        QTEST(s.cmdWeiter->isEnabled(), "weiter");
        QTEST(s.cmdWeiter->accessibleDescription(), "fehlt");
        // The tooltip stays the same whether Weiter is enabled or not; only the accessible
        // description changes.
        QCOMPARE(s.cmdWeiter->toolTip(), QStringLiteral("Zeit auswählen"));
    }

    // Weiter stores the ticked sets in build order, writes the protocol
    // lines and an order, hides the screen and opens frmZeit.
    void aufbau_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<int>("anzahl");
        // row is the 1-based index into Aufgaben and Protokoll. Rows follow the box order, not the
        // click order. Example for Addition: chkoUe fills rows 1–44, ending with "1 + 9", and
        // chkmUe fills rows 45–80.
        QTest::addColumn<QStringList>("zeilen"); // row|task|result
        QTest::newRow("Addition voll") << int(Rechenart::Addition) << QStringList{"chkoUe:8", "chkmUe:8"} << 80
            << QStringList{"1|0 + 2|2", "44|1 + 9|10", "45|9 + 2|11", "80|9 + 9|18"};
        QTest::newRow("Subtraktion voll") << int(Rechenart::Subtraktion) << QStringList{"chkoUe:8", "chkmUe:8"} << 80
            << QStringList{"1|2 - 2|0", "44|10 - 9|1", "45|11 - 2|9", "80|18 - 9|9"};
        // Within each AddSubtr set, the additions come before the subtractions. The "+ 2 / - 2"
        // set fills rows 1–9 with additions and rows 10–18 with subtractions. chkmUe starts at row
        // 89, and its first set takes rows 89–90.
        QTest::newRow("AddSubtr voll") << int(Rechenart::AddSubtr) << QStringList{"chkoUe:8", "chkmUe:8"} << 160
            << QStringList{"1|0 + 2|2", "9|8 + 2|10", "10|2 - 2|0", "88|10 - 9|1", "89|9 + 2|11", "90|11 - 2|9", "160|18 - 9|9"};
        QTest::newRow("Multiplikation voll") << int(Rechenart::Multiplikation) << QStringList{"chkFolge:9"} << 90
            << QStringList{"1|1 \u00b7 2|2", "90|10 \u00b7 10|100"};
        QTest::newRow("Division voll") << int(Rechenart::Division) << QStringList{"chkFolge:9"} << 90
            << QStringList{"1|2 : 2|1", "90|100 : 10|10"};
        // Each MultDiv set has ten products, then ten quotients: the "2" set fills rows 1–10 and
        // 11–20.
        QTest::newRow("MultDiv voll") << int(Rechenart::MultDiv) << QStringList{"chkFolge:9"} << 180
            << QStringList{"1|1 \u00b7 2|2", "10|10 \u00b7 2|20", "11|2 : 2|1", "180|100 : 10|10"};
        // The mixed screen stacks its sets as Addition 1–80, Subtraktion 81–160, Multiplikation
        // 161–250 and Division 251–340.
        QTest::newRow("gemischt voll") << int(Rechenart::Alle) << QStringList{"chkFolge:4"} << 340
            << QStringList{"1|0 + 2|2", "80|9 + 9|18", "81|2 - 2|0", "160|18 - 9|9", "161|1 \u00b7 2|2",
                           "250|10 \u00b7 10|100", "251|2 : 2|1", "340|100 : 10|10"};
        // Subtraktion takes rows 1–80 and Division rows 81–170, giving 80 + 90 = 170.
        QTest::newRow("gemischt Subtr Div") << int(Rechenart::Alle) << QStringList{"chkFolge:1", "chkFolge:3"} << 170
            << QStringList{"1|2 - 2|0", "80|18 - 9|9", "81|2 : 2|1", "170|100 : 10|10"};
        // Division is clicked first, yet Multiplikation still fills rows 1–90, because the box
        // order decides the rows.
        QTest::newRow("gemischt Mult Div") << int(Rechenart::Alle) << QStringList{"chkFolge:3", "chkFolge:2"} << 180
            << QStringList{"1|1 \u00b7 2|2", "90|10 \u00b7 10|100", "91|2 : 2|1"};
        // chkmUe:1 is clicked first, yet the chkoUe "+ 3" set fills rows 1–8 and the chkmUe "+ 3"
        // set fills rows 9–10.
        QTest::newRow("über beide Felder") << int(Rechenart::Addition) << QStringList{"chkmUe:1", "chkoUe:1"} << 10
            << QStringList{"1|0 + 3|3", "8|7 + 3|10", "9|8 + 3|11", "10|9 + 3|12"};
        QTest::newRow("+ 2 beide") << int(Rechenart::Addition) << QStringList{"chkoUe:0", "chkmUe:0"} << 10
            << QStringList{"1|0 + 2|2", "9|8 + 2|10", "10|9 + 2|11"};
        // chkFolge:5 (the 7s) is clicked before chkFolge:1 (the 3s), yet the 3s fill rows 1–10.
        QTest::newRow("Malfolgen 3 und 7") << int(Rechenart::Multiplikation) << QStringList{"chkFolge:5", "chkFolge:1"} << 20
            << QStringList{"1|1 \u00b7 3|3", "10|10 \u00b7 3|30", "11|1 \u00b7 7|7", "20|10 \u00b7 7|70"};
        QTest::newRow("Mal und durch 4") << int(Rechenart::MultDiv) << QStringList{"chkFolge:2"} << 20
            << QStringList{"1|1 \u00b7 4|4", "10|10 \u00b7 4|40", "11|4 : 4|1", "20|40 : 4|10"};
    }
    void aufbau()
    {
        QFETCH(int, art);
        QFETCH(QStringList, klicks);
        QFETCH(int, anzahl);
        QFETCH(QStringList, zeilen);
        test::Umgebung u;
        auto& s = zurAuswahl(u, Rechenart(art));
        for (const QString& k : klicks)
            klick(kaestchen(s, k));
        klick(s.cmdWeiter);
        const auto& z = u.programm.zustand;
        QCOMPARE(int(z.Aufgabenanzahl), anzahl);
        // For each listed row, checks the task in column 0, the result in column 1, and the
        // protocol text "task = result".
        for (const QString& zeile : zeilen) {
            const QStringList t = zeile.split(QLatin1Char('|'));
            const int r = t[0].toInt();
            QCOMPARE(z.Aufgaben(r, 0), t[1]);
            QCOMPARE(z.Aufgaben(r, 1), t[2]);
            QCOMPARE(z.Protokoll(r), t[1] + QStringLiteral(" = ") + t[2]);
        }
        // Row 0 is never filled; tasks start at row 1.
        QVERIFY(z.Aufgaben(0, 0).isEmpty());
        // The row after the last task is checked only while there is such a row below
        // kLetzteZeile; it must be blank in both the task and the protocol.
        if (anzahl < kLetzteZeile)
            QVERIFY(z.Aufgaben(anzahl + 1, 0).isEmpty() && z.Protokoll(anzahl + 1).isEmpty());
        QVERIFY(test::istPermutation(z, anzahl));
        // A valid build shows no message on the platform.
        QVERIFY(u.plattform.meldungen().isEmpty());
        // After Weiter, only frmStart and frmZeit are visible.
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmZeit"}));
        QCOMPARE(u.hole<FrmZeit>().windowModality(), Qt::ApplicationModal);
        QCOMPARE(u.programm.bildschirme.geladen(auswahlBildschirm(Rechenart(art))), &s); // hidden, not closed
    }

    // Weiter, Zurück on frmZeit, fewer ticks, Weiter: the second build
    // clears the rows of the first and draws a new order.
    void zweiterAufbau()
    {
        test::Umgebung u;
        auto& s = zurAuswahl(u, Rechenart::Addition);
        // Ticking both all-boxes gives 44 + 36 = 80.
        klick(s.chkoUe[8]);
        klick(s.chkmUe[8]);
        klick(s.cmdWeiter);
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), 80);
        klick(u.hole<FrmZeit>().cmdZurueck);
        // Zurück on frmZeit brings back the same selection screen, its label still at 80.
        QCOMPARE(u.sichtbare(), namen({"frmStart", "frmOptionenAdd"}));
        QCOMPARE(s.lblAufgzahl->text(), QStringLiteral("80 Aufgaben ausgewählt"));
        // Unticking the all-box keeps the sets, as alleKaestchen shows. So the loop below must
        // untick sets 0–7 one by one, which leaves chkmUe's 36.
        klick(s.chkoUe[8]);
        for (int i = 0; i < 8; ++i)
            klick(s.chkoUe[i]);
        QCOMPARE(s.lblAufgzahl->text(), QStringLiteral("36 Aufgaben ausgewählt"));
        klick(s.cmdWeiter);
        const auto& z = u.programm.zustand;
        QCOMPARE(int(z.Aufgabenanzahl), 36);
        // Row 1 is the first task of the chkmUe "+ 2" set, and row 36 is the last task of its "+
        // 9" set.
        QCOMPARE(z.Aufgaben(1, 0), QStringLiteral("9 + 2"));
        QCOMPARE(z.Aufgaben(36, 0), QStringLiteral("9 + 9"));
        // Rows 37 up to kLetzteZeile must be blank in all three texts. This proves the second
        // build cleared what the first build of 80 left behind.
        for (int r = 37; r <= kLetzteZeile; ++r)
            QVERIFY(z.Aufgaben(r, 0).isEmpty() && z.Aufgaben(r, 1).isEmpty() && z.Protokoll(r).isEmpty());
        QVERIFY(test::istPermutation(z, 36));
    }

    // Zurück hides the screen with its ticks; Abbrechen (or the window's
    // close box) closes it and the ticks are gone.
    void zurueckUndAbbrechen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("schliessfeld");
        // Two rows per kind, one per way of closing: 14 rows in all.
        for (Rechenart art : kAlle) {
            const QByteArray name = bildschirmName(auswahlBildschirm(art)).toLatin1();
            QTest::addRow("%s Abbrechen", name.constData()) << int(art) << false;
            QTest::addRow("%s Schliessfeld", name.constData()) << int(art) << true;
        }
    }
    void zurueckUndAbbrechen()
    {
        QFETCH(int, art);
        QFETCH(bool, schliessfeld);
        test::Umgebung u;
        auto* s = &zurAuswahl(u, Rechenart(art));
        // Picks the first box of whichever array the screen has: chkFolge[0] on the four chkFolge
        // screens, chkmUe[0] on the others.
        QCheckBox* box = s->chkFolge.isEmpty() ? s->chkmUe[0] : s->chkFolge[0];
        klick(box);
        // The label and the Weiter state are kept so they can be compared after the trip through
        // frmName.
        const QString text = s->lblAufgzahl->text();
        const bool weiter = s->cmdWeiter->isEnabled();

        klick(s->cmdZurueck);
        // Zurück leads to frmName, shown next to frmStart.
        QCOMPARE(u.sichtbare(), (QStringList{QStringLiteral("frmStart"), QStringLiteral("frmName")}));
        QCOMPARE(u.hole<FrmName>().windowModality(), Qt::ApplicationModal);
        klick(u.hole<FrmName>().cmdWeiter);
        // Weiter on frmName returns the same screen object, its tick and label unchanged.
        QCOMPARE(u.programm.bildschirme.geladen(auswahlBildschirm(Rechenart(art))), s);
        QVERIFY(box->isChecked());
        QCOMPARE(s->lblAufgzahl->text(), text);
        QCOMPARE(s->cmdWeiter->isEnabled(), weiter);

        // Closing through the window and pressing Abbrechen must end in the same state.
        if (schliessfeld)
            s->close();
        else
            klick(s->cmdAbbrechen);
        test::aufraeumen();
        QCOMPARE(u.sichtbare(), namen({"frmStart"}));
        // The selection screen is no longer loaded, while frmName stays loaded.
        QVERIFY(!u.geladen(auswahlBildschirm(Rechenart(art))));
        QVERIFY(u.geladen(BildschirmId::frmName)); // only hidden
        // s is fetched again from zurAuswahl, because the old screen was closed. Every box of the
        // new one starts unticked.
        s = &zurAuswahl(u, Rechenart(art));
        QCOMPARE(haken(s->chkoUe + s->chkmUe + s->chkFolge),
                 QList<bool>(s->chkoUe.size() + s->chkmUe.size() + s->chkFolge.size(), false));
        QCOMPARE(s->lblAufgzahl->text(), QStringLiteral("keine Aufgabe ausgewählt"));
        QVERIFY(!s->cmdWeiter->isEnabled());
    }

    // A screen found again with its old ticks builds from them, whatever
    // another selection screen counted in the meantime.
    void alteHakenNachAndererAuswahl()
    {
        test::Umgebung u;
        auto& add = zurAuswahl(u, Rechenart::Addition);
        klick(add.chkoUe[8]);                  // 44
        klick(add.cmdZurueck);
        klick(u.hole<FrmName>().cmdZurueck);   // back at the start screen
        auto& mult = zurAuswahl(u, Rechenart::Multiplikation);
        klick(mult.chkFolge[0]);
        // The multiplication tick sets the shared count to 10, the weight of the "Malfolge der 2"
        // set.
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), 10);
        klick(mult.cmdZurueck);
        klick(u.hole<FrmName>().cmdZurueck);
        // The Addition screen found again is the same object, its ticks kept.
        QCOMPARE(&zurAuswahl(u, Rechenart::Addition), &add);
        // The label still reads 44, even though the shared count was 10 in the meantime.
        QCOMPARE(add.lblAufgzahl->text(), QStringLiteral("44 Aufgaben ausgewählt"));
        klick(add.cmdWeiter);
        // Weiter counts again from this screen's ticks, so the build holds 44 rows. Row 44 is the
        // last task of the "+ 9" set, and row 45 stays empty.
        QCOMPARE(int(u.programm.zustand.Aufgabenanzahl), 44);
        QCOMPARE(u.programm.zustand.Aufgaben(44, 0), QStringLiteral("1 + 9"));
        QVERIFY(u.programm.zustand.Aufgaben(45, 0).isEmpty());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TstAuswahlbildschirme)
#include "tst_auswahlbildschirme.moc"
