#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/rewards/fly_animation.h"
#include "screens/rewards/ingredient_offer_preview.h"
#include "screens/rewards/reward_ingredients_screen_button.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

// The ingredient customer's older screen: three locked ingredients in little
// fridge compartments, the first two for coins and the epic one for a
// rewarded ad, and a coin alternative for another ad. It closes by itself
// once all three are collected and the coin ad was watched.
class RewardIngredientsScreen : public CustomUI::Screen {
public:
    static constexpr const char* kScreenName = "reward_ingredients_screen";
    static constexpr const char* kAdPlace = "ad_rewarded_collect_customer_reward_ingredient";
    static constexpr const char* kCoinsAdPlace = "ad_rewarded_collect_customer_reward_ingredient_coins";

    engine::Ref<MTweens::MTweenAnimation> showScreenAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideScreenAnimation;
    engine::Ref<RewardIngredientsScreenButton> rewardIngredientButtonTemplate;
    engine::Ref<UIAnimatedButtonWrapper> cancelButton;
    engine::Ref<UIAnimatedButtonWrapper> adsButton;
    std::vector<RewardIngredientsScreenIngredientTransformInfo> ingredientTransformInfos;
    std::vector<engine::Ref<engine::Text>> rewardButtonLabels;
    FlyAnimation ingredientsFlyAnimation;
    engine::Ref<engine::Transform> ingredientsFlyTarget;
    float ingredientsFlyStartDelay = 0.2f;
    float ingredientsFlyIntermediateDelay = 0.1f;
    float fridgeContainerCloseDelay = 0.5f;
    engine::Ref<engine::Transform> coinsCollectEffectTransform;
    float screenAutoHideDelay = 0.5f;
    float firstButtonShowDelay = 0.1f;
    float showDelayBetweenButtons = 0.1f;
    float customerReactionDelay = 0.5f;

    const std::vector<engine::Ref<RewardIngredientsScreenButton>>& Offers() const { return _rewardCustomerScreenButtons; }
    const std::vector<IngredientOfferPreview>& Previews() const { return previews; }
    int CoinsCount() const { return coinsCount; }
    int IngredientsCollectCount() const { return ingredientsCollectCount; }
    bool IsAdsButtonClicked() const { return isAdsButtonClicked; }
    // While an ad of the screen is showing, no button of it takes a tap.
    bool IsAdPending() const { return adPending; }
    bool HasClosed() const { return closing; }

    void OnOfferClick(RewardIngredientsScreenButton* offer);
    void OnAdsButtonClick();
    void OnCloseClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void CollectionStep(size_t index);
    void CheckClosing();
    void HideAll();
    void SendItemLose();
    void PlayHideThenOrder();
    engine::Routine FlyIngredients(size_t index);

    int coinsCount = 0;
    int ingredientsCollectCount = 0;
    bool isAdsButtonClicked = false;
    bool adPending = false;
    bool closing = false;
    std::vector<engine::Ref<RewardIngredientsScreenButton>> _rewardCustomerScreenButtons;
    std::vector<IngredientOfferPreview> previews;
};

}  // namespace kitchen
