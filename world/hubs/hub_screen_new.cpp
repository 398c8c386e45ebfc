#include "world/hubs/hub_screen_new.h"

#include <climits>

#include "core/game/game_manager.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "world/hubs/hub_days.h"
#include "world/hubs/hub_screen_slots.h"

namespace kitchen {

void HubScreenNew::Awake() {
    Popup::Awake();
    if (UIAnimatedButtonWrapper* close = closeButton.Get()) {
        close->Show(true);
        if (close->Button())
            close->OnClick().AddListener(
                [] {
                    GameManager* game = GameManager::InstanceIfExist();
                    if (IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr) restaurant->HideHub(nullptr);
                },
                this);
        if (engine::Text* label = close->Label()) label->SetText(HubCloseLabel());
    }
    engine::Ref<HubScreenNew> self(this);
    _subscriptions.Add(StatisticsManager::Instance()->GemsCount().Subscribe([self](const int&) {
        if (self) self->ScheduleReEvaluation();
    }));
    if (UIValueCounter* gems = GUIManager::GemsCounter()) gems->Show(false, true);
}

void HubScreenNew::OnDestroy() {
    _subscriptions.Dispose();
    _reEvaluation.Dispose();
    if (UIAnimatedButtonWrapper* close = closeButton.Get(); close && close->Button()) close->OnClick().RemoveAllListeners();
    if (UIValueCounter* gems = GUIManager::GemsCounter()) gems->Hide(false);
}

void HubScreenNew::ShowStart() {
    Popup::ShowStart();
    TrackHubScreenShown();
}

void HubScreenNew::Initialize(const std::vector<engine::Ref<HubScene>>& hubScenes, int currentHubIndex) {
    if (currentHubIndex < 0 || currentHubIndex >= static_cast<int>(hubScenes.size()) || !hubScenes[currentHubIndex]) {
        engine::Log::Error("Hub screen: no hub at index " + std::to_string(currentHubIndex) + " of " +
                           std::to_string(hubScenes.size()));
        return;
    }
    _cachedHubScene = hubScenes[static_cast<size_t>(currentHubIndex)];
    for (const auto& content : _cachedHubScene->HubContents())
        if (content) CreateHubUpgradeButton(content.Get());
    // The balance's first delivery came before these buttons existed: the
    // offer is worked out over them too, or a balance that never changes
    // would never show one.
    ScheduleReEvaluation();
}

void HubScreenNew::CreateHubUpgradeButton(HubContent* content) {
    for (const HubButtonInfo& info : buttons) {
        if (info.contentKey != content->ItemKey()) continue;
        HubUpgradeButtonNew* button = info.hubUpgradeButton.Get();
        if (!button) return;
        button->Initialize(content, this);
        _hubUpgradeButtons.emplace_back(button);
        button->CheckCost();
        engine::Ref<HubScreenNew> self(this);
        button->OnRewardedShown().AddListener(
            [self] {
                if (self) self->ReEvaluate();
            },
            this);
        return;
    }
}

void HubScreenNew::ScheduleReEvaluation() {
    engine::Ref<HubScreenNew> self(this);
    _reEvaluation.Set(engine::Rx::NextFrame().Subscribe([self] {
        if (self) self->ReEvaluate();
    }));
}

void HubScreenNew::ReEvaluate() {
    for (const auto& button : _hubUpgradeButtons)
        if (button) button->CheckCost();
    const int day = CurrentHubDayIndex();
    std::vector<HubUpgradeButtonNew*> candidates;
    for (const auto& button : _hubUpgradeButtons) {
        HubContent* content = button ? button->CachedHubContent() : nullptr;
        if (content && !content->IsOpen() && !content->CanPurchase() && content->OpenLevel() <= day)
            candidates.push_back(button.Get());
    }
    if (candidates.empty()) return;
    HubUpgradeButtonNew* pick = nullptr;
    if (!TryGetCheapestButton(candidates, pick))
        pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    pick->ShowRewarded();
}

bool HubScreenNew::TryGetCheapestButton(const std::vector<HubUpgradeButtonNew*>& candidates,
                                        HubUpgradeButtonNew*& cheapest) {
    cheapest = nullptr;
    int lowest = INT_MAX;
    for (HubUpgradeButtonNew* button : candidates) {
        HubContent* content = button->CachedHubContent();
        const auto* price = content ? dynamic_cast<const GemsUpgradableCostValue*>(content->CostValue()) : nullptr;
        if (!price) continue;
        const int cost = price->GetCost(content->CurrentLevel());
        if (!cheapest || cost < lowest) {
            cheapest = button;
            lowest = cost;
        }
    }
    return cheapest != nullptr;
}

}  // namespace kitchen
