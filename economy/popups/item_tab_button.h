#pragma once

#include "economy/badges/badge_controller.h"
#include "economy/items/item_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// A tab button over one item type: a tap raises the tab's click with the
// type, a badge shows while something of the type can be bought, and the
// active and inactive looks swap. The shop and the wardrobe each say how
// the label looks; the badge follows the shop's or the wardrobe's items.
class ItemTabButton : public engine::Component {
public:
    void Initialize(kitchen::ItemType type);
    virtual void SetActive(bool active);
    void ProcessBadgeAvailability(bool available);
    kitchen::ItemType ItemType() const { return _itemType; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<MTweens::MTweenAnimation> badgeShowAnimation;
    engine::Ref<engine::GameObject> activeRoot;
    engine::Ref<engine::GameObject> inactiveRoot;

protected:
    // Which of the badge controller's catalogues the badge follows.
    enum class Catalogue { Shop, Wardrobe };
    ItemTabButton(kitchen::ItemType initial, Catalogue catalogue) : _itemType(initial), _catalogue(catalogue) {}

    void Awake() override;
    void OnDestroy() override;

    virtual void RaiseClick(kitchen::ItemType type) = 0;
    virtual void ShowLabel(kitchen::ItemType type) = 0;

private:
    BadgeController::BoolCallback BadgeCallback() {
        return BadgeController::BoolCallback::Of(this, &ItemTabButton::ProcessBadgeAvailability);
    }

    kitchen::ItemType _itemType;
    Catalogue _catalogue;
    bool _listening = false;
};

}  // namespace kitchen
