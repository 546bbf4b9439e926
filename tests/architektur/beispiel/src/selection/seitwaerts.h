// SPDX-License-Identifier: GPL-3.0-or-later
// An include sideways inside one band.
#include "exercise/unten.h"
