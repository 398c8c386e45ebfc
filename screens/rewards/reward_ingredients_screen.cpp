/*
 * Lays out the ingredient offers and handles their purchase, the coin ad and both ways of closing.
 * ShowStart builds previews and buttons in the order of the offers, and that index leads from a
 * click through OnOfferClick and the button's Open to CollectionStep, which counts the pick and
 * starts the ingredients' flight. Two flags guard the flow: adPending holds back new picks while
 * an ad is running, and closing does so once the screen is on its way out. Either the last pick or
 * the coin ad can complete the set, so both paths call CheckClosing.
 */
#include "screens/rewards/reward_ingredients_screen.h"

#include <memory>

#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/currency_collect_effect.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/rewards/ingredient_offers.h"

namespace kitchen {

namespace {

void Click(const char* element) {
    if (PlovixManager* sdk = PlovixManager::InstanceIfExist()) sdk->TrackClick(element, RewardIngredientsScreen::kScreenName);
}

}  // namespace

void RewardIngredientsScreen::Awake() {
    IngredientPickScreen::Awake();
    if (UIAnimatedButtonWrapper* ads = adsButton.Get()) ads->OnClick().AddListener([this] { OnAdsButtonClick(); }, this);
}

void RewardIngredientsScreen::OnDestroy() {
    IngredientPickScreen::OnDestroy();
    if (UIAnimatedButtonWrapper* ads = adsButton.Get()) ads->OnClick().RemoveAllListeners();
}

void RewardIngredientsScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    if (PlovixManager* sdk = PlovixManager::InstanceIfExist()) sdk->TrackScreen(kScreenName);
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(true);
    if (UIAnimatedButtonWrapper* ads = adsButton.Get()) ads->Hide(true);
    reward_screens::TrackSlotsOnScreen({"get_coins", "get_ingredient"}, kAdPlace);
    engine::Rx::Timer(GameSettings::Instance()->ingredientsCustomerSkipButtonShowDelay)
        .Subscribe([this] {
            // The screen may have begun closing by itself during the wait, and the close button
            // must not come up then.
            if (closing) return;
            if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Show(false);
        })
        .AddTo(this);
    if (UIAnimatedButtonWrapper* ads = adsButton.Get()) ads->Show(false);
    if (MTweens::MTweenAnimation* show = showScreenAnimation.Get()) show->PlayForwardFromStart();

    std::vector<RewardIngredientsCostInfo> offers;
    if (!ingredient_offers::TryGetOffers(offers)) return;
    // The coin ad pays one amount for the whole screen, taken from the first offer, and the labels
    // show that same number.
    coinsCount = offers.front().reward;
    for (const auto& label : rewardButtonLabels)
        if (engine::Text* text = label.Get()) text->SetText(std::to_string(coinsCount));

    const RewardIngredientsScreenIngredientTransformInfo* layout = FindLayout(ingredientTransformInfos, offers.size());
    RewardIngredientsScreenButton* prototype = rewardIngredientButtonTemplate.Get();
    for (size_t i = 0; i < offers.size(); ++i) {
        // The last offer is the one for an ad: with three offers, index 2 gives 2 + 1 == 3. Its
        // compartment also gets the premium look.
        const bool last = i + 1 == offers.size();
        engine::Transform* anchor = layout ? layout->transformsInfos[i].Get() : nullptr;
        IngredientOfferPreview preview = IngredientOfferPreview::Create(offers[i].shopItem, anchor);
        if (FridgeContainer* container = preview.fridgeContainer.Get())
            container->SwitchPremium(FridgeContainer::PremiumType::Default, last, true);
        previews.push_back(preview);
        auto* offer = CreateOfferButton(prototype, layout, GetTransform());
        if (!offer) continue;
        offer->Initialize(offers[i], static_cast<int>(i));
        // Has to be set before the show timer fires, since Show chooses between the ad button and
        // the price by this flag.
        offer->SetIsRewarded(last);
        engine::Ref<RewardIngredientsScreenButton> ref(offer);
        _rewardCustomerScreenButtons.push_back(ref);
        // Offers come in one after another: with a first delay of 0.5 s and a step of 0.2 s, three
        // of them start at 0.5, 0.7 and 0.9 s.
        engine::Rx::Timer(firstButtonShowDelay + showDelayBetweenButtons * static_cast<float>(i))
            .Subscribe([this, ref] {
                RewardIngredientsScreenButton* shown = ref.Get();
                if (!shown || closing) return;
                shown->Show(false, [this, ref] {
                    // The listener is added when the show animation has ended, so an offer that is
                    // still coming in cannot be bought.
                    if (RewardIngredientsScreenButton* b = ref.Get())
                        b->onClickEvent.AddListener([this, ref] { OnOfferClick(ref.Get()); }, this);
                });
            })
            .AddTo(this);
    }
}

void RewardIngredientsScreen::OnOfferClick(RewardIngredientsScreenButton* offer) {
    if (!offer || offer->IsOpened() || closing || adPending) return;
    const size_t index = OfferIndex(offer);
    if (index == _rewardCustomerScreenButtons.size()) return;
    engine::Ref<RewardIngredientsScreen> self(this);
    engine::Ref<RewardIngredientsScreenButton> ref(offer);

    // The same ingredient offered twice: the second is already the player's.
    if (ingredient_offers::IsAlreadyOpen(offer->CurrentCostInfo())) {
        // Takes neither coins nor an ad. The test stands before the rewarded branch so that a
        // repeated ingredient in the last place asks for no video.
        offer->Open(OpenItemMethodType::Free, [self, index] {
            if (RewardIngredientsScreen* s = self.Get()) s->CollectionStep(index);
        });
        return;
    }
    if (offer->IsRewarded()) {
        Click("buy_rewarded");
        PlovixManager* sdk = PlovixManager::InstanceIfExist();
        if (!sdk) return;
        // Blocks further picks and the coin ad until the callback clears it. The callback holds
        // refs and checks them, because the screen or the offer may be gone by then.
        adPending = true;
        sdk->ShowRewarded(kAdPlace, [self, ref, index](bool watched) {
            RewardIngredientsScreen* screen = self.Get();
            if (!screen) return;
            screen->adPending = false;
            RewardIngredientsScreenButton* b = ref.Get();
            // The state may have changed during the video, so the click's checks are made again.
            // An unwatched ad leaves the offer closed, and it can be clicked again.
            if (!watched || !b || b->IsOpened() || screen->closing) return;
            b->Open(OpenItemMethodType::RewardedVideo, [self, index] {
                if (RewardIngredientsScreen* s = self.Get()) s->CollectionStep(index);
            });
        });
        return;
    }
    Click("buy");
    IntPrefsReactiveProperty& coins = StatisticsManager::Instance()->CoinsCount();
    const int before = coins.Value();
    const int price = offer->CurrentCost();
    if (before < price) return;
    // Opening comes before the payment: Open ends this offer's balance watch, so the removal of
    // coins cannot switch it to the too-expensive face. Offers still for sale keep watching and
    // may switch.
    offer->Open(OpenItemMethodType::SoftMoney, [self, index] {
        if (RewardIngredientsScreen* s = self.Get()) s->CollectionStep(index);
    });
    StatisticsManager::Instance()->RemoveCoins(price, kScreenName);
    // The balance is read again after the removal: 500 coins and a price of 200 run the counter
    // from 500 to 300.
    if (UIValueCounter* counter = GUIManager::CoinsCounter()) counter->SetValue(before, coins.Value(), 0.3f, 0.0f);
}

void RewardIngredientsScreen::CollectionStep(size_t index) {
    ++ingredientsCollectCount;
    CheckClosing();
    const bool rewarded = index + 1 == previews.size();
    // With an index outside the previews the pick still counts, but no ingredients fly.
    const IngredientOfferPreview* preview = index < previews.size() ? &previews[index] : nullptr;
    if (rewarded && preview) ingredient_offers::StopPremiumParticles(*preview);
    ingredient_offers::CountCollection();
    reward_screens::PlayCustomerReaction(*this, customerReactionDelay);
    if (preview && preview->fridgeContainer) {
        if (rewarded) preview->fridgeContainer->DisablePremiumEffect();
        StartCoroutine(FlyIngredients(index));
    }
}

engine::Routine RewardIngredientsScreen::FlyIngredients(size_t index) {
    // Copied into the coroutine so that nothing points into the vector across the waits. The index
    // must be valid here; CollectionStep checks it before starting the flight.
    const IngredientOfferPreview preview = previews[index];
    co_await ingredient_offers::FlyOut(*this, preview, ingredientsFlyAnimation, ingredientsFlyTarget,
                                       ingredientsFlyStartDelay, ingredientsFlyIntermediateDelay);
    // An offer without ingredients keeps its compartment open.
    if (preview.ingredients.empty()) co_return;
    co_await engine::WaitForSeconds{fridgeContainerCloseDelay};
    if (FridgeContainer* container = preview.fridgeContainer.Get()) container->PlayCoverAnimation(true, false);
}

void RewardIngredientsScreen::OnAdsButtonClick() {
    if (isAdsButtonClicked || closing || adPending) return;
    Click("get_coins");
    PlovixManager* sdk = PlovixManager::InstanceIfExist();
    if (!sdk) return;
    adPending = true;
    engine::Ref<RewardIngredientsScreen> self(this);
    sdk->ShowRewarded(kCoinsAdPlace, [self](bool watched) {
        RewardIngredientsScreen* screen = self.Get();
        if (!screen) return;
        screen->adPending = false;
        // There is no test of closing here: a watched ad pays out even if the screen was closed
        // during the video. The flag below is set after a watched ad, so an unwatched one can be
        // tried again.
        if (!watched || screen->isAdsButtonClicked) return;
        screen->isAdsButtonClicked = true;
        screen->CheckClosing();
        if (UIAnimatedButtonWrapper* ads = screen->adsButton.Get()) ads->Hide(false);
        // The credit may land after the screen has gone: it holds the amount only.
        const int amount = screen->coinsCount;
        engine::Transform* from = screen->coinsCollectEffectTransform.Get();
        const engine::Vector3 start = from ? from->GetPosition() : screen->GetTransform()->GetPosition();
        CurrencyCollectEffects::Play(CurrencyType::Coins, amount, amount, &start, [amount] {
            StatisticsManager::Instance()->AddCoins(amount, kScreenName);
        });
    });
}

void RewardIngredientsScreen::HideAll() {
    if (UIAnimatedButtonWrapper* ads = adsButton.Get()) ads->Hide(false);
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(false);
    for (const auto& ref : _rewardCustomerScreenButtons)
        if (RewardIngredientsScreenButton* offer = ref.Get()) offer->Hide(false, nullptr);
}

void RewardIngredientsScreen::SendItemLose() {
    for (const auto& ref : _rewardCustomerScreenButtons) {
        RewardIngredientsScreenButton* offer = ref.Get();
        if (offer && !offer->IsOpened()) reward_screens::TrackItemLose(offer->CurrentCostInfo().shopItem, offer->IsRewarded());
    }
}

void RewardIngredientsScreen::PlayHideThenOrder() {
    IngredientPickScreen::PlayHideThenOrder("Ingredient reward screen");
}

void RewardIngredientsScreen::CheckClosing() {
    // Both conditions are needed: three picks without the coin ad, or the ad with two picks, leave
    // the screen open. Testing closing keeps the sequence below from starting twice.
    if (closing || ingredientsCollectCount < 3 || !isAdsButtonClicked) return;
    closing = true;
    HideAll();
    SendItemLose();
    engine::Rx::Timer(screenAutoHideDelay).Subscribe([this] { PlayHideThenOrder(); }).AddTo(this);
}

void RewardIngredientsScreen::OnCloseClick() {
    // A second tap, or a tap during the automatic closing, ends here, so the hiding and the order
    // after it are not started again.
    if (closing) return;
    closing = true;
    Click("close");
    SendItemLose();
    HideAll();
    PlayHideThenOrder();
}

}  // namespace kitchen
