#pragma once
// What a test reads of a booted game: the restaurant, the order screen on
// show and an open popup of a class.

#include "core/restaurant/restaurant.h"
#include "engine/core/find_objects.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/customer_screen.h"

namespace kitchen::testing {

inline Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }

inline CustomerScreen* OrderScreen() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    return screens ? dynamic_cast<CustomerScreen*>(screens->ActualScreen()) : nullptr;
}

template <class P>
P* OpenPopupOf() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    PopupManager* popups = gui ? gui->PopupManager() : nullptr;
    if (!popups) return nullptr;
    for (Popup* popup : popups->ActivePopups())
        if (auto* found = dynamic_cast<P*>(popup)) return found;
    return nullptr;
}

}  // namespace kitchen::testing
