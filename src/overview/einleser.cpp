// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/einleser.h"

#include <QThread>

namespace rk::uebersicht {

// What the reading thread and the window share: it outlives the Einleser
// when the window goes while a run still ends.
struct Einleser::Lauf {
    Fortschritt fortschritt;
    Einlesergebnis ergebnis;
};

Einleser::Einleser(QObject* eltern, Lesen lesen) : QObject(eltern), m_lesen(std::move(lesen)) {}

Einleser::~Einleser()
{
    if (m_faden) {
        m_lauf->fortschritt.abbrechen = true;
        m_faden->wait();
        delete m_faden;
    }
}

void Einleser::starten(const QString& ordner)
{
    if (m_faden)
        return;
    const quint64 nummer = ++m_nummer;
    auto lauf = std::make_shared<Lauf>();
    // The run never outlives this object (the destructor waits for it), and
    // a report still queued goes with it.
    lauf->fortschritt.melden = [this, nummer](int gelesen, int gefunden) {
        QMetaObject::invokeMethod(
            this,
            [this, nummer, gelesen, gefunden] {
                if (nummer == m_nummer && m_faden)
                    Q_EMIT fortschritt(gelesen, gefunden);
            },
            Qt::QueuedConnection);
    };
    m_lauf = lauf;
    m_faden = QThread::create([lauf, ordner, lesen = m_lesen] { lauf->ergebnis = lesen(ordner, &lauf->fortschritt); });
    connect(m_faden, &QThread::finished, this, [this, nummer] { beendet(nummer); }, Qt::QueuedConnection);
    m_faden->start();
}

void Einleser::abbrechen()
{
    if (m_lauf)
        m_lauf->fortschritt.abbrechen = true;
}

void Einleser::warten()
{
    if (m_faden) {
        m_faden->wait();
        beendet(m_nummer);
    }
}

void Einleser::beendet(quint64 nummer)
{
    if (!m_faden || nummer != m_nummer)
        return;
    m_faden->wait();
    delete m_faden;
    m_faden = nullptr;
    m_ergebnis = std::move(m_lauf->ergebnis);
    m_lauf.reset();
    Q_EMIT fertig();
}

} // namespace rk::uebersicht
