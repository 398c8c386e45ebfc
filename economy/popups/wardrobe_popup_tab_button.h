#pragma once

#include <string>
#include <vector>

#include "economy/badges/badge_controller.h"
#include "economy/items/item_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The button of one wardrobe tab: its category's name and icon, a badge
// while something of it can be bought, and its selected look.
class WardrobePopupTabButton : public engine::Component {
public:
    struct CategoryInfo {
        kitchen::ItemType itemType = kitchen::ItemType::CookBody;
        std::string textKey;
        engine::Ref<engine::Sprite> icon;
    };

    static inline engine::Action<kitchen::ItemType> OnClick;

    void Initialize(kitchen::ItemType type);
    void SetActive(bool active);
    void ProcessBadgeAvailability(bool available);
    kitchen::ItemType ItemType() const { return _itemType; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;
    engine::Ref<engine::GameObject> activeRoot;
    engine::Ref<engine::GameObject> inactiveRoot;
    engine::Ref<MTweens::MTweenAnimation> selectAnimation;
    engine::Ref<engine::Text> categoryLabel;
    engine::Ref<engine::Image> categoryImage;
    std::vector<CategoryInfo> categoryInfos;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BadgeController::BoolCallback BadgeCallback() {
        return BadgeController::BoolCallback::Of(this, &WardrobePopupTabButton::ProcessBadgeAvailability);
    }

    kitchen::ItemType _itemType = kitchen::ItemType::CookBody;
    bool _listening = false;
};

}  // namespace kitchen
