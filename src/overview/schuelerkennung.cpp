// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/schuelerkennung.h"

#include "overview/klassenuebersicht.h"

#include <algorithm>

namespace rk::uebersicht {

namespace {

// A protocol as a point in time, for the spellings.
struct Zeitpunkt {
    // Null only in a default-constructed value; Schreibweisen::zaehlen checks the count before it
    // compares, so it never compares a null pointer.
    const Protokollzeit* protokoll = nullptr;
    // Compares with frueher, so of two uses, the one of the later protocol in time is the greater.
    bool operator<(const Zeitpunkt& spaeter) const { return frueher(*protokoll, *spaeter.protokoll); }
};

} // namespace

QString namensform(const QString& name)
{
    // simplified() turns each run of white space into one blank and drops it at both ends; "  Anna
    // Maria " gives "anna maria".
    return name.simplified().toCaseFolded();
}

QString klassenform(QStringView klasse)
{
    QString form;
    form.reserve(klasse.size());
    // Every space-like character is dropped, not only the blank: "3 A" gives "3A", then "3a" after
    // folding.
    for (const QChar zeichen : klasse)
        if (!zeichen.isSpace())
            form.append(zeichen);
    return form.toCaseFolded();
}

Schuelerkennung kennungVon(const QString& name, QStringView klasse)
{
    return {namensform(name), klassenform(klasse)};
}

int Schuelerverzeichnis::nummer(const QString& name, const QString& klasse)
{
    // A name and class written exactly as before are found here without being folded again.
    auto geschrieben = m_geschrieben.constFind({name, klasse});
    if (geschrieben == m_geschrieben.cend()) {
        Schuelerkennung kennung = kennungVon(name, klasse);
        auto gefunden = m_nummern.constFind(kennung);
        if (gefunden == m_nummern.cend()) {
            // A new folded pupil gets the count of pupils so far, so the numbers run 0, 1, 2 in
            // the order met.
            gefunden = m_nummern.insert(kennung, static_cast<int>(m_kennungen.size()));
            m_kennungen.append(std::move(kennung));
        }
        // "Anna"/"3 a" and later "anna"/"3a" fold alike, so the second spelling is stored under
        // the first pupil's number.
        geschrieben = m_geschrieben.insert({name, klasse}, *gefunden);
    }
    return *geschrieben;
}

QCollator schulordnung()
{
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setNumericMode(true);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

void namenUndKlassenSetzen(Klassenuebersicht& u)
{
    // Each use counts.
    QList<Schreibweisen<Zeitpunkt>> namen(u.schueler.size());
    QHash<QString, Schreibweisen<Zeitpunkt>> klassen; // by the folded form
    // The Zeitpunkt values point into u.protokolle, so that list must not grow or move while the
    // spellings are counted.
    for (const ProtokollEintrag& p : std::as_const(u.protokolle)) {
        namen[p.schueler].zaehlen(p.name, {&p});
        const QString& klasse = u.schueler.at(p.schueler).kennung.klasse;
        // A pupil without a class adds no spelling; klassennummer.value at 729 then gives -1 for
        // them.
        if (!klasse.isEmpty())
            klassen[klasse].zaehlen(p.klasse, {&p});
    }
    QList<std::pair<QString, QString>> klassenListe; // spelling, folded form
    for (auto it = klassen.cbegin(); it != klassen.cend(); ++it)
        klassenListe.append({it.value().haeufigste(), it.key()});
    // Classes as they are told apart: "3a" and "3 a" at one place, before "3 b".
    const QCollator c = schulordnung();
    // Sorts by the collator on the folded form; where the collator calls two forms equal, the
    // plain comparison still gives a fixed order.
    std::sort(klassenListe.begin(), klassenListe.end(), [&c](const auto& a, const auto& b) {
        if (const int k = c.compare(a.second, b.second))
            return k < 0;
        return a.second < b.second;
    });
    QHash<QString, int> klassennummer;
    u.klassen.clear();
    // A class's number is its place in the sorted list, so u.klassen and klassennummer agree.
    for (const auto& [schreibweise, form] : klassenListe) {
        klassennummer.insert(form, static_cast<int>(u.klassen.size()));
        u.klassen.append(schreibweise);
    }
    for (int s = 0; s < u.schueler.size(); ++s) {
        auto& wer = u.schueler[s];
        wer.name = namen.at(s).haeufigste();
        wer.klassennummer = klassennummer.value(wer.kennung.klasse, -1);
        wer.klasse = wer.klassennummer < 0 ? QString() : u.klassen.at(wer.klassennummer);
    }
}

} // namespace rk::uebersicht
