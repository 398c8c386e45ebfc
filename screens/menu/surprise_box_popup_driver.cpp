/*
 * Autoplay for the surprise box: one choice up front decides between claim and skip, then a loop
 * checks frame by frame for the matching button to be ready and taps it, until the popup is
 * finished or gone.
 */
#include "screens/menu/surprise_box_popup_driver.h"

#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "engine/ui/rect_transform.h"
#include "screens/menu/surprise_box_popup.h"

namespace kitchen {

engine::Routine SurpriseBoxPopupDriver::Play(engine::Component& shown, AutoplayContext& context) {
    const engine::Ref<SurpriseBoxPopup> box(dynamic_cast<SurpriseBoxPopup*>(&shown));
    if (!box) co_return;
    AutoplayFinger& finger = context.Finger();
    const ShopItemBase* item = box->CurrentRewardInfo().shopItem;
    const std::string name = item ? item->ShopItemName() : std::string("nothing");
    bool claimed = false;
    const bool claim = context.Choose(2) == 0;
    // The popup may be destroyed during any await below, so the reference is tested on each turn.
    while (box && !box->IsFinished()) {
        if (claim && !claimed && !box->IsClaimPending() && AutoplayFinger::Ready(box->claimButton.Get())) {
            // Set before the tap, so the claim is tried once; if it is refused, the skip branch
            // below takes over.
            claimed = true;
            context.Note("surprise box claim " + name);
            if (auto* rect = box->claimButton->GetGameObject()->GetComponent<engine::RectTransform>())
                co_await finger.TapUI(*rect);
            continue;
        }
        // Skips when that was the choice, or when the claim was tapped and no answer is pending. A
        // successful claim sets IsFinished in the same callback that clears the pending flag, so
        // the loop ends before reaching here.
        if ((!claim || (claimed && !box->IsClaimPending())) && AutoplayFinger::Ready(box->skipButton.Get())) {
            context.Note("surprise box skip " + name);
            if (auto* rect = box->skipButton->GetGameObject()->GetComponent<engine::RectTransform>())
                co_await finger.TapUI(*rect);
            continue;
        }
        co_await engine::NextFrame{};
    }
}

void RegisterSurpriseBoxPopupScreenDriver() {
    ScreenDrivers::RegisterPopup(PopupType::SurpriseBox, [] { return std::make_unique<SurpriseBoxPopupDriver>(); });
}

}  // namespace kitchen
