#include "economy/popups/wardrobe_popup_tab_button.h"

#include "engine/sdk/plovix.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void WardrobePopupTabButton::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(
            [this] {
                GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
                OnClick.Invoke(_itemType);
            },
            this);
}

void WardrobePopupTabButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    if (_listening)
        if (BadgeController* badges = BadgeController::InstanceIfExist())
            badges->RemoveWardrobeListener(_itemType, BadgeCallback());
}

void WardrobePopupTabButton::Initialize(kitchen::ItemType type) {
    _itemType = type;
    for (const CategoryInfo& info : categoryInfos)
        if (info.itemType == type) {
            if (engine::Text* label = categoryLabel.Get())
                label->SetText(engine::sdk::Plovix::getLocalizedString(info.textKey));
            if (engine::Image* icon = categoryImage.Get()) icon->SetSprite(info.icon.Get());
            break;
        }
    if (BadgeController* badges = BadgeController::Instance()) {
        badges->AddWardrobeListener(type, BadgeCallback());
        _listening = true;
        ProcessBadgeAvailability(badges->IsAnyWardrobeItemAvailable(type));
    }
}

void WardrobePopupTabButton::ProcessBadgeAvailability(bool available) {
    MTweens::MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (available)
        badge->PlayForward();
    else
        badge->SetBeginState();
}

void WardrobePopupTabButton::SetActive(bool active) {
    if (engine::GameObject* on = activeRoot.Get()) CommonUtility::SetObjectActive(on, active);
    if (engine::GameObject* off = inactiveRoot.Get()) CommonUtility::SetObjectActive(off, !active);
    if (MTweens::MTweenAnimation* select = selectAnimation.Get()) {
        if (active)
            select->PlayForwardFromStart();
        else
            select->SetBeginState();
    }
}

}  // namespace kitchen
