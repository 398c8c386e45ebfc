/*
 * Keeps driver factories in two maps, one for screen types and one for popup types. The public
 * methods only choose the key type; shared templates do the storing, erasing and making.
 */
#include "core/level/autoplay/screen_drivers.h"

#include <map>
#include <utility>

namespace kitchen {

namespace {

template <class Type>
std::map<Type, ScreenDrivers::Factory>& Table() {
    // Each key type gets its own map, built on first use.
    static std::map<Type, ScreenDrivers::Factory> table;
    return table;
}

template <class Type>
void Register(Type type, ScreenDrivers::Factory factory) {
    // An empty factory is never stored: Make would throw std::bad_function_call on calling it.
    if (factory)
        Table<Type>()[type] = std::move(factory);
    else
        Table<Type>().erase(type);
}

template <class Type>
std::unique_ptr<ScreenDriver> Make(Type type) {
    const auto it = Table<Type>().find(type);
    // The factory runs anew on each call.
    return it == Table<Type>().end() ? nullptr : it->second();
}

}  // namespace

void ScreenDrivers::RegisterScreen(CustomUI::ScreenType type, Factory factory) { Register(type, std::move(factory)); }
void ScreenDrivers::RegisterPopup(PopupType type, Factory factory) { Register(type, std::move(factory)); }
std::unique_ptr<ScreenDriver> ScreenDrivers::MakeScreen(CustomUI::ScreenType type) { return Make(type); }
std::unique_ptr<ScreenDriver> ScreenDrivers::MakePopup(PopupType type) { return Make(type); }
bool ScreenDrivers::HasScreen(CustomUI::ScreenType type) { return Table<CustomUI::ScreenType>().count(type) != 0; }
bool ScreenDrivers::HasPopup(PopupType type) { return Table<PopupType>().count(type) != 0; }

}  // namespace kitchen
