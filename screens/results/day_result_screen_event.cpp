/*
 * Runs the result screen of a day that has an event: it shows the earnings with the day's reward
 * item and pays them out when the player claims or declines. Awake picks the claim button by the
 * item's type and binds the taps, and ShowStart writes the amounts and starts the timers that
 * bring the panels in. OnClaim grants the item after a watched ad, while OnDecline pays the
 * earnings alone; both pass LeadOn before they pay, and both end in CreateNextLevel. The item is
 * not stored between steps: DrawRewardItem is asked again, so any step may find that there is
 * none.
 */
#include "screens/results/day_result_screen_event.h"

#include <memory>
#include <string>

#include "core/day/day_recipe_manager.h"
#include "screens/menu/current_day.h"
#include "core/sdk/plovix_manager.h"
#include "economy/items/currency_shop_items.h"
#include "economy/items/knife_shop_item.h"
#include "economy/items/shop_item_base.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/reactive/rx.h"
#include "engine/render/renderer.h"
#include "foundation/scene/game_layers.h"
#include "foundation/ui/gui_manager.h"

namespace kitchen {

namespace {

// A preview drawn by the interface's camera, over the screen.
void ToUiLayer(engine::GameObject& object) {
    // The layer is set object by object, so the recursion walks the whole hierarchy: a root with
    // two leaf children takes three calls.
    const int layer = engine::LayerMask::NameToLayer(GameLayers::UI);
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform()->Children()) ToUiLayer(*child->GetGameObject());
}

}  // namespace

ShopItemBase* DayResultScreenEvent::DrawRewardItem() {
    // Null means either that no day set is current or that the manager found no item, and callers
    // treat both alike.
    const CurrentDay day = CurrentDay::Get(false);
    ShopItemBase* item = nullptr;
    if (day.set && DayRecipeManager::Instance()->TryGetShopItem(day.set->DayEventType(), item)) return item;
    return nullptr;
}

void DayResultScreenEvent::Awake() {
    DayResultScreenBase::Awake();
    if (MTweens::MTweenAnimation* collect = collectRewardAnimation.Get()) {
        collect->SetBeginState();
        // The collect animation must also run while game time is slowed or stopped, since
        // GrantReward waits for its end.
        collect->SetIgnoreTimeScale(true);
    }
    if (auto* a = showRewardAnimation.Get()) a->SetBeginState();
    if (auto* a = cashPanelShowAnimation.Get()) a->SetBeginState();
    PrepareDay();
    // Both claim buttons start hidden because at most one of them is chosen below; the other is
    // not shown by this class.
    if (UIAnimatedButtonWrapper* claim = collectXButton.Get()) claim->Hide(true);
    if (UIAnimatedButtonWrapper* claim = collectXButton2.Get()) claim->Hide(true);

    ShopItemBase* item = DrawRewardItem();
    // A null item fails both casts and the last test, so _currentGetRewardButton stays unset. Coin
    // and gem packs share collectXButton2; anything else uses collectXButton.
    if (dynamic_cast<CoinsShopItem*>(item)) {
        UpdateRewardCurrencyIcons(CurrencyType::Coins);
        _currentGetRewardButton = collectXButton2;
    } else if (dynamic_cast<GemsShopItem*>(item)) {
        UpdateRewardCurrencyIcons(CurrencyType::Gems);
        _currentGetRewardButton = collectXButton2;
    } else if (item) {
        _currentGetRewardButton = collectXButton;
    }
    // Without a reward item there is nothing to claim: the claim buttons
    // stay hidden and No pays the earnings.
    if (UIAnimatedButtonWrapper* claim = _currentGetRewardButton.Get()) {
        OnTap(claim->Button(), true);
        OnTap(additionalCollectXButton.Get(), true);
    }
    if (UIAnimatedButtonWrapper* no = noButton.Get()) {
        no->Hide(true);
        OnTap(no->Button(), false);
    }
    if (const DayEventInfo* info = CurrentDay::Get(false).event)
        if (engine::Text* title = titleLabel.Get()) title->SetText(info->LocalizationName());
}

void DayResultScreenEvent::UpdateRewardCurrencyIcons(CurrencyType currency) {
    SetCurrencyIcons(currency, rewardCurrencySmallIcons, rewardCurrencyBigIcons, rewardCurrencyBoxIcons);
}

void DayResultScreenEvent::ShowStart() {
    DayResultScreenBase::ShowStart();
    PlovixManager::Instance()->TrackScreen("day_result_screen");
    TrackSlot();
    StartPanelTimers();
    ShopItemBase* item = DrawRewardItem();
    // The -1 stands for an item that is not a pack. A pack of 0 would still be written as "0",
    // while a knife leaves the labels untouched.
    int pack = -1;
    if (auto* coins = dynamic_cast<CoinsShopItem*>(item)) pack = coins->coinsCount;
    if (auto* gems = dynamic_cast<GemsShopItem*>(item)) pack = gems->gemsCount;
    if (pack >= 0)
        for (const auto& label : collectGemsCounts)
            if (label) label->SetText(std::to_string(pack));
    // The timer fires later, so it checks the Ref before using the screen, and it draws the item
    // at that moment instead of keeping a pointer from now.
    engine::Ref<DayResultScreenEvent> self(this);
    engine::Rx::Timer(earnedCashPanelShowDelay)
        .Subscribe([self] {
            if (DayResultScreenEvent* screen = self.Get()) screen->ShowReward(DrawRewardItem());
        })
        .AddTo(this);
    StartButtonTimers(_currentGetRewardButton.Get());
    ShowCounters();
}

void DayResultScreenEvent::ShowReward(ShopItemBase* item) {
    if (!item) return;
    if (dynamic_cast<CoinsShopItem*>(item) || dynamic_cast<GemsShopItem*>(item)) {
        if (auto* a = cashPanelShowAnimation.Get()) a->PlayForwardFromStart();
        return;
    }
    engine::GameObject* source = nullptr;
    engine::Transform* parent = rewardTransform.Get();
    auto* knife = dynamic_cast<KnifeShopItem*>(item);
    // Both tests must hold: a KnifeShopItem whose current type is something else takes the general
    // preview and rewardTransform.
    if (knife && item->CurrentItemType() == ItemType::Knife) {
        source = knife->LoadTemplate();
        parent = knifeRewardTransform.Get();
    } else {
        source = item->PreviewTemplate();
    }
    // Without a template or a parent only the preview is skipped; the show animation below still
    // plays.
    if (source && parent) {
        engine::GameObject* preview = engine::Instantiate(source, parent);
        preview->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        preview->GetTransform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // Done on the new instance and not on the template, so the shared template keeps its own
        // layer.
        ToUiLayer(*preview);
        _preview = preview;
    }
    if (auto* a = showRewardAnimation.Get()) a->PlayForwardFromStart();
}

void DayResultScreenEvent::HideStart() {
    DayResultScreenBase::HideStart();
    HideCounters();
}

void DayResultScreenEvent::HideButtons() {
    DayResultScreenBase::HideButtons();
    // The override adds the second claim button to what the base hides. Dropping its listeners
    // keeps a tap during the hide animation from claiming again.
    if (UIAnimatedButtonWrapper* claim = collectXButton2.Get()) {
        claim->Hide(false);
        claim->OnClick().RemoveAllListeners();
    }
}

void DayResultScreenEvent::PlayCollectEffect2(CurrencyType currency, int count, std::function<void()> callback) {
    engine::Transform* from = earnedCashCountLabel ? earnedCashCountLabel->GetTransform() : GetTransform();
    PlayCollectEffect(currency, count, from->GetPosition(), std::move(callback));
}

void DayResultScreenEvent::PlayGemsCollectEffect2(int count, std::function<void()> callback) {
    PlayCollectEffect2(CurrencyType::Gems, count, std::move(callback));
}

void DayResultScreenEvent::PlayCoinsCollectEffect2(int count, std::function<void()> callback) {
    PlayCollectEffect2(CurrencyType::Coins, count, std::move(callback));
}

void DayResultScreenEvent::OnClaim() {
    ShopItemBase* item = DrawRewardItem();
    if (!item) return;
    PlovixManager::Instance()->TrackClick("collect_x", "day_result_screen");
    engine::Ref<DayResultScreenEvent> self(this);
    // The answer comes later, so the screen and the reward are both looked up again. An ad that
    // was not watched returns before anything is hidden or granted, which leaves the buttons
    // usable.
    AskForAd([self](bool watched) {
        DayResultScreenEvent* screen = self.Get();
        if (!watched || !screen) return;
        ShopItemBase* reward = DrawRewardItem();
        if (!reward || !screen->LeadOn()) return;
        screen->HideButtons();
        screen->GrantReward(reward);
        // The earnings fly alongside the reward.
        screen->PlayCollectEffect2(EarningsCurrency(), screen->_earned, nullptr);
    });
}

// Packs are paid by their flying effect, which carries the step to the next level. Other items are
// opened and equipped once the collect animation ends.
void DayResultScreenEvent::GrantReward(ShopItemBase* item) {
    engine::Ref<DayResultScreenEvent> self(this);
    auto next = [self] {
        if (self) self->CreateNextLevel(false);
    };
    if (auto* coins = dynamic_cast<CoinsShopItem*>(item)) {
        PlayCoinsCollectEffect(coins->coinsCount, next);
        return;
    }
    if (auto* gems = dynamic_cast<GemsShopItem*>(item)) {
        PlayGemsCollectEffect(gems->gemsCount, next);
        return;
    }
    MTweens::MTweenAnimation* collect = collectRewardAnimation.Get();
    const ItemType type = item->CurrentItemType();
    const std::string key = item->ContentKey();
    // The type and key were read before Open, so equipping uses the values the item had then.
    // Opening and equipping do not need the screen; only the input and the next level do.
    auto grant = [self, item, type, key, next] {
        if (DayResultScreenEvent* screen = self.Get()) GUIManager::InputEnable(screen);
        item->Open(OpenItemMethodType::RewardedVideo, nullptr);
        StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(type, key);
        next();
    };
    // Input stays off until grant turns it on again, so each way out of here has to run grant;
    // without an animation it runs at once.
    GUIManager::InputDisable(this);
    if (!collect) {
        grant();
        return;
    }
    engine::Ref<MTweens::MTweenAnimation> played(collect);
    collect->OnSetEndState().AddListener(
        [played, grant] {
            if (MTweens::MTweenAnimation* a = played.Get()) a->OnSetEndState().RemoveAllListeners();
            grant();
        },
        this);
    // Started only after the listener is in place, so that the end of even a very short animation
    // is heard.
    collect->PlayForwardFromStart();
}

void DayResultScreenEvent::OnDecline() {
    if (!LeadOn()) return;
    PlovixManager::Instance()->TrackClick("cancel", "day_result_screen");
    HideButtons();
    engine::Ref<DayResultScreenEvent> self(this);
    // The next level waits for the earnings to land. It is created with true here, where a claim
    // passes false.
    PlayCollectEffect2(EarningsCurrency(), _earned, [self] {
        if (self) self->CreateNextLevel(true);
    });
}

}  // namespace kitchen
