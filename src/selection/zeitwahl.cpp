// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection/zeitwahl.h"

#include <QCoreApplication>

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

QString aufgabenanzahlKopf(int aufgabenanzahl)
{
    // A single task has a text of its own, so that the German reads right
    // whatever the catalogue of its plural forms holds.
    if (aufgabenanzahl == 1)
        //: How many tasks the practice has, in the header of the exercise screen.
        return QCoreApplication::translate("rk::zeitwahl", "1 Aufgabe");
    //: How many tasks the practice has, in the header of the exercise screen.
    return QCoreApplication::translate("rk::zeitwahl", "%n Aufgaben", nullptr, aufgabenanzahl);
}

QString zeitvorgabeText(int zeitvorgabe)
{
    if (zeitvorgabe <= 0)
        //: The time limit in the header of the exercise screen: the practice has none.
        return QCoreApplication::translate("rk::zeitwahl", "keine Zeitvorgabe");
    // The German has said "1 Minuten" ever since; one minute has a text of
    // its own, so that another language can say it right.
    if (zeitvorgabe == 1)
        //: The time limit in the header of the exercise screen: one minute. The three blanks at the end stay.
        return QCoreApplication::translate("rk::zeitwahl", "1 Minuten   ");
    //: The time limit in the header of the exercise screen, in minutes. The three blanks at the end stay.
    return QCoreApplication::translate("rk::zeitwahl", "%n Minuten   ", nullptr, zeitvorgabe);
}

Uebergabe uebergabe(Rechenart art)
{
    const auto text = [](const char* name) { return QCoreApplication::translate("rk::zeitwahl", name); };
    switch (art) {
    case Rechenart::Addition:
        //: The practice content in the header of the exercise screen.
        return {BildschirmId::frmUebungen1, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Addition")), false};
    case Rechenart::Subtraktion:
        return {BildschirmId::frmUebungen1, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Subtraktion")), true};
    case Rechenart::AddSubtr:
        return {BildschirmId::frmUebungen1, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Addition und Subtraktion")), true};
    case Rechenart::Multiplikation:
        return {BildschirmId::frmUebungen2, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Multiplikation")), true};
    case Rechenart::Division:
        return {BildschirmId::frmUebungen1, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Division")), true};
    case Rechenart::MultDiv:
        return {BildschirmId::frmUebungen2, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Multiplikation und Division")),
                true};
    case Rechenart::Alle:
        //: The practice content of all four operations mixed, in the header of the exercise screen.
        return {BildschirmId::frmUebungen2, text(QT_TRANSLATE_NOOP("rk::zeitwahl", "Alle Grundrechenarten")), true};
    }
    return {BildschirmId::frmUebungen1, QString(), true};
}

} // namespace rk::zeitwahl
