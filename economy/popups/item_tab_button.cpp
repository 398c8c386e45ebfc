#include "economy/popups/item_tab_button.h"

#include "foundation/utilities/common_utility.h"

namespace kitchen {

void ItemTabButton::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(
            [this] {
                GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
                RaiseClick(_itemType);
            },
            this);
}

void ItemTabButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    if (_listening)
        if (BadgeController* badges = BadgeController::InstanceIfExist())
            RemoveBadgeListener(*badges, _itemType, BadgeCallback());
}

void ItemTabButton::Initialize(kitchen::ItemType type) {
    _itemType = type;
    ShowLabel(type);
    if (BadgeController* badges = BadgeController::Instance()) {
        AddBadgeListener(*badges, type, BadgeCallback());
        _listening = true;
        ProcessBadgeAvailability(IsAnyAvailable(*badges, type));
    }
}

void ItemTabButton::ProcessBadgeAvailability(bool available) {
    MTweens::MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (available)
        badge->PlayForward();
    else
        badge->SetBeginState();
}

void ItemTabButton::SetActive(bool active) {
    if (engine::GameObject* on = activeRoot.Get()) CommonUtility::SetObjectActive(on, active);
    if (engine::GameObject* off = inactiveRoot.Get()) CommonUtility::SetObjectActive(off, !active);
}

}  // namespace kitchen
