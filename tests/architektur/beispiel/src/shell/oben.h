// SPDX-License-Identifier: GPL-3.0-or-later
// An include that runs upwards.
#include "exercise/unten.h"
#include "state/zustand.h"
