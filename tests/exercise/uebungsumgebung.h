// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exercise screen ready to run on the test platform: a task list in the
// program state, the screen loaded and shown as the practice time screen
// leaves it, helpers to answer and to let the feedback run.

#include "exercise/frm_uebungen.h"
#include "exercise/tafel.h"
#include "shell/texte.h"
#include "testumgebung.h"
#include "ui/steuerelemente.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace rk::test {

struct Aufgabe {
    QString text;
    QString ergebnis;
};

// Ten additions "0 + 2" … "9 + 2" with the results 2 to 11.
inline QList<Aufgabe> zehnAdditionen()
{
    QList<Aufgabe> liste;
    for (int i = 0; i < 10; ++i)
        liste.append({QStringLiteral("%1 + 2").arg(i), QString::number(i + 2)});
    return liste;
}

inline BildschirmId uebungsbildschirm(bool gross)
{
    return gross ? BildschirmId::frmUebungen2 : BildschirmId::frmUebungen1;
}

// The start screen is up; the task list stands in the state in the given
// order; the exercise screen is loaded and shown, the start screen hidden.
inline FrmUebungen& uebungVorbereiten(Umgebung& u, BildschirmId id, const QList<Aufgabe>& aufgaben,
                                      int zeitvorgabe = 0)
{
    u.starten();
    auto& z = u.programm.zustand;
    for (int r = 0; r <= kLetzteZeile; ++r) {
        z.Aufgaben(r, 0).clear();
        z.Aufgaben(r, 1).clear();
        z.Protokoll(r).clear();
        z.Reihenfolge(r) = 0;
    }
    for (int r = 1; r <= aufgaben.size(); ++r) {
        const Aufgabe& a = aufgaben[r - 1];
        z.Aufgaben(r, 0) = a.text;
        z.Aufgaben(r, 1) = a.ergebnis;
        z.Protokoll(r) = a.text + QStringLiteral(" = ") + a.ergebnis;
        z.Reihenfolge(r) = r;
    }
    z.Aufgabenanzahl = static_cast<int>(aufgaben.size());
    z.Zeitvorgabe = zeitvorgabe;
    z.Aufgabennummer = 0;
    auto& f = static_cast<FrmUebungen&>(u.programm.bildschirme.laden(id));
    u.programm.bildschirme.zeigen(id);
    u.programm.bildschirme.verbergen(BildschirmId::frmStart);
    return f;
}

inline ui::TestZeitgeber* zeitgeber(QObject& bildschirm, const char* name)
{
    return bildschirm.findChild<ui::TestZeitgeber*>(QString::fromLatin1(name));
}

// Row of the task on the board.
inline int aufgabenzeile(Umgebung& u)
{
    const auto& z = u.programm.zustand;
    return z.Reihenfolge(z.Aufgabenzeiger);
}

inline QString ergebnisAufDerTafel(Umgebung& u)
{
    return u.programm.zustand.Aufgaben(aufgabenzeile(u), 1);
}

// The clock `sekunden` after the reading the next answer time counts from.
inline void uhrNachAufgabenbeginn(Umgebung& u, const FrmUebungen& f, double sekunden)
{
    u.plattform.zeit = f.ablauf().aufgabenbeginn() + sekunden;
}

// Lets the feedback run until the pad takes clicks again or the practice
// has ended. Returns whether the screen is still loaded.
inline bool rueckmeldungAbwarten(Umgebung& u, FrmUebungen& f)
{
    const BildschirmId id = f.id();
    u.plattform.laufenBis([&] { return !u.geladen(id) || !f.padGesperrt(); }, 30);
    return u.geladen(id);
}

// Clicks the pad button `zahl` and lets the whole feedback run. Returns
// whether the screen is still loaded; once it is not, `f` is gone.
inline bool antworten(Umgebung& u, FrmUebungen& f, int zahl)
{
    const BildschirmId id = f.id();
    QPointer<FrmUebungen> bildschirm(&f);
    klick(f.cmdErgebnis.at(zahl));
    if (!bildschirm || !u.geladen(id))
        return false;
    return rueckmeldungAbwarten(u, f);
}

inline bool richtigAntworten(Umgebung& u, FrmUebungen& f)
{
    return antworten(u, f, ergebnisAufDerTafel(u).toInt());
}

// A wrong number of the pad for the task on the board.
inline int falscheZahl(Umgebung& u)
{
    return ergebnisAufDerTafel(u).toInt() == 1 ? 2 : 1;
}

} // namespace rk::test
