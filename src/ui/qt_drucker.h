// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/drucker.h"

#include <QPainter>

#include <memory>

class QPrinter;
class QWidget;

namespace rk::ui {

// Whether the printer dialog offers a PDF file as one of its printers.
enum class Druckziel { NurDrucker, AuchPdf };

// Shows the printer dialog (no page range; print-to-file only with AuchPdf)
// and returns a print job on the chosen printer, or nullptr when the user
// cancelled.
std::unique_ptr<Druckauftrag> qtDruckerDialog(QWidget* besitzer, Druckziel ziel = Druckziel::NurDrucker);

// A print job that writes a PDF file instead of going to a printer.
std::unique_ptr<Druckauftrag> pdfDruckauftrag(const QString& datei);

// A print job on a QPrinter. The printable area of the page is addressed as
// 210 × 297 millimetres; text is drawn at its font's own point size.
class QtDruckauftrag final : public Druckauftrag {
public:
    explicit QtDruckauftrag(std::unique_ptr<QPrinter> drucker);
    ~QtDruckauftrag() override;

    double zeichenbreiteMm(const QString& zeichen, const QFont& schrift) override;
    double zeilenhoeheMm(const QFont& schrift) override;
    void zeichne(double xMm, double yMm, const QString& text, const QFont& schrift) override;
    void neueSeite() override;
    bool beenden() override;
    QString fehler() const override { return m_fehler; }

private:
    std::unique_ptr<QPrinter> m_drucker;
    QPainter m_maler;
    QTransform m_mmZuGeraet;
    double m_geraetProMmX = 1;
    double m_geraetProMmY = 1;
    QString m_fehler;
};

} // namespace rk::ui
