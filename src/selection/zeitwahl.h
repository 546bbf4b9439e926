// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bildschirm_id.h"
#include "shell/rechenart.h"

#include <QString>

#include <array>

// Rules of the practice time screen, without widgets.
namespace rk::zeitwahl {

// Minutes of the ten time options; the last, "ohne Zeitbegrenzung", is 0.
inline constexpr std::array<int, 10> kMinuten{5, 10, 15, 20, 25, 30, 35, 40, 45, 0};
inline constexpr int kOhneZeitbegrenzung = 9;
inline constexpr int kHoechstens = 60;

// The value of the minutes box: the number formed by the ASCII digits 0 to 9
// at the start of the text; 0 when there are none. Values too large for any
// time limit come out as a number above 60 (never overflowing).
int minutenWert(const QString& text);

// Whether a key with this text may reach the minutes box: digits 0 to 9,
// Backspace, and keys that enter no character (cursor keys, Tab, and
// shortcuts such as Ctrl+V: `befehl` is true while Ctrl is held without Alt;
// Ctrl+Alt is AltGr, which does enter characters).
bool tasteErlaubt(const QString& text, bool befehl = false);

// The number of tasks in German, for what the teacher reads (the class
// round's printout): "20 Aufgaben", "1 Aufgabe".
QString aufgabenanzahlText(int aufgabenanzahl);
// Caption of lblAufgabenanzahl on the exercise screen, in the pupil's
// language: "20 Aufgaben"; a prepared task list may hold a single task:
// "1 Aufgabe".
QString aufgabenanzahlKopf(int aufgabenanzahl);

// Caption of lblZeitvorgabe on the exercise screen, in the pupil's language.
QString zeitvorgabeText(int zeitvorgabe);

// What the hand-over to the exercise does for a practice content.
struct Uebergabe {
    BildschirmId uebung;        // exercise screen to show
    QString auswahl;            // caption of its lblAuswahl, in the pupil's language
    bool auswahlEntladen;       // whether the selection screen is unloaded
};
Uebergabe uebergabe(Rechenart art);

} // namespace rk::zeitwahl
