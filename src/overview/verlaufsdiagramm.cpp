// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview/verlaufsdiagramm.h"

#include "overview/tabellen.h"
#include "ui/steuerelemente.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace rk::uebersicht {

namespace {

// Bars show the failures per task; the line shows the mean time of right answers.
const QColor kBalken = ui::kRotbraun;
const QColor kLinie = ui::kTafelgruen;

// The number of grid steps on both scales.
constexpr int kStufen = 4;

// The upper end of a scale of four round steps (1, 2, 2.5 or 5 times a
// power of ten each) that reaches `hoechst`.
double skalenende(double hoechst)
{
    // Without a positive value the scale runs from 0 to 1, so the divisions in paintEvent never
    // divide by zero.
    if (hoechst <= 0)
        return 1.0;
    // For 7: 7/4 = 1.75 gives the power 1; step 1 gives 4 < 7, step 2 gives 8 ≥ 7, so the scale
    // ends at 8. For 0.3 the power is 0.01, and steps 1 to 5 give 0.04 to 0.2, so it ends at 0.4.
    const double zehner = std::pow(10.0, std::floor(std::log10(hoechst / kStufen)));
    for (double stufe : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (kStufen * stufe * zehner >= hoechst)
            return kStufen * stufe * zehner;
    return kStufen * 10.0 * zehner;
}

// A missing value reads "keine"; the unit is added only to a present one.
QString wert(const std::optional<double>& w, const QString& einheit = QString())
{
    return w ? dezimal(*w) + einheit : QStringLiteral("keine");
}

// Keeps the points with a valid date, in their order.
QList<Verlaufspunkt> mitDatum(const QList<Verlaufspunkt>& punkte)
{
    QList<Verlaufspunkt> gueltig;
    std::copy_if(punkte.cbegin(), punkte.cend(), std::back_inserter(gueltig),
                 [](const Verlaufspunkt& p) { return p.datum.isValid(); });
    return gueltig;
}

} // namespace

// Counts only dated points, the same ones the chart draws; the first and last dated points give
// the compared values.
QString verlaufBeschreibung(const QString& wer, const QList<Verlaufspunkt>& alle)
{
    const QList<Verlaufspunkt> punkte = mitDatum(alle);
    if (punkte.isEmpty())
        return QStringLiteral("Verlauf von %1: kein Übungstag mit lesbarem Datum.").arg(wer);
    const Verlaufspunkt& erster = punkte.constFirst();
    const Verlaufspunkt& letzter = punkte.constLast();
    QString text = QStringLiteral("Verlauf von %1: %2 %3 vom %4 bis %5. ")
                       .arg(wer)
                       .arg(punkte.size())
                       .arg(punkte.size() == 1 ? QStringLiteral("Übungstag") : QStringLiteral("Übungstage"))
                       .arg(erster.datumText, letzter.datumText);
    text += QStringLiteral("Fehlversuche je Aufgabe: zuerst %1, zuletzt %2. ")
                .arg(wert(erster.fehlerJeAufgabe()), wert(letzter.fehlerJeAufgabe()));
    text += QStringLiteral("Mittlere Zeit richtiger Antworten: zuerst %1, zuletzt %2. ")
                .arg(wert(erster.mittlereZeitRichtig(), QStringLiteral(" s")),
                     wert(letzter.mittlereZeitRichtig(), QStringLiteral(" s")));
    text += QStringLiteral("Alle Werte stehen in der Tabelle darunter.");
    return text;
}

Verlaufsdiagramm::Verlaufsdiagramm(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("imgVerlauf"));
    setAccessibleName(QStringLiteral("Verlaufsdiagramm"));
    setAutoFillBackground(true);
    ui::setzeHintergrund(this, Qt::white);
}

// The description gets the unfiltered list and filters it itself, so text and drawing use the same
// points.
void Verlaufsdiagramm::setzen(const QString& wer, const QList<Verlaufspunkt>& punkte)
{
    m_punkte = mitDatum(punkte);
    setAccessibleDescription(verlaufBeschreibung(wer, punkte));
    update();
}

void Verlaufsdiagramm::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int zeile = fm.height();
    // With no dated point only a centred message is drawn.
    if (m_punkte.isEmpty()) {
        maler.drawText(rect(), Qt::AlignCenter, QStringLiteral("Kein Übungstag mit lesbarem Datum."));
        return;
    }

    // Legend on top.
    int x = 12;
    const int legendeY = 6;
    maler.fillRect(QRect(x, legendeY + 2, 14, zeile - 4), kBalken);
    x += 20;
    const QString balkenText = QStringLiteral("Fehlversuche je Aufgabe (links)");
    maler.drawText(QPoint(x, legendeY + fm.ascent()), balkenText);
    // After the bar text a 24 px gap, then the line sample and its text.
    x += fm.horizontalAdvance(balkenText) + 24;
    maler.setPen(QPen(kLinie, 3));
    maler.drawLine(x, legendeY + zeile / 2, x + 18, legendeY + zeile / 2);
    maler.setPen(palette().color(QPalette::WindowText));
    maler.drawText(QPoint(x + 24, legendeY + fm.ascent()), QStringLiteral("mittlere Zeit richtiger Antworten in s (rechts)"));

    // Margins fit a left label like "0,00" and a right label like "000", plus 14 px.
    const int randLinks = fm.horizontalAdvance(QStringLiteral("0,00")) + 14;
    const int randRechts = fm.horizontalAdvance(QStringLiteral("000")) + 14;
    // The plot area lies below the legend with 14 px of space and leaves one line plus 12 px at
    // the bottom for the date labels.
    const QRect flaeche(randLinks, legendeY + zeile + 14, width() - randLinks - randRechts,
                        height() - (legendeY + zeile + 14) - zeile - 12);
    // Too small to draw into; only the legend stays.
    if (flaeche.width() < 20 || flaeche.height() < 20)
        return;

    double hoechstFehler = 0;
    double hoechstZeit = 0;
    for (const Verlaufspunkt& p : m_punkte) {
        // Missing values count as 0 for the maxima.
        hoechstFehler = std::max(hoechstFehler, p.fehlerJeAufgabe().value_or(0));
        hoechstZeit = std::max(hoechstZeit, p.mittlereZeitRichtig().value_or(0));
    }
    const double fehlerEnde = skalenende(hoechstFehler);
    const double zeitEnde = skalenende(hoechstZeit);

    // Grid and both scales, four steps each.
    const QColor gitter(220, 220, 220);
    for (int stufe = 0; stufe <= kStufen; ++stufe) {
        // Step 0 is the bottom edge, step 4 the top, computed in whole pixels.
        const int y = flaeche.bottom() - flaeche.height() * stufe / kStufen;
        maler.setPen(gitter);
        maler.drawLine(flaeche.left(), y, flaeche.right(), y);
        maler.setPen(kBalken.darker(130));
        // Three significant digits with a decimal comma: on a scale ending at 0.4, step 1 reads
        // "0,1".
        const QString links = QString::number(fehlerEnde * stufe / kStufen, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
        maler.drawText(QRect(0, y - zeile / 2, randLinks - 6, zeile), Qt::AlignRight | Qt::AlignVCenter, links);
        maler.setPen(kLinie);
        const QString rechts = QString::number(zeitEnde * stufe / kStufen, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
        maler.drawText(QRect(flaeche.right() + 6, y - zeile / 2, randRechts, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                       rechts);
    }

    const qsizetype n = m_punkte.size();
    // Each point gets an equal slot; n is at least 1 because of the early return for no points.
    const double schritt = static_cast<double>(flaeche.width()) / n;
    // Bars take half a slot, kept between 2 and 36 px.
    const double balkenbreite = std::clamp(schritt * 0.5, 2.0, 36.0);
    // Date labels where they have room.
    const int etikettBreite = fm.horizontalAdvance(QStringLiteral("00.00.")) + 8;
    // Only every n-th date is labelled when slots are narrow: a 50 px label in 20 px slots gives
    // ceil(2.5) = 3, so every third date and the last one.
    const qsizetype jedes = std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil(etikettBreite / schritt)));
    QPainterPath linie;
    bool begonnen = false;
    for (qsizetype i = 0; i < n; ++i) {
        const Verlaufspunkt& p = m_punkte.at(i);
        const double mitte = flaeche.left() + schritt * (i + 0.5);
        if (const auto f = p.fehlerJeAufgabe()) {
            // Height relative to fehlerEnde, which is at least the highest value, so no bar rises
            // above the area.
            const double h = flaeche.height() * (*f / fehlerEnde);
            maler.fillRect(QRectF(mitte - balkenbreite / 2, flaeche.bottom() - h, balkenbreite, h), kBalken);
        }
        if (const auto t = p.mittlereZeitRichtig()) {
            const QPointF punkt(mitte, flaeche.bottom() - flaeche.height() * (*t / zeitEnde));
            // Points without a time are left out, so the line joins the neighbouring points that
            // have one; the first of them starts the path.
            if (begonnen)
                linie.lineTo(punkt);
            else
                linie.moveTo(punkt);
            begonnen = true;
        }
        if (i % jedes == 0 || i == n - 1) {
            maler.setPen(palette().color(QPalette::WindowText));
            maler.drawText(QRectF(mitte - etikettBreite / 2.0, flaeche.bottom() + 4, etikettBreite, zeile),
                           Qt::AlignCenter, p.datum.toString(QStringLiteral("dd.MM.")));
        }
    }
    // The line is drawn after all bars so it lies on top of them, and its dots are drawn on top of
    // the line.
    maler.setPen(QPen(kLinie, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(linie);
    maler.setBrush(kLinie);
    for (qsizetype i = 0; i < n; ++i)
        if (const auto t = m_punkte.at(i).mittlereZeitRichtig())
            maler.drawEllipse(QPointF(flaeche.left() + schritt * (i + 0.5),
                                      flaeche.bottom() - flaeche.height() * (*t / zeitEnde)),
                              3.5, 3.5);
    maler.setPen(palette().color(QPalette::WindowText));
    // The base line goes last, over the feet of the bars.
    maler.drawLine(flaeche.bottomLeft(), flaeche.bottomRight());
}

} // namespace rk::uebersicht
