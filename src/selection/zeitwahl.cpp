// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/zeitwahl.h"

#include <algorithm>

namespace rk::zeitwahl {

namespace {
// Any value above this is as good as any other: it is above the limit.
constexpr int kSaettigung = 1000000;
} // namespace

int minutenWert(const QString& text)
{
    int wert = 0;
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c < u'0' || c > u'9')
            break;
        wert = std::min(wert * 10 + (c - u'0'), kSaettigung);
    }
    return wert;
}

bool tasteErlaubt(const QString& text, bool befehl)
{
    if (text.isEmpty() || befehl)
        return true;
    if (text.size() == 1 && text.front().unicode() == 8)
        return true; // Backspace
    if (text.size() == 1 && text.front().category() == QChar::Other_Control)
        return true; // Tab, Enter, Escape, Ctrl+V and the like enter no character
    for (const QChar zeichen : text)
        if (zeichen.unicode() < u'0' || zeichen.unicode() > u'9')
            return false;
    return true;
}

QString aufgabenanzahlText(int aufgabenanzahl)
{
    return QString::number(aufgabenanzahl) + (aufgabenanzahl == 1 ? QStringLiteral(" Aufgabe") : QStringLiteral(" Aufgaben"));
}

QString zeitvorgabeText(int zeitvorgabe)
{
    if (zeitvorgabe <= 0)
        return QStringLiteral("keine Zeitvorgabe");
    return QString::number(zeitvorgabe) + QStringLiteral(" Minuten   ");
}

Uebergabe uebergabe(Rechenart art)
{
    switch (art) {
    case Rechenart::Addition: return {BildschirmId::frmUebungen1, QStringLiteral("Addition"), false};
    case Rechenart::Subtraktion: return {BildschirmId::frmUebungen1, QStringLiteral("Subtraktion"), true};
    case Rechenart::AddSubtr: return {BildschirmId::frmUebungen1, QStringLiteral("Addition und Subtraktion"), true};
    case Rechenart::Multiplikation: return {BildschirmId::frmUebungen2, QStringLiteral("Multiplikation"), true};
    case Rechenart::Division: return {BildschirmId::frmUebungen1, QStringLiteral("Division"), true};
    case Rechenart::MultDiv: return {BildschirmId::frmUebungen2, QStringLiteral("Multiplikation und Division"), true};
    case Rechenart::Alle: return {BildschirmId::frmUebungen2, QStringLiteral("Alle Grundrechenarten"), true};
    }
    return {BildschirmId::frmUebungen1, QString(), true};
}

} // namespace rk::zeitwahl
