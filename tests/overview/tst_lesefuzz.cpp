// SPDX-License-Identifier: GPL-3.0-or-later
// The reader under thousands of mutated protocols (bytes flipped, lines cut,
// repeated or swapped, huge numbers, other line ends): each is either read,
// and then written back by the writer's own pieces to the same text, with
// totals that agree everywhere, or skipped with a reason. Seeded: the same
// seed gives the same run (RK_FUZZ_SAAT overrides it, RK_FUZZ_ANZAHL the count).

#include "beispielordner.h"
#include "fuzzmutation.h"
#include "zufallsklasse.h"

#include "overview/klassenuebersicht.h"
#include "overview/tabellen.h"
#include "overview/faktentabelle.h"
#include "overview/uebersichtdruck.h"

#include <QRandomGenerator>
#include <QTest>

using namespace rk;
using namespace rk::uebersicht;
namespace pf = rk::protokollformat;

namespace {

// One mutation of a protocol's bytes.
QByteArray mutieren(QByteArray b, QRandomGenerator& z)
{
    if (b.isEmpty())
        return b;
    const quint32 art = z.bounded(10);
    if (test::zeilenMutieren(b, z, art))
        return b;
    auto stelle = [&](qsizetype n) { return test::zufallsstelle(z, n); };
    switch (art) {
    case 5: { // a huge or odd number in place of a digit
        static const QByteArrayList zahlen{"99999999999", "2147483647", "-2147483648", "4294967296", "0", "-0",
                                           "007", "-1", "999999999", "1000000000"};
        const qsizetype i = b.indexOf(QByteArray::number(z.bounded(10)), stelle(b.size()));
        if (i >= 0)
            b.replace(i, 1, zahlen.at(z.bounded(static_cast<quint32>(zahlen.size()))));
        break;
    }
    case 6: { // odd bytes
        static const QByteArrayList stuecke{QByteArray(1, '\0'), "\xFF", "\xC3\xBC", "\xEF\xBB\xBF", "\r", "\n", " ",
                                            " nicht gel\xF6st ", " (F:", "s)", " - ", ", "};
        b.insert(stelle(b.size() + 1), stuecke.at(z.bounded(static_cast<quint32>(stuecke.size()))));
        break;
    }
    case 7: // other line ends
        b.replace("\r\n", z.bounded(2) ? QByteArray("\n") : QByteArray("\r"));
        break;
    case 8: { // a right answer made wrong or the other way
        const qsizetype i = b.indexOf(" (F:", stelle(b.size()));
        if (i >= 0)
            b.remove(i + 2, 2);
        else if (const qsizetype r = b.indexOf(" (", stelle(b.size())); r >= 0)
            b.insert(r + 2, "F:");
        break;
    }
    default: { // the Fehlerzahl changed
        const qsizetype i = b.lastIndexOf("Fehlerzahl: ");
        if (i >= 0)
            b.insert(i + 12, QByteArray::number(z.bounded(3)));
        break;
    }
    }
    return b;
}

// The protocol written back with the writer's pieces.
QString zurueckgeschrieben(const pf::Protokoll& p)
{
    QStringList zeilen{pf::kopfzeile(p.name, p.klasse, p.datum), QString(), pf::anzahlzeile(p.aufgabenanzahl),
                       pf::zeitzeile(p.minuten), QString()};
    for (const pf::Aufgabenzeile& a : p.zeilen) {
        QString zeile = pf::aufgabenzeile(a.aufgabe(), QString::number(a.ergebnis));
        for (const pf::Antwort& x : a.antworten) {
            zeile += x.richtig ? pf::anmerkungRichtig(x.sekunden) : pf::anmerkungFalsch(QString::number(x.zahl), x.sekunden);
            if (x.aufgegeben)
                zeile += pf::kNichtGeloest;
        }
        zeilen << zeile;
    }
    zeilen << QString() << pf::fehlerzeile(p.fehlerzahl);
    return zeilen.join(pf::kZeilenende);
}

// Lines as the reader splits them: at LF, one CR before it dropped, no
// empty line after a final line end; no blanks at line ends (an editor may
// take the one after "nicht gelöst").
QString normal(const QString& text)
{
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (zeilen.size() > 1 && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    for (QString& z : zeilen) {
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
        while (z.endsWith(QLatin1Char(' ')))
            z.chop(1);
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

class TstLesefuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mutierteProtokolle()
    {
        const quint32 saat = qEnvironmentVariableIsSet("RK_FUZZ_SAAT") ? qEnvironmentVariableIntValue("RK_FUZZ_SAAT") : 20261212;
        const int anzahl = qEnvironmentVariableIsSet("RK_FUZZ_ANZAHL") ? qEnvironmentVariableIntValue("RK_FUZZ_ANZAHL") : 10000;
        QRandomGenerator z(saat);

        QList<QByteArray> vorlagen;
        for (const test::Uebung& u : {test::annaErste(), test::annaZweite(), test::ben(), test::meyer(), test::carla()})
            vorlagen << test::gespeichert(u);
        for (int i = 0; i < 20; ++i)
            vorlagen << alsWindows1252(test::zufallsprotokoll(z, QStringLiteral("Kind %1").arg(i % 7),
                                                              QStringLiteral("2 b"), 0.2, QDate(2026, 3, 1 + i)))
                            + "\r\n";

        Sammler sammler;
        int gelesen = 0;
        int fehler = 0;
        int antworten = 0;
        for (int n = 0; n < anzahl; ++n) {
            QByteArray bytes = vorlagen.at(z.bounded(static_cast<quint32>(vorlagen.size())));
            const int mutationen = 1 + static_cast<int>(z.bounded(3));
            for (int m = 0; m < mutationen; ++m)
                bytes = mutieren(bytes, z);
            const QString text = protokolltext(bytes);
            const pf::Leseergebnis e = pf::lesen(text);
            const QString fall = QStringLiteral("Fall %1 (Saat %2)").arg(n).arg(saat);
            if (!e.protokoll) {
                QVERIFY2(!e.grund.isEmpty(), qPrintable(fall));
                sammler.uebersprungen(QString::number(n), e.grund);
                continue;
            }
            const pf::Protokoll& p = *e.protokoll;
            int falsch = 0;
            for (const pf::Aufgabenzeile& a : p.zeilen) {
                QVERIFY2(!a.antworten.isEmpty(), qPrintable(fall));
                falsch += a.fehlversuche();
                antworten += static_cast<int>(a.antworten.size());
            }
            QVERIFY2(falsch == p.fehlerzahl, qPrintable(fall));
            QCOMPARE(normal(zurueckgeschrieben(p)), normal(text));
            sammler.protokoll(QString::number(n), p);
            ++gelesen;
            fehler += falsch;
        }
        // Both kinds must occur, or the mutations test nothing.
        QVERIFY2(gelesen > anzahl / 20 && gelesen < anzahl - anzahl / 20,
                 qPrintable(QStringLiteral("%1 von %2 gelesen").arg(gelesen).arg(anzahl)));

        const Klassenuebersicht u = std::move(sammler).ergebnis();
        QCOMPARE(u.protokolle.size() + u.uebersprungen.size(), anzahl);
        QCOMPARE(u.fehlversuche(), fehler);
        int aufgabenAntworten = 0;
        int aufgabenFehler = 0;
        int aufgabenAufgegeben = 0;
        for (const Aufgabenstatistik& a : u.aufgaben) {
            aufgabenAntworten += a.antworten;
            aufgabenFehler += a.fehlversuche;
            aufgabenAufgegeben += a.nichtGeloest;
            int falscheAntworten = 0;
            for (int anzahlFalsch : a.falscheAntworten)
                falscheAntworten += anzahlFalsch;
            QCOMPARE(falscheAntworten, a.fehlversuche);
            QVERIFY(a.nichtGeloest <= a.fehlversuche);
            QVERIFY(a.schuelerMitFehlversuch.size() <= u.schueler.size());
            QCOMPARE(a.haeufigsteFalscheAntwort().has_value(), a.fehlversuche > 0);
        }
        QCOMPARE(aufgabenAntworten, antworten);
        QCOMPARE(aufgabenFehler, fehler);
        int protokollAufgegeben = 0;
        for (const ProtokollEintrag& p : u.protokolle) {
            QVERIFY(p.ersterVersuchRichtig <= p.darbietungen && p.nichtGeloest <= p.darbietungen);
            protokollAufgegeben += p.nichtGeloest;
        }
        // Both tables count each give-up.
        QCOMPARE(protokollAufgegeben, aufgabenAufgegeben);
        int schuelerFehler = 0;
        for (const Schueler& s : u.schueler)
            for (const Antwortzahlen& w : s.aufgaben)
                schuelerFehler += w.fehlversuche;
        QCOMPARE(schuelerFehler, fehler);

        // The classes taken one by one add up to the whole.
        int klassenProtokolle = 0;
        int klassenAntworten = 0;
        for (int k = -1; k < u.klassen.size(); ++k) {
            const Klassenuebersicht teil = nurKlasse(u, k);
            klassenProtokolle += static_cast<int>(teil.protokolle.size());
            int teilFehler = 0;
            for (const Aufgabenstatistik& a : teil.aufgaben) {
                klassenAntworten += a.antworten;
                teilFehler += a.fehlversuche;
            }
            QCOMPARE(teilFehler, teil.fehlversuche());
        }
        QCOMPARE(klassenProtokolle, u.protokolle.size());
        QCOMPARE(klassenAntworten, aufgabenAntworten);

        // Every task of a sign has one cell or is listed beside the table.
        for (Rechenzeichen zeichen : {Rechenzeichen::Plus, Rechenzeichen::Minus, Rechenzeichen::Mal, Rechenzeichen::Durch}) {
            const Faktentabelle t = faktentabelleErstellen(u, zeichen);
            QList<int> gesehen = t.ausserhalb;
            for (int zelle : t.zellen)
                if (zelle >= 0)
                    gesehen << zelle;
            std::sort(gesehen.begin(), gesehen.end());
            QList<int> erwartet;
            for (int i = 0; i < u.aufgaben.size(); ++i)
                if (u.aufgaben.at(i).zeichen == zeichen)
                    erwartet << i;
            QCOMPARE(gesehen, erwartet);
        }
        QCOMPARE(protokolleCsv(u).count("\r\n"), u.protokolle.size() + 1);
        Druckvorlage vorlage;
        for (int i = 0; i < u.protokolle.size(); ++i)
            vorlage.protokolle << i;
        QVERIFY(!druckbildUebersicht(u, vorlage, [](const QString& t, Schriftart) { return 1.7 * t.size(); },
                                     [](Schriftart) { return 4.0; })
                     .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLesefuzz)
#include "tst_lesefuzz.moc"
