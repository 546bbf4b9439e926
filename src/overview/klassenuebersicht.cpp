// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/klassenuebersicht.h"

#include "evaluation/schwierige_aufgaben.h"

#include <QCollator>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace rk::uebersicht {

namespace {

// Class and name in the order a teacher expects: "3 b" before "10 a",
// case ignored.
QCollator sortierung()
{
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// a/b > c/d, exactly, for non-negative counts and positive denominators.
bool groessererAnteil(qint64 a, qint64 b, qint64 c, qint64 d)
{
    return a * d > c * b;
}

// The permutation that sorts `n` elements by `kleiner`, and its inverse.
template <class Kleiner>
std::pair<QList<int>, QList<int>> ordnung(qsizetype n, Kleiner kleiner)
{
    QList<int> reihe(n);
    std::iota(reihe.begin(), reihe.end(), 0);
    std::stable_sort(reihe.begin(), reihe.end(), kleiner);
    QList<int> neu(n);
    for (int i = 0; i < n; ++i)
        neu[reihe[i]] = i;
    return {reihe, neu};
}

template <class T>
QList<T> umordnen(QList<T>& alt, const QList<int>& reihe)
{
    QList<T> neu;
    neu.reserve(alt.size());
    for (int i : reihe)
        neu.append(std::move(alt[i]));
    return neu;
}

bool protokollFrueher(const ProtokollEintrag& x, const ProtokollEintrag& y)
{
    return frueher(x.datum, x.pfad, y.datum, y.pfad);
}

// A protocol as a point in time, for the spellings.
struct Zeitpunkt {
    const ProtokollEintrag* protokoll = nullptr;
    bool operator<(const Zeitpunkt& spaeter) const { return protokollFrueher(*protokoll, *spaeter.protokoll); }
};

// A task line of protocol `p` (index `nummer` in `protokolle`, where
// it is not yet) that holds the task `eigen` of its pupil: it joins the
// lines of the same protocol, or becomes one of the last two protocols
// that hold the task.
void vorkommenDazu(EigeneAufgabe& eigen, const QList<ProtokollEintrag>& protokolle, const ProtokollEintrag& p,
                   int nummer, bool sicher, int fehlversuche, int laengste)
{
    for (int i = 0; i < eigen.vorkommen; ++i) {
        Vorkommen& v = eigen.zuletzt[i];
        if (v.protokoll == nummer) {
            v.sicher = v.sicher && sicher;
            v.fehlversuche += fehlversuche;
            v.laengsteAntwort = std::max(v.laengsteAntwort, laengste);
            return;
        }
    }
    const Vorkommen neu{nummer, sicher, fehlversuche, laengste};
    if (eigen.vorkommen == 0) {
        eigen.zuletzt[0] = neu;
        eigen.vorkommen = 1;
    } else if (protokollFrueher(protokolle.at(eigen.zuletzt[0].protokoll), p)) {
        eigen.zuletzt[1] = eigen.zuletzt[0];
        eigen.zuletzt[0] = neu;
        eigen.vorkommen = 2;
    } else if (eigen.vorkommen == 1 || protokollFrueher(protokolle.at(eigen.zuletzt[1].protokoll), p)) {
        eigen.zuletzt[1] = neu;
        eigen.vorkommen = 2;
    }
}

// The protocols of the pupils' tasks after the protocols were ordered anew
// (`neu`: the new index of each old one).
void vorkommenUmstellen(QList<Schueler>& schueler, const QList<int>& neu)
{
    for (Schueler& s : schueler)
        for (EigeneAufgabe& a : s.aufgaben)
            for (int i = 0; i < a.vorkommen; ++i)
                a.zuletzt[i].protokoll = neu.at(a.zuletzt[i].protokoll);
}

// A whole number of `von` to `bis` digits at `pos`, moving `pos` behind it;
// -1 where there is none.
int ziffernLesen(QStringView text, qsizetype& pos, int von, int bis)
{
    int zahl = 0;
    int ziffern = 0;
    while (pos < text.size() && ziffern < bis && text[pos] >= u'0' && text[pos] <= u'9') {
        zahl = zahl * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++ziffern;
    }
    return ziffern >= von ? zahl : -1;
}

// d.M.yy or d.M.yyyy.
QDate deutschesDatum(QStringView text)
{
    qsizetype pos = 0;
    const int tag = ziffernLesen(text, pos, 1, 2);
    if (tag < 0 || pos >= text.size() || text[pos++] != u'.')
        return {};
    const int monat = ziffernLesen(text, pos, 1, 2);
    if (monat < 0 || pos >= text.size() || text[pos++] != u'.')
        return {};
    const qsizetype jahrAnfang = pos;
    int jahr = ziffernLesen(text, pos, 2, 4);
    const qsizetype jahrZiffern = pos - jahrAnfang;
    if (jahr < 0 || pos != text.size() || jahrZiffern == 3)
        return {};
    if (jahrZiffern == 2)
        jahr += 2000;
    return QDate(jahr, monat, tag);
}

// The tasks of the pupils' figures (keys into `kennungen`) summed up and
// sorted: failure rate, highest first, then by sign and numbers. Only the
// tasks some pupil met are listed; the pupils' keys then refer to the list.
void aufgabenBilden(Klassenuebersicht& u, const QList<Aufgabenkennung>& kennungen)
{
    QList<Aufgabenstatistik> summen(kennungen.size());
    QList<bool> getroffen(kennungen.size(), false);
    for (qsizetype i = 0; i < kennungen.size(); ++i)
        static_cast<Aufgabenkennung&>(summen[i]) = kennungen.at(i);
    for (const Schueler& s : u.schueler) {
        for (auto it = s.aufgaben.cbegin(); it != s.aufgaben.cend(); ++it) {
            summen[it.key()].dazu(it.value());
            getroffen[it.key()] = true;
        }
    }
    QList<int> reihe;
    for (int i = 0; i < kennungen.size(); ++i)
        if (getroffen.at(i))
            reihe.append(i);
    std::stable_sort(reihe.begin(), reihe.end(), [&summen](int a, int b) {
        const Aufgabenstatistik& x = summen.at(a);
        const Aufgabenstatistik& y = summen.at(b);
        if (groessererAnteil(x.fehlversuche, x.antworten, y.fehlversuche, y.antworten))
            return true;
        if (groessererAnteil(y.fehlversuche, y.antworten, x.fehlversuche, x.antworten))
            return false;
        return aufgabeVor(x, y);
    });
    QList<int> neu(kennungen.size(), -1);
    u.aufgaben.clear();
    u.aufgaben.reserve(reihe.size());
    for (int alt : reihe) {
        neu[alt] = static_cast<int>(u.aufgaben.size());
        u.aufgaben.append(std::move(summen[alt]));
    }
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
        u.schueler[s].aufgaben = std::move(eigene);
    }
}

} // namespace

bool frueher(const QDate& datum, const QByteArray& pfad, const QDate& anderesDatum, const QByteArray& andererPfad)
{
    if (datum.isValid() != anderesDatum.isValid())
        return datum.isValid();
    if (datum != anderesDatum)
        return datum < anderesDatum;
    return pfad < andererPfad;
}

bool aufgabeVor(const Aufgabenkennung& x, const Aufgabenkennung& y)
{
    return std::tuple(x.zeichen, x.erste, x.zweite, x.aufgabe, x.ergebnis)
           < std::tuple(y.zeichen, y.erste, y.zweite, y.aufgabe, y.ergebnis);
}

QDate datumLesen(QStringView text, const QLocale& gebietsschema)
{
    const QStringView t = text.trimmed();
    if (const QDate deutsch = deutschesDatum(t); deutsch.isValid())
        return deutsch;
    const QString format = gebietsschema.dateFormat(QLocale::ShortFormat);
    QDate datum = gebietsschema.toDate(t.toString(), format);
    // Qt reads a two-digit year as 19yy; the program wrote it this century.
    if (datum.isValid() && format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy")))
        datum = datum.addYears(100);
    return datum;
}

QString ProtokollEintrag::datumAnzeige() const
{
    if (!datum.isValid())
        return datumText;
    // "dd.MM.yyyy" by hand: a format is read anew at each call, and the
    // tables ask for every protocol's date.
    const int jahr = datum.year();
    if (jahr < 1 || jahr > 9999)
        return datum.toString(QStringLiteral("dd.MM.yyyy"));
    const auto ziffer = [](int z) { return QChar(u'0' + z); };
    const QChar zeichen[10] = {ziffer(datum.day() / 10),    ziffer(datum.day() % 10),    QChar(u'.'),
                               ziffer(datum.month() / 10),  ziffer(datum.month() % 10),  QChar(u'.'),
                               ziffer(jahr / 1000),         ziffer(jahr / 100 % 10),     ziffer(jahr / 10 % 10),
                               ziffer(jahr % 10)};
    return QString(zeichen, 10);
}

std::optional<double> ProtokollEintrag::anteilErsterVersuch() const
{
    if (aufgabenzeilen == 0)
        return std::nullopt;
    return 100.0 * ersterVersuchRichtig / aufgabenzeilen;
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
    return schuelerGetroffen == 0 ? 0.0 : 100.0 * sicherBei / schuelerGetroffen;
}

bool EigeneAufgabe::sicher() const
{
    return std::all_of(zuletzt.cbegin(), zuletzt.cbegin() + vorkommen, [](const Vorkommen& v) { return v.sicher; });
}

int EigeneAufgabe::fehlversucheZuletzt() const
{
    return std::accumulate(zuletzt.cbegin(), zuletzt.cbegin() + vorkommen, 0,
                           [](int summe, const Vorkommen& v) { return summe + v.fehlversuche; });
}

int EigeneAufgabe::laengsteAntwortZuletzt() const
{
    int laengste = 0;
    for (int i = 0; i < vorkommen; ++i)
        laengste = std::max(laengste, zuletzt[i].laengsteAntwort);
    return laengste;
}

void Antwortzahlen::dazu(const Antwortzahlen& andere)
{
    antworten += andere.antworten;
    fehlversuche += andere.fehlversuche;
    nichtGeloest += andere.nichtGeloest;
    sekunden += andere.sekunden;
    for (auto it = andere.falscheAntworten.cbegin(); it != andere.falscheAntworten.cend(); ++it)
        falscheAntworten[it.key()] += it.value();
}

double Antwortzahlen::fehlerquote() const
{
    return antworten == 0 ? 0.0 : 100.0 * fehlversuche / antworten;
}

double Antwortzahlen::mittlereZeit() const
{
    return antworten == 0 ? 0.0 : static_cast<double>(sekunden) / antworten;
}

std::optional<int> Antwortzahlen::haeufigsteFalscheAntwort() const
{
    std::optional<int> beste;
    int anzahl = 0;
    // The map runs in ascending order, so the first of equal counts wins.
    for (auto it = falscheAntworten.cbegin(); it != falscheAntworten.cend(); ++it) {
        if (it.value() > anzahl) {
            beste = it.key();
            anzahl = it.value();
        }
    }
    return beste;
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

Klassenuebersicht nurKlasse(const Klassenuebersicht& alle, int klasse)
{
    Klassenuebersicht teil;
    teil.uebersprungen = alle.uebersprungen;
    if (klasse >= 0)
        teil.klassen = {alle.klassen.at(klasse)};
    QList<int> neu(alle.schueler.size(), -1);
    QList<int> protokollNeu(alle.protokolle.size(), -1);
    for (int s = 0; s < alle.schueler.size(); ++s) {
        if (alle.schueler.at(s).klassennummer != klasse)
            continue;
        neu[s] = static_cast<int>(teil.schueler.size());
        Schueler& kopie = teil.schueler.emplace_back(alle.schueler.at(s));
        kopie.klassennummer = klasse >= 0 ? 0 : -1;
        kopie.protokolle.clear();
    }
    for (int i = 0; i < alle.protokolle.size(); ++i) {
        const ProtokollEintrag& p = alle.protokolle.at(i);
        if (neu.at(p.schueler) < 0)
            continue;
        protokollNeu[i] = static_cast<int>(teil.protokolle.size());
        teil.schueler[neu.at(p.schueler)].protokolle.append(protokollNeu.at(i));
        teil.protokolle.append(p);
        teil.protokolle.last().schueler = neu.at(p.schueler);
    }
    vorkommenUmstellen(teil.schueler, protokollNeu);
    QList<Aufgabenkennung> kennungen;
    kennungen.reserve(alle.aufgaben.size());
    for (const Aufgabenstatistik& a : alle.aufgaben)
        kennungen.append(a);
    aufgabenBilden(teil, kennungen);
    return teil;
}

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

QList<Verlaufspunkt> verlauf(const Klassenuebersicht& uebersicht, int schueler)
{
    QList<Verlaufspunkt> punkte;
    // The pupil's protocols are sorted by date, so one day's stand together;
    // those without a readable date come last, by file, so one text's may not.
    qsizetype ohneDatum = 0; // where the points without a date begin
    for (int i : uebersicht.schueler.at(schueler).protokolle) {
        const ProtokollEintrag& p = uebersicht.protokolle.at(i);
        qsizetype punkt = punkte.size() - 1;
        if (p.datum.isValid()) {
            if (punkte.isEmpty() || punkte.constLast().datum != p.datum) {
                punkte.append({p.datum, p.datumAnzeige()});
                ohneDatum = punkte.size();
                punkt = punkte.size() - 1;
            }
        } else {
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

Sammler::Sammler(QLocale gebietsschema) : m_gebietsschema(std::move(gebietsschema)) {}

QDate Sammler::datum(const QString& text)
{
    auto it = m_daten.constFind(text);
    if (it == m_daten.cend())
        it = m_daten.insert(text, datumLesen(text, m_gebietsschema));
    return *it;
}

void Sammler::protokoll(const QString& datei, const protokollformat::Protokoll& p)
{
    protokoll(datei, QFile::encodeName(datei), p);
}

void Sammler::protokoll(const QString& datei, const QByteArray& pfad, const protokollformat::Protokoll& p)
{
    ProtokollEintrag e;
    e.datei = datei;
    e.pfad = pfad;
    e.name = p.name;
    e.klasse = p.klasse;
    e.datumText = p.datum;
    e.datum = datum(p.datum);
    e.aufgaben = p.aufgabenanzahl;
    e.minuten = p.minuten;
    e.aufgabenzeilen = static_cast<int>(p.zeilen.size());

    // A spelling met before names its pupil without folding it again.
    auto geschrieben = m_geschrieben.constFind({p.name, p.klasse});
    if (geschrieben == m_geschrieben.cend()) {
        Schuelerkennung kennung = schuelerkennung(p.name, p.klasse);
        auto gefunden = m_schuelerIndex.constFind(kennung);
        if (gefunden == m_schuelerIndex.cend()) {
            gefunden = m_schuelerIndex.insert(kennung, static_cast<int>(m_u.schueler.size()));
            m_u.schueler.emplace_back().kennung = std::move(kennung);
            m_eigene.emplace_back();
        }
        geschrieben = m_geschrieben.insert({p.name, p.klasse}, *gefunden);
    }
    e.schueler = *geschrieben;
    QList<EigeneAufgabe>& eigene = m_eigene[e.schueler];

    for (const protokollformat::Aufgabenzeile& zeile : p.zeilen) {
        const Aufgabenschluessel aufgabenSchluessel{zeile.zeichen, zeile.erste, zeile.zweite, zeile.ergebnis};
        auto index = m_aufgabenIndex.constFind(aufgabenSchluessel);
        if (index == m_aufgabenIndex.cend()) {
            index = m_aufgabenIndex.insert(aufgabenSchluessel, static_cast<int>(m_aufgaben.size()));
            m_aufgaben.append({zeile.aufgabe(), QString::number(zeile.ergebnis), zeile.zeichen, zeile.erste, zeile.zweite});
        }
        if (eigene.size() <= *index)
            eigene.resize(m_aufgaben.size());
        EigeneAufgabe& eigen = eigene[*index];
        if (zeile.antworten.first().richtig)
            ++e.ersterVersuchRichtig;
        const int aufgegeben = zeile.aufgegeben();
        e.nichtGeloest += aufgegeben;
        eigen.nichtGeloest += aufgegeben;
        int fehlversuche = 0;
        int laengste = 0;
        for (const protokollformat::Antwort& antwort : zeile.antworten) {
            ++eigen.antworten;
            eigen.sekunden += antwort.sekunden;
            laengste = std::max(laengste, antwort.sekunden);
            if (antwort.richtig) {
                ++e.richtige;
                e.sekundenRichtig += antwort.sekunden;
            } else {
                ++fehlversuche;
                ++eigen.falscheAntworten[antwort.zahl];
            }
        }
        e.fehlversuche += fehlversuche;
        eigen.fehlversuche += fehlversuche;
        const bool sicher = istSicher(zeile);
        e.sichereZeilen += sicher ? 1 : 0;
        vorkommenDazu(eigen, m_u.protokolle, e, static_cast<int>(m_u.protokolle.size()), sicher, fehlversuche, laengste);
    }
    m_u.protokolle.append(std::move(e));
}

void Sammler::uebersprungen(const QString& datei, const QString& grund)
{
    m_u.uebersprungen.append({datei, grund});
}

Klassenuebersicht Sammler::ergebnis() &&
{
    Klassenuebersicht& u = m_u;
    const QCollator c = sortierung();

    // Each pupil's figures of the tasks met.
    for (int s = 0; s < u.schueler.size(); ++s) {
        QList<EigeneAufgabe>& eigene = m_eigene[s];
        QHash<int, EigeneAufgabe>& aufgaben = u.schueler[s].aufgaben;
        for (int a = 0; a < eigene.size(); ++a)
            if (eigene.at(a).vorkommen > 0)
                aufgaben.insert(a, std::move(eigene[a]));
    }
    m_eigene.clear();

    // The spellings: each use counts, on a tie the latest protocol wins.
    QList<Schreibweisen<Zeitpunkt>> namen(u.schueler.size());
    QHash<QString, Schreibweisen<Zeitpunkt>> klassen;
    for (const ProtokollEintrag& p : std::as_const(u.protokolle)) {
        namen[p.schueler].zaehlen(p.name, {&p});
        const QString& klasse = u.schueler.at(p.schueler).kennung.klasse;
        if (!klasse.isEmpty())
            klassen[klasse].zaehlen(p.klasse, {&p});
    }
    QList<std::pair<QString, QString>> klassenListe; // spelling, folded form
    for (auto it = klassen.cbegin(); it != klassen.cend(); ++it)
        klassenListe.append({it.value().haeufigste(), it.key()});
    // Classes as they are told apart: "3a" and "3 a" at one place, before "3 b".
    std::sort(klassenListe.begin(), klassenListe.end(), [&c](const auto& a, const auto& b) {
        if (const int k = c.compare(a.second, b.second))
            return k < 0;
        return a.second < b.second;
    });
    QHash<QString, int> klassennummer;
    for (const auto& [schreibweise, form] : klassenListe) {
        klassennummer.insert(form, static_cast<int>(u.klassen.size()));
        u.klassen.append(schreibweise);
    }
    for (int s = 0; s < u.schueler.size(); ++s) {
        Schueler& schueler = u.schueler[s];
        schueler.name = namen.at(s).haeufigste();
        schueler.klassennummer = klassennummer.value(schueler.kennung.klasse, -1);
        schueler.klasse = schueler.klassennummer < 0 ? QString() : u.klassen.at(schueler.klassennummer);
    }

    // Pupils by class, then name.
    const auto [schuelerReihe, schuelerNeu] = ordnung(u.schueler.size(), [&](int a, int b) {
        const Schueler& x = u.schueler.at(a);
        const Schueler& y = u.schueler.at(b);
        if (x.klassennummer != y.klassennummer)
            return x.klassennummer < y.klassennummer;
        if (const int n = c.compare(x.name, y.name))
            return n < 0;
        return x.kennung.name < y.kennung.name;
    });
    u.schueler = umordnen(u.schueler, schuelerReihe);
    for (ProtokollEintrag& p : u.protokolle)
        p.schueler = schuelerNeu.at(p.schueler);

    // Protocols by pupil, then in time (frueher).
    const auto [protokollReihe, protokollNeu] = ordnung(u.protokolle.size(), [&](int a, int b) {
        const ProtokollEintrag& x = u.protokolle.at(a);
        const ProtokollEintrag& y = u.protokolle.at(b);
        if (x.schueler != y.schueler)
            return x.schueler < y.schueler;
        return protokollFrueher(x, y);
    });
    u.protokolle = umordnen(u.protokolle, protokollReihe);
    vorkommenUmstellen(u.schueler, protokollNeu);
    for (Schueler& s : u.schueler)
        s.protokolle.clear();
    for (int i = 0; i < u.protokolle.size(); ++i)
        u.schueler[u.protokolle.at(i).schueler].protokolle.append(i);

    aufgabenBilden(u, m_aufgaben);

    std::sort(u.uebersprungen.begin(), u.uebersprungen.end(),
              [](const Uebersprungen& a, const Uebersprungen& b) { return a.datei < b.datei; });
    m_schuelerIndex.clear();
    m_geschrieben.clear();
    m_aufgabenIndex.clear();
    m_aufgaben.clear();
    return std::move(m_u);
}

} // namespace rk::uebersicht
