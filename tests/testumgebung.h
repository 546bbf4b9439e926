// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A whole program on the test platform: fake clock, timers fired by the
// test, scripted answers to questions, no real dialog.

#include "app/bildschirmfabrik.h"
#include "shell/anwendung.h"
#include "shell/bildschirm.h"
#include "shell/programm.h"
#include "ui/test_plattform.h"
#include "ui/test_sprecher.h"
#include "ui/vorleser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

namespace rk::test {

// Destroys the screens that were closed (they go when control is back in
// the event loop).
inline void aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Umgebung {
    // How the program speaks: not at all (as without --vorlesen), through
    // the read-aloud mode with the speaking double as its engine, or through
    // the real speech module of a program folder.
    enum class Vorlesen { Aus, Double, Modul };

    ui::TestPlattform plattform;
    ui::TestSprecher* sprecher = nullptr;  // with Vorlesen::Double: the engine of `vorleser`
    // What `vorleser` would have written on standard error once it runs (a
    // failing double fails now and then); a failure to start is written
    // before it is caught here.
    QStringList fehlerausgabe;
    std::unique_ptr<ui::Vorleser> vorleser;
    Programm programm;

    explicit Umgebung(Vorlesen vorlesen = Vorlesen::Aus, const QString& programmordner = QString())
        : vorleser(vorleserFuer(vorlesen, programmordner)),
          programm(plattform, vorleser ? static_cast<ui::Sprecher&>(*vorleser) : ui::stummerSprecher())
    {
        app::bildschirmeAnmelden(programm.bildschirme);
        programm.zufall.festlegen(20261212);
    }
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

    std::unique_ptr<ui::Vorleser> vorleserFuer(Vorlesen vorlesen, const QString& programmordner)
    {
        std::unique_ptr<ui::Vorleser> v;
        if (vorlesen == Vorlesen::Double) {
            auto maschine = std::make_unique<ui::TestSprecher>(plattform);
            sprecher = maschine.get();
            v = std::make_unique<ui::Vorleser>(plattform, std::move(maschine));
        } else if (vorlesen == Vorlesen::Modul) {
            v = ui::vorlesenStarten(plattform, programmordner);
        }
        if (v)
            v->fehlerausgabe = [this](const QString& zeile) { fehlerausgabe << zeile; };
        return v;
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

// The lines of a table kept beside the tests ("selection/kataloge.txt"),
// without empty lines and comment lines ("#").
inline QStringList tabellendatei(const QString& pfad)
{
    QFile datei(QStringLiteral(RK_QUELLORDNER "/tests/") + pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    zeilen.removeIf([](const QString& zeile) { return zeile.startsWith(QLatin1Char('#')); });
    return zeilen;
}

// A click as the user makes it: mouse press and release on the button.
inline void klick(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
    aufraeumen();
}

// Types any text, one character (code point) at a time, as key events with
// their text; unlike QTest::keyClicks it takes every script and emoji.
inline void tippe(QWidget* ziel, const QString& text)
{
    for (const uint zeichen : text.toUcs4()) {
        const QString einzeln = QString::fromUcs4(reinterpret_cast<const char32_t*>(&zeichen), 1);
        Qt::Key taste = Qt::Key_unknown;
        if (zeichen >= '0' && zeichen <= '9')
            taste = static_cast<Qt::Key>(Qt::Key_0 + (zeichen - '0'));
        else if (zeichen >= 'a' && zeichen <= 'z')
            taste = static_cast<Qt::Key>(Qt::Key_A + (zeichen - 'a'));
        else if (zeichen >= 'A' && zeichen <= 'Z')
            taste = static_cast<Qt::Key>(Qt::Key_A + (zeichen - 'A'));
        else if (zeichen == ' ')
            taste = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::Click, ziel, taste, einzeln, Qt::NoModifier);
    }
}

// The control that has the keyboard focus: the focused control of the
// active window (the window system activates a shown window first).
inline QWidget* fokus()
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// A key as the keyboard gives it: to the control that has the focus, and on
// to its parents if that one does not take it.
inline void taste(Qt::Key schluessel, Qt::KeyboardModifiers umschalter = Qt::NoModifier)
{
    if (QWidget* ziel = fokus())
        QTest::keyClick(ziel, schluessel, umschalter);
    aufraeumen();
}

// Text typed at the keyboard, into whatever has the focus.
inline void tippe(const QString& text)
{
    if (QWidget* ziel = fokus())
        tippe(ziel, text);
    aufraeumen();
}

// Tab until `ziel` has the focus, as a pupil does who looks where the focus
// is. Returns false when Tab goes round without reaching it.
inline bool tabBis(QWidget* ziel, int hoechstens = 150)
{
    for (int i = 0; i < hoechstens; ++i) {
        if (fokus() == ziel)
            return true;
        taste(Qt::Key_Tab);
    }
    return fokus() == ziel;
}

} // namespace rk::test
