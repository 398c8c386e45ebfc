/*
 * Finds the item type in buttonInfos and writes the first match's localised text; an unlisted type
 * leaves the label unchanged.
 */
#include "economy/popups/shop_screen_tab_button.h"

#include "engine/sdk/plovix.h"

namespace kitchen {

void ShopScreenTabButton::ShowLabel(kitchen::ItemType type) {
    for (const ButtonInfo& info : buttonInfos)
        if (info.itemType == type) {
            if (engine::Text* text = label.Get()) text->SetText(engine::sdk::Plovix::getLocalizedString(info.labelText));
            break;
        }
}

}  // namespace kitchen
