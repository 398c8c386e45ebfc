/*
 * Runs the ingredient pick: one free choice, then further ones for a rewarded ad each, until the
 * third collection or the close button ends it. ShowStart creates a preview and a button per offer
 * and reveals the buttons one after another. A click goes through OnOfferClick, which opens the
 * offer and continues in FreeCollectionStep or AdCollectionStep once it is open. Both count the
 * collection, start the ingredients' flight and call CheckClosing. The shared closing flag stops
 * late timers, clicks and ad answers from acting on a screen that is already leaving.
 */
#include "screens/rewards/get_ingredient_screen.h"

#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"
#include "screens/rewards/ingredient_offers.h"

namespace kitchen {

namespace {

using State = GetIngredientsScreenButton::ButtonState;

PlovixManager* Sdk() { return PlovixManager::InstanceIfExist(); }

void Click(const char* element) {
    if (PlovixManager* sdk = Sdk()) sdk->TrackClick(element, GetIngredientScreen::kScreenName);
}

// Tutorial tracking is left out when there is no SDK; the screen itself works the same.
void Step(int step) {
    if (PlovixManager* sdk = Sdk()) sdk->TryTrackTutorialStep(2, step);
}

}  // namespace

void GetIngredientScreen::OnDestroy() {
    IngredientPickScreen::OnDestroy();
    // The screen can be destroyed while FreePickCompartments is still waiting with the lock taken,
    // so it is released here as well.
    flightLock.Release();
}

void GetIngredientScreen::ShowStart() {
    CustomUI::Screen::ShowStart();
    Step(12);
    if (PlovixManager* sdk = Sdk()) sdk->TrackScreen(kScreenName);
    reward_screens::TrackSlotsOnScreen({"get_coins", "get_ingredient"}, kAdPlace);
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(true);
    if (MTweens::MTweenAnimation* show = showScreenAnimation.Get()) show->PlayForwardFromStart();

    std::vector<RewardIngredientsCostInfo> offers;
    if (!ingredient_offers::TryGetOffers(offers)) {
        // Nothing to pick: the player still gets a way out.
        ShowCloseButtonAfterDelay();
        return;
    }
    // All the labels show the first offer's reward, which is present because TryGetOffers
    // succeeded.
    for (const auto& label : rewardButtonLabels)
        if (engine::Text* text = label.Get()) text->SetText(std::to_string(offers.front().reward));

    const RewardIngredientsScreenIngredientTransformInfo* layout = FindLayout(ingredientTransformInfos, offers.size());
    GetIngredientsScreenButton* prototype = rewardIngredientButtonTemplate.Get();
    for (size_t i = 0; i < offers.size(); ++i) {
        // The anchors are indexed without a bounds check, so a layout must hold at least as many
        // as there are offers. Without a layout the preview gets no anchor.
        engine::Transform* anchor = layout ? layout->transformsInfos[i].Get() : nullptr;
        IngredientOfferPreview preview = IngredientOfferPreview::Create(offers[i].shopItem, anchor);
        if (FridgeContainer* container = preview.fridgeContainer.Get())
            container->SwitchPremium(FridgeContainer::PremiumType::New, true, true);
        previews.push_back(preview);
        auto* offer = CreateOfferButton(prototype, layout, GetTransform());
        if (!offer) continue;
        offer->Initialize(offers[i], static_cast<int>(i));
        engine::Ref<GetIngredientsScreenButton> ref(offer);
        _rewardCustomerScreenButtons.push_back(ref);
        // The offers appear in turn: with a first delay of 1 second and 0.5 between buttons, the
        // third comes at 1 + 0.5 * 2 = 2 seconds. AddTo ties the timer to the screen, which the
        // captured this relies on.
        engine::Rx::Timer(firstButtonShowDelay + showDelayBetweenButtons * static_cast<float>(i))
            .Subscribe([this, ref] {
                GetIngredientsScreenButton* shown = ref.Get();
                if (!shown || closing) return;
                // An offer that comes in after the free pick is an ad offer
                // at once: the free pick is made once a showing.
                if (_isFreeIngredientReceived)
                    shown->ShowAds();
                else
                    shown->ShowFree();
                shown->Click([this](GetIngredientsScreenButton* b, State state) { OnOfferClick(b, state); });
            })
            .AddTo(this);
    }
}

void GetIngredientScreen::OnOfferClick(GetIngredientsScreenButton* offer, State state) {
    // While an ad is pending every offer is blocked, so a second ad or a free pick can't start
    // alongside it.
    if (!offer || closing || adPending) return;
    const size_t index = OfferIndex(offer);
    // An index equal to the list's size means the button isn't one of this screen's offers.
    if (index == _rewardCustomerScreenButtons.size()) return;
    engine::Ref<GetIngredientScreen> self(this);
    if (state != State::Ads) {
        if (!_isFreeIngredientReceived) Step(13);
        // Set at the click and not when the offer has opened, so a button whose timer fires during
        // the opening already comes in as an ad offer.
        _isFreeIngredientReceived = true;
        Click("free");
        offer->Open(OpenItemMethodType::Free, [self, index] {
            if (GetIngredientScreen* s = self.Get()) s->FreeCollectionStep(index);
        });
        return;
    }
    Click("buy_rewarded");
    PlovixManager* sdk = Sdk();
    if (!sdk) return;
    // Set only after the SDK is known to exist; without it no callback would come to clear the
    // flag, and the offers would stay blocked.
    adPending = true;
    engine::Ref<GetIngredientsScreenButton> ref(offer);
    sdk->ShowRewarded(kAdPlace, [self, ref, index](bool watched) {
        GetIngredientScreen* screen = self.Get();
        if (!screen) return;
        // Cleared before the checks below, so an ad that was cancelled or came too late still
        // frees the other offers.
        screen->adPending = false;
        GetIngredientsScreenButton* b = ref.Get();
        // The state is checked again because the screen and the offer may have changed while the
        // ad was running.
        if (!watched || !b || screen->closing || b->CurrentButtonState() != State::Ads) return;
        b->Open(OpenItemMethodType::RewardedVideo, [self, index] {
            if (GetIngredientScreen* s = self.Get()) s->AdCollectionStep(index);
        });
    });
}

void GetIngredientScreen::FreeCollectionStep(size_t index) {
    // The one free choice is spent, so the remaining offers now cost an ad.
    for (size_t i = 0; i < _rewardCustomerScreenButtons.size(); ++i)
        if (i != index)
            if (GetIngredientsScreenButton* other = _rewardCustomerScreenButtons[i].Get()) other->ShowAds();
    ++ingredientsCollectCount;
    // Comes before the close button's timer: if this pick ends the screen, closing is already set
    // and the timer's callback does nothing.
    CheckClosing();
    ShowCloseButtonAfterDelay();
    ingredient_offers::CountCollection();
    reward_screens::PlayCustomerReaction(*this, customerReactionDelay);
    if (index < previews.size() && previews[index].fridgeContainer) StartCoroutine(FreePickCompartments(index));
}

engine::Routine GetIngredientScreen::FreePickCompartments(size_t index) {
    // The lock covers the wait before the flight and is released once the flight has been started,
    // not when it ends.
    flightLock.Take(this);
    if (FridgeContainer* container = previews[index].fridgeContainer.Get())
        container->SwitchPremium(FridgeContainer::PremiumType::New, false, false);
    co_await engine::WaitForSeconds{fridgeContainerCloseDelay};
    StartCoroutine(FlyIngredients(index, true));
    flightLock.Release();
    // The other containers lose their premium look once only, after a second wait; a later run
    // stops here.
    if (othersSwitchedOff) co_return;
    othersSwitchedOff = true;
    co_await engine::WaitForSeconds{fridgeContainerCloseDelay};
    for (size_t i = 0; i < previews.size(); ++i)
        if (i != index)
            if (FridgeContainer* container = previews[i].fridgeContainer.Get())
                container->SwitchPremium(FridgeContainer::PremiumType::New, false, false);
}

void GetIngredientScreen::AdCollectionStep(size_t index) {
    ++ingredientsCollectCount;
    CheckClosing();
    ingredient_offers::CountCollection();
    reward_screens::PlayCustomerReaction(*this, customerReactionDelay);
    if (index < previews.size() && previews[index].fridgeContainer) {
        // An ad pick affects only its own container, and its flight starts without the extra delay
        // of the free pick.
        previews[index].fridgeContainer->DisablePremiumEffect();
        StartCoroutine(FlyIngredients(index, false));
    }
}

engine::Routine GetIngredientScreen::FlyIngredients(size_t index, bool withStartDelay) {
    co_await ingredient_offers::FlyOut(*this, previews[index], ingredientsFlyAnimation, ingredientsFlyTarget,
                                       withStartDelay ? ingredientsFlyStartDelay : 0.0f,
                                       ingredientsFlyIntermediateDelay);
}

void GetIngredientScreen::ShowCloseButtonAfterDelay() {
    // Reached both when there are no offers and after a free pick; the flag keeps a second call
    // from starting another timer.
    if (closeTimerStarted) return;
    closeTimerStarted = true;
    engine::Rx::Timer(GameSettings::Instance()->ingredientsCustomerSkipButtonShowDelay)
        .Subscribe([this] {
            if (closing) return;
            if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Show(false);
        })
        .AddTo(this);
}

void GetIngredientScreen::HideAll() {
    if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->Hide(false);
    for (const auto& ref : _rewardCustomerScreenButtons)
        if (GetIngredientsScreenButton* offer = ref.Get()) offer->Hide();
}

void GetIngredientScreen::PlayHideThenOrder() {
    IngredientPickScreen::PlayHideThenOrder("Ingredient pick screen");
}

void GetIngredientScreen::CheckClosing() {
    // Collections one and two return here; the third sets closing first, so that no click gets
    // through while the buttons hide.
    if (closing || ingredientsCollectCount < 3) return;
    closing = true;
    HideAll();
    // The delay leaves time before the screen goes. Step 14 is sent at its end here, but at once
    // in OnCloseClick; closing lets only one of the two paths run.
    engine::Rx::Timer(screenAutoHideDelay)
        .Subscribe([this] {
            Step(14);
            PlayHideThenOrder();
        })
        .AddTo(this);
}

void GetIngredientScreen::OnCloseClick() {
    // Also ignores a click made during the automatic close, which would otherwise play the hiding
    // and the order twice.
    if (closing) return;
    closing = true;
    Step(14);
    Click("close");
    HideAll();
    PlayHideThenOrder();
}

}  // namespace kitchen
