#include "ui/qt_drucker.h"

namespace rk::ui {

std::unique_ptr<Druckauftrag> qtDruckerDialog(QWidget*)
{
    return nullptr;
}

} // namespace rk::ui
