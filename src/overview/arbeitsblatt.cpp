// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/arbeitsblatt.h"

#include <algorithm>

namespace rk::uebersicht {

namespace {

namespace fl = arbeitsblattflaeche;

// At most this many rows of tasks on a page: the two columns hold an
// assignment.
constexpr int kHoechstensZeilen = kAuftragsaufgaben / 2;

} // namespace

QList<Druckstueck> druckbildArbeitsblaetter(const QList<Schuelerauftrag>& auftraege, const QString& gedruckt,
                                            const Breitenmass& breite, const Hoehenmass& zeilenhoehe)
{
    QList<Druckstueck> stuecke;
    const double aufgabenzeile = zeilenhoehe(Schriftart::Gross);
    // A row of tasks is a task and an empty line, for room to write.
    const double zeilenabstand = 2 * aufgabenzeile;
    const QString linie(std::max(1, static_cast<int>(fl::kLinie / std::max(breite(QStringLiteral("_"), Schriftart::Gross), 0.1))),
                        u'_');
    const double rechts = druckflaeche::kLinks + druckflaeche::kBreite;
    int seite = 0;
    for (const Schuelerauftrag& a : auftraege) {
        const QList<Rechenaufgabe>& aufgaben = a.auftrag.aufgaben;
        qsizetype erste = 0;
        do {
            ++seite;
            double y = druckflaeche::kOben;
            const double nameBis = a.auftrag.klasse.isEmpty() ? rechts : fl::kKlasse - 5.0;
            stuecke.append({seite, druckflaeche::kLinks, y,
                            abgeschnitten(QStringLiteral("Name: ") + a.auftrag.name, nameBis - druckflaeche::kLinks,
                                          Schriftart::Titel, breite),
                            Schriftart::Titel});
            if (!a.auftrag.klasse.isEmpty())
                stuecke.append({seite, fl::kKlasse, y,
                                abgeschnitten(QStringLiteral("Klasse: ") + a.auftrag.klasse, rechts - fl::kKlasse,
                                              Schriftart::Titel, breite),
                                Schriftart::Titel});
            y += zeilenhoehe(Schriftart::Titel);
            stuecke.append({seite, druckflaeche::kLinks, y, a.auftrag.titel, Schriftart::Fett});
            y += zeilenhoehe(Schriftart::Fett);
            stuecke.append({seite, druckflaeche::kLinks, y,
                            QStringLiteral("Rechne und schreibe das Ergebnis auf die Linie."), Schriftart::Normal});
            y += zeilenhoehe(Schriftart::Normal) + aufgabenzeile;

            // As many rows as fit above the footer, at least one.
            const int passen = std::max(1, static_cast<int>((druckflaeche::kUnten - y - aufgabenzeile) / zeilenabstand) + 1);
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
                // The tasks right-aligned, so that their "=" and the lines stand one under the other.
                const double x = (spalte == 0 ? druckflaeche::kLinks : fl::kRechteSpalte) + fl::kEinzug;
                for (qsizetype z = 0; z < texte.size(); ++z) {
                    const double zeileY = y + z * zeilenabstand;
                    stuecke.append({seite, x + breiteste - breite(texte.at(z), Schriftart::Gross), zeileY, texte.at(z),
                                    Schriftart::Gross});
                    stuecke.append({seite, x + breiteste + fl::kVorLinie, zeileY, linie, Schriftart::Gross});
                }
            }
            stuecke.append({seite, druckflaeche::kLinks, druckflaeche::kFusszeile,
                            QStringLiteral("Rechenkerne – Arbeitsblatt, gedruckt am ") + gedruckt, Schriftart::Klein});
            erste += hier;
        } while (erste < aufgaben.size());
    }
    seitenzahlen(stuecke, breite, Schriftart::Klein);
    return stuecke;
}

bool arbeitsblaetterDrucken(ui::Druckauftrag& auftrag, const QList<Schuelerauftrag>& auftraege, const QString& gedruckt)
{
    return drucken(auftrag, [&](const Breitenmass& breite, const Hoehenmass& hoehe) {
        return druckbildArbeitsblaetter(auftraege, gedruckt, breite, hoehe);
    });
}

} // namespace rk::uebersicht
