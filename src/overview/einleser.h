// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/ordnerlesen.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;

namespace rk::uebersicht {

// Reads a folder on a thread of its own, so that the window stays usable;
// reports progress and the end as signals on the window's thread.
class Einleser : public QObject {
    Q_OBJECT
public:
    // How a folder is read: ordnerEinlesen, or a stand-in of a test.
    using Lesen = std::function<Einlesergebnis(const QString& ordner, Fortschritt* fortschritt)>;

    explicit Einleser(QObject* eltern = nullptr, Lesen lesen = ordnerEinlesen);
    ~Einleser() override; // cancels a running run and waits for it

    // Starts reading; does nothing while a run is going.
    void starten(const QString& ordner);
    void abbrechen();
    bool laeuft() const { return m_faden != nullptr; }
    // Waits for the end of a running run and ends it as its thread would
    // (for the pictures of the window and the tests).
    void warten();

    // The result of the last finished run.
    Einlesergebnis& ergebnis() { return m_ergebnis; }

Q_SIGNALS:
    void fortschritt(int gelesen, int gefunden);
    void fertig();

private:
    struct Lauf;
    // The end of run `nummer`. Each run ends once: by warten() or by the
    // signal of its thread, which may still be queued after warten() when
    // the next run has begun; a report of an earlier run is left aside.
    void beendet(quint64 nummer);

    Lesen m_lesen;
    std::shared_ptr<Lauf> m_lauf;
    QThread* m_faden = nullptr;
    quint64 m_nummer = 0; // of the current or last run
    Einlesergebnis m_ergebnis;
};

} // namespace rk::uebersicht
