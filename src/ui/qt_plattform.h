// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/plattform.h"

#include <QElapsedTimer>

namespace rk::ui {

// The platform of the running program: system clock, Qt timers, message
// boxes, dialogs, printer and help window.
class QtPlattform : public Plattform {
public:
    QtPlattform();

    double timer() const override;
    QDate heute() const override;
    QString kurzesDatum(const QDate& datum) const override;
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
    // The folder of the last file chosen in the save dialog during this run:
    // the next save dialog opens there. Nothing of it is kept afterwards.
    QString m_letzterOrdner;
    // The timer readings: the time of day at the start, then the monotonic
    // clock that Qt's timers run on.
    qint64 m_startMs;
    QElapsedTimer m_seitStart;
};

} // namespace rk::ui
