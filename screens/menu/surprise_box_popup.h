#pragma once

#include <functional>
#include <vector>

#include "economy/items/item_type.h"
#include "economy/rewards/surprise_box_manager.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// After a level that grants one, the surprise box's reward: claim it at the
// price the schedule names, or skip it once the skip button has come. A
// claim shows the won item in 3D as the popup closes; a skip moves the
// schedule on. The caller's completion runs once the popup is gone.
class SurpriseBoxPopup : public Popup {
public:
    struct RewardSpawnInfo {
        ItemType itemType = ItemType::Knife;
        engine::Ref<engine::Transform> parent;
    };

    void Initialize(const SurpriseBoxManager::RewardInfo& reward, std::function<void()> onComplete);
    void ClaimButton_OnClick();
    void SkipButton_OnClick();
    void HidePopup(bool isSurpriseBoxOpened);
    bool TryCreateRewardPreview(ShopItemBase* item);
    void DisableButtons();

    const SurpriseBoxManager::RewardInfo& CurrentRewardInfo() const { return _currentRewardInfo; }
    // A claim was asked and its answer (an ad's, say) has not come yet.
    bool IsClaimPending() const { return _claimPending; }
    bool IsFinished() const { return _finished; }
    engine::GameObject* RewardPreview() const { return _preview.Get(); }

    // Authored.
    engine::Ref<UIAnimatedButtonWrapper> claimButton;
    std::vector<engine::Ref<engine::Button>> additionalClaimButtons;
    engine::Ref<UIAnimatedButtonWrapper> skipButton;
    engine::Ref<MTweens::MTweenAnimation> claimAnimation;
    engine::Ref<MTweens::MTweenAnimation> skipAnimation;
    std::vector<RewardSpawnInfo> rewardSpawnInfos;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;
    void HideStart() override;

private:
    void SetAdditionalClaimButtons(bool enabled);

    SurpriseBoxManager::RewardInfo _currentRewardInfo;
    std::function<void()> _onCompleteCallback;
    engine::DisposableSlot skipButtonShowDisposable;
    engine::Ref<engine::GameObject> _preview;
    bool _claimPending = false;
    bool _finished = false;
};

}  // namespace kitchen
