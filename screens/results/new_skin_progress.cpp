/*
 * Fills the progression bar by one level's share and, when it gets full, runs the reward offer to
 * its end. Show leads through Fill and AfterFill either straight to Finish or to OfferReward,
 * where ShowRewardOnly enters directly. From the offer, a completed purchase or a refusal leads to
 * Finish. The flags isHide and _purchasePending are shared by the click handlers and the delayed
 * steps, so that only one choice takes effect.
 */
#include "screens/results/new_skin_progress.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/config/plovix_game_config.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/sdk/plovix.h"
#include "screens/results/reward_preview.h"

namespace kitchen {

namespace {

// Used here only to ask whether a rewarded ad is available, for the tracked event.
constexpr const char* kPlace = "ad_rewarded_collect_progress_reward";

// Runs action once, the next time the animation reaches its end, dropping
// every end listener then.
void AtEnd(MTweens::MTweenAnimation* animation, std::function<void()> action) {
    // A missing animation counts as finished at once, so the flow does not stall on it.
    if (!animation) {
        if (action) action();
        return;
    }
    animation->onSetEndState.AddListener(
        [animation, action = std::move(action)] {
            animation->onSetEndState.RemoveAllListeners();
            if (action) action();
        },
        animation);
}

}  // namespace

// 0.125 becomes 12.5 and gives "12%", while 0.375 becomes 37.5 and gives "38%".
std::string PercentText(float value) {
    return std::to_string(static_cast<int>(std::nearbyint(value * 100.0f))) + "%";
}

// Puts everything of the offer in its hidden state and connects the buttons. The hide and collect
// animations ignore the time scale, so they also play while the game time is stopped.
void NewSkinProgress::Awake() {
    for (auto* animation : {hideRewardAnimation.Get(), collectRewardAnimation.Get()})
        if (animation) {
            animation->SetBeginState();
            animation->SetIgnoreTimeScale(true);
        }
    if (auto* show = showRewardAnimation.Get()) show->SetBeginState();
    if (auto* button = getItButton.Get()) {
        button->Hide(true);
        button->OnClick().AddListener([this] { OnGetItClick(); }, this);
    }
    if (auto* button = noThanksButton.Get()) {
        button->Hide(true);
        button->OnClick().AddListener([this] { OnNoThanksClick(); }, this);
    }
    if (auto* button = additionalGetItButton.Get()) {
        // It stays off until the get-it button has finished appearing; see OfferReward.
        button->interactable = false;
        button->onClick.AddListener([this] { OnGetItClick(); }, this);
    }
}

void NewSkinProgress::OnDestroy() {
    if (auto* button = getItButton.Get()) button->OnClick().RemoveAllListeners();
    if (auto* button = noThanksButton.Get()) button->OnClick().RemoveAllListeners();
    if (auto* button = additionalGetItButton.Get()) button->onClick.RemoveAllListeners();
}

// The actions capture a bare this, so each timer is tied to the component and must not outlive it.
void NewSkinProgress::After(float seconds, std::function<void()> action) {
    _timers.Add(engine::Rx::Timer(seconds).Subscribe([action = std::move(action)] { action(); }).AddTo(this));
}

void NewSkinProgress::Show(std::function<void()> finish) {
    _onFinishCallback = std::move(finish);
    const float value = ProgressionManager::Instance()->CurrentProgressionValue();
    // The starting label is rounded down, so 0.999 reads 99% and not 100% before the bar is full.
    if (engine::Text* text = progressText.Get())
        text->SetText(std::to_string(static_cast<int>(std::floor(value * 100.0f))) + "%");
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(value);
    engine::Ref<NewSkinProgress> self(this);
    auto fill = [self] {
        NewSkinProgress* panel = self.Get();
        if (!panel) return;
        // Starts from what the bar displays, so the animation does not jump; the stored value
        // serves when there is no bar.
        const float start = panel->progressBar ? panel->progressBar->GetFillAmount()
                                               : ProgressionManager::Instance()->CurrentProgressionValue();
        panel->StartCoroutine(panel->Fill(start, start + ProgressionManager::Instance()->ProgressionPerLevel()));
    };
    if (auto* show = showAnimation.Get()) {
        AtEnd(show, fill);
        show->PlayForwardFromStart();
    } else {
        fill();
    }
}

// The finish may exceed 1: from 0.8 with a share of 0.25 it is 1.05. The bar is drawn up to 1,
// while the uncapped value decides that the reward is due.
engine::Routine NewSkinProgress::Fill(float start, float finish) {
    co_await engine::WaitForSeconds{updateProgressDelay};
    if (auto* effect = startFillAnimation.Get()) effect->PlayForwardFromStart();
    if (auto* bounce = bounceProgressTextAnimation.Get()) bounce->PlayForward();
    const float target = std::min(finish, 1.0f);
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        // Leaves before evaluating the curve past its end, which also means a duration of 0 never
        // reaches the division. The exact end is set on the bar after the loop.
        if (t >= fillProgressDuration) break;
        const float fill =
            start + (target - start) * std::clamp(fillProgressCurve.Evaluate(t / fillProgressDuration), 0.0f, 1.0f);
        if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(fill);
        if (engine::Text* text = progressText.Get()) text->SetText(PercentText(fill));
    }
    if (auto* effect = startFillAnimation.Get()) effect->Stop();
    if (auto* effect = finishFillAnimation.Get()) effect->PlayForwardFromStart();
    if (auto* bounce = bounceProgressTextAnimation.Get()) bounce->SetBeginState();
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(std::min(finish, 1.0f));
    AfterFill(finish >= 1.0f);
}

// With any other showResultScreen value the stored progress is not advanced here. A full bar does
// not finish the panel; that waits for the player's choice.
void NewSkinProgress::AfterFill(bool full) {
    // The bar's value is stored only once it has been shown filling.
    if (engine::sdk::Plovix::getGameConfig<PlovixGameConfig>().showResultScreen == 1)
        ProgressionManager::Instance()->IncreaseProgression();
    After(onFinishFillingShowDuration, [this, full] {
        if (!full) {
            Finish();
            return;
        }
        if (auto* hide = hideAnimation.Get()) hide->PlayForwardFromStart();
        OfferReward();
    });
}

void NewSkinProgress::ShowRewardOnly(std::function<void()> finish) {
    _onFinishCallback = std::move(finish);
    OfferReward();
}

// Kitchen items load their preview through an asset and have a parent transform of their own;
// other items use their template directly. Without a current item there is no preview, but the
// buttons are still scheduled.
void NewSkinProgress::OfferReward() {
    PlovixManager* sdk = PlovixManager::Instance();
    sdk->TryTrackTutorialStep(4, 37);
    ProgressionManager::ItemInfo reward;
    if (ProgressionManager::Instance()->TryGetCurrentItemInfo(reward) && reward.shopItem) {
        if (auto* kitchen = dynamic_cast<KitchenShopItem*>(reward.shopItem))
            _preview = CreateRewardPreview(kitchen->RewardPreviewAsset().LoadTemplate(), kitchenRewardTransform.Get());
        else
            _preview = CreateRewardPreview(reward.shopItem->PreviewTemplate(), rewardTransform.Get());
    }
    // The three delays all count from this moment and are not chained. By default the reward
    // appears after 0.5 seconds and the get-it button after 1.
    After(showRewardDelay, [this] {
        if (auto* show = showRewardAnimation.Get()) show->PlayForwardFromStart();
    });
    After(getItButtonShowDelay, [this] {
        if (auto* button = getItButton.Get()) {
            engine::Ref<NewSkinProgress> self(this);
            button->Show(false, [self] {
                // The choice may have been made while the button was still appearing; the extra
                // button must then stay off.
                if (self && !self->isHide && self->additionalGetItButton) self->additionalGetItButton->interactable = true;
            });
        }
        PlovixManager* sdk = PlovixManager::Instance();
        sdk->TrackEvent("slot_on_screen", "get_tableware", sdk->IsRewardedAvailable(kPlace) ? "available" : "unavailable");
    });
    After(GameSettings::Instance()->progressionRewardSkipButtonShowDelay, [this] {
        // Without this test the button would come back after a purchase made during the delay.
        if (isHide) return;
        if (auto* button = noThanksButton.Get()) button->Show(false);
    });
}

// The callback is taken out of the member before it is called. A second Finish therefore does
// nothing, and the callback may itself set a new one through Show.
void NewSkinProgress::Finish() {
    std::function<void()> finish = std::move(_onFinishCallback);
    _onFinishCallback = nullptr;
    if (finish) finish();
}

void NewSkinProgress::HideChoices() {
    if (auto* button = getItButton.Get()) button->Hide(false);
    if (auto* button = additionalGetItButton.Get()) button->interactable = false;
    if (auto* button = noThanksButton.Get()) button->Hide(false);
}

void NewSkinProgress::OnGetItClick() {
    if (isHide || _purchasePending) return;
    ProgressionManager::ItemInfo reward;
    if (!ProgressionManager::Instance()->TryGetCurrentItemInfo(reward)) return;
    // Set before the request, because an answer given within the call would otherwise be
    // overwritten and leave the panel pending.
    _purchasePending = true;
    engine::Ref<NewSkinProgress> self(this);
    ProgressionManager::Instance()->TryPurchaseItem(reward, [self](bool bought) {
        NewSkinProgress* panel = self.Get();
        if (!panel) return;
        panel->_purchasePending = false;
        // After a failed purchase the offer stays open with its buttons, so the player can try
        // again or decline.
        if (!bought || panel->isHide) return;
        panel->isHide = true;
        panel->HideChoices();
        MTweens::MTweenAnimation* collect = panel->collectRewardAnimation.Get();
        if (collect)
            AtEnd(collect, [collect] { collect->SetTime(collect->Duration()); });
        // Reports before the collect animation plays, so the caller does not wait for it;
        // declining reports only when the hide animation ends.
        panel->Finish();
        if (collect) collect->PlayForwardFromStart();
    });
}

void NewSkinProgress::OnNoThanksClick() {
    // While the get-it answer is pending the offer is still open.
    if (isHide || _purchasePending) return;
    isHide = true;
    HideChoices();
    MTweens::MTweenAnimation* hide = hideRewardAnimation.Get();
    engine::Ref<NewSkinProgress> self(this);
    AtEnd(hide, [self, hide] {
        if (hide) hide->SetTime(hide->Duration());
        if (self) self->Finish();
    });
    ProgressionManager* progression = ProgressionManager::Instance();
    ProgressionManager::ItemInfo declined;
    // Read before the skip, after which the current item may be another one.
    const bool hadReward = progression->TryGetCurrentItemInfo(declined);
    progression->SkipCurrentItemPurchase();
    if (hide) hide->PlayForwardFromStart();
    ShopItemBase* item = hadReward ? declined.shopItem : nullptr;
    // An item that is already open was not lost, so nothing is tracked for it.
    if (!item || item->IsOpen()) return;
    std::vector<ShopItemBase*> open;
    // An empty list ends here, so the count sent below is never negative: 5 entries send 4.
    if (!ShopManager::Instance()->TryGetAll(item->CurrentItemType(), true, open) || open.empty()) return;
    PlovixManager::Instance()->TrackEvent("item_lose", static_cast<int>(open.size()) - 1, 1, item->ShopItemName(),
                                          EnumToString(item->CurrentItemType()));
}

}  // namespace kitchen
