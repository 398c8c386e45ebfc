/*
 * Deals rewards onto cards, opens the first tapped card free and later ones for a rewarded ad,
 * then brings the order on closing. ShowStart sorts the rewards into one prize and a pool of
 * commons, but what a card really gives is settled at the tap by ChooseReward. Each opening takes
 * inputLock and hands it back in FinishOpening, which also advances currentIndex when the opening
 * counts. That index decides both whether a card is free and whether the prize is due. Animation
 * and ad callbacks hold Refs, since the screen or card may be gone by then.
 */
#include "screens/rewards/reward_customer_screen.h"

#include <algorithm>

#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/items/currency_shop_items.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/utilities/array_random_extension.h"

namespace kitchen {

namespace {

PlovixManager* Sdk() { return PlovixManager::InstanceIfExist(); }

void Track(int level, int step) {
    if (PlovixManager* sdk = Sdk()) sdk->TryTrackTutorialStep(level, step);
}

void Click(const char* element) {
    if (PlovixManager* sdk = Sdk()) sdk->TrackClick(element, RewardCustomerScreen::kScreenName);
}

// Rewards are passed around as copies, so they are matched by their fields, not by address.
bool SameReward(const RewardCustomerReward& a, const RewardCustomerReward& b) {
    return a.showItem == b.showItem && a.rewardType == b.rewardType && a.weight == b.weight;
}

}  // namespace

void RewardCustomerScreen::Awake() {
    if (UIAnimatedButtonWrapper* close = cancelButton.Get())
        close->OnClick().AddListener([this] { OnCloseClick(); }, this);
}

void RewardCustomerScreen::OnDestroy() {
    for (const auto& ref : _rewardCustomerScreenButtons) {
        RewardCustomerScreenButton* card = ref.Get();
        // Cards still closed when the screen goes are reported as lost items, each with whether it
        // had reached its rewarded state.
        if (!card || card->IsOpened()) continue;
        reward_screens::TrackItemLose(card->CurrentReward().showItem, card->IsRewarded());
    }
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->OnClick().RemoveAllListeners();
    // The screen can go while an opening or an ad still holds the lock. Their callbacks then find
    // no screen and return without releasing it, so it has to be given back here.
    inputLock.Release();
}

void RewardCustomerScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    Track(3, 22);
    Track(6, 40);
    if (PlovixManager* sdk = Sdk()) sdk->TrackScreen(kScreenName);
    reward_screens::TrackSlotsOnScreen({"get_coins", "get_tableware"}, kAdPlace);

    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(true);
    if (MTweens::MTweenAnimation* show = showScreenAnimation.Get()) show->PlayForwardFromStart();

    std::vector<RewardCustomerReward> rewards;
    std::vector<WeightIndex> weights;
    if (!RewardCustomerManager::Instance()->TryGetRewards(3, rewards, weights)) {
        // No card to open: the player still gets a way out.
        ShowCloseButtonAfterDelay();
        return;
    }
    // The draw fixes at which opening the prize comes, counted from 0, not which card hides it.
    if (const WeightIndex* drawn = ArrayRandomExtension::RandomObjectWithWeights(weights)) epicRewardNumber = *drawn;
    // Only the first Epic becomes the prize; a further one would go into neither place, though it
    // would still get a card below.
    for (const RewardCustomerReward& reward : rewards) {
        if (reward.rewardType == RewardType::Epic && !epicReward)
            epicReward = reward;
        else if (reward.rewardType != RewardType::Epic)
            unepicRewards.push_back(reward);
    }
    if (epicReward && epicReward->showItem) {
        engine::Sprite* icon = epicReward->showItem->OpenIcon();
        const bool coins = dynamic_cast<CoinsShopItem*>(epicReward->showItem) != nullptr;
        for (engine::Image* image : {topPrizeIcon.Get(), moneyImage.Get()})
            if (image && icon) image->SetSprite(icon);
        if (engine::Image* money = moneyImage.Get()) money->GetGameObject()->SetActive(coins);
        if (engine::Image* top = topPrizeIcon.Get()) top->GetGameObject()->SetActive(!coins);
    }

    RewardCustomerScreenButton* prototype = rewardCustomerScreenButtonTemplate.Get();
    if (!prototype) return;
    engine::Transform* parent = buttonsParent ? buttonsParent.Get() : GetTransform();
    for (const RewardCustomerReward& reward : rewards) {
        engine::GameObject* copy = engine::Instantiate(prototype->GetGameObject(), parent);
        copy->SetActive(true);
        auto* card = copy->GetComponent<RewardCustomerScreenButton>();
        // This reward is provisional: OnCardClick initializes the card again with the one chosen
        // at the tap.
        card->Initialize(reward);
        card->Hide(true, nullptr);
        // A tap before the screen listens would spend the card's button for
        // nothing: it takes taps once the card has come in.
        if (engine::Button* button = card->defaultButton.Get()) button->interactable = false;
        engine::Ref<RewardCustomerScreenButton> ref(card);
        card->Show(false, [this, ref] {
            RewardCustomerScreenButton* shown = ref.Get();
            if (!shown) return;
            shown->onClickEvent.AddListener([this, ref] { OnCardClick(ref.Get()); }, this);
            // A card that finishes coming in after the first opening has counted keeps its default
            // button off, as it must then be opened through the rewarded one.
            if (engine::Button* button = shown->defaultButton.Get())
                button->interactable = currentIndex == 0 && !shown->IsOpened();
        });
        _rewardCustomerScreenButtons.push_back(ref);
    }
}

// With index 1 drawn and two commons, opening 0 gives a random common, opening 1 the prize and
// opening 2 the common left. With index 2, both commons go first.
RewardCustomerReward RewardCustomerScreen::ChooseReward() {
    // The prize at its drawn opening; a card never opens empty, so with no
    // prize drawn, or no common left, the other kind comes instead.
    const bool prizeTurn = currentIndex == epicRewardNumber.index || unepicRewards.empty();
    if (epicReward && prizeTurn) return *epicReward;
    if (!unepicRewards.empty()) return ArrayExtention::RandomObject(unepicRewards);
    return epicReward ? *epicReward : RewardCustomerReward{};
}

void RewardCustomerScreen::OnCardClick(RewardCustomerScreenButton* card) {
    // The lock turns away taps on other cards while one is opening or its ad is running, so two
    // openings can't share the same currentIndex.
    if (!card || card->IsOpened() || closed || inputLock.IsTaken()) return;
    const RewardCustomerReward reward = ChooseReward();
    card->Initialize(reward);
    engine::Ref<RewardCustomerScreenButton> ref(card);
    engine::Ref<RewardCustomerScreen> self(this);
    const bool epic = reward.rewardType == RewardType::Epic;

    // currentIndex stays 0 until an opening has counted, so this free path is taken for the first
    // card only.
    if (currentIndex == 0) {
        if (epic)
            if (MTweens::MTweenAnimation* win = showTopPrizeWinAnimation.Get()) win->PlayForwardFromStart();
        inputLock.Take(this);
        Click("get");
        card->Open(OpenItemMethodType::Free, [self, ref] {
            RewardCustomerScreen* screen = self.Get();
            if (!screen) return;
            // Each of the other cards calls finish when its rewarded button is in, but the opening
            // may count only once. With three cards there are two calls; counting both would move
            // currentIndex from 0 to 2 and skip a prize drawn for index 1. The flag is shared
            // because every card gets its own copy of the lambda.
            auto finished = std::make_shared<bool>(false);
            std::vector<RewardCustomerScreenButton*> others;
            for (const auto& other : screen->_rewardCustomerScreenButtons)
                if (other.Get() && other.Get() != ref.Get()) others.push_back(other.Get());
            auto finish = [self, ref, finished] {
                if (*finished) return;
                *finished = true;
                if (RewardCustomerScreen* s = self.Get()) s->FinishOpening(ref.Get(), true);
            };
            for (RewardCustomerScreenButton* other : others) other->ShowRewardedButton(finish);
            // With a single card no callback would ever come, and the lock would stay taken.
            if (others.empty()) finish();
        });
        reward_screens::PlayCustomerReaction(*this, customerReactionDelay);
        ShowCloseButtonAfterDelay();
        return;
    }

    inputLock.Take(this);
    Click("buy_rewarded");
    PlovixManager* sdk = Sdk();
    if (!sdk) {
        // Without the SDK no ad can be shown, so the card stays closed and the lock is freed for
        // another try.
        FinishOpening(card, false);
        return;
    }
    sdk->ShowRewarded(kAdPlace, [self, ref, epic](bool watched) {
        RewardCustomerScreen* screen = self.Get();
        RewardCustomerScreenButton* opened = ref.Get();
        if (!screen) return;
        // An unwatched ad leaves currentIndex and the pool as they were, so a prize that was due
        // is still due at the next tap, while a common is drawn afresh.
        if (!watched || !opened) {
            screen->FinishOpening(opened, false);
            return;
        }
        // The win animation waits for the watched ad, unlike the free opening, so a prize isn't
        // celebrated before it is earned.
        if (epic)
            if (MTweens::MTweenAnimation* win = screen->showTopPrizeWinAnimation.Get()) win->PlayForwardFromStart();
        opened->Open(OpenItemMethodType::RewardedVideo, [self, ref] {
            if (RewardCustomerScreen* s = self.Get()) s->FinishOpening(ref.Get(), true);
        });
        reward_screens::PlayCustomerReaction(*screen, screen->customerReactionDelay);
    });
}

void RewardCustomerScreen::FinishOpening(RewardCustomerScreenButton* card, bool counted) {
    // The lock is released before the checks, so failed and uncounted openings give the taps back
    // as well.
    inputLock.Release();
    if (!counted || !card) return;
    ++currentIndex;
    const RewardCustomerReward& revealed = card->CurrentReward();
    const auto found = std::find_if(unepicRewards.begin(), unepicRewards.end(),
                                    [&revealed](const RewardCustomerReward& r) { return SameReward(r, revealed); });
    // Just one matching entry is removed: of two equal commons the other stays in the pool for a
    // later card. The prize was never in the pool, so it needs no removal.
    if (found != unepicRewards.end() && revealed.rewardType != RewardType::Epic) unepicRewards.erase(found);
}

void RewardCustomerScreen::ShowCloseButtonAfterDelay() {
    // Both an empty deal and the first free opening come here; the flag keeps a second call from
    // starting another timer.
    if (closeTimerStarted) return;
    closeTimerStarted = true;
    engine::Rx::Timer(GameSettings::Instance()->prizeCustomerSkipButtonShowDelay)
        .Subscribe([this] {
            if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Show(false);
        })
        .AddTo(this);
}

void RewardCustomerScreen::OnCloseClick() {
    if (closed) return;
    // Set before anything else, this stops a second tap from asking for the order again and makes
    // OnCardClick ignore the cards while they hide.
    closed = true;
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(false);
    Track(3, 23);
    Track(6, 41);
    for (const auto& ref : _rewardCustomerScreenButtons)
        if (RewardCustomerScreenButton* card = ref.Get()) card->Hide(false, nullptr);
    reward_screens::ShowOrderCustomer("Prize customer screen");
    Click("close");
}

}  // namespace kitchen
