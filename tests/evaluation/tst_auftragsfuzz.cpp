// SPDX-License-Identifier: GPL-3.0-or-later
// The assignment reader under thousands of mutated files (bytes flipped,
// lines cut, repeated, left out or swapped, signs and numbers changed,
// byte-order marks, NUL bytes and other line ends): each is either read, and
// then holds only tasks of the program, each once, which the writer writes
// and the reader reads back the same; or it is refused with a reason that
// names a line of the file, if any. Seeded: the same seed gives the same run
// (RK_FUZZ_SAAT overrides it, RK_FUZZ_ANZAHL the count).

#include "evaluation/protokolldatei.h"
#include "fuzzmutation.h"
#include "evaluation/uebungsauftrag.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace rk;
namespace ua = rk::uebungsauftrag;

namespace {

using Z = protokollformat::Rechenzeichen;

// A file as a teacher writes it by hand: the program's notation mixed with
// the other spellings, results now and then, comments and empty lines.
QByteArray vonHand(QRandomGenerator& z)
{
    static const QStringList zeichen{"+", "-", "\u2212", "\u00b7", "*", "x", "\u00d7", ":", "/", "\u00f7"};
    QStringList zeilen{ua::kKennung, QStringLiteral("Name: Kind %1").arg(z.bounded(30)), QStringLiteral("Klasse: 2 b"),
                       QStringLiteral("# Übung")};
    const int anzahl = 1 + int(z.bounded(12));
    for (int i = 0; i < anzahl; ++i) {
        const QString blank = z.bounded(3) == 0 ? QString() : QStringLiteral(" ");
        const int erste = int(z.bounded(12));
        const int zweite = int(z.bounded(12));
        QString zeile = QString::number(erste) + blank + zeichen.at(z.bounded(qsizetype(zeichen.size()))) + blank
                        + QString::number(zweite);
        if (z.bounded(3) == 0)
            zeile += QStringLiteral(" = ") + QString::number(z.bounded(20));
        zeilen << zeile;
        if (z.bounded(5) == 0)
            zeilen << QString();
    }
    const QByteArray text = zeilen.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return z.bounded(2) ? text : alsWindows1252(QString::fromUtf8(text));
}

// A file the writer wrote for a random list of tasks (of the program or not).
QByteArray geschrieben(QRandomGenerator& z)
{
    ua::Auftrag auftrag{QStringLiteral("Anna"), QStringLiteral("3 a"), QStringLiteral("Malfolgen"), {}};
    const int anzahl = 1 + int(z.bounded(30));
    for (int i = 0; i < anzahl; ++i)
        auftrag.aufgaben << Rechenaufgabe{Z(z.bounded(4)), int(z.bounded(101)), int(z.bounded(11))};
    auftrag.aufgaben << Rechenaufgabe{Z::Mal, 7, 8};
    return ua::schreiben(auftrag);
}

// One mutation of a file's bytes.
QByteArray mutieren(QByteArray b, QRandomGenerator& z)
{
    const quint32 art = z.bounded(9);
    if (test::zeilenMutieren(b, z, art))
        return b;
    auto stelle = [&](qsizetype n) { return test::zufallsstelle(z, n); };
    switch (art) {
    case 5: { // a huge or odd number in place of a digit
        static const QByteArrayList zahlen{"99999999999", "2147483647", "4294967296", "0", "007", "-1", "999999999",
                                           "100", "11", ""};
        const qsizetype i = b.indexOf(QByteArray::number(z.bounded(10)), stelle(b.size()));
        if (i >= 0)
            b.replace(i, 1, zahlen.at(z.bounded(static_cast<quint32>(zahlen.size()))));
        break;
    }
    case 6: { // odd bytes and pieces of the format
        static const QByteArrayList stuecke{QByteArray(1, '\0'), "\xFF", "\xC3\xBC", "\xEF\xBB\xBF", "\r", "\n", " ",
                                            "\t", "\xC2\xB7", "\xD7", "\xE2\x88\x92", "=", " = 56", "#", "Name: ",
                                            "Titel: ", "Klasse:", "Rechenkerne-\xC3\x9C" "bungsauftrag\n", "\xDC"};
        b.insert(stelle(b.size() + 1), stuecke.at(z.bounded(static_cast<quint32>(stuecke.size()))));
        break;
    }
    case 7: // other line ends
        b.replace("\r\n", z.bounded(2) ? QByteArray("\n") : QByteArray("\r"));
        break;
    default: // a file grown beyond the limit
        if (z.bounded(8) == 0)
            b += QByteArray(ua::kHoechstensBytes, '#');
        break;
    }
    return b;
}

} // namespace

class TstAuftragsfuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mutierteDateien()
    {
        const quint32 saat = qEnvironmentVariableIsSet("RK_FUZZ_SAAT") ? qEnvironmentVariableIntValue("RK_FUZZ_SAAT") : 20261213;
        const int anzahl = qEnvironmentVariableIsSet("RK_FUZZ_ANZAHL") ? qEnvironmentVariableIntValue("RK_FUZZ_ANZAHL") : 5000;
        QRandomGenerator z(saat);
        static const QRegularExpression zeilengrund(QStringLiteral("^Zeile (\\d+): "));

        int gelesen = 0;
        for (int n = 0; n < anzahl; ++n) {
            QByteArray bytes = z.bounded(2) ? vonHand(z) : geschrieben(z);
            const int mutationen = int(z.bounded(4));
            for (int m = 0; m < mutationen; ++m)
                bytes = mutieren(bytes, z);
            const QString fall = QStringLiteral("Fall %1 (Saat %2)").arg(n).arg(saat);
            const ua::Leseergebnis e = ua::lesen(bytes);
            if (!e.auftrag) {
                // One sentence a line: each faulty line, at most ten of them.
                const QStringList gruende = e.grund.split(QLatin1Char('\n'));
                QVERIFY2(gruende.size() <= 11, qPrintable(fall));
                for (const QString& grund : gruende) {
                    QVERIFY2(grund.endsWith(QLatin1Char('.')), qPrintable(fall + QStringLiteral(": ") + e.grund));
                    const QRegularExpressionMatch zeile = zeilengrund.match(grund);
                    if (zeile.hasMatch())
                        QVERIFY2(zeile.captured(1).toInt() <= bytes.count('\n') + 1, qPrintable(fall));
                }
                continue;
            }
            ++gelesen;
            QVERIFY2(e.grund.isEmpty(), qPrintable(fall));
            const ua::Auftrag& a = *e.auftrag;
            QVERIFY2(!a.aufgaben.isEmpty() && a.aufgaben.size() <= ua::kHoechstensAufgaben, qPrintable(fall));
            for (qsizetype i = 0; i < a.aufgaben.size(); ++i) {
                QVERIFY2(istAufgabeDesProgramms(a.aufgaben.at(i)), qPrintable(fall));
                QVERIFY2(a.aufgaben.indexOf(a.aufgaben.at(i)) == i, qPrintable(fall));
            }
            for (const QString& kopf : {a.name, a.klasse, a.titel})
                QVERIFY2(!kopf.contains(QLatin1Char('\n')) && kopf == kopf.trimmed(), qPrintable(fall));
            // What the writer makes of it reads back with the same tasks.
            const ua::Leseergebnis zurueck = ua::lesen(ua::schreiben(a));
            QVERIFY2(zurueck.auftrag, qPrintable(fall + QStringLiteral(": ") + zurueck.grund));
            QVERIFY2(zurueck.auftrag->aufgaben == a.aufgaben, qPrintable(fall));
        }
        // Both kinds must occur, or the mutations test nothing.
        QVERIFY2(gelesen > anzahl / 20 && gelesen < anzahl - anzahl / 20,
                 qPrintable(QStringLiteral("%1 von %2 gelesen").arg(gelesen).arg(anzahl)));
    }
};

QTEST_GUILESS_MAIN(TstAuftragsfuzz)
#include "tst_auftragsfuzz.moc"
