// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm_id.h"

#include <QWidget>

class QCloseEvent;

namespace rk {

class Programm;

// Base of every screen: a top-level window with its controls as members.
// A screen declares its help topic (F1 opens it) and whether a close request
// from the window asks the closing question; otherwise such a request does
// what the screen's own Abbrechen (or OK) does.
class Bildschirm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString hilfethema READ hilfethema CONSTANT)
public:
    enum class Schliessen { WieAbbrechen, MitFrage };

    Bildschirm(Programm& programm, BildschirmId id, Schliessen schliessen = Schliessen::WieAbbrechen,
               const QString& hilfethema = QString());
    ~Bildschirm() override;

    BildschirmId id() const { return m_id; }
    // Topic of the help file for F1; empty: the screen has no help key.
    QString hilfethema() const { return m_hilfethema; }

    // Load handler: runs once when the registry loads the screen.
    virtual void laden() {}
    // Runs when the registry closes the screen: every timer stops.
    virtual void entladen();

protected:
    // A close request from the window on a screen without closing question.
    virtual void beimSchliessenDurchBenutzer();
    void closeEvent(QCloseEvent* ereignis) override;

    // Sets every text of the screen in the pupil's language: the screen
    // calls it once its controls are built, and it runs again whenever the
    // language changes (texts that depend on what happened on the screen
    // are worded anew from what the screen holds).
    virtual void texteSetzen() {}
    void changeEvent(QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

    Programm& p;

private:
    void hilfeTaste();
    // The controls stand where the direction of the language puts them:
    // mirrored for a language written from right to left.
    void richtungAnwenden();
    bool m_gespiegelt = false;

    BildschirmId m_id;
    Schliessen m_schliessen;
    QString m_hilfethema;
};

} // namespace rk
