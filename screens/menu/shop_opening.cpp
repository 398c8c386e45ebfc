/*
 * Opens the shop popup first and then picks its tab, since the tabs can be searched only on the
 * popup that ShowPopup returns.
 */
#include "screens/menu/shop_opening.h"

#include "economy/popups/shop_popup.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup.h"

namespace kitchen {

void OpenShopPopup(std::optional<ItemType> itemType, std::function<void()> onHidden) {
    Popup* popup = GUIManager::ShowPopup(PopupType::Shop, nullptr, [onHidden = std::move(onHidden)](Popup*) {
        if (onHidden) onHidden();
    });
    auto* shop = dynamic_cast<ShopPopup*>(popup);
    // Without a shop there is no tab to choose; onHidden has already been handed to ShowPopup.
    if (!shop) return;
    // The first tab of the type; the shop opens tab 0 for one it lacks.
    int index = 0;
    if (itemType) {
        // -1 means no match; if tabs 2 and 4 both have the type, the index becomes 2.
        index = -1;
        const std::vector<ShopScreenTab*> tabs = shop->Tabs();
        for (size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i] && tabs[i]->ItemType() == *itemType) {
                index = static_cast<int>(i);
                break;
            }
    }
    shop->Initialize(index);
}

}  // namespace kitchen
