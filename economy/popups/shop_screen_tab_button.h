#pragma once

#include <string>
#include <vector>

#include "economy/badges/badge_controller.h"
#include "economy/items/item_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The button of one shop tab, with its label, badge and active look.
class ShopScreenTabButton : public engine::Component {
public:
    struct ButtonInfo {
        kitchen::ItemType itemType = kitchen::ItemType::Knife;
        // Localisation key of the label.
        std::string labelText;
    };

    // Raised with the button's type on every tap.
    static inline engine::Action<kitchen::ItemType> OnClick;

    void Initialize(kitchen::ItemType type);
    void SetActive(bool active);
    void ProcessBadgeAvailability(bool available);
    kitchen::ItemType ItemType() const { return _itemType; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<engine::Text> label;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;
    engine::Ref<engine::GameObject> activeRoot;
    engine::Ref<engine::GameObject> inactiveRoot;
    std::vector<ButtonInfo> buttonInfos;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BadgeController::BoolCallback BadgeCallback() {
        return BadgeController::BoolCallback::Of(this, &ShopScreenTabButton::ProcessBadgeAvailability);
    }

    kitchen::ItemType _itemType = kitchen::ItemType::Knife;
    bool _listening = false;
};

}  // namespace kitchen
