/*
 * Runs the buttons of one offer: a price to pay, a closed face for a price out of reach, or an ad
 * button. Initialize sets the price and starts watching the coin balance, Show turns on the face
 * that fits, Hide takes the faces away and Open gives the item. The owner must call SetIsRewarded
 * before Show, and it also charges the coins or runs the ad; this class just passes the clicks on.
 */
#include "screens/rewards/reward_ingredients_screen_button.h"

#include "economy/statistics/statistics_manager.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

namespace {

void ShowButton(const engine::Ref<UIAnimatedButtonWrapper>& button, bool shown, bool immediately) {
    UIAnimatedButtonWrapper* b = button.Get();
    if (!b) return;
    if (shown)
        b->Show(immediately);
    else
        b->Hide(immediately);
}

}  // namespace

IngredientType RewardIngredientsScreenButton::CurrentIngredientType() const {
    const IngredientShopItem* item = _cachedRewardIngredientsCostInfo.shopItem;
    return item ? item->ingredientType : IngredientType::None;
}

void RewardIngredientsScreenButton::Awake() {
    // closeDefaultButton gets no listener here, so a tap on the too-expensive face raises no
    // onClickEvent.
    if (UIAnimatedButtonWrapper* buy = defaultButton.Get())
        buy->OnClick().AddListener([this] { onClickEvent.Invoke(); }, this);
    if (UIAnimatedButtonWrapper* rewarded = rewardedButton.Get()) {
        if (MTweens::MTweenAnimation* tween = rewarded->ShowAnimation()) tween->SetBeginState();
        rewarded->OnClick().AddListener([this] { onClickEvent.Invoke(); }, this);
    }
}

void RewardIngredientsScreenButton::OnDestroy() {
    for (UIAnimatedButtonWrapper* b : {defaultButton.Get(), closeDefaultButton.Get(), rewardedButton.Get()})
        if (b) b->OnClick().RemoveAllListeners();
    onClickEvent.RemoveAllListeners();
    _checkCoinsDisposable.Dispose();
}

void RewardIngredientsScreenButton::Initialize(const RewardIngredientsCostInfo& info, int index) {
    _cachedRewardIngredientsCostInfo = info;
    if (index == 0 || index == 1) {
        // Index 0 takes cost1 and index 1 takes cost2. A later index leaves currentCost as it is
        // and gets no balance watch.
        currentCost = index == 0 ? info.cost1 : info.cost2;
        for (engine::Text* label : {coinsCountLabel.Get(), coinsLabel.Get()})
            if (label) label->SetText(std::to_string(currentCost));
    }
    for (const auto* b : {&defaultButton, &closeDefaultButton, &rewardedButton}) ShowButton(*b, false, true);
    if (index == 0 || index == 1) {
        // A repeated Initialize drops the earlier watch first, so one balance change is not
        // handled twice.
        _checkCoinsDisposable.Dispose();
        _checkCoinsDisposable = StatisticsManager::Instance()
                                    ->CoinsCount()
                                    .Subscribe([this](int balance) {
                                        // _shown keeps the price faces off until the show
                                        // animation has ended and again after Hide; the other two
                                        // flags leave ad offers and opened ones alone.
                                        if (_shown && !_isRewarded && !_isOpened) ShowPriceFace(balance, false);
                                    })
                                    .AddTo(this);
    }
}

void RewardIngredientsScreenButton::ShowPriceFace(int balance, bool immediately) {
    // With a price of 200, a balance of 200 shows the buy button and 199 the closed face.
    // OnOfferClick draws the same line when it charges.
    const bool affordable = balance >= currentCost;
    ShowButton(defaultButton, affordable, immediately);
    ShowButton(closeDefaultButton, !affordable, immediately);
}

void RewardIngredientsScreenButton::Show(bool immediately, Callback callback) {
    engine::Ref<RewardIngredientsScreenButton> self(this);
    // May run after the show animation, when the button could already be gone; the callback is
    // then dropped as well.
    auto faces = [self, immediately, callback] {
        RewardIngredientsScreenButton* button = self.Get();
        if (!button) return;
        button->_shown = true;
        if (button->_isRewarded)
            ShowButton(button->rewardedButton, true, immediately);
        else
            button->ShowPriceFace(StatisticsManager::Instance()->CoinsCount().Value(), immediately);
        if (callback) callback();
    };
    MTweens::MTweenAnimation* animation = showAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        faces();
        return;
    }
    reward_screens::PlayToEnd(animation, false, faces);
}

void RewardIngredientsScreenButton::Hide(bool immediately, Callback callback) {
    // Cleared first, so that a balance change during the hiding cannot bring a price face back.
    _shown = false;
    MTweens::MTweenAnimation* animation = hideAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
    } else {
        reward_screens::PlayToEnd(animation, false, nullptr);
    }
    if (_isRewarded) {
        ShowButton(rewardedButton, false, immediately);
    } else {
        // The balance decides which of the two faces is up, so both are hidden.
        ShowButton(defaultButton, false, immediately);
        ShowButton(closeDefaultButton, false, immediately);
    }
    // Unlike in Show, the callback does not wait for the animation.
    if (callback) callback();
}

void RewardIngredientsScreenButton::Open(OpenItemMethodType openMethodType, Callback collectionStep) {
    _checkCoinsDisposable.Dispose();
    if (collectionStep) collectionStep();
    if (MTweens::MTweenAnimation* open = openAnimation.Get()) open->PlayForward();
    if (IngredientShopItem* item = _cachedRewardIngredientsCostInfo.shopItem) item->Open(openMethodType, nullptr);
    _isOpened = true;
    ShowButton(_isRewarded ? rewardedButton : defaultButton, false, false);
}

}  // namespace kitchen
