#pragma once

namespace rk {

// Clock readings are seconds since local midnight. A later reading that is
// smaller than the earlier one means the day turned in between: a day's
// seconds are added, so a practice across midnight keeps a true duration.
inline constexpr double kSekundenProTag = 86400.0;

// Seconds from the earlier to the later clock reading.
double verstricheneSekunden(double frueher, double spaeter);

// Whole minutes from `startzeit` to `zeitstempel` (both clock readings),
// rounded down: the elapsed practice time for the time limit and the protocol.
int verstricheneMinuten(float startzeit, float zeitstempel);

// The answer time in whole seconds: the seconds from `aufgabenbeginn` (a
// whole-second reading) to `antwortzeit` (with fraction), a half going to
// the even neighbour (2.5 gives 2, 3.5 gives 4).
int antwortsekunden(float aufgabenbeginn, float antwortzeit);

} // namespace rk
