// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rk {

// Clock readings are seconds on a clock that only moves on (the timer
// readings of the platform): the later of two readings is never the smaller,
// whether midnight passed in between or the system clock was set.

// Whole minutes from `startzeit` to `zeitstempel` (both clock readings),
// rounded down: the elapsed practice time for the time limit and the protocol.
int verstricheneMinuten(float startzeit, float zeitstempel);

// The answer time in whole seconds: the seconds from `aufgabenbeginn` (a
// whole-second reading) to `antwortzeit` (with fraction), a half going to
// the even neighbour (2.5 gives 2, 3.5 gives 4).
int antwortsekunden(float aufgabenbeginn, float antwortzeit);

} // namespace rk
