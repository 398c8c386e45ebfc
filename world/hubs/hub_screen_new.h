#pragma once

#include <string>
#include <vector>

#include "economy/costs/currency_cost_values.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/hubs/hub_upgrade_button_new.h"
#include "world/hubs/i_hub_screen.h"

namespace kitchen {

// The hub popup that shows the day's hub only, its upgrade buttons laid out
// in the popup by content key. It follows the gem balance and offers one
// rewarded-ad upgrade, on the cheapest content the player cannot afford.
class HubScreenNew : public Popup, public IHubScreen {
public:
    struct HubButtonInfo {
        std::string contentKey;
        engine::Ref<HubUpgradeButtonNew> hubUpgradeButton;
    };

    HubScene* ShownHubScene() const override { return _cachedHubScene.Get(); }
    kitchen::RewardedVideoCostValue* RewardedVideoCostValue() const override { return rewardedVideoCostValue.Get(); }
    // An index outside the list is logged and shows no hub.
    void Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentHubIndex) override;
    // The buttons bound to the shown hub's contents, in its list's order.
    const std::vector<engine::Ref<HubUpgradeButtonNew>>& HubUpgradeButtons() const { return _hubUpgradeButtons; }

    // Authored.
    engine::Ref<UIAnimatedButtonWrapper> closeButton;
    std::vector<HubButtonInfo> buttons;
    engine::Ref<kitchen::RewardedVideoCostValue> rewardedVideoCostValue;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void CreateHubUpgradeButton(HubContent* content);
    // Every button's state again, then the rewarded offer on the cheapest
    // candidate.
    void ReEvaluate();
    // The re-evaluation on the next frame (one at a time).
    void ScheduleReEvaluation();
    static bool TryGetCheapestButton(const std::vector<HubUpgradeButtonNew*>& candidates, HubUpgradeButtonNew*& cheapest);

    engine::Ref<HubScene> _cachedHubScene;
    std::vector<engine::Ref<HubUpgradeButtonNew>> _hubUpgradeButtons;
    engine::CompositeDisposable _subscriptions;
    engine::DisposableSlot _reEvaluation;
};

}  // namespace kitchen
