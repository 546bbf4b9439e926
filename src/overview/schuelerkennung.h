// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who practised. A pupil is a name in a class, however it was typed: the
// name screen gives "3 a" from its class buttons and "3a" when typed, and
// a name may come with two blanks or a no-break space. Names and classes
// are compared in a folded form; each shows under the spelling met most
// often.

#include <QHash>
#include <QString>
#include <QStringView>

namespace rk::uebersicht {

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
Schuelerkennung schuelerkennung(const QString& name, QStringView klasse);
inline size_t qHash(const Schuelerkennung& k, size_t saat = 0)
{
    return qHashMulti(saat, k.name, k.klasse);
}

// The spellings of one name or one class, counted: the one met most often
// shows; on a tie the one met latest. A spelling is the text without the
// blanks around it. `Wann` orders the uses in time (operator<).
template <class Wann>
class Schreibweisen {
public:
    void zaehlen(const QString& text, const Wann& wann)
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
        Wann zuletzt{};
    };
    QHash<QString, Zaehlung> m_zaehlung;
};

} // namespace rk::uebersicht
