// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprecher.h"

namespace rk::ui {

namespace {

class StummerSprecher final : public Sprecher {
public:
    // Drops every text; the other calls keep Sprecher's empty defaults.
    void sagen(const QString&) override {}
};

} // namespace

Sprecher& stummerSprecher()
{
    // One shared instance lives as long as the program; callers only borrow it.
    static StummerSprecher stumm;
    return stumm;
}

} // namespace rk::ui
