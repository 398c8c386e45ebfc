#pragma once

#include <functional>
#include <memory>

#include "core/level/autoplay/screen_driver.h"
#include "foundation/ui/popups/popup_type.h"
#include "foundation/ui/screens/screen_type.h"

namespace kitchen {

// The autoplayer's drivers by screen type and by popup type. Each screen
// registers its own through one call listed in RegisterAllScreenDrivers
// (content/screen_drivers.h). The tables outlive engine resets.
class ScreenDrivers {
public:
    using Factory = std::function<std::unique_ptr<ScreenDriver>()>;

    // A second registration of a type replaces the first; none removes it.
    static void RegisterScreen(CustomUI::ScreenType type, Factory factory);
    static void RegisterPopup(PopupType type, Factory factory);
    // A new driver for the type; null when none is registered.
    static std::unique_ptr<ScreenDriver> MakeScreen(CustomUI::ScreenType type);
    static std::unique_ptr<ScreenDriver> MakePopup(PopupType type);
    static bool HasScreen(CustomUI::ScreenType type);
    static bool HasPopup(PopupType type);
};

}  // namespace kitchen
