/*
 * Wires a tab button to its tap and to the badge controller. Awake adds the tap listener,
 * Initialize sets the type and registers for badge changes, and OnDestroy undoes both. The tap
 * reads the type when it happens, so Awake may run before Initialize.
 */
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
    // Set only when Initialize reached a controller. Removal must name the same type and catalogue
    // as the registration did.
    if (_listening)
        if (BadgeController* badges = BadgeController::InstanceIfExist()) {
            if (_catalogue == Catalogue::Shop)
                badges->RemoveShopListener(_itemType, BadgeCallback());
            else
                badges->RemoveWardrobeListener(_itemType, BadgeCallback());
        }
}

void ItemTabButton::Initialize(kitchen::ItemType type) {
    _itemType = type;
    ShowLabel(type);
    if (BadgeController* badges = BadgeController::Instance()) {
        const bool shop = _catalogue == Catalogue::Shop;
        if (shop)
            badges->AddShopListener(type, BadgeCallback());
        else
            badges->AddWardrobeListener(type, BadgeCallback());
        _listening = true;
        // Sets the badge from the present state instead of leaving it to the next change.
        ProcessBadgeAvailability(shop ? badges->IsAnyShopItemAvailable(type) : badges->IsAnyWardrobeItemAvailable(type));
    }
}

// The badge animates in, but jumps straight back to its begin state when nothing is available.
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
