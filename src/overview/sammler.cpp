// SPDX-License-Identifier: GPL-3.0-or-later
// The reading pass: each protocol read once, in any order. Its pupil is
// looked up (schuelerkennung.h), its task lines counted into the figures of
// the tasks the pupil met (eigene_aufgaben.h), and each line joins the lines
// that decide whether its fact sits for the pupil (sicher.h), by the order
// of the protocols in time (protokollzeit.h). At the end the pupils get
// their names and classes, pupils and protocols are put in order, and the
// task table is summed up.

#include "overview/klassenuebersicht.h"

#include "evaluation/schwierige_aufgaben.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace rk::uebersicht {

namespace {

// A new order of the elements of a list: `reihe` holds the old index of the
// element at each place, `neu` the new index of each old one.
struct Umordnung {
    QList<int> reihe;
    QList<int> neu;
};

// The order that sorts `anzahl` elements by `kleiner` (on their old
// indices), keeping equal ones as they were.
template <class Vergleich>
Umordnung sortiert(qsizetype anzahl, Vergleich kleiner)
{
    Umordnung u{QList<int>(anzahl), QList<int>(anzahl)};
    std::iota(u.reihe.begin(), u.reihe.end(), 0);
    std::stable_sort(u.reihe.begin(), u.reihe.end(), kleiner);
    for (int i = 0; i < anzahl; ++i)
        u.neu[u.reihe[i]] = i;
    return u;
}

template <class T>
void umordnen(QList<T>& liste, const Umordnung& ordnung)
{
    QList<T> neu;
    neu.reserve(liste.size());
    for (int i : ordnung.reihe)
        neu.append(std::move(liste[i]));
    liste = std::move(neu);
}

// Pupils by class, then name (in the order a teacher expects), then by
// the folded name where only the case differs.
void schuelerOrdnen(Klassenuebersicht& u)
{
    const QCollator c = schulordnung();
    const Umordnung ordnung = sortiert(u.schueler.size(), [&u, &c](int a, int b) {
        const auto& x = u.schueler.at(a);
        const auto& y = u.schueler.at(b);
        if (x.klassennummer != y.klassennummer)
            return x.klassennummer < y.klassennummer;
        if (const int n = c.compare(x.name, y.name))
            return n < 0;
        return x.kennung.name < y.kennung.name;
    });
    umordnen(u.schueler, ordnung);
    for (ProtokollEintrag& p : u.protokolle)
        p.schueler = ordnung.neu.at(p.schueler);
}

// Protocols by pupil, then in time; each pupil's list of them.
void protokolleOrdnen(Klassenuebersicht& u)
{
    const Umordnung ordnung = sortiert(u.protokolle.size(), [&u](int a, int b) {
        const ProtokollEintrag& x = u.protokolle.at(a);
        const ProtokollEintrag& y = u.protokolle.at(b);
        if (x.schueler != y.schueler)
            return x.schueler < y.schueler;
        return frueher(x, y);
    });
    umordnen(u.protokolle, ordnung);
    protokolleUmnummerieren(u.schueler, ordnung.neu);
    for (auto& s : u.schueler)
        s.protokolle.clear();
    for (int i = 0; i < u.protokolle.size(); ++i)
        u.schueler[u.protokolle.at(i).schueler].protokolle.append(i);
}

} // namespace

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
    protokoll(datei, QFile::encodeName(datei), 0, p);
}

void Sammler::protokoll(const QString& datei, const QByteArray& pfad, qint64 geaendert, const protokollformat::Protokoll& p)
{
    const int nummer = static_cast<int>(m_u.protokolle.size());
    ProtokollEintrag e;
    e.datum = datum(p.datum);
    e.geaendert = geaendert;
    e.pfad = pfad;
    e.datei = datei;
    e.name = p.name;
    e.klasse = p.klasse;
    e.datumText = p.datum;
    e.aufgaben = p.aufgabenanzahl;
    e.minuten = p.minuten;
    e.aufgabenzeilen = static_cast<int>(p.zeilen.size());

    e.schueler = m_schuelerverzeichnis.nummer(p.name, p.klasse);
    if (e.schueler == m_u.schueler.size()) {
        m_u.schueler.emplace_back().kennung = m_schuelerverzeichnis.kennung(e.schueler);
        m_zaehlungen.emplace_back();
    }
    Aufgabenzaehlung& zaehlung = m_zaehlungen[e.schueler];
    // Where the lines decide whether a fact sits: against the protocols
    // already read that hold it.
    const auto vorDiesem = [this, &e](int anderes) { return frueher(m_u.protokolle.at(anderes), e); };

    for (const protokollformat::Aufgabenzeile& zeile : p.zeilen) {
        EigeneAufgabe& eigen = zaehlung.zuZeile(zeile, m_aufgabenverzeichnis);
        const Zeilenbilanz bilanz = eigen.zeileZaehlen(zeile);
        const bool sicher = istSicher(zeile);
        e.darbietungen += bilanz.darbietungen;
        e.ersterVersuchRichtig += bilanz.ersterVersuchRichtig;
        e.richtige += bilanz.richtige;
        e.sekundenRichtig += bilanz.sekundenRichtig;
        e.fehlversuche += bilanz.fehlversuche;
        e.nichtGeloest += bilanz.aufgegeben;
        e.sichereZeilen += sicher ? 1 : 0;
        eigen.entscheidend.zeile(nummer, sicher, bilanz.fehlversuche, bilanz.laengsteAntwort, vorDiesem);
    }
    m_u.protokolle.append(std::move(e));
}

void Sammler::uebersprungen(const QString& datei, const QString& grund)
{
    m_u.uebersprungen.append({datei, grund});
}

void Sammler::auftrag()
{
    ++m_u.auftraege;
}

Klassenuebersicht Sammler::ergebnis() &&
{
    Klassenuebersicht& u = m_u;
    for (int s = 0; s < u.schueler.size(); ++s)
        u.schueler[s].aufgaben = std::move(m_zaehlungen[s]).nachNummer();
    m_zaehlungen.clear();
    namenUndKlassenSetzen(u);
    schuelerOrdnen(u);
    protokolleOrdnen(u);
    aufgabenBilden(u, m_aufgabenverzeichnis.kennungen());
    std::sort(u.uebersprungen.begin(), u.uebersprungen.end(),
              [](const auto& a, const auto& b) { return a.datei < b.datei; });
    m_schuelerverzeichnis = {};
    m_aufgabenverzeichnis = {};
    return std::move(m_u);
}

} // namespace rk::uebersicht
