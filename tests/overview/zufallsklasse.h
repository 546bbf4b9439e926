// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A class that practises: random practices of the real task sets, answered
// by pupils who get better over the weeks, saved as the program saves its
// protocols (the program's protocol text, Windows-1252, CR LF). For the
// benchmark, the pictures of the window and the reader's fuzz test.

#include "evaluation/protokoll.h"
#include "evaluation/protokolldatei.h"
#include "evaluation/protokollformat.h"
#include "selection/katalog.h"
#include "state/programmzustand.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rk::test {

struct Klassenplan {
    int schueler = 25;
    int protokolle = 200;
    quint32 saat = 1;
    QDate anfang{2026, 9, 7};
    int tage = 70;
};

// One random practice as the protocol screen would show it.
inline QString zufallsprotokoll(QRandomGenerator& zufall, const QString& name, const QString& klasse,
                                double koennen, const QDate& datum)
{
    namespace pf = protokollformat;
    const auto art = static_cast<Rechenart>(zufall.bounded(7));
    const katalog::Katalog& k = katalog::fuer(art);
    // One to three task sets of the screen.
    std::vector<katalog::Zeile> liste;
    const int saetze = 1 + static_cast<int>(zufall.bounded(2));
    for (int i = 0; i < saetze; ++i) {
        const katalog::Feld& feld = k.felder.at(zufall.bounded(static_cast<quint32>(k.felder.size())));
        const katalog::Satz& satz = feld.saetze.at(zufall.bounded(static_cast<quint32>(feld.saetze.size())));
        for (const katalog::Zeile& z : satz.zeilen)
            if (liste.size() < 340 && std::find(liste.begin(), liste.end(), z) == liste.end())
                liste.push_back(z);
    }
    Programmzustand zustand;
    zustand.Schuelername = name;
    zustand.Klasse = klasse;
    zustand.Aufgabenanzahl = static_cast<int>(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        zustand.Protokoll(static_cast<int>(i) + 1) = pf::aufgabenzeile(liste[i].aufgabe, liste[i].ergebnis);

    const int durchlaeufe = 1 + static_cast<int>(zufall.bounded(2));
    int gestellt = 0;
    int sekunden = 0;
    std::vector<int> reihe(liste.size());
    for (int d = 0; d < durchlaeufe; ++d) {
        for (std::size_t i = 0; i < reihe.size(); ++i)
            reihe[i] = static_cast<int>(i);
        std::shuffle(reihe.begin(), reihe.end(), zufall);
        for (int r : reihe) {
            // Now and then the practice is cancelled.
            if (zufall.generateDouble() < 0.003)
                break;
            ++gestellt;
            const katalog::Zeile& z = liste[static_cast<std::size_t>(r)];
            const int ergebnis = z.ergebnis.toInt();
            // Larger results are harder.
            const double schwer = std::min(0.9, koennen * (0.4 + ergebnis / (ergebnis > 20 ? 40.0 : 12.0)));
            QString& zeile = zustand.Protokoll(r + 1);
            for (int versuch = 1;; ++versuch) {
                const int zeit = 1 + static_cast<int>(zufall.bounded(2 + static_cast<int>(8 * schwer)));
                sekunden += zeit + 2;
                if (zufall.generateDouble() >= schwer) {
                    zeile += pf::anmerkungRichtig(zeit);
                    break;
                }
                // Off by a little, or in the times tables by one row ("7 · 8 = 48").
                const int zweite = z.aufgabe.section(QLatin1Char(' '), 2, 2).toInt();
                const int abstand = z.aufgabe.contains(QChar(0x00B7)) && zufall.bounded(2) ? zweite
                                                                                             : 1 + static_cast<int>(zufall.bounded(2));
                const int daneben = std::max(0, ergebnis + (zufall.bounded(2) ? abstand : -abstand));
                zeile += pf::anmerkungFalsch(QString::number(daneben == ergebnis ? ergebnis + 1 : daneben), zeit);
                if (versuch == 5) {
                    zeile += pf::kNichtGeloest;
                    break;
                }
            }
        }
    }
    zustand.Aufgabennummer = gestellt;
    zustand.Startzeit = static_cast<float>(28800 + zufall.bounded(20000));
    zustand.Zeitstempel = zustand.Startzeit + static_cast<float>(sekunden);
    return protokollErstellen(zustand, datum.toString(QStringLiteral("dd.MM.yy")));
}

// Writes the class's protocols into `ordner` (one folder per class), as the
// program saves them. Returns the bytes written.
inline qint64 zufallsklasseSchreiben(const QString& ordner, const Klassenplan& plan)
{
    static const QStringList kNamen{
        QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Carla"),  QStringLiteral("David"),
        QStringLiteral("Emma"),  QStringLiteral("Finn"),   QStringLiteral("Greta"),  QStringLiteral("Hannes"),
        QStringLiteral("Ida"),   QStringLiteral("Jonas"),  QStringLiteral("Klara"),  QStringLiteral("Leon"),
        QStringLiteral("Mia"),   QStringLiteral("Noah"),   QStringLiteral("Olivia"), QStringLiteral("Paul"),
        QStringLiteral("Rosa"),  QStringLiteral("Samuel"), QStringLiteral("Tara"),   QStringLiteral("Umut"),
        QStringLiteral("Vera"),  QStringLiteral("Willi"),  QStringLiteral("Xenia"),  QStringLiteral("Yusuf"),
        QStringLiteral("Zoë")};
    static const QStringList kKlassen{QStringLiteral("3 a"), QStringLiteral("3 b"), QStringLiteral("4 a")};
    QRandomGenerator zufall(plan.saat);
    std::vector<double> koennen;
    for (int s = 0; s < plan.schueler; ++s)
        koennen.push_back(0.03 + 0.22 * zufall.generateDouble());
    qint64 bytes = 0;
    for (int i = 0; i < plan.protokolle; ++i) {
        const int s = static_cast<int>(zufall.bounded(static_cast<quint32>(plan.schueler)));
        const QString name = kNamen.at(s % kNamen.size()) + (s < kNamen.size() ? QString() : QString::number(s / kNamen.size()));
        const QString klasse = kKlassen.at(s % kKlassen.size());
        const int tag = static_cast<int>(zufall.bounded(static_cast<quint32>(std::max(plan.tage, 1))));
        const QDate datum = plan.anfang.addDays(tag);
        // Practice makes better: by the last day half the mistakes.
        const double heute = koennen[static_cast<std::size_t>(s)] * (1.0 - 0.5 * tag / std::max(plan.tage, 1));
        const QByteArray inhalt =
            alsWindows1252(zufallsprotokoll(zufall, name, klasse, heute, datum) + protokollformat::kZeilenende);
        const QString unterordner = QDir(ordner).filePath(QString(klasse).remove(QLatin1Char(' ')));
        QDir().mkpath(unterordner);
        QFile datei(QDir(unterordner).filePath(
            QStringLiteral("%1_%2_%3.txt").arg(name, datum.toString(QStringLiteral("yyyyMMdd"))).arg(i)));
        // Saved in the afternoon of its day: the order of one day's
        // protocols does not depend on how fast they were written.
        if (datei.open(QIODevice::WriteOnly)) {
            bytes += datei.write(inhalt);
            datei.flush();
            datei.setFileTime(QDateTime(datum, QTime(16, 0)), QFileDevice::FileModificationTime);
        }
    }
    return bytes;
}

} // namespace rk::test
