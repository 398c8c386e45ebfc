#include "economy/popups/shop_screen_tab_button.h"

#include "engine/sdk/plovix.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void ShopScreenTabButton::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(
            [this] {
                GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
                OnClick.Invoke(_itemType);
            },
            this);
}

void ShopScreenTabButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    if (_listening)
        if (BadgeController* badges = BadgeController::InstanceIfExist()) badges->RemoveShopListener(_itemType, BadgeCallback());
}

void ShopScreenTabButton::Initialize(kitchen::ItemType type) {
    _itemType = type;
    for (const ButtonInfo& info : buttonInfos)
        if (info.itemType == type) {
            if (engine::Text* text = label.Get()) text->SetText(engine::sdk::Plovix::getLocalizedString(info.labelText));
            break;
        }
    if (BadgeController* badges = BadgeController::Instance()) {
        badges->AddShopListener(type, BadgeCallback());
        _listening = true;
        ProcessBadgeAvailability(badges->IsAnyShopItemAvailable(type));
    }
}

void ShopScreenTabButton::ProcessBadgeAvailability(bool available) {
    MTweens::MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (available)
        badge->PlayForward();
    else
        badge->SetBeginState();
}

void ShopScreenTabButton::SetActive(bool active) {
    if (engine::GameObject* on = activeRoot.Get()) CommonUtility::SetObjectActive(on, active);
    if (engine::GameObject* off = inactiveRoot.Get()) CommonUtility::SetObjectActive(off, !active);
}

}  // namespace kitchen
