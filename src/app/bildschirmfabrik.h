// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rk {

class Bildschirme;

namespace app {

// Registers how every screen of the program is made. The program, the tests
// and the tools call it once on a fresh registry; it is the only place that
// knows every concrete screen.
void bildschirmeAnmelden(Bildschirme& bildschirme);

} // namespace app
} // namespace rk
