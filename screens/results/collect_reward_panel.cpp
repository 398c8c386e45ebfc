/*
 * Shows a base reward and lets the player add the rest of a multiplied one by watching a rewarded
 * ad. Initialize fixes both amounts, and the later steps read them, so it has to run before a tap
 * or a collect call. A tap goes through the ad to OnCollectXWatched, which credits the extra coins
 * and then plays their flight. The flights are only visual: CollectReward passes no callback and
 * credits nothing itself.
 */
#include "screens/results/collect_reward_panel.h"

#include <algorithm>
#include <string>

#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/transform.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_collect_effect.h"

namespace kitchen {

// The listener ends with the panel.
void CollectRewardPanel::Awake() {
    BasePanel::Awake();
    if (engine::Button* button = collectXButton.Get()) button->onClick.AddListener([this] { OnCollectXClick(); }, this);
}

void CollectRewardPanel::Initialize(int defaultReward, int multiplier) {
    multiplier = std::max(1, multiplier);
    if (engine::Text* label = defaultRewardLabel.Get()) label->SetText(std::to_string(defaultReward));
    if (engine::Text* label = multipliedRewardLabel.Get()) label->SetText("X" + std::to_string(multiplier));
    _defaultReward = defaultReward;
    // Only the extra is kept, since the base is held on its own: 50 with a multiplier of 3 gives
    // 100 here, and a multiplier of 1 gives 0.
    _multipliedReward = defaultReward * (multiplier - 1);
}

void CollectRewardPanel::CollectDefaultReward() {
    if (_isDefaultRewardCollected) return;
    _isDefaultRewardCollected = true;
    CollectReward(defaultRewardImage.Get(), _defaultReward);
}

void CollectRewardPanel::CollectMultipliedReward() {
    if (_isMultipliedRewardCollected) return;
    _isMultipliedRewardCollected = true;
    CollectReward(multipliedRewardImage.Get(), _multipliedReward);
}

void CollectRewardPanel::CollectReward(engine::Image* image, int count) {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    UICollectEffect* effect = screens ? screens->CoinsCollectEffect() : nullptr;
    if (!effect) return;
    // Without an image the coins start from the effect's own position.
    effect->Collect(count, count, image ? image->GetTransform()->GetPosition() : effect->EffectPosition(), nullptr);
}

void CollectRewardPanel::SwitchObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive) {
    for (const auto& object : objects)
        if (engine::GameObject* go = object.Get()) go->SetActive(isActive);
}

void CollectRewardPanel::OnCollectXClick() {
    if (_adPending) return;
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TrackClick("collect_x", "result_screen");
    _adPending = true;
    // The ad may close after the panel is destroyed, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<CollectRewardPanel> self(this);
    sdk->ShowRewarded("ad_rewarded_collect_x_level_result", [self](bool watched) {
        CollectRewardPanel* panel = self.Get();
        if (!panel) return;
        panel->_adPending = false;
        if (watched) panel->OnCollectXWatched();
    });
}

void CollectRewardPanel::OnCollectXWatched() {
    // The pending flag is already cleared by now, so disabling the button is what stops a second
    // ad from paying the extra again.
    if (engine::Button* button = collectXButton.Get()) button->SetEnabled(false);
    StatisticsManager::Instance()->AddCoins(_multipliedReward, "result_screen");
    CollectMultipliedReward();
    SwitchObjects(objectsToDeactivateAfterPurchase, false);
    if (engine::Text* label = defaultRewardLabel.Get()) label->SetText(std::to_string(_defaultReward + _multipliedReward));
}

}  // namespace kitchen
