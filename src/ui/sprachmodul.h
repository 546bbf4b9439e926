// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The speech module: the engine of the read-aloud mode as a library of its
// own beside the program (speechd_sprecher.cpp). Only it links the speech
// service's client library, so the program runs where that is not
// installed, and loads it only when it is to read aloud.

#include "ui/sprecher.h"

namespace rk::ui {

// Its file in the program folder.
inline constexpr char kSprachmodulDatei[] = "vorlesen.so";

// The function it exports under kSprachmodulEinstieg: connects to the
// speech service and chooses a voice for `sprache` (a language code such as
// "de", "uk" or "fa"), a German one when the service has none for it,
// waiting at most `fristMs` milliseconds for the service. Returns the engine
// (the caller owns it; its sprache() says which language it speaks), or
// nullptr with the reason, a German sentence, in `grund`. A service that
// answers in time but needs longer to list its voices gets the engine all
// the same: it speaks once the voice is chosen, and reports through
// beiFehler when there is none.
using SprachmodulEinstieg = Sprachmaschine* (*)(const char* sprache, int fristMs, QString* grund);
inline constexpr char kSprachmodulEinstieg[] = "rk_sprachdienst_verbinden";

} // namespace rk::ui
