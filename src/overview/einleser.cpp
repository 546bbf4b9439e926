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

Einleser::Einleser(QObject* eltern) : QObject(eltern) {}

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
    auto lauf = std::make_shared<Lauf>();
    // The run never outlives this object (the destructor waits for it), and
    // a report still queued goes with it.
    lauf->fortschritt.melden = [this](int gelesen, int gefunden) {
        QMetaObject::invokeMethod(
            this, [this, gelesen, gefunden] { Q_EMIT fortschritt(gelesen, gefunden); }, Qt::QueuedConnection);
    };
    m_lauf = lauf;
    m_faden = QThread::create([lauf, ordner] { lauf->ergebnis = ordnerEinlesen(ordner, &lauf->fortschritt); });
    connect(m_faden, &QThread::finished, this, &Einleser::beendet, Qt::QueuedConnection);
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
        beendet();
    }
}

void Einleser::beendet()
{
    if (!m_faden)
        return;
    m_faden->wait();
    delete m_faden;
    m_faden = nullptr;
    m_ergebnis = std::move(m_lauf->ergebnis);
    m_lauf.reset();
    Q_EMIT fertig();
}

} // namespace rk::uebersicht
