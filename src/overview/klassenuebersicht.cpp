// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/klassenuebersicht.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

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

QString vergleichsform(const QString& text)
{
    return text.trimmed().toCaseFolded();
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

} // namespace

QDate datumLesen(QStringView text)
{
    auto ziffern = [text](qsizetype anfang, qsizetype anzahl) {
        int zahl = 0;
        for (qsizetype i = anfang; i < anfang + anzahl; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return -1;
            zahl = zahl * 10 + (text[i].unicode() - u'0');
        }
        return zahl;
    };
    if ((text.size() != 8 && text.size() != 10) || text[2] != u'.' || text[5] != u'.')
        return {};
    const int tag = ziffern(0, 2);
    const int monat = ziffern(3, 2);
    int jahr = ziffern(6, text.size() - 6);
    if (tag < 0 || monat < 0 || jahr < 0)
        return {};
    if (text.size() == 8)
        jahr += 2000;
    return QDate(jahr, monat, tag);
}

QString schuelerSchluessel(const QString& name, const QString& klasse)
{
    return vergleichsform(name) + QLatin1Char('\n') + vergleichsform(klasse);
}

QString ProtokollEintrag::datumAnzeige() const
{
    return datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : datumText;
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

double Aufgabenstatistik::fehlerquote() const
{
    return antworten == 0 ? 0.0 : 100.0 * fehlversuche / antworten;
}

double Aufgabenstatistik::mittlereZeit() const
{
    return antworten == 0 ? 0.0 : static_cast<double>(sekunden) / antworten;
}

std::optional<int> Aufgabenstatistik::haeufigsteFalscheAntwort() const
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
    if (klasse.trimmed().isEmpty())
        return name;
    return name + QStringLiteral(" (") + klasse + QLatin1Char(')');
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

QList<int> schwierigsteAufgaben(const Klassenuebersicht& uebersicht, int schueler, int hoechstens)
{
    QList<std::pair<int, Einzelwert>> kandidaten;
    const auto& aufgaben = uebersicht.schueler.at(schueler).aufgaben;
    for (auto it = aufgaben.cbegin(); it != aufgaben.cend(); ++it)
        if (it.value().fehlversuche > 0)
            kandidaten.append({it.key(), it.value()});
    std::sort(kandidaten.begin(), kandidaten.end(), [](const auto& a, const auto& b) {
        const Einzelwert& x = a.second;
        const Einzelwert& y = b.second;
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
    // The pupil's protocols are sorted by date, so one day's stand together.
    for (int i : uebersicht.schueler.at(schueler).protokolle) {
        const ProtokollEintrag& p = uebersicht.protokolle.at(i);
        const QString text = p.datumAnzeige();
        if (punkte.isEmpty() || punkte.constLast().datum != p.datum || punkte.constLast().datumText != text)
            punkte.append({p.datum, text});
        Verlaufspunkt& v = punkte.last();
        ++v.protokolle;
        v.aufgaben += p.aufgaben;
        v.fehlversuche += p.fehlversuche;
        v.richtige += p.richtige;
        v.sekundenRichtig += p.sekundenRichtig;
    }
    return punkte;
}

void Sammler::protokoll(const QString& datei, const protokollformat::Protokoll& p)
{
    ProtokollEintrag e;
    e.datei = datei;
    e.name = p.name;
    e.klasse = p.klasse;
    e.datumText = p.datum;
    e.datum = datumLesen(p.datum);
    e.aufgaben = p.aufgabenanzahl;
    e.minuten = p.minuten;
    e.aufgabenzeilen = static_cast<int>(p.zeilen.size());

    const QString schluessel = schuelerSchluessel(p.name, p.klasse);
    auto gefunden = m_schuelerIndex.constFind(schluessel);
    if (gefunden == m_schuelerIndex.cend()) {
        gefunden = m_schuelerIndex.insert(schluessel, static_cast<int>(m_u.schueler.size()));
        m_u.schueler.append({p.name, p.klasse, {}, {}});
        m_schreibweise.append(datei);
    } else if (datei < m_schreibweise.at(*gefunden)) {
        // The spelling of the first file, whatever order the files came in.
        m_u.schueler[*gefunden].name = p.name;
        m_u.schueler[*gefunden].klasse = p.klasse;
        m_schreibweise[*gefunden] = datei;
    }
    e.schueler = *gefunden;
    Schueler& schueler = m_u.schueler[e.schueler];
    schueler.protokolle.append(static_cast<int>(m_u.protokolle.size()));

    for (const protokollformat::Aufgabenzeile& zeile : p.zeilen) {
        const Aufgabenschluessel aufgabenSchluessel{zeile.zeichen, zeile.erste, zeile.zweite, zeile.ergebnis};
        auto index = m_aufgabenIndex.constFind(aufgabenSchluessel);
        if (index == m_aufgabenIndex.cend()) {
            index = m_aufgabenIndex.insert(aufgabenSchluessel, static_cast<int>(m_u.aufgaben.size()));
            Aufgabenstatistik neu;
            neu.aufgabe = zeile.aufgabe();
            neu.ergebnis = QString::number(zeile.ergebnis);
            neu.zeichen = zeile.zeichen;
            neu.erste = zeile.erste;
            neu.zweite = zeile.zweite;
            m_u.aufgaben.append(std::move(neu));
        }
        Aufgabenstatistik& a = m_u.aufgaben[*index];
        Einzelwert& eigen = schueler.aufgaben[*index];
        if (zeile.antworten.first().richtig)
            ++e.ersterVersuchRichtig;
        const int aufgegeben = zeile.aufgegeben();
        if (aufgegeben > 0)
            ++e.nichtGeloest;
        a.nichtGeloest += aufgegeben;
        for (const protokollformat::Antwort& antwort : zeile.antworten) {
            ++a.antworten;
            ++eigen.antworten;
            a.sekunden += antwort.sekunden;
            if (antwort.richtig) {
                ++e.richtige;
                e.sekundenRichtig += antwort.sekunden;
            } else {
                ++e.fehlversuche;
                ++a.fehlversuche;
                ++eigen.fehlversuche;
                ++a.falscheAntworten[antwort.zahl];
            }
        }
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

    // Pupils by class, then name.
    const auto [schuelerReihe, schuelerNeu] = ordnung(u.schueler.size(), [&](int a, int b) {
        const Schueler& x = u.schueler.at(a);
        const Schueler& y = u.schueler.at(b);
        if (const int k = c.compare(x.klasse.trimmed(), y.klasse.trimmed()))
            return k < 0;
        if (const int n = c.compare(x.name.trimmed(), y.name.trimmed()))
            return n < 0;
        return schuelerSchluessel(x.name, x.klasse) < schuelerSchluessel(y.name, y.klasse);
    });
    u.schueler = umordnen(u.schueler, schuelerReihe);
    for (ProtokollEintrag& p : u.protokolle)
        p.schueler = schuelerNeu.at(p.schueler);

    // Protocols by pupil, then date (readable dates first), then file.
    const auto [protokollReihe, protokollNeu] = ordnung(u.protokolle.size(), [&](int a, int b) {
        const ProtokollEintrag& x = u.protokolle.at(a);
        const ProtokollEintrag& y = u.protokolle.at(b);
        if (x.schueler != y.schueler)
            return x.schueler < y.schueler;
        if (x.datum.isValid() != y.datum.isValid())
            return x.datum.isValid();
        if (x.datum != y.datum)
            return x.datum < y.datum;
        if (x.datumText != y.datumText)
            return x.datumText < y.datumText;
        return x.datei < y.datei;
    });
    u.protokolle = umordnen(u.protokolle, protokollReihe);

    // Tasks by failure rate, highest first, then by sign and numbers.
    const auto [aufgabenReihe, aufgabenNeu] = ordnung(u.aufgaben.size(), [&](int a, int b) {
        const Aufgabenstatistik& x = u.aufgaben.at(a);
        const Aufgabenstatistik& y = u.aufgaben.at(b);
        if (groessererAnteil(x.fehlversuche, x.antworten, y.fehlversuche, y.antworten))
            return true;
        if (groessererAnteil(y.fehlversuche, y.antworten, x.fehlversuche, x.antworten))
            return false;
        return std::tuple(x.zeichen, x.erste, x.zweite, x.aufgabe, x.ergebnis)
               < std::tuple(y.zeichen, y.erste, y.zweite, y.aufgabe, y.ergebnis);
    });
    u.aufgaben = umordnen(u.aufgaben, aufgabenReihe);

    for (Schueler& s : u.schueler) {
        QHash<int, Einzelwert> neu;
        neu.reserve(s.aufgaben.size());
        for (auto it = s.aufgaben.cbegin(); it != s.aufgaben.cend(); ++it)
            neu.insert(aufgabenNeu.at(it.key()), it.value());
        s.aufgaben = std::move(neu);
        s.protokolle.clear();
    }
    for (int i = 0; i < u.protokolle.size(); ++i)
        u.schueler[u.protokolle.at(i).schueler].protokolle.append(i);
    for (int s = 0; s < u.schueler.size(); ++s)
        for (auto it = u.schueler.at(s).aufgaben.cbegin(); it != u.schueler.at(s).aufgaben.cend(); ++it)
            if (it.value().fehlversuche > 0)
                u.aufgaben[it.key()].schuelerMitFehlversuch.append(s);

    QSet<QString> gesehen;
    for (const Schueler& s : u.schueler)
        if (!gesehen.contains(vergleichsform(s.klasse)) && !s.klasse.trimmed().isEmpty()) {
            gesehen.insert(vergleichsform(s.klasse));
            u.klassen.append(s.klasse.trimmed());
        }

    std::sort(u.uebersprungen.begin(), u.uebersprungen.end(),
              [](const Uebersprungen& a, const Uebersprungen& b) { return a.datei < b.datei; });
    m_schuelerIndex.clear();
    m_aufgabenIndex.clear();
    return std::move(m_u);
}

} // namespace rk::uebersicht
