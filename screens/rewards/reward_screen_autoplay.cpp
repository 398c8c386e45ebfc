/*
 * Plays three reward screens in passes: look at the screen, pick at most one button, tap it with
 * the policy's finger or wait a frame, then look again. Play chooses the routine by the screen's
 * real type, and that routine runs until the screen is closed, gone or left by its cancel button.
 * Taps and refusals are remembered in sets of instance ids local to the routine, while opened
 * cards and offers are read from the screen itself. The screen is fetched anew from its Ref after
 * each wait, since it may be destroyed meanwhile.
 */
#include "screens/rewards/reward_screen_autoplay.h"

#include <set>
#include <vector>

#include "core/sdk/plovix_manager.h"
#include "economy/items/currency_shop_items.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/enum_names.h"
#include "screens/rewards/get_ingredient_screen.h"
#include "screens/rewards/reward_customer_screen.h"
#include "screens/rewards/reward_ingredients_screen.h"

namespace kitchen {

namespace {

// The null check comes first, so callers can pass what Ref::Get() returns without testing it.
bool Tappable(const engine::Button* button) { return button && button->IsInteractable() && button->GetGameObject()->ActiveInHierarchy(); }

bool Tappable(const UIAnimatedButtonWrapper* wrapper) { return wrapper && Tappable(wrapper->Button()); }

// The component must not be null; callers get here only after Tappable has accepted the button.
engine::RectTransform* RectOf(const engine::Component* c) { return engine::GetRectTransform(c->GetGameObject()); }

// Without an SDK instance no ad counts as ready, so ad buttons are passed over.
bool AdReady(const char* place) {
    PlovixManager* sdk = PlovixManager::InstanceIfExist();
    return sdk && sdk->IsRewardedAvailable(place);
}

std::string Join(const std::vector<std::string>& parts) {
    if (parts.empty()) return "none";
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Amounts come in as positive numbers and get their sign here: charges 30 and credits 0 end the
// line with "charges -30 | credits none".
std::string Line(const CustomUI::Screen& screen, const std::vector<std::string>& rewards, int charges, int credits) {
    return "reward customer | screen " + EnumToString(screen.CurrentScreenType()) + " | rewards " + Join(rewards) +
           " | charges " + (charges > 0 ? "-" + std::to_string(charges) : std::string("none")) + " | credits " +
           (credits > 0 ? "+" + std::to_string(credits) : std::string("none"));
}

std::string NameOf(const ShopItemBase* item) { return item ? item->ShopItemName() : std::string("none"); }

engine::Routine PlayPrize(engine::Ref<RewardCustomerScreen> ref, RewardScreenAutoplay& policy) {
    std::set<int64_t> tried;
    while (RewardCustomerScreen* s = ref.Get()) {
        if (s->HasClosed()) co_return;
        engine::RectTransform* target = nullptr;
        if (!s->IsOpening()) {
            for (const auto& cardRef : s->Cards()) {
                RewardCustomerScreenButton* card = cardRef.Get();
                if (!card || card->IsOpened()) continue;
                // While nothing is open, the first tappable default button is the target. After
                // that only rewarded cards are considered, in the screen's order.
                if (s->OpenedCount() == 0) {
                    if (Tappable(card->defaultButton.Get())) target = RectOf(card->defaultButton.Get());
                } else if (card->IsRewarded() && Tappable(card->rewardedButton.Get()) &&
                           !tried.count(card->GetInstanceID()) && AdReady(RewardCustomerScreen::kAdPlace)) {
                    // Marked before the tap, so a card whose ad opened nothing is not tried again.
                    // A card passed over because no ad was ready stays unmarked.
                    tried.insert(card->GetInstanceID());
                    target = RectOf(card->rewardedButton.Get());
                }
                if (target) break;
            }
            // Holds back the cancel tap until a first card is open: with three cards and none
            // opened the routine waits, while an empty card list does not hold it.
            const bool cardsLeft = s->OpenedCount() == 0 && !s->Cards().empty();
            if (!target && !cardsLeft && Tappable(s->cancelButton.Get())) {
                std::vector<std::string> rewards;
                int credits = 0;
                for (const auto& cardRef : s->Cards()) {
                    RewardCustomerScreenButton* card = cardRef.Get();
                    if (!card || !card->IsOpened()) continue;
                    rewards.push_back(NameOf(card->CurrentReward().showItem));
                    // Only coin packs add to the credits; other rewards are listed by name alone.
                    // Opened packs of 50 and 100 coins give "+150".
                    if (auto* pack = dynamic_cast<CoinsShopItem*>(card->CurrentReward().showItem)) credits += pack->coinsCount;
                }
                policy.write(Line(*s, rewards, 0, credits));
                target = RectOf(s->cancelButton.Get());
            }
        }
        // Without a target the screen is busy or a button is not ready, so a frame is given up;
        // otherwise the loop would spin without letting the screen change.
        if (target)
            co_await policy.finger.TapUI(*target);
        else
            co_await engine::NextFrame{};
    }
}

engine::Routine PlayIngredients(engine::Ref<RewardIngredientsScreen> ref, RewardScreenAutoplay& policy) {
    // Offers already settled, whether tapped or turned down, so the policy is asked about an offer
    // at most once.
    std::set<int64_t> decided;
    bool coinsAdDecided = false;
    int charges = 0;
    int credits = 0;
    // Captures the totals by reference, so the line shows them as they stand when it is written.
    auto line = [&](const RewardIngredientsScreen& s) {
        std::vector<std::string> rewards;
        for (const auto& offerRef : s.Offers())
            if (const RewardIngredientsScreenButton* offer = offerRef.Get(); offer && offer->IsOpened())
                rewards.push_back(NameOf(offer->CurrentCostInfo().shopItem));
        policy.write(Line(s, rewards, charges, credits));
    };
    while (RewardIngredientsScreen* s = ref.Get()) {
        if (s->HasClosed()) {
            line(*s);
            co_return;
        }
        engine::RectTransform* target = nullptr;
        if (!s->IsAdPending()) {
            for (const auto& offerRef : s->Offers()) {
                RewardIngredientsScreenButton* offer = offerRef.Get();
                if (!offer || offer->IsOpened() || decided.count(offer->GetInstanceID())) continue;
                if (!offer->IsRewarded()) {
                    if (Tappable(offer->defaultButton.Get())) {
                        decided.insert(offer->GetInstanceID());
                        // The cost is read before the tap, while the offer still shows the price
                        // being paid.
                        charges += offer->CurrentCost();
                        target = RectOf(offer->defaultButton.Get());
                    }
                } else if (Tappable(offer->rewardedButton.Get())) {
                    // Settled even when no ad is ready or the policy declines, so the offer no
                    // longer holds the screen open. The draw happens only with an ad ready, so ad
                    // readiness affects how many numbers are taken from the generator.
                    decided.insert(offer->GetInstanceID());
                    if (AdReady(RewardIngredientsScreen::kAdPlace) && policy.choose(2) == 0)
                        target = RectOf(offer->rewardedButton.Get());
                }
                if (target) break;
            }
            // Comes up only in a pass that picked no offer, and is settled once, taken or not.
            if (!target && !coinsAdDecided && Tappable(s->adsButton.Get())) {
                coinsAdDecided = true;
                if (AdReady(RewardIngredientsScreen::kCoinsAdPlace) && policy.choose(2) == 0) {
                    credits += s->CoinsCount();
                    target = RectOf(s->adsButton.Get());
                }
            }
            // Once every offer it will take is taken, it leaves.
            bool waiting = false;
            // An undecided rewarded offer keeps the screen open even while its button cannot be
            // tapped. A paid one does so only when tappable, so an offer whose button stays
            // disabled does not block leaving.
            for (const auto& offerRef : s->Offers())
                if (const RewardIngredientsScreenButton* offer = offerRef.Get())
                    waiting = waiting || (!offer->IsOpened() && !decided.count(offer->GetInstanceID()) &&
                                          (offer->IsRewarded() || Tappable(offer->defaultButton.Get())));
            if (!target && !waiting && Tappable(s->cancelButton.Get())) {
                // Written before the closing tap, and the routine returns after it, so the closed
                // branch above cannot write a second line.
                line(*s);
                target = RectOf(s->cancelButton.Get());
                co_await policy.finger.TapUI(*target);
                co_return;
            }
        }
        if (target)
            co_await policy.finger.TapUI(*target);
        else
            co_await engine::NextFrame{};
    }
}

engine::Routine PlayPick(engine::Ref<GetIngredientScreen> ref, RewardScreenAutoplay& policy) {
    std::set<int64_t> tried;
    // An offer counts as a reward here when its button state is None and its item is open.
    auto line = [&](const GetIngredientScreen& s) {
        std::vector<std::string> rewards;
        for (const auto& offerRef : s.Offers())
            if (const GetIngredientsScreenButton* offer = offerRef.Get();
                offer && offer->CurrentButtonState() == GetIngredientsScreenButton::ButtonState::None &&
                offer->CurrentCostInfo().shopItem && offer->CurrentCostInfo().shopItem->IsOpen())
                rewards.push_back(NameOf(offer->CurrentCostInfo().shopItem));
        policy.write(Line(s, rewards, 0, 0));
    };
    while (GetIngredientScreen* s = ref.Get()) {
        if (s->HasClosed()) {
            line(*s);
            co_return;
        }
        engine::RectTransform* target = nullptr;
        if (!s->IsAdPending()) {
            for (const auto& offerRef : s->Offers()) {
                GetIngredientsScreenButton* offer = offerRef.Get();
                if (!offer) continue;
                // Until the free ingredient is received, ad buttons are ignored even if they could
                // be tapped.
                if (!s->IsFreeIngredientReceived()) {
                    if (Tappable(offer->freeButton.Get())) target = RectOf(offer->freeButton.Get());
                } else if (offer->CurrentButtonState() == GetIngredientsScreenButton::ButtonState::Ads &&
                           Tappable(offer->adsButton.Get()) && !tried.count(offer->GetInstanceID()) &&
                           AdReady(GetIngredientScreen::kAdPlace)) {
                    tried.insert(offer->GetInstanceID());
                    target = RectOf(offer->adsButton.Get());
                }
                if (target) break;
            }
            // Does not look at the button itself: an untried offer with an ad ready keeps the
            // screen open while its button is not yet tappable.
            bool adsLeft = false;
            for (const auto& offerRef : s->Offers())
                if (const GetIngredientsScreenButton* offer = offerRef.Get())
                    adsLeft = adsLeft || (offer->CurrentButtonState() != GetIngredientsScreenButton::ButtonState::None &&
                                          !tried.count(offer->GetInstanceID()) && AdReady(GetIngredientScreen::kAdPlace));
            // Before the free pick, waiting ads do not count: with no free button to tap and a
            // tappable cancel button, the routine leaves.
            if (!target && (!adsLeft || !s->IsFreeIngredientReceived()) && Tappable(s->cancelButton.Get())) {
                line(*s);
                co_await policy.finger.TapUI(*RectOf(s->cancelButton.Get()));
                co_return;
            }
        }
        if (target)
            co_await policy.finger.TapUI(*target);
        else
            co_await engine::NextFrame{};
    }
}

}  // namespace

// Keep the types here in step with HasLeft and Play: a type added only here would be accepted, yet
// Play would do nothing for it and HasLeft would stay false.
bool RewardScreenAutoplay::IsRewardScreen(const CustomUI::Screen& screen) {
    return dynamic_cast<const RewardCustomerScreen*>(&screen) || dynamic_cast<const RewardIngredientsScreen*>(&screen) ||
           dynamic_cast<const GetIngredientScreen*>(&screen);
}

bool RewardScreenAutoplay::HasLeft(const CustomUI::Screen& screen) {
    if (auto* prize = dynamic_cast<const RewardCustomerScreen*>(&screen)) return prize->HasClosed();
    if (auto* ingredients = dynamic_cast<const RewardIngredientsScreen*>(&screen)) return ingredients->HasClosed();
    if (auto* pick = dynamic_cast<const GetIngredientScreen*>(&screen)) return pick->HasClosed();
    return false;
}

// A null screen or one of another type matches no branch, and the routine ends at once. The policy
// is held by reference across the waits, so the caller must keep it alive until the routine ends.
engine::Routine RewardScreenAutoplay::Play(engine::Ref<CustomUI::Screen> screen, RewardScreenAutoplay& policy) {
    CustomUI::Screen* shown = screen.Get();
    if (auto* prize = dynamic_cast<RewardCustomerScreen*>(shown))
        co_await PlayPrize(engine::Ref<RewardCustomerScreen>(prize), policy);
    else if (auto* ingredients = dynamic_cast<RewardIngredientsScreen*>(shown))
        co_await PlayIngredients(engine::Ref<RewardIngredientsScreen>(ingredients), policy);
    else if (auto* pick = dynamic_cast<GetIngredientScreen*>(shown))
        co_await PlayPick(engine::Ref<GetIngredientScreen>(pick), policy);
}

}  // namespace kitchen
