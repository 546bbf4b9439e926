// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rk {

class Programm;

// Ends the exercise and shows the result protocol.
void AbschlussanzeigeZeigen(Programm& programm);

} // namespace rk
