// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/plattform.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>

namespace rk::ui {

class TestPlattform;

// A timer of the test platform: it never ticks by itself. The test fires it
// directly (ausloesen) or lets simulated time pass (TestPlattform::laufen).
class TestZeitgeber final : public Zeitgeber {
    Q_OBJECT
public:
    TestZeitgeber(TestPlattform& plattform, QObject* besitzer);

    void starten(int intervallMs) override;
    void stoppen() override;
    bool laeuft() const override { return m_intervall > 0; }
    int intervall() const override { return m_intervall; }

    // One tick, if the timer runs. Returns whether it ticked.
    bool ausloesen();
    double faellig() const { return m_faellig; }

private:
    friend class TestPlattform;
    TestPlattform& m_plattform;
    int m_intervall = 0;
    double m_faellig = 0;
};

// The platform double for tests: a fake clock, timers driven by the test,
// scripted answers to questions, recorded messages, no real dialog ever.
class TestPlattform : public Plattform {
public:
    TestPlattform();

    // --- clock -------------------------------------------------------------
    // Two clocks, as on a real machine: the elapsed-time clock that the
    // program's timer readings come from, which only moves on as time
    // passes, and the system clock with the date, which can be set.
    double zeit = 36000.0;       // timer reading: seconds with fraction
    QDate datum{2026, 12, 12};   // system clock: the date …
    double tageszeit = 36000.0;  // … and the seconds since its midnight
    // Both clocks read `sekunden` since midnight, as after a program start
    // at that time of day.
    void setzeZeit(double sekunden);
    // Time passes: both clocks move on; the date turns at midnight.
    void vorstellen(double sekunden);
    // The system clock is set `sekunden` on (back when negative), by hand or
    // by a time service; no time passes.
    void uhrStellen(double sekunden);
    // Lets `sekunden` of simulated time pass, firing every running timer when
    // it is due, in time order. Returns the number of ticks.
    int laufen(double sekunden);
    // Fires due timers until `bedingung` holds or `hoechstens` seconds passed.
    bool laufenBis(const std::function<bool()>& bedingung, double hoechstens = 3600.0);

    // --- questions and messages ---------------------------------------------
    struct Dialogaufruf {
        QString art;    // "frage", "meldung", "modal", "speichern", "oeffnen", "drucken", "hilfe"
        QString text;   // text, window name, or file name
        QString titel;  // title, filter, or topic
        Antwort vorgabe = Antwort::Ja; // of a question: the button Enter presses
    };
    QList<Dialogaufruf> aufrufe;
    std::deque<Antwort> antworten;            // answers to the next questions
    Antwort standardAntwort = Antwort::Ja;    // when no answer is queued
    // A question box is open for this many seconds of simulated time, as a
    // real one is until the user answers: it runs a nested event loop, and
    // the timers that fall due meanwhile tick. A question asked while one
    // is open is answered at once (within the time of the first), so that a
    // timer that asks again and again cannot nest boxes without end.
    double bedenkzeit = 2.0;
    // Called when a question box opens, before its time passes.
    std::function<void(const QString& text)> beiFrage;
    // Called when a message box opens; a message box takes no time unless
    // the test lets some pass here, as while the user reads it.
    std::function<void(const QString& text)> beiMeldung;
    // Called while a window waits modally; by default the window is closed
    // (like a click on its OK button or its close box).
    std::function<void(QWidget&)> beiModal;
    std::deque<QString> speicherpfade;        // answers of the save dialog ("" = cancel)
    std::deque<QString> oeffnenpfade;         // answers of the open dialog ("" = cancel)
    std::function<std::unique_ptr<Druckauftrag>()> drucker; // nullptr result = cancel
    QString ordner;                           // program folder; empty = the test binary's
    bool beendet = false;

    QStringList fragen() const;    // texts of all questions asked so far
    QStringList meldungen() const; // texts of all messages shown so far
    QList<Dialogaufruf> aufrufeDerArt(const QString& art) const;

    // --- Plattform ------------------------------------------------------------
    double timer() const override { return zeit; }
    QDate heute() const override { return datum; }
    QString kurzesDatum(const QDate& d) const override;
    Zeitgeber* neuerZeitgeber(QObject* besitzer, const QString& name) override;
    Antwort frageStellen(QWidget* besitzer, const QString& text, const QString& titel, Antwort vorgabe) override;
    void meldung(QWidget* besitzer, const QString& text, const QString& titel) override;
    void modalWarten(QWidget& fenster) override;
    QString speichernDialog(QWidget* besitzer, const QString& titel, const QString& filter) override;
    QString oeffnenDialog(QWidget* besitzer, const QString& titel, const QString& filter) override;
    std::unique_ptr<Druckauftrag> druckerDialog(QWidget* besitzer) override;
    void hilfeOeffnen(const QString& hilfedatei, const QString& thema) override;
    QString programmordner() const override;
    void beenden() override;

private:
    friend class TestZeitgeber;
    void offenHalten();
    bool m_frageOffen = false;
    TestZeitgeber* naechsterFaelliger(double bis);
    QList<QPointer<TestZeitgeber>> m_zeitgeber;
    double m_simuliert = 0;  // simulated time since the test began, for due times
};

} // namespace rk::ui
