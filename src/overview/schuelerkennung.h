// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who practised. A pupil is a name in a class, however it was typed: the
// name screen gives "3 a" from its class buttons and "3a" when typed, and
// a name may come with two blanks or a no-break space. Names and classes
// are compared in a folded form; each shows under the spelling met most
// often.

#include <QCollator>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace rk::uebersicht {

struct Klassenuebersicht;

// A name for comparing: every run of white space (no-break space included)
// one blank, none around it, case ignored.
QString namensform(const QString& name);

// A class for comparing: without any blank, case ignored; "3 a", "3a" and
// "3 A" are one class. Empty for no class.
QString klassenform(QStringView klasse);

// A pupil for comparing: the folded name and the folded class.
struct Schuelerkennung {
    QString name;
    QString klasse;
    bool operator==(const Schuelerkennung&) const = default;
};
Schuelerkennung kennungVon(const QString& name, QStringView klasse);
inline size_t qHash(const Schuelerkennung& k, size_t saat = 0)
{
    return qHashMulti(saat, k.name, k.klasse);
}

// The spellings of one name or one class, counted: the one met most often
// shows; on a tie the one met latest. A spelling is the text without the
// blanks around it. `Zeit` orders the uses in time (operator<).
template <class Zeit>
class Schreibweisen {
public:
    void zaehlen(const QString& text, const Zeit& wann)
    {
        Zaehlung& z = m_zaehlung[text.trimmed()];
        if (z.anzahl == 0 || z.zuletzt < wann)
            z.zuletzt = wann;
        ++z.anzahl;
    }

    QString haeufigste() const
    {
        const Zaehlung* beste = nullptr;
        QString schreibweise;
        for (auto it = m_zaehlung.cbegin(); it != m_zaehlung.cend(); ++it) {
            const Zaehlung& z = it.value();
            if (!beste || z.anzahl > beste->anzahl || (z.anzahl == beste->anzahl && beste->zuletzt < z.zuletzt)) {
                beste = &z;
                schreibweise = it.key();
            }
        }
        return schreibweise;
    }

private:
    struct Zaehlung {
        int anzahl = 0;
        Zeit zuletzt{};
    };
    QHash<QString, Zaehlung> m_zaehlung;
};

// While reading: the pupil of each name and class as written, numbered
// from 0 in the order met. A spelling met before names its pupil without
// being folded again.
class Schuelerverzeichnis {
public:
    // The number of the pupil; a pupil not met before gets the next (anzahl()).
    int nummer(const QString& name, const QString& klasse);
    qsizetype anzahl() const { return m_kennungen.size(); }
    const Schuelerkennung& kennung(int nummer) const { return m_kennungen.at(nummer); }

private:
    QHash<Schuelerkennung, int> m_nummern;
    QHash<std::pair<QString, QString>, int> m_geschrieben; // name and class as written
    QList<Schuelerkennung> m_kennungen;
};

// Classes and names in the order a teacher expects: "3 b" before "10 a",
// case ignored.
QCollator schulordnung();

// Gives each pupil of `uebersicht` (their protocols and Schueler::kennung
// known) the name and class as shown: each in the spelling met most often,
// on a tie the one of the latest protocol (frueher). The classes are listed
// once each, in the order of schulordnung ("3a" and "3 a" at one place,
// before "3 b"), and the pupils get their numbers.
void namenUndKlassenSetzen(Klassenuebersicht& uebersicht);

} // namespace rk::uebersicht
