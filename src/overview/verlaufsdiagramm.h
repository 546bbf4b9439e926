// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "overview/klassenuebersicht.h"

#include <QWidget>

namespace rk::uebersicht {

// What the chart shows, in words for a screen reader: the days, and the
// first and last value of both lines.
QString verlaufBeschreibung(const QString& wer, const QList<Verlaufspunkt>& punkte);

// A pupil's practice over time: per day the failed attempts per task as
// bars (left scale) and the mean time of the right answers as a line
// (right scale). Days whose date could not be read are left out.
class Verlaufsdiagramm : public QWidget {
    Q_OBJECT
public:
    explicit Verlaufsdiagramm(QWidget* eltern = nullptr);

    void setzen(const QString& wer, const QList<Verlaufspunkt>& punkte);

    QSize minimumSizeHint() const override { return {360, 220}; }
    QSize sizeHint() const override { return {640, 280}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QList<Verlaufspunkt> m_punkte;
};

} // namespace rk::uebersicht
