/*
 * Switches one offer between its free and ad faces and opens its item at most once. Both faces
 * feed the same handler, so the state passed along, not the button tapped, tells the screen how
 * the offer is being picked. ShowFree and ShowAds set that state, and Open ends in Hide, which
 * clears it.
 */
#include "screens/rewards/get_ingredients_screen_button.h"

namespace kitchen {

void GetIngredientsScreenButton::Awake() {
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) hide->SetBeginState();
}

void GetIngredientsScreenButton::OnDestroy() {
    for (UIAnimatedButtonWrapper* b : {freeButton.Get(), adsButton.Get()})
        if (b) b->OnClick().RemoveAllListeners();
}

void GetIngredientsScreenButton::Initialize(const RewardIngredientsCostInfo& info, int /*index*/) {
    _cachedRewardIngredientsCostInfo = info;
}

void GetIngredientsScreenButton::Click(ClickHandler handler) {
    for (UIAnimatedButtonWrapper* b : {freeButton.Get(), adsButton.Get()})
        if (b)
            b->OnClick().AddListener(
                [this, handler] {
                    // The state is read at the tap, not when Click is called, so one registration
                    // serves the free pick and the later ad pick.
                    if (handler) handler(this, _currentButtonState);
                },
                this);
}

void GetIngredientsScreenButton::Open(OpenItemMethodType openMethodType, std::function<void()> collectionStep) {
    // The flag goes up before the collection step runs, so a repeated call, even from inside that
    // step, collects nothing more.
    if (opened) return;
    opened = true;
    if (collectionStep) collectionStep();
    if (IngredientShopItem* item = _cachedRewardIngredientsCostInfo.shopItem) item->Open(openMethodType, nullptr);
    Hide();
}

void GetIngredientsScreenButton::ShowFree() {
    if (UIAnimatedButtonWrapper* free = freeButton.Get()) free->Show(false);
    _currentButtonState = ButtonState::Default;
}

void GetIngredientsScreenButton::ShowAds() {
    // While the faces change places the state is None, so a tap in between counts neither as a
    // free pick nor as an ad pick.
    _currentButtonState = ButtonState::None;
    engine::Ref<GetIngredientsScreenButton> self(this);
    auto toAds = [self] {
        GetIngredientsScreenButton* button = self.Get();
        // The free face may finish hiding after the offer was opened or destroyed; without this
        // check an opened offer would get its ad face and the Ads state back.
        if (!button || button->opened) return;
        if (UIAnimatedButtonWrapper* ads = button->adsButton.Get()) ads->Show(false);
        button->_currentButtonState = ButtonState::Ads;
    };
    if (UIAnimatedButtonWrapper* free = freeButton.Get())
        free->Hide(false, toAds);
    else
        toAds();
}

void GetIngredientsScreenButton::Hide() {
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) hide->PlayForward();
    for (UIAnimatedButtonWrapper* b : {freeButton.Get(), adsButton.Get()})
        if (b) b->Hide(false);
    _currentButtonState = ButtonState::None;
}

}  // namespace kitchen
