// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/klassenuebersicht.h"

#include <algorithm>
#include <numeric>

namespace rk::uebersicht {

namespace {

// a/b > c/d, exactly, for non-negative counts and positive denominators.
bool groessererAnteil(qint64 a, qint64 b, qint64 c, qint64 d)
{
    // Cross-multiplying avoids division and rounding, and qint64 keeps the products of int counts
    // from overflowing. For example, 1/3 against 2/7 gives 1*7 = 7 > 2*3 = 6, so the result is
    // true.
    return a * d > c * b;
}

} // namespace

void protokolleUmnummerieren(QList<Schueler>& schueler, const QList<int>& neu)
{
    // neu maps each old protocol index to its new one.
    for (Schueler& s : schueler)
        for (EigeneAufgabe& a : s.aufgaben)
            a.entscheidend.protokolleUmnummerieren(neu);
}

// Sums each task over all pupils, keeps only the tasks that at least one pupil had, and orders
// them hardest first. It then rekeys each pupil's tasks to the new positions and fills in the
// per-task pupil counts.
void aufgabenBilden(Klassenuebersicht& u, const QList<Aufgabenkennung>& kennungen)
{
    QList<Aufgabenstatistik> summen(kennungen.size());
    QList<bool> getroffen(kennungen.size(), false);
    for (qsizetype i = 0; i < kennungen.size(); ++i)
        static_cast<Aufgabenkennung&>(summen[i]) = kennungen.at(i);
    for (const Schueler& s : u.schueler) {
        for (auto it = s.aufgaben.cbegin(); it != s.aufgaben.cend(); ++it) {
            // Here the key is still an index into kennungen; after the renumbering below it
            // indexes u.aufgaben.
            summen[it.key()].dazu(it.value());
            getroffen[it.key()] = true;
        }
    }
    QList<int> reihe;
    for (int i = 0; i < kennungen.size(); ++i)
        if (getroffen.at(i))
            reihe.append(i);
    // Each pair is compared both ways, so equal rates such as 2/10 and 1/5 fall through to
    // aufgabeVor.
    std::stable_sort(reihe.begin(), reihe.end(), [&summen](int a, int b) {
        const Aufgabenstatistik& x = summen.at(a);
        const Aufgabenstatistik& y = summen.at(b);
        if (groessererAnteil(x.fehlversuche, x.antworten, y.fehlversuche, y.antworten))
            return true;
        if (groessererAnteil(y.fehlversuche, y.antworten, x.fehlversuche, x.antworten))
            return false;
        return aufgabeVor(x, y);
    });
    // A task that no pupil had keeps -1. Every key in a pupil's map was marked getroffen above, so
    // the lookup below never yields -1.
    QList<int> neu(kennungen.size(), -1);
    u.aufgaben.clear();
    u.aufgaben.reserve(reihe.size());
    for (int alt : reihe) {
        neu[alt] = static_cast<int>(u.aufgaben.size());
        u.aufgaben.append(std::move(summen[alt]));
    }
    // Pupils are visited in index order, so schuelerMitFehlversuch comes out ascending.
    for (int s = 0; s < u.schueler.size(); ++s) {
        QHash<int, EigeneAufgabe> eigene;
        eigene.reserve(u.schueler.at(s).aufgaben.size());
        for (auto it = u.schueler[s].aufgaben.begin(); it != u.schueler[s].aufgaben.end(); ++it) {
            const int aufgabe = neu.at(it.key());
            Aufgabenstatistik& summe = u.aufgaben[aufgabe];
            if (it.value().fehlversuche > 0)
                summe.schuelerMitFehlversuch.append(s);
            ++summe.schuelerGetroffen;
            if (it.value().sicher())
                ++summe.sicherBei;
            eigene.insert(aufgabe, std::move(it.value()));
        }
        // The pupil's old map is replaced by one keyed by the new task positions.
        u.schueler[s].aufgaben = std::move(eigene);
    }
}

QString ProtokollEintrag::datumAnzeige() const
{
    // Without a valid date, the text is shown as it was read.
    if (!datum.isValid())
        return datumText;
    // "dd.MM.yyyy" by hand: a format is read anew at each call, and the
    // tables ask for every protocol's date.
    const int jahr = datum.year();
    // Years outside 1 to 9999 do not fit the four digits built below.
    if (jahr < 1 || jahr > 9999)
        return datum.toString(QStringLiteral("dd.MM.yyyy"));
    const auto ziffer = [](int z) { return QChar(u'0' + z); };
    // Each part is split into digits with leading zeros; for example, day 5 gives 0 and 5, and
    // year 987 gives 0, 9, 8 and 7.
    const QChar zeichen[10] = {ziffer(datum.day() / 10),    ziffer(datum.day() % 10),    QChar(u'.'),
                               ziffer(datum.month() / 10),  ziffer(datum.month() % 10),  QChar(u'.'),
                               ziffer(jahr / 1000),         ziffer(jahr / 100 % 10),     ziffer(jahr / 10 % 10),
                               ziffer(jahr % 10)};
    return QString(zeichen, 10);
}

std::optional<double> ProtokollEintrag::anteilErsterVersuch() const
{
    // Without any presentation there is no share.
    if (darbietungen == 0)
        return std::nullopt;
    return 100.0 * ersterVersuchRichtig / darbietungen;
}

std::optional<double> ProtokollEintrag::mittlereZeitRichtig() const
{
    if (richtige == 0)
        return std::nullopt;
    return static_cast<double>(sekundenRichtig) / richtige;
}

std::optional<double> ProtokollEintrag::anteilSicher() const
{
    if (aufgabenzeilen == 0)
        return std::nullopt;
    return 100.0 * sichereZeilen / aufgabenzeilen;
}

double Aufgabenstatistik::anteilSicher() const
{
    // A task that no pupil had gives 0 instead of no value.
    return schuelerGetroffen == 0 ? 0.0 : 100.0 * sicherBei / schuelerGetroffen;
}

QString Schueler::anzeige() const
{
    if (klasse.isEmpty())
        return name;
    return name + QStringLiteral(" (") + klasse + QLatin1Char(')');
}

int Schueler::sichereAufgaben() const
{
    return static_cast<int>(
        std::count_if(aufgaben.cbegin(), aufgaben.cend(), [](const EigeneAufgabe& a) { return a.sicher(); }));
}

int Klassenuebersicht::fehlversuche() const
{
    return std::accumulate(protokolle.cbegin(), protokolle.cend(), 0,
                           [](int summe, const ProtokollEintrag& p) { return summe + p.fehlversuche; });
}

QDate Klassenuebersicht::erstesDatum() const
{
    // Stays invalid when no protocol has a valid date.
    QDate datum;
    for (const ProtokollEintrag& p : protokolle)
        if (p.datum.isValid() && (!datum.isValid() || p.datum < datum))
            datum = p.datum;
    return datum;
}

QDate Klassenuebersicht::letztesDatum() const
{
    QDate datum;
    for (const ProtokollEintrag& p : protokolle)
        if (p.datum.isValid() && (!datum.isValid() || p.datum > datum))
            datum = p.datum;
    return datum;
}

int Klassenuebersicht::ohneDatum() const
{
    return static_cast<int>(
        std::count_if(protokolle.cbegin(), protokolle.cend(), [](const ProtokollEintrag& p) { return !p.datum.isValid(); }));
}

// Keeps the pupils whose klassennummer equals klasse, so -1 selects the pupils without a class.
// Pupils, protocols and tasks are renumbered within the part, while the skipped files and the
// assignment count are taken over whole.
Klassenuebersicht nurKlasse(const Klassenuebersicht& alle, int klasse)
{
    Klassenuebersicht teil;
    teil.uebersprungen = alle.uebersprungen;
    teil.auftraege = alle.auftraege;
    if (klasse >= 0)
        teil.klassen = {alle.klassen.at(klasse)};
    QList<int> neu(alle.schueler.size(), -1);
    QList<int> protokollNeu(alle.protokolle.size(), -1);
    for (int s = 0; s < alle.schueler.size(); ++s) {
        if (alle.schueler.at(s).klassennummer != klasse)
            continue;
        neu[s] = static_cast<int>(teil.schueler.size());
        Schueler& kopie = teil.schueler.emplace_back(alle.schueler.at(s));
        // The part holds only one class, so its pupils get class index 0.
        kopie.klassennummer = klasse >= 0 ? 0 : -1;
        // Each protocol list is rebuilt below with the new indices.
        kopie.protokolle.clear();
    }
    for (int i = 0; i < alle.protokolle.size(); ++i) {
        const ProtokollEintrag& p = alle.protokolle.at(i);
        if (neu.at(p.schueler) < 0)
            continue;
        protokollNeu[i] = static_cast<int>(teil.protokolle.size());
        // Protocols are taken in the order of alle, so each pupil's list keeps its relative order,
        // which verlauf relies on.
        teil.schueler[neu.at(p.schueler)].protokolle.append(protokollNeu.at(i));
        teil.protokolle.append(p);
        teil.protokolle.last().schueler = neu.at(p.schueler);
    }
    // All of a kept pupil's protocols are kept too, so none of them maps to -1.
    protokolleUmnummerieren(teil.schueler, protokollNeu);
    QList<Aufgabenkennung> kennungen;
    kennungen.reserve(alle.aufgaben.size());
    // The keys in the copied pupils still index alle.aufgaben, so the identifiers are passed in
    // that same order.
    for (const Aufgabenstatistik& a : alle.aufgaben)
        kennungen.append(a);
    aufgabenBilden(teil, kennungen);
    return teil;
}

// Only tasks with at least one failed attempt are candidates. They are ordered by failure rate,
// then by the number of failed attempts, then by the lower index: 2 of 4 comes before 1 of 2. At
// most hoechstens are returned.
QList<int> schwierigsteAufgaben(const Klassenuebersicht& uebersicht, int schueler, int hoechstens)
{
    QList<std::pair<int, Antwortzahlen>> kandidaten;
    const auto& aufgaben = uebersicht.schueler.at(schueler).aufgaben;
    for (auto it = aufgaben.cbegin(); it != aufgaben.cend(); ++it)
        if (it.value().fehlversuche > 0)
            kandidaten.append({it.key(), it.value()});
    std::sort(kandidaten.begin(), kandidaten.end(), [](const auto& a, const auto& b) {
        const Antwortzahlen& x = a.second;
        const Antwortzahlen& y = b.second;
        if (groessererAnteil(x.fehlversuche, x.antworten, y.fehlversuche, y.antworten))
            return true;
        if (groessererAnteil(y.fehlversuche, y.antworten, x.fehlversuche, x.antworten))
            return false;
        if (x.fehlversuche != y.fehlversuche)
            return x.fehlversuche > y.fehlversuche;
        return a.first < b.first;
    });
    QList<int> ergebnis;
    for (qsizetype i = 0; i < kandidaten.size() && i < hoechstens; ++i)
        ergebnis.append(kandidaten.at(i).first);
    return ergebnis;
}

QList<int> nochNichtSicher(const Klassenuebersicht& uebersicht, int schueler)
{
    struct Kandidat {
        int aufgabe;
        int fehlversuche;
        int laengste;
    };
    QList<Kandidat> kandidaten;
    const auto& aufgaben = uebersicht.schueler.at(schueler).aufgaben;
    for (auto it = aufgaben.cbegin(); it != aufgaben.cend(); ++it)
        if (!it.value().sicher())
            kandidaten.append({it.key(), it.value().fehlversucheZuletzt(), it.value().laengsteAntwortZuletzt()});
    // The order is by recent failed attempts, then by the longest recent answer, then aufgabeVor.
    // Every task that is not sure is returned.
    std::sort(kandidaten.begin(), kandidaten.end(), [&uebersicht](const Kandidat& x, const Kandidat& y) {
        if (x.fehlversuche != y.fehlversuche)
            return x.fehlversuche > y.fehlversuche;
        if (x.laengste != y.laengste)
            return x.laengste > y.laengste;
        return aufgabeVor(uebersicht.aufgaben.at(x.aufgabe), uebersicht.aufgaben.at(y.aufgabe));
    });
    QList<int> ergebnis;
    ergebnis.reserve(kandidaten.size());
    for (const Kandidat& k : std::as_const(kandidaten))
        ergebnis.append(k.aufgabe);
    return ergebnis;
}

std::optional<double> Verlaufspunkt::fehlerJeAufgabe() const
{
    // A count of zero or less gives no value.
    if (aufgaben <= 0)
        return std::nullopt;
    return static_cast<double>(fehlversuche) / aufgaben;
}

std::optional<double> Verlaufspunkt::mittlereZeitRichtig() const
{
    if (richtige == 0)
        return std::nullopt;
    return static_cast<double>(sekundenRichtig) / richtige;
}

// Builds one point per date from the pupil's protocols. Protocols without a valid date are grouped
// by their datum text instead.
QList<Verlaufspunkt> verlauf(const Klassenuebersicht& uebersicht, int schueler)
{
    QList<Verlaufspunkt> punkte;
    // The pupil's protocols are sorted by date, so one day's stand together;
    // those without a readable date come last, by file, so one text's may not.
    qsizetype ohneDatum = 0; // where the points without a date begin
    for (int i : uebersicht.schueler.at(schueler).protokolle) {
        const ProtokollEintrag& p = uebersicht.protokolle.at(i);
        // By default a protocol joins the last point, which holds its date.
        qsizetype punkt = punkte.size() - 1;
        if (p.datum.isValid()) {
            if (punkte.isEmpty() || punkte.constLast().datum != p.datum) {
                punkte.append({p.datum, p.datumAnzeige()});
                // Points after this index have no date, so a protocol without a date searches only
                // among them.
                ohneDatum = punkte.size();
                punkt = punkte.size() - 1;
            }
        } else {
            // Two protocols without a date that share the same text join one point, even when
            // another text lies between them; the first new text is appended.
            punkt = ohneDatum;
            while (punkt < punkte.size() && punkte.at(punkt).datumText != p.datumText)
                ++punkt;
            if (punkt == punkte.size())
                punkte.append({p.datum, p.datumText});
        }
        Verlaufspunkt& v = punkte[punkt];
        ++v.protokolle;
        v.aufgaben += p.aufgaben;
        v.fehlversuche += p.fehlversuche;
        v.richtige += p.richtige;
        v.sekundenRichtig += p.sekundenRichtig;
    }
    return punkte;
}

} // namespace rk::uebersicht
