// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_drucker.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>

namespace rk::ui {

namespace {
constexpr int kSeiteBreiteMm = 210;
constexpr int kSeiteHoeheMm = 297;

// The printer dialog: the printer, its properties and the copies, but no
// choice of pages, and printing to a file only where it is asked for. What
// is printed always goes out whole.
class Druckerdialog final : public QPrintDialog {
public:
    Druckerdialog(QPrinter* drucker, QWidget* besitzer, Druckziel ziel) : QPrintDialog(drucker, besitzer)
    {
        setOptions(options() & ~(PrintPageRange | PrintSelection | PrintCurrentPage));
        setOption(PrintToFile, ziel == Druckziel::AuchPdf);
        setPrintRange(AllPages);
    }

    void setVisible(bool sichtbar) override
    {
        QPrintDialog::setVisible(sichtbar);
        // Where the printing system can pick pages itself, Qt offers the
        // pages ("Seiten von … bis", a list of pages, odd or even pages)
        // whatever the options say, and puts the group back each time the
        // dialog is shown. Without it everything is printed.
        if (auto* seitenbereich = findChild<QWidget*>(QStringLiteral("gbPrintRange")))
            seitenbereich->hide();
    }
};

} // namespace

std::unique_ptr<Druckauftrag> qtDruckerDialog(QWidget* besitzer, Druckziel ziel)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Druckerdialog dialog(drucker.get(), besitzer, ziel);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtDruckauftrag>(std::move(drucker));
}

std::unique_ptr<Druckauftrag> pdfDruckauftrag(const QString& datei)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setOutputFileName(datei);
    return std::make_unique<QtDruckauftrag>(std::move(drucker));
}

QtDruckauftrag::QtDruckauftrag(std::unique_ptr<QPrinter> drucker) : m_drucker(std::move(drucker))
{
    if (!m_maler.begin(m_drucker.get())) {
        m_fehler = QCoreApplication::translate("rk::Druckauftrag", "Der Drucker konnte nicht angesprochen werden.");
        return;
    }
    // The printable area as a window of 210 × 297 millimetres.
    m_maler.setWindow(0, 0, kSeiteBreiteMm, kSeiteHoeheMm);
    m_mmZuGeraet = m_maler.combinedTransform();
    m_geraetProMmX = m_mmZuGeraet.m11();
    m_geraetProMmY = m_mmZuGeraet.m22();
    // Text is drawn in device coordinates, so that a font keeps its point
    // size whatever the scale of the window.
    m_maler.setViewTransformEnabled(false);
}

QtDruckauftrag::~QtDruckauftrag()
{
    // A job left unfinished is dropped where the printer allows it.
    if (m_maler.isActive()) {
        m_drucker->abort();
        m_maler.end();
    }
}

double QtDruckauftrag::zeichenbreiteMm(const QString& zeichen, const QFont& schrift)
{
    return QFontMetricsF(schrift, m_drucker.get()).horizontalAdvance(zeichen) / m_geraetProMmX;
}

double QtDruckauftrag::zeilenhoeheMm(const QFont& schrift)
{
    return QFontMetricsF(schrift, m_drucker.get()).height() / m_geraetProMmY;
}

void QtDruckauftrag::zeichne(double xMm, double yMm, const QString& text, const QFont& schrift)
{
    if (!m_maler.isActive())
        return;
    if (m_maler.font() != schrift)
        m_maler.setFont(schrift);
    const QPointF oben = m_mmZuGeraet.map(QPointF(xMm, yMm));
    m_maler.drawText(oben + QPointF(0, QFontMetricsF(schrift, m_drucker.get()).ascent()), text);
}

void QtDruckauftrag::neueSeite()
{
    if (m_maler.isActive() && !m_drucker->newPage() && m_fehler.isEmpty())
        m_fehler = QCoreApplication::translate("rk::Druckauftrag", "Der Drucker konnte keine neue Seite beginnen.");
}

bool QtDruckauftrag::beenden()
{
    if (!m_maler.isActive())
        return false;
    if (!m_maler.end() || m_drucker->printerState() == QPrinter::Error) {
        if (m_fehler.isEmpty())
            m_fehler = QCoreApplication::translate("rk::Druckauftrag", "Der Drucker hat den Auftrag nicht angenommen.");
        return false;
    }
    return m_fehler.isEmpty();
}

} // namespace rk::ui
