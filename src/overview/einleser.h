// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/ordnerlesen.h"

#include <QObject>

#include <memory>

class QThread;

namespace rk::uebersicht {

// Reads a folder on a thread of its own, so that the window stays usable;
// reports progress and the end as signals on the window's thread.
class Einleser : public QObject {
    Q_OBJECT
public:
    explicit Einleser(QObject* eltern = nullptr);
    ~Einleser() override; // cancels a running run and waits for it

    // Starts reading; does nothing while a run is going.
    void starten(const QString& ordner);
    void abbrechen();
    bool laeuft() const { return m_faden != nullptr; }
    // Waits for the end of a running run (for tests and the command line).
    void warten();

    // The result of the last finished run.
    Einlesergebnis& ergebnis() { return m_ergebnis; }

Q_SIGNALS:
    void fortschritt(int gelesen, int gefunden);
    void fertig();

private:
    struct Lauf;
    void beendet();

    std::shared_ptr<Lauf> m_lauf;
    QThread* m_faden = nullptr;
    Einlesergebnis m_ergebnis;
};

} // namespace rk::uebersicht
