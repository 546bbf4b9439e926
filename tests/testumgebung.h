#pragma once

// A whole program on the test platform: fake clock, timers fired by the
// test, scripted answers to questions, no real dialog.

#include "shell/anwendung.h"
#include "shell/bildschirm.h"
#include "shell/programm.h"
#include "ui/test_plattform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace rk::test {

// Destroys the screens that were closed (they go when control is back in
// the event loop).
inline void aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Umgebung {
    ui::TestPlattform plattform;
    Programm programm{plattform};

    Umgebung() { programm.zufall.festlegen(20261212); }
    ~Umgebung() { aufraeumen(); }

    // Splash screen, then its timer: the start screen is up.
    void starten()
    {
        programm.Programmstart();
        if (auto* timer = programm.bildschirme.laden(BildschirmId::frmBegruessung)
                              .findChild<ui::TestZeitgeber*>(QStringLiteral("Timer1")))
            timer->ausloesen();
        aufraeumen();
    }

    template <class T> T& hole() { return programm.bildschirme.hole<T>(); }
    template <class T> T* falls() { return programm.bildschirme.falls<T>(); }
    bool sichtbar(BildschirmId id) const { return programm.bildschirme.sichtbar(id); }
    bool geladen(BildschirmId id) const { return programm.bildschirme.geladen(id) != nullptr; }

    // Names of the visible screens, in registry order.
    QStringList sichtbare() const
    {
        QStringList namen;
        for (BildschirmId id : kAlleBildschirme)
            if (programm.bildschirme.sichtbar(id))
                namen << bildschirmName(id);
        return namen;
    }
};

// A click as the user makes it: mouse press and release on the button.
inline void klick(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    aufraeumen();
}

} // namespace rk::test
