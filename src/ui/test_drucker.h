// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drucker.h"

#include <QFont>
#include <QList>

#include <functional>
#include <memory>

namespace rk::ui {

// What a test print job received. Shared between the job and the test, so
// that the test can read it after the job is gone.
struct Druckaufzeichnung {
    struct Zeichen {
        int seite;      // 1 = first page of the first job
        double x;
        double y;
        QString text;
        QFont schrift;
    };
    QList<Zeichen> zeichen; // every zeichne() call, in order
    int auftraege = 0;      // print jobs begun
    int seiten = 0;         // pages begun, over all jobs
    int beendet = 0;        // jobs ended with beenden()
    // Runs after every zeichne() call with the number of characters drawn so
    // far: lets a test act while the printing goes on.
    std::function<void(int)> beimZeichnen;

    // The characters drawn on one page, as text.
    QString textDerSeite(int seite) const;
};

// A print job for tests: fixed character width and line height, records
// every call. With a non-empty `fehler` the printer fails when the job ends.
class TestDruckauftrag final : public Druckauftrag {
public:
    static constexpr double kZeichenbreite = 2.5; // mm
    static constexpr double kZeilenhoehe = 5.0;   // mm

    explicit TestDruckauftrag(std::shared_ptr<Druckaufzeichnung> aufzeichnung, QString fehler = QString());

    double zeichenbreiteMm(const QString&, const QFont&) override { return kZeichenbreite; }
    double zeilenhoeheMm(const QFont&) override { return kZeilenhoehe; }
    void zeichne(double xMm, double yMm, const QString& text, const QFont& schrift) override;
    void neueSeite() override;
    bool beenden() override;
    QString fehler() const override { return m_fehler; }

private:
    std::shared_ptr<Druckaufzeichnung> m_aufzeichnung;
    QString m_fehler;
};

// A factory for TestPlattform::drucker: every print job records into the
// same recording.
std::function<std::unique_ptr<Druckauftrag>()> testDrucker(std::shared_ptr<Druckaufzeichnung> aufzeichnung,
                                                           QString fehler = QString());

} // namespace rk::ui
