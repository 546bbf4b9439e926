// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/arbeitsblatt.h"

#include "overview/uebungsauftraege.h"

#include <QRandomGenerator>

#include <algorithm>

namespace rk::uebersicht {

namespace {

namespace fl = arbeitsblattflaeche;

// At most this many rows of tasks on a page: the two columns hold a sheet.
constexpr int kHoechstensZeilen = kArbeitsblattAufgaben / 2;
// How often an open fact comes at most, and how many places of a sheet the
// open facts take at most when they come more than once: the others are
// known ones, so that the child succeeds at most tasks.
constexpr int kHoechstensWiederholt = 3;
constexpr int kHoechstensWiederholtOffen = 15;
// Columns of a pupil's solutions.
constexpr int kLoesungsspalten = 4;

// A seed that is the same on every computer for the same texts (FNV-1a).
quint32 saatVon(const QStringList& texte)
{
    quint32 saat = 2166136261u;
    for (const QString& text : texte) {
        for (const QChar z : text)
            saat = (saat ^ z.unicode()) * 16777619u;
        saat = (saat ^ 0xFFFFu) * 16777619u;
    }
    return saat;
}

// A heading with a small line below it: "Übungsblatt für Mia" and "Klasse
// 3 a · 20.11.2026". Returns the height it took.
double kopf(QList<Druckstueck>& stuecke, int seite, const QString& titel, const QString& klein, const Breitenmass& breite,
            const Hoehenmass& hoehe)
{
    const double y = druckflaeche::kOben;
    stuecke.append({seite, druckflaeche::kLinks, y, abgeschnitten(titel, druckflaeche::kBreite, Schriftart::Titel, breite),
                    Schriftart::Titel});
    stuecke.append({seite, druckflaeche::kLinks, y + hoehe(Schriftart::Titel),
                    abgeschnitten(klein, druckflaeche::kBreite, Schriftart::Klein, breite), Schriftart::Klein});
    return hoehe(Schriftart::Titel) + hoehe(Schriftart::Klein);
}

// The tasks of a sheet in two columns, each right-aligned so that their "="
// and the lines stand one under the other, from `erste` on, as many rows as
// fit from `y`; returns how many were set.
qsizetype aufgabenSetzen(QList<Druckstueck>& stuecke, int seite, double y, const QList<Rechenaufgabe>& aufgaben,
                         qsizetype erste, const Breitenmass& breite, const Hoehenmass& zeilenhoehe)
{
    const double aufgabenzeile = zeilenhoehe(Schriftart::Gross);
    const QString linie(std::max(1, static_cast<int>(fl::kLinie / std::max(breite(QStringLiteral("_"), Schriftart::Gross), 0.1))),
                        u'_');
    // A row is a task and room to write below it: at least one line of
    // room, up to two where the page has it.
    const qsizetype zeilenNoetig = std::min<qsizetype>((aufgaben.size() - erste + 1) / 2, kHoechstensZeilen);
    const double platz = druckflaeche::kUnten - y;
    const double zeilenabstand =
        std::clamp(platz / std::max<qsizetype>(zeilenNoetig, 1), 2 * aufgabenzeile, 3 * aufgabenzeile);
    // As many rows as fit above the footer, at least one.
    const int passen = std::max(1, static_cast<int>((platz - aufgabenzeile) / zeilenabstand) + 1);
    const qsizetype hier = std::min<qsizetype>(aufgaben.size() - erste, 2 * std::min(passen, kHoechstensZeilen));
    const qsizetype zeilen = (hier + 1) / 2;
    for (int spalte = 0; spalte < 2; ++spalte) {
        const qsizetype von = erste + spalte * zeilen;
        const qsizetype bis = std::min(erste + hier, von + zeilen);
        QStringList texte;
        double breiteste = 0;
        for (qsizetype i = von; i < bis; ++i) {
            texte << aufgaben.at(i).text() + QStringLiteral(" =");
            breiteste = std::max(breiteste, breite(texte.constLast(), Schriftart::Gross));
        }
        const double x = (spalte == 0 ? druckflaeche::kLinks : fl::kRechteSpalte) + fl::kEinzug;
        for (qsizetype z = 0; z < texte.size(); ++z) {
            const double zeileY = y + z * zeilenabstand;
            stuecke.append({seite, x + breiteste - breite(texte.at(z), Schriftart::Gross), zeileY, texte.at(z),
                            Schriftart::Gross});
            stuecke.append({seite, x + breiteste + fl::kVorLinie, zeileY, linie, Schriftart::Gross});
        }
    }
    return hier;
}

// The solutions of the sheets, on pages of their own from `seite` on.
void loesungenSetzen(QList<Druckstueck>& stuecke, int seite, const QList<Arbeitsblatt>& blaetter, const QString& gedruckt,
                     const Breitenmass& breite, const Hoehenmass& hoehe)
{
    const QString titel = QStringLiteral("Lösungen der Arbeitsblätter");
    const QString klein = QStringLiteral("gedruckt am ") + gedruckt;
    const double zeile = hoehe(Schriftart::Normal);
    const double spaltenbreite = druckflaeche::kBreite / kLoesungsspalten;
    double y = druckflaeche::kOben + kopf(stuecke, seite, titel, klein, breite, hoehe);
    const auto fusszeile = [&stuecke](int aufSeite) {
        stuecke.append({aufSeite, druckflaeche::kLinks, druckflaeche::kFusszeile,
                        QStringLiteral("Rechenkerne – Lösungen der Arbeitsblätter"), Schriftart::Klein});
    };
    fusszeile(seite);
    stuecke.append({seite, druckflaeche::kLinks, y,
                    QStringLiteral("Jedes Blatt in seiner Reihenfolge; fett, was noch nicht sicher ist."),
                    Schriftart::Klein});
    y += hoehe(Schriftart::Klein) + zeile;
    for (const Arbeitsblatt& blatt : blaetter) {
        // The sheet's left column in the first two columns, its right one in the others.
        const qsizetype links = (blatt.aufgaben.size() + 1) / 2;
        const qsizetype rechts = blatt.aufgaben.size() - links;
        const qsizetype zeilen = (links + 1) / 2;
        const double blockhoehe = hoehe(Schriftart::Fett) + zeilen * zeile;
        if (y + blockhoehe > druckflaeche::kUnten && y > druckflaeche::kOben + hoehe(Schriftart::Titel) + zeile * 2) {
            ++seite;
            y = druckflaeche::kOben + kopf(stuecke, seite, titel, klein, breite, hoehe) + zeile;
            fusszeile(seite);
        }
        const QString wer = blatt.klasse.isEmpty() ? blatt.name : blatt.name + QStringLiteral(" (") + blatt.klasse + u')';
        stuecke.append({seite, druckflaeche::kLinks, y, abgeschnitten(wer, druckflaeche::kBreite, Schriftart::Fett, breite),
                        Schriftart::Fett});
        y += hoehe(Schriftart::Fett);
        for (qsizetype i = 0; i < blatt.aufgaben.size(); ++i) {
            const bool linkeSpalte = i < links;
            const qsizetype inSpalte = linkeSpalte ? i : i - links;
            const qsizetype spaltenZeilen = linkeSpalte ? zeilen : (rechts + 1) / 2;
            const qsizetype spalte = (linkeSpalte ? 0 : 2) + inSpalte / spaltenZeilen;
            const Rechenaufgabe& a = blatt.aufgaben.at(i);
            const Schriftart schrift = blatt.offen.contains(a) ? Schriftart::Fett : Schriftart::Normal;
            stuecke.append({seite, druckflaeche::kLinks + spalte * spaltenbreite, y + (inSpalte % spaltenZeilen) * zeile,
                            protokollformat::aufgabenzeile(a.text(), QString::number(a.ergebnis())), schrift});
        }
        y += zeilen * zeile + zeile * 0.6;
    }
}

} // namespace

QList<Rechenaufgabe> arbeitsblattAufgaben(const QList<Rechenaufgabe>& offen, const QList<Rechenaufgabe>& sicher,
                                          const Zufallswahl& waehle)
{
    const QList<Rechenaufgabe> geuebt = offen.first(std::min<qsizetype>(offen.size(), kArbeitsblattAufgaben));
    if (geuebt.isEmpty())
        return {};
    const qsizetype mal =
        std::max<qsizetype>(1, std::min<qsizetype>(kHoechstensWiederholt, kHoechstensWiederholtOffen / geuebt.size()));
    const qsizetype offenePlaetze = mal * geuebt.size();
    const qsizetype freiePlaetze = kArbeitsblattAufgaben - offenePlaetze;

    // The known facts: those of a sign the open ones have first.
    QList<Rechenaufgabe> gleichesZeichen;
    QList<Rechenaufgabe> anderes;
    for (const Rechenaufgabe& a : sicher) {
        if (offen.contains(a) || gleichesZeichen.contains(a) || anderes.contains(a))
            continue;
        const bool gleich = std::any_of(geuebt.cbegin(), geuebt.cend(), [&a](const Rechenaufgabe& o) { return o.zeichen == a.zeichen; });
        (gleich ? gleichesZeichen : anderes).append(a);
    }
    QList<Rechenaufgabe> bekannt;
    for (QList<Rechenaufgabe>* topf : {&gleichesZeichen, &anderes}) {
        while (bekannt.size() < freiePlaetze && !topf->isEmpty())
            bekannt.append(topf->takeAt(std::clamp<qsizetype>(waehle(topf->size()), 0, topf->size() - 1)));
    }
    // Where they run out, each a second time.
    const qsizetype einmal = bekannt.size();
    for (qsizetype i = 0; i < einmal && bekannt.size() < freiePlaetze; ++i)
        bekannt.append(bekannt.at(i));

    // The open facts round after round, each round in an order of its own
    // (so that no answer can be copied from the row above), a round never
    // beginning with the fact the last one ended with.
    QList<Rechenaufgabe> runden;
    runden.reserve(offenePlaetze);
    for (qsizetype runde = 0; runde < mal; ++runde) {
        QList<Rechenaufgabe> topf = geuebt;
        const qsizetype anfang = runden.size();
        while (!topf.isEmpty())
            runden.append(topf.takeAt(std::clamp<qsizetype>(waehle(topf.size()), 0, topf.size() - 1)));
        if (anfang > 0 && geuebt.size() > 1 && runden.at(anfang) == runden.at(anfang - 1))
            runden.swapItemsAt(anfang, anfang + 1);
    }
    // At places spread evenly, the known ones in between.
    const qsizetype gesamt = offenePlaetze + bekannt.size();
    QList<bool> istOffen(gesamt, false);
    for (qsizetype i = 0; i < offenePlaetze; ++i)
        istOffen[(2 * i + 1) * gesamt / (2 * offenePlaetze)] = true;
    QList<Rechenaufgabe> blatt;
    blatt.reserve(gesamt);
    qsizetype naechsteOffene = 0;
    qsizetype naechsteBekannte = 0;
    for (qsizetype platz = 0; platz < gesamt; ++platz)
        blatt.append(istOffen.at(platz) ? runden.at(naechsteOffene++) : bekannt.at(naechsteBekannte++));
    return blatt;
}

QList<Arbeitsblatt> arbeitsblaetter(const Klassenuebersicht& u, const QString& gedruckt)
{
    QList<Arbeitsblatt> blaetter;
    for (const Schuelerauftrag& a : uebungsauftraege(u)) {
        const Schueler& schueler = u.schueler.at(a.schueler);
        QList<Rechenaufgabe> sicher;
        // In the order of the task table, so that the choice does not depend on a hash.
        for (int i = 0; i < u.aufgaben.size(); ++i) {
            const auto eigen = schueler.aufgaben.constFind(i);
            if (eigen == schueler.aufgaben.cend() || !eigen->sicher())
                continue;
            const Aufgabenstatistik& fakt = u.aufgaben.at(i);
            const Rechenaufgabe aufgabe{fakt.zeichen, fakt.erste, fakt.zweite};
            if (istAufgabeDesProgramms(aufgabe) && fakt.ergebnis == QString::number(aufgabe.ergebnis()))
                sicher.append(aufgabe);
        }
        QRandomGenerator zufall(saatVon({schueler.kennung.name, schueler.kennung.klasse, gedruckt}));
        Arbeitsblatt blatt{schueler.name, schueler.klasse, a.auftrag.aufgaben, {}};
        blatt.aufgaben = arbeitsblattAufgaben(blatt.offen, sicher, [&zufall](qsizetype anzahl) {
            return static_cast<qsizetype>(zufall.bounded(static_cast<quint32>(anzahl)));
        });
        blaetter.append(std::move(blatt));
    }
    return blaetter;
}

QList<Druckstueck> druckbildArbeitsblaetter(const QList<Arbeitsblatt>& blaetter, const QString& gedruckt,
                                            const Breitenmass& breite, const Hoehenmass& zeilenhoehe)
{
    QList<Druckstueck> stuecke;
    int seite = 0;
    for (const Arbeitsblatt& blatt : blaetter) {
        const QString titel = blatt.name.isEmpty() ? QStringLiteral("Übungsblatt")
                                                   : QStringLiteral("Übungsblatt für ") + blatt.name;
        const QString klein = (blatt.klasse.isEmpty() ? QString() : QStringLiteral("Klasse ") + blatt.klasse + QStringLiteral(" · "))
                              + gedruckt;
        qsizetype erste = 0;
        do {
            ++seite;
            double y = druckflaeche::kOben + kopf(stuecke, seite, titel, klein, breite, zeilenhoehe);
            y += zeilenhoehe(Schriftart::Normal) * 0.5;
            stuecke.append({seite, druckflaeche::kLinks, y, QStringLiteral("Rechne und schreibe das Ergebnis auf die Linie."),
                            Schriftart::Normal});
            y += zeilenhoehe(Schriftart::Normal) + zeilenhoehe(Schriftart::Gross);
            erste += aufgabenSetzen(stuecke, seite, y, blatt.aufgaben, erste, breite, zeilenhoehe);
            stuecke.append({seite, druckflaeche::kLinks, druckflaeche::kFusszeile, QStringLiteral("Rechenkerne – Arbeitsblatt"),
                            Schriftart::Klein});
        } while (erste < blatt.aufgaben.size());
    }
    if (!blaetter.isEmpty())
        loesungenSetzen(stuecke, seite + 1, blaetter, gedruckt, breite, zeilenhoehe);
    seitenzahlen(stuecke, breite, Schriftart::Klein);
    return stuecke;
}

bool arbeitsblaetterDrucken(ui::Druckauftrag& auftrag, const QList<Arbeitsblatt>& blaetter, const QString& gedruckt)
{
    return drucken(auftrag, [&](const Breitenmass& breite, const Hoehenmass& hoehe) {
        return druckbildArbeitsblaetter(blaetter, gedruckt, breite, hoehe);
    });
}

} // namespace rk::uebersicht
