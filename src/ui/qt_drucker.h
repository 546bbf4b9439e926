#pragma once

#include "ui/drucker.h"

#include <memory>

class QWidget;

namespace rk::ui {

// Shows the printer dialog (no page range, no print-to-file) and returns a
// print job on the chosen printer, or nullptr when the user cancelled.
std::unique_ptr<Druckauftrag> qtDruckerDialog(QWidget* besitzer);

} // namespace rk::ui
