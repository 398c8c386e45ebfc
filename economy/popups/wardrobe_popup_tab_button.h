#pragma once

#include <string>
#include <vector>

#include "economy/popups/item_tab_button.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitchen {

// The button of one wardrobe tab: its category's name and icon, a badge
// while something of it can be bought, and its selected look.
class WardrobePopupTabButton : public ItemTabButton {
public:
    struct CategoryInfo {
        kitchen::ItemType itemType = kitchen::ItemType::CookBody;
        std::string textKey;
        engine::Ref<engine::Sprite> icon;
    };

    static inline engine::Action<kitchen::ItemType> OnClick;

    WardrobePopupTabButton() : ItemTabButton(kitchen::ItemType::CookBody, Catalogue::Wardrobe) {}

    void SetActive(bool active) override;

    engine::Ref<MTweens::MTweenAnimation> selectAnimation;
    engine::Ref<engine::Text> categoryLabel;
    engine::Ref<engine::Image> categoryImage;
    std::vector<CategoryInfo> categoryInfos;

protected:
    void RaiseClick(kitchen::ItemType type) override { OnClick.Invoke(type); }
    void ShowLabel(kitchen::ItemType type) override;
};

}  // namespace kitchen
