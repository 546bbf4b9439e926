// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/test_plattform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace rk::ui {

namespace {
constexpr double kTag = 86400.0;

// The next answer of a file dialog; none left: cancelled.
QString naechsterPfad(std::deque<QString>& pfade)
{
    if (pfade.empty())
        return {};
    QString pfad = pfade.front();
    pfade.pop_front();
    return pfad;
}
} // namespace

TestZeitgeber::TestZeitgeber(TestPlattform& plattform, QObject* besitzer)
    : Zeitgeber(besitzer), m_plattform(plattform)
{
}

// A non-positive interval stops the timer. The due time counts from the simulated clock: 250 ms
// started at 10 s is due at 10.25 s.
void TestZeitgeber::starten(int intervallMs)
{
    if (intervallMs <= 0) {
        stoppen();
        return;
    }
    m_intervall = intervallMs;
    m_faellig = m_plattform.m_simuliert + intervallMs / 1000.0;
}

void TestZeitgeber::stoppen()
{
    m_intervall = 0;
}

bool TestZeitgeber::ausloesen()
{
    if (!laeuft())
        return false;
    // The next due time is set before the tick, so a handler that restarts or stops the timer has
    // the last word.
    m_faellig = m_plattform.m_simuliert + m_intervall / 1000.0;
    Q_EMIT tick();
    return true;
}

TestPlattform::TestPlattform()
{
    beiModal = [](QWidget& fenster) { fenster.close(); };
}

void TestPlattform::setzeZeit(double sekunden)
{
    zeit = sekunden;
    tageszeit = 0;
    // From midnight, 90000 seconds turn the date one day on and leave 3600 as the time of day.
    uhrStellen(sekunden); // past a day's seconds the date turns
}

void TestPlattform::vorstellen(double sekunden)
{
    // Only this moves m_simuliert, so setzeZeit, which changes zeit alone, never brings a timer
    // due.
    m_simuliert += sekunden;
    zeit += sekunden;
    uhrStellen(sekunden);
}

void TestPlattform::uhrStellen(double sekunden)
{
    // floor keeps tageszeit within one day for negative steps too: from 3600, −7200 gives one day
    // back and 82800.
    const double tage = std::floor((tageszeit + sekunden) / kTag);
    tageszeit = tageszeit + sekunden - tage * kTag;
    datum = datum.addDays(static_cast<qint64>(tage));
}

TestZeitgeber* TestPlattform::naechsterFaelliger(double bis)
{
    TestZeitgeber* naechster = nullptr;
    // Deleted timers are null here and skipped; 1e-9 lets a timer due exactly at the end tick
    // despite rounding; of equal due times the first created wins.
    for (const auto& z : std::as_const(m_zeitgeber)) {
        if (z && z->laeuft() && z->m_faellig <= bis + 1e-9 && (!naechster || z->m_faellig < naechster->m_faellig))
            naechster = z;
    }
    return naechster;
}

// A 1000 ms timer over 3.5 s ticks at 1, 2 and 3 s, each time after the clock is moved to its due
// time; the last half second then passes without a tick.
int TestPlattform::laufen(double sekunden)
{
    const double ende = m_simuliert + sekunden;
    int ticks = 0;
    while (!beendet) {
        TestZeitgeber* z = naechsterFaelliger(ende);
        if (!z)
            break;
        // max keeps the clock from going back when a due time already lies behind it.
        vorstellen(std::max(0.0, z->m_faellig - m_simuliert));
        z->ausloesen();
        ++ticks;
    }
    // The rest of the span passes even when beenden() ended the loop.
    if (ende > m_simuliert)
        vorstellen(ende - m_simuliert);
    return ticks;
}

// The condition is tested before every tick and once more at the end; time after the last due
// timer does not pass.
bool TestPlattform::laufenBis(const std::function<bool()>& bedingung, double hoechstens)
{
    const double ende = m_simuliert + hoechstens;
    while (!beendet) {
        if (bedingung())
            return true;
        TestZeitgeber* z = naechsterFaelliger(ende);
        if (!z)
            break;
        vorstellen(std::max(0.0, z->m_faellig - m_simuliert));
        z->ausloesen();
    }
    return bedingung();
}

QStringList TestPlattform::fragen() const
{
    QStringList texte;
    for (const auto& a : aufrufe)
        if (a.art == QLatin1String("frage"))
            texte << a.text;
    return texte;
}

QStringList TestPlattform::meldungen() const
{
    QStringList texte;
    for (const auto& a : aufrufe)
        if (a.art == QLatin1String("meldung"))
            texte << a.text;
    return texte;
}

QList<TestPlattform::Dialogaufruf> TestPlattform::aufrufeDerArt(const QString& art) const
{
    QList<Dialogaufruf> liste;
    for (const auto& a : aufrufe)
        if (a.art == art)
            liste << a;
    return liste;
}

QString TestPlattform::kurzesDatum(const QDate& d) const
{
    return d.toString(QStringLiteral("dd.MM.yy"));
}

Zeitgeber* TestPlattform::neuerZeitgeber(QObject* besitzer, const QString& name)
{
    auto* z = new TestZeitgeber(*this, besitzer);
    z->setObjectName(name);
    m_zeitgeber.append(QPointer<TestZeitgeber>(z));
    return z;
}

// The nested event loop of an open box: posted events are handled, the
// simulated time of the think time passes with the ticks that fall in it.
void TestPlattform::offenHalten()
{
    // A question asked while one is open returns at once, without time passing.
    if (m_frageOffen)
        return;
    m_frageOffen = true;
    QEventLoop schleife;
    // The timer fires only once exec() runs, so the ticks of the think time happen inside the
    // nested loop.
    QTimer::singleShot(0, &schleife, [this, &schleife] {
        laufen(bedenkzeit);
        schleife.quit();
    });
    schleife.exec();
    m_frageOffen = false;
}

Antwort TestPlattform::frageStellen(QWidget*, const QString& text, const QString& titel, Antwort vorgabe)
{
    aufrufe.append({QStringLiteral("frage"), text, titel, vorgabe});
    // Runs before the think time and before an answer is taken, so the test can still queue one.
    if (beiFrage)
        beiFrage(text);
    offenHalten();
    // The vorgabe is only recorded, never used as the answer.
    if (antworten.empty())
        return standardAntwort;
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

void TestPlattform::meldung(QWidget*, const QString& text, const QString& titel)
{
    aufrufe.append({QStringLiteral("meldung"), text, titel});
    if (beiMeldung)
        beiMeldung(text);
}

void TestPlattform::modalWarten(QWidget& fenster)
{
    aufrufe.append({QStringLiteral("modal"), fenster.objectName(), fenster.windowTitle()});
    // If showing deletes the window, the pointer turns null and beiModal is not called.
    QPointer<QWidget> beobachtet(&fenster);
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    if (beiModal && beobachtet)
        beiModal(*beobachtet);
}

QString TestPlattform::speichernDialog(QWidget*, const QString& titel, const QString& filter)
{
    aufrufe.append({QStringLiteral("speichern"), titel, filter});
    return naechsterPfad(speicherpfade);
}

QString TestPlattform::oeffnenDialog(QWidget*, const QString& titel, const QString& filter)
{
    aufrufe.append({QStringLiteral("oeffnen"), titel, filter});
    return naechsterPfad(oeffnenpfade);
}

std::unique_ptr<Druckauftrag> TestPlattform::druckerDialog(QWidget*)
{
    aufrufe.append({QStringLiteral("drucken"), {}, {}});
    if (!drucker)
        return nullptr;
    return drucker();
}

void TestPlattform::hilfeOeffnen(const QString& hilfedatei, const QString& thema)
{
    aufrufe.append({QStringLiteral("hilfe"), hilfedatei, thema});
}

QString TestPlattform::programmordner() const
{
    return ordner.isEmpty() ? QCoreApplication::applicationDirPath() : ordner;
}

void TestPlattform::beenden()
{
    beendet = true;
    // With beendet set, laufen and laufenBis stop at their next check.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        fenster->hide();
}

} // namespace rk::ui
