// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/uebungsablauf.h"

#include "exercise/uebungslogik.h"
#include "state/programmzustand.h"
#include "state/zeitrechnung.h"
#include "state/zufall.h"
#include "ui/plattform.h"

#include <cmath>

namespace rk {

namespace {

using Art = Uebungsablauf::Darbietung::Art;

// The practice is over: nothing more to show, the result protocol follows.
Uebungsablauf::Darbietung uebungsende()
{
    return {};
}

} // namespace

Uebungsablauf::Uebungsablauf(Programmzustand& zustand, Zufall& zufall, const ui::Plattform& uhr)
    : z(zustand), m_zufall(zufall), m_uhr(uhr)
{
}

float Uebungsablauf::uhrzeit() const
{
    return m_uhr.uhrzeit();
}

double Uebungsablauf::timer() const
{
    return m_uhr.timer();
}

void Uebungsablauf::laden()
{
    z.Aufgabennummer = 0;
    z.Aufgabenzeiger = 0;
    m_durchlauf = 1;
}

Uebungsablauf::Darbietung Uebungsablauf::starten()
{
    z.Startzeit = uhrzeit();
    laden();
    return aufgabenstellung();
}

Uebungsablauf::Darbietung Uebungsablauf::aufgabenstellung()
{
    // The time limit is looked at only here: a task on the board when the
    // limit passes can still be answered.
    z.Zeitstempel = uhrzeit();
    const int minuten = verstricheneMinuten(z.Startzeit, z.Zeitstempel);
    if (uebung::zeitAbgelaufen(z.Zeitvorgabe, minuten))
        return uebungsende();
    Darbietung darbietung;
    ++z.Aufgabennummer;
    darbietung.aufgabennummer = uebung::aufgabennummerText(z.Aufgabennummer);
    // The remaining time is brought up to date only when a task is presented.
    if (z.Zeitvorgabe > 0)
        darbietung.restzeit = uebung::restzeitText(z.Zeitvorgabe, minuten);
    ++z.Aufgabenzeiger;
    if (m_durchlauf > 1)
        darbietung.durchlauf = m_durchlauf;
    if (z.Aufgabenzeiger > z.Aufgabenanzahl) {
        if (z.Zeitvorgabe == 0) {
            darbietung.art = Art::Durchlaufende;
            return darbietung;
        }
        neueReihenfolge();
    }
    return aufgabeAufDieTafel(darbietung);
}

Uebungsablauf::Darbietung Uebungsablauf::durchlaufende(bool fortsetzen)
{
    if (!fortsetzen) {
        // The presentation counted for the question showed no task.
        --z.Aufgabennummer;
        return uebungsende();
    }
    neueReihenfolge();
    return aufgabeAufDieTafel({});
}

Uebungsablauf::Darbietung Uebungsablauf::aufgabeAufDieTafel(Darbietung darbietung)
{
    darbietung.art = Art::Aufgabe;
    darbietung.tafel = uebung::tafeltext(z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 0));
    // The new run number shows from the first task of the next run on.
    if (z.Aufgabenzeiger == z.Aufgabenanzahl)
        ++m_durchlauf;
    return darbietung;
}

void Uebungsablauf::neueReihenfolge()
{
    m_zufall.saeen(timer());
    uebung::neueReihenfolge(z.Reihenfolge, z.Aufgabenanzahl, [this] { return m_zufall.naechste(); });
    z.Aufgabenzeiger = 1;
}

QString Uebungsablauf::aufgabe() const
{
    return z.Aufgaben(z.Reihenfolge(z.Aufgabenzeiger), 0);
}

void Uebungsablauf::aufgabeOffen()
{
    m_aufgabenbeginn = uhrzeit();
}

Uebungsablauf::Bewertung Uebungsablauf::antworten(const QString& antwort)
{
    m_antwortzeit = static_cast<float>(timer());
    const int r = z.Reihenfolge(z.Aufgabenzeiger);
    const int sekunden = antwortsekunden(m_aufgabenbeginn, m_antwortzeit);
    if (antwort == z.Aufgaben(r, 1)) {
        m_letzteAntwortRichtig = true;
        m_fehlversuche = 0;
        z.Bildnummer = static_cast<int>(std::floor(m_zufall.naechste() * 5));
        z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungRichtig(sekunden);
        return Bewertung::Richtig;
    }
    m_letzteAntwortRichtig = false;
    ++m_fehlversuche;
    if (m_fehlversuche < kVersuche) {
        z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungFalsch(antwort, sekunden);
        return Bewertung::Falsch;
    }
    // The time was taken at the answer: how long the solution notice stays
    // open does not count.
    m_letzteAntwort = antwort;
    m_letzteSekunden = sekunden;
    return Bewertung::Aufgegeben;
}

void Uebungsablauf::aufgegeben()
{
    const int r = z.Reihenfolge(z.Aufgabenzeiger);
    z.Protokoll(r) = z.Protokoll(r) + uebung::anmerkungFalsch(m_letzteAntwort, m_letzteSekunden);
    z.Protokoll(r) = z.Protokoll(r) + uebung::kNichtGeloest;
    m_fehlversuche = 0;
}

Uebungsablauf::Abbruch Uebungsablauf::abbrechen()
{
    if (z.Aufgabennummer > 1) {
        // The task on the board was not answered.
        --z.Aufgabennummer;
        return Abbruch::ZumProtokoll;
    }
    return Abbruch::ZumStart;
}

} // namespace rk
