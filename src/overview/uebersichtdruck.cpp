// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/uebersichtdruck.h"

#include "overview/tabellen.h"
#include "overview/tabellenmodell.h"
#include "ui/drucker.h"
#include "ui/steuerelemente.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <numeric>

namespace rk::uebersicht {

namespace {

const QString kAuslassung = QStringLiteral("…");
constexpr double kZellabstand = 2.0;      // mm between columns
constexpr double kGroessterAbstand = 6.0; // at most, where there is room
constexpr double kKleinsterAbstand = 1.0; // at least, where there is none
constexpr int kTitelzeilen = 3;           // a column title on at most this many lines

struct Druckspalte {
    QString titel;
    bool zahl;           // right-aligned
    bool dehnbar = false; // gives way when the table is too wide
};

// Places texts line by line and begins a new page when the next line
// would reach below the printable area.
class Satz {
public:
    Satz(const std::function<double(const QString&, Schriftart)>& breite, const std::function<double(Schriftart)>& hoehe)
        : m_breite(breite), m_hoehe(hoehe)
    {
    }

    // Room for `zeilen` lines of the font; otherwise a new page. Returns
    // whether a new page began.
    bool platz(Schriftart schrift, int zeilen = 1)
    {
        if (m_y + zeilen * m_hoehe(schrift) <= druckflaeche::kUnten)
            return false;
        ++m_seite;
        m_y = druckflaeche::kOben;
        return true;
    }

    void zeile(const QString& text, Schriftart schrift)
    {
        platz(schrift);
        setzen(druckflaeche::kLinks, text, schrift, druckflaeche::kBreite, false);
        m_y += m_hoehe(schrift);
    }

    // A text over as many lines as it needs, broken at blanks.
    void absatz(const QString& text, Schriftart schrift)
    {
        QString zeileBisher;
        for (const QString& wort : text.split(QLatin1Char(' '))) {
            const QString laenger = zeileBisher.isEmpty() ? wort : zeileBisher + QLatin1Char(' ') + wort;
            if (!zeileBisher.isEmpty() && m_breite(laenger, schrift) > druckflaeche::kBreite) {
                zeile(zeileBisher, schrift);
                zeileBisher = wort;
            } else {
                zeileBisher = laenger;
            }
        }
        zeile(zeileBisher, schrift);
    }

    void abstand(double mm) { m_y += mm; }

    // A table: each column as wide as its widest text, the titles of more
    // than one word on up to three lines. When that is too wide for the
    // page, the columns that may give way narrow down to their cells (their
    // titles end in "…"), then the columns move closer, then those columns
    // give way further (their cells end in "…" too); the others (names and
    // classes) are never cut unless they alone are wider than the page. A
    // table going on to a new page repeats its titles.
    void tabelle(const QString& ueberschrift, const QList<Druckspalte>& spalten, const QList<QStringList>& zeilen)
    {
        const qsizetype n = spalten.size();
        QList<QStringList> titel(kTitelzeilen);
        QList<double> breiten(n, 0.0);
        QList<double> zellen(n, 0.0);
        for (qsizetype i = 0; i < n; ++i) {
            const QStringList teile = zeilenweise(spalten.at(i).titel, 0, kTitelzeilen).split(QLatin1Char('\n'));
            // The title stands at the bottom of its lines.
            for (int z = 0; z < kTitelzeilen; ++z)
                titel[z] << teile.value(z - (kTitelzeilen - teile.size()));
            for (const QString& t : teile)
                breiten[i] = std::max(breiten[i], m_breite(t, Schriftart::Fett));
        }
        for (const QStringList& z : zeilen)
            for (qsizetype i = 0; i < n; ++i)
                zellen[i] = std::max(zellen[i], m_breite(z.value(i), Schriftart::Normal));
        for (qsizetype i = 0; i < n; ++i)
            breiten[i] = std::max(breiten[i], zellen[i]);
        auto summe = [&breiten](double abstand) {
            return std::accumulate(breiten.cbegin(), breiten.cend(), abstand * (breiten.size() - 1));
        };
        auto dehnbare = [&](const auto& bis) {
            double platz = 0;
            for (qsizetype i = 0; i < n; ++i)
                platz += spalten.at(i).dehnbar ? breiten.at(i) - bis(i) : 0;
            return platz;
        };
        // Room to spare goes between the columns.
        m_abstand = kZellabstand;
        if (summe(kZellabstand) < druckflaeche::kBreite && n > 1)
            m_abstand = std::min(kGroessterAbstand, kZellabstand + (druckflaeche::kBreite - summe(kZellabstand)) / (n - 1));
        // The columns that give way narrow to their cells, then to nothing,
        // each in proportion to what it can give.
        const std::function<double(qsizetype)> stufen[] = {[&zellen](qsizetype i) { return zellen.at(i); },
                                                           [](qsizetype) { return 0.0; }};
        for (int stufe = 0; stufe < 2; ++stufe) {
            if (stufe == 1 && n > 1 && summe(m_abstand) > druckflaeche::kBreite)
                m_abstand = std::max(kKleinsterAbstand, m_abstand - (summe(m_abstand) - druckflaeche::kBreite) / (n - 1));
            const double zuviel = summe(m_abstand) - druckflaeche::kBreite;
            const double platz = dehnbare(stufen[stufe]);
            if (zuviel <= 0 || platz <= 0)
                continue;
            const double anteil = std::min(1.0, zuviel / platz);
            for (qsizetype i = 0; i < n; ++i)
                if (spalten.at(i).dehnbar)
                    breiten[i] -= (breiten.at(i) - stufen[stufe](i)) * anteil;
        }
        // Still too wide (names wider than the page): every column gives way.
        // (What the steps above made fit may be a rounding error wider.)
        if (const double rest = summe(m_abstand); rest > druckflaeche::kBreite + 1e-6)
            for (double& b : breiten)
                b *= (druckflaeche::kBreite - m_abstand * (n - 1)) / (rest - m_abstand * (n - 1));

        auto kopf = [&] {
            for (const QStringList& zeile : std::as_const(titel))
                if (!zeile.join(QString()).isEmpty())
                    tabellenzeile(spalten, breiten, zeile, Schriftart::Fett);
        };
        // The heading, the column titles and a first row stay together.
        platz(Schriftart::Fett, kTitelzeilen + 2);
        abstand(m_hoehe(Schriftart::Normal) * 0.5);
        zeile(ueberschrift, Schriftart::Fett);
        kopf();
        for (const QStringList& z : zeilen) {
            if (platz(Schriftart::Normal))
                kopf();
            tabellenzeile(spalten, breiten, z, Schriftart::Normal);
        }
    }

    QList<Druckstueck> stuecke() const { return m_stuecke; }

private:
    void tabellenzeile(const QList<Druckspalte>& spalten, const QList<double>& breiten, const QStringList& zellen,
                       Schriftart schrift)
    {
        double x = druckflaeche::kLinks;
        for (qsizetype i = 0; i < spalten.size(); ++i) {
            setzen(x, zellen.value(i), schrift, breiten.at(i), spalten.at(i).zahl);
            x += breiten.at(i) + m_abstand;
        }
        m_y += m_hoehe(schrift);
    }

    void setzen(double x, const QString& text, Schriftart schrift, double breite, bool rechts)
    {
        if (text.isEmpty())
            return;
        const QString passend = abgeschnitten(text, breite, schrift, m_breite);
        const double links = rechts ? x + breite - m_breite(passend, schrift) : x;
        m_stuecke.append({m_seite, links, m_y, passend, schrift});
    }

    const std::function<double(const QString&, Schriftart)>& m_breite;
    const std::function<double(Schriftart)>& m_hoehe;
    QList<Druckstueck> m_stuecke;
    int m_seite = 1;
    double m_y = druckflaeche::kOben;
    double m_abstand = kZellabstand;
};

// The columns of the two tables, as the window and the CSV files head them:
// the figures right-aligned from `ersteZahl` on; the columns before
// `ersteDehnbare` (the names, the classes) never give way.
QList<Druckspalte> druckspalten(const QStringList& titel, int ersteZahl, int ersteDehnbare)
{
    QList<Druckspalte> spalten;
    for (int i = 0; i < titel.size(); ++i)
        spalten.append({titel.at(i), i >= ersteZahl, i >= ersteDehnbare});
    return spalten;
}

} // namespace

QFont druckschrift(Schriftart art)
{
    switch (art) {
    case Schriftart::Titel:
        return ui::schrift(QStringLiteral("Arial"), 14, true);
    case Schriftart::Fett:
        return ui::schrift(QStringLiteral("Arial"), 9, true);
    case Schriftart::Gross:
        return ui::schrift(QStringLiteral("Arial"), 20, false);
    case Schriftart::Klein:
        return ui::schrift(QStringLiteral("Arial"), 7, false);
    case Schriftart::Normal:
        break;
    }
    return ui::schrift(QStringLiteral("Arial"), 9, false);
}

QList<Druckstueck> druckbildUebersicht(const Klassenuebersicht& u, const Druckvorlage& vorlage,
                                       const std::function<double(const QString&, Schriftart)>& breite,
                                       const std::function<double(Schriftart)>& zeilenhoehe)
{
    Satz satz(breite, zeilenhoehe);
    satz.zeile(QStringLiteral("Rechenkerne – Klassenübersicht"), Schriftart::Titel);
    satz.zeile(QStringLiteral("Ordner: ") + vorlage.ordner, Schriftart::Normal);
    satz.zeile(QStringLiteral("Stand: ") + vorlage.stand, Schriftart::Normal);
    satz.absatz(vorlage.zusammenfassung, Schriftart::Normal);

    QList<QStringList> aufgaben;
    for (const Aufgabenstatistik& a : u.aufgaben)
        aufgaben << aufgabenFelder(a);
    satz.tabelle(QStringLiteral("Aufgaben, die schwierigsten zuerst"),
                 druckspalten(aufgabenSpalten(), AErgebnis, AErgebnis), aufgaben);

    // The file name of a protocol is left out on paper.
    auto ohneDatei = [](QStringList felder) {
        felder.removeAt(PDatei);
        return felder;
    };
    QList<QStringList> protokolle;
    for (int i : vorlage.protokolle)
        protokolle << ohneDatei(protokollFelder(u.protokolle.at(i)));
    const QStringList protokolltitel = ohneDatei(protokollSpalten());
    satz.tabelle(QStringLiteral("Protokolle (") + vorlage.protokollauswahl + QStringLiteral(")"),
                 druckspalten(protokolltitel, PAufgaben, PDatum), protokolle);

    if (!u.uebersprungen.isEmpty()) {
        QList<QStringList> uebersprungen;
        for (const Uebersprungen& x : u.uebersprungen)
            uebersprungen << QStringList{x.datei, x.grund};
        satz.tabelle(QStringLiteral("Übersprungene Dateien"),
                     {{QStringLiteral("Datei"), false, true}, {QStringLiteral("Grund"), false, true}}, uebersprungen);
    }

    QList<Druckstueck> stuecke = satz.stuecke();
    seitenzahlen(stuecke, breite, Schriftart::Normal);
    return stuecke;
}

QString abgeschnitten(const QString& text, double mm, Schriftart schrift, const Breitenmass& breite)
{
    if (breite(text, schrift) <= mm)
        return text;
    QString passend = text;
    while (!passend.isEmpty() && breite(passend + kAuslassung, schrift) > mm)
        passend.chop(1);
    return passend + kAuslassung;
}

void seitenzahlen(QList<Druckstueck>& stuecke, const Breitenmass& breite, Schriftart schrift)
{
    int seiten = 1;
    for (const Druckstueck& s : std::as_const(stuecke))
        seiten = std::max(seiten, s.seite);
    for (int s = 1; s <= seiten; ++s) {
        const QString fuss = QStringLiteral("Seite %1 von %2").arg(s).arg(seiten);
        stuecke.append({s, druckflaeche::kLinks + druckflaeche::kBreite - breite(fuss, schrift), druckflaeche::kFusszeile,
                        fuss, schrift});
    }
    std::stable_sort(stuecke.begin(), stuecke.end(),
                     [](const Druckstueck& a, const Druckstueck& b) { return a.seite < b.seite; });
}

bool drucken(ui::Druckauftrag& auftrag,
             const std::function<QList<Druckstueck>(const Breitenmass&, const Hoehenmass&)>& setzen)
{
    // Every letter measured once per font.
    QHash<std::pair<int, char16_t>, double> breiten;
    auto breite = [&auftrag, &breiten](const QString& text, Schriftart art) {
        double mm = 0;
        for (const QChar zeichen : text) {
            const auto schluessel = std::pair(static_cast<int>(art), zeichen.unicode());
            auto it = breiten.constFind(schluessel);
            if (it == breiten.cend())
                it = breiten.insert(schluessel, auftrag.zeichenbreiteMm(QString(zeichen), druckschrift(art)));
            mm += *it;
        }
        return mm;
    };
    auto hoehe = [&auftrag](Schriftart art) { return auftrag.zeilenhoeheMm(druckschrift(art)); };
    int seite = 1;
    for (const Druckstueck& s : setzen(breite, hoehe)) {
        for (; seite < s.seite; ++seite)
            auftrag.neueSeite();
        auftrag.zeichne(s.x, s.y, s.text, druckschrift(s.schrift));
    }
    return auftrag.beenden();
}

bool uebersichtDrucken(ui::Druckauftrag& auftrag, const Klassenuebersicht& uebersicht, const Druckvorlage& vorlage)
{
    return drucken(auftrag, [&](const Breitenmass& breite, const Hoehenmass& hoehe) {
        return druckbildUebersicht(uebersicht, vorlage, breite, hoehe);
    });
}

} // namespace rk::uebersicht
