/*
 * Carries one card from closed to opened: Initialize puts a reward on it, Show brings it in, and a
 * click on either button raises onClickEvent. The click leaves the opening to the listener, which
 * has to call Open. Open runs two separate timers, one that gives the item and one that reports
 * the end of the flip, and marks the card opened without waiting for them. ShowRewardedButton
 * moves the card from its free button to its ad button.
 */
#include "screens/rewards/reward_customer_screen_button.h"

#include "core/sdk/plovix_manager.h"
#include "economy/items/currency_shop_items.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

namespace {

// Source label sent with the coin income. It repeats RewardCustomerScreen::kScreenName, so the two
// strings have to change together.
constexpr const char* kScreenName = "reward_customer_screen";

void Toggle(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

void RewardCustomerScreenButton::Awake() {
    if (engine::Button* button = defaultButton.Get())
        button->onClick.AddListener(
            [this] {
                // The button goes dead before the event is raised, so a quick second tap cannot
                // raise it again. The ad button has no such step here; Open switches it off.
                if (engine::Button* b = defaultButton.Get()) b->interactable = false;
                onClickEvent.Invoke();
            },
            this);
    if (UIAnimatedButtonWrapper* rewarded = rewardedButton.Get()) {
        if (MTweens::MTweenAnimation* tween = rewarded->ShowAnimation()) tween->SetBeginState();
        rewarded->OnClick().AddListener([this] { onClickEvent.Invoke(); }, this);
    }
}

void RewardCustomerScreenButton::OnDestroy() {
    if (engine::Button* button = defaultButton.Get()) button->onClick.RemoveAllListeners();
    if (UIAnimatedButtonWrapper* rewarded = rewardedButton.Get()) rewarded->OnClick().RemoveAllListeners();
    onClickEvent.RemoveAllListeners();
}

void RewardCustomerScreenButton::Initialize(const RewardCustomerReward& reward) {
    _cachedRewardCustomerReward = reward;
    ShopItemBase* item = reward.showItem;
    engine::Sprite* icon = item ? item->OpenIcon() : nullptr;
    // Without art of its own the icon keeps the template's shape.
    if (icon) {
        if (engine::Image* image = iconImage.Get()) image->SetSprite(icon);
        if (engine::Image* image = skinImage.Get()) image->SetSprite(icon);
    }
    auto* pack = dynamic_cast<CoinsShopItem*>(item);
    // A pack of 250 coins reads "+250".
    if (pack)
        if (engine::Text* label = coinsCountLabel.Get()) label->SetText("+" + std::to_string(pack->coinsCount));
    // One of the two groups is on at a time: a coin pack turns on moneyReward, while another kind
    // of item, or no item at all, turns on skinReward.
    Toggle(moneyReward, pack != nullptr);
    Toggle(skinReward, pack == nullptr);
    _isRewarded = false;
}

void RewardCustomerScreenButton::Show(bool immediately, Callback callback) {
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        // With nothing to wait for, the callback runs before Show returns.
        if (callback) callback();
        return;
    }
    reward_screens::PlayToEnd(animation, false, std::move(callback));
}

void RewardCustomerScreenButton::Hide(bool immediately, Callback callback) {
    MTweens::MTweenAnimation* animation = hideAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        if (callback) callback();
        return;
    }
    reward_screens::PlayToEnd(animation, false, std::move(callback));
}

void RewardCustomerScreenButton::Open(OpenItemMethodType openMethodType, Callback callback) {
    ShopItemBase* item = _cachedRewardCustomerReward.showItem;
    // The credit may land after the card is gone: the timer holds the item
    // and the icon's place, not the card.
    engine::Transform* from = iconImage ? iconImage->GetTransform() : GetTransform();
    engine::Ref<engine::Transform> start(from);
    engine::Rx::Timer(openDelay)
        .Subscribe([item, openMethodType, start] {
            if (!item) return;
            IntPrefsReactiveProperty& coins = StatisticsManager::Instance()->CoinsCount();
            // Read before the item opens, because the tracking call needs the balance from before
            // the income.
            const int before = coins.Value();
            item->Open(openMethodType, start.Get());
            if (auto* pack = dynamic_cast<CoinsShopItem*>(item))
                if (PlovixManager* sdk = PlovixManager::InstanceIfExist())
                    sdk->TrackSoftIncome(pack->coinsCount, before, kScreenName);
            StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(),
                                                                                item->ContentKey());
        })
        .AddTo(this);
    Quenth::MBTweenAnimation* flip = openAnimation.Get();
    const float flipSeconds = flip ? flip->TotalDuration() : 0.0f;
    // This wait does not depend on openDelay: with a flip of 0.3 s and a delay of 0.5 s the
    // callback runs about 0.2 s before the item opens. Without a flip the wait is zero.
    engine::Rx::Timer(flipSeconds)
        .Subscribe([callback] {
            if (callback) callback();
        })
        .AddTo(this);
    if (flip) {
        flip->SetBeginStateImmediately();
        flip->SetEndState(0.0f);
    }
    if (UIAnimatedButtonWrapper* rewarded = rewardedButton.Get()) {
        if (engine::Button* inner = rewarded->Button()) inner->interactable = false;
        if (MTweens::MTweenAnimation* tween = rewarded->ShowAnimation()) tween->PlayBackward();
    }
    if (_cachedRewardCustomerReward.rewardType == RewardType::Epic)
        epicRewardOpenFeedback.Play();
    else
        defaultRewardOpenFeedback.Play();
    // Set at once and not when the timers end, so IsOpened is already true while the card is still
    // flipping.
    _isOpened = true;
}

void RewardCustomerScreenButton::ShowRewardedButton(Callback callback) {
    _isRewarded = true;
    if (engine::Button* button = defaultButton.Get()) button->interactable = false;
    // The callback also runs when there is no ad button, so a caller waiting for it can go on.
    if (UIAnimatedButtonWrapper* rewarded = rewardedButton.Get())
        rewarded->Show(false, std::move(callback));
    else if (callback)
        callback();
}

}  // namespace kitchen
