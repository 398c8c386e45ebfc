/*
 * Fills a wardrobe tab button with the localized name and icon of the first category entry
 * matching its type, and drives its selection animation.
 */
#include "economy/popups/wardrobe_popup_tab_button.h"

#include "engine/sdk/plovix.h"

namespace kitchen {

void WardrobePopupTabButton::ShowLabel(kitchen::ItemType type) {
    for (const CategoryInfo& info : categoryInfos)
        if (info.itemType == type) {
            if (engine::Text* label = categoryLabel.Get())
                label->SetText(engine::sdk::Plovix::getLocalizedString(info.textKey));
            if (engine::Image* icon = categoryImage.Get()) icon->SetSprite(info.icon.Get());
            break;
        }
}

void WardrobePopupTabButton::SetActive(bool active) {
    ItemTabButton::SetActive(active);
    if (MTweens::MTweenAnimation* select = selectAnimation.Get()) {
        // Selecting replays the animation from its start; deselecting puts it back to the
        // beginning without playing.
        if (active)
            select->PlayForwardFromStart();
        else
            select->SetBeginState();
    }
}

}  // namespace kitchen
