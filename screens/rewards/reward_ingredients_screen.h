#pragma once

#include "screens/rewards/ingredient_pick_screen.h"
#include "screens/rewards/reward_ingredients_screen_button.h"

namespace kitchen {

// The ingredient customer's older screen: three locked ingredients in little
// fridge compartments, the first two for coins and the epic one for a
// rewarded ad, and a coin alternative for another ad. It closes by itself
// once all three are collected and the coin ad was watched.
class RewardIngredientsScreen : public IngredientPickScreen<RewardIngredientsScreenButton> {
public:
    static constexpr const char* kCoinsAdPlace = "ad_rewarded_collect_customer_reward_ingredient_coins";

    engine::Ref<UIAnimatedButtonWrapper> adsButton;
    engine::Ref<engine::Transform> coinsCollectEffectTransform;

    int CoinsCount() const { return coinsCount; }
    bool IsAdsButtonClicked() const { return isAdsButtonClicked; }

    void OnOfferClick(RewardIngredientsScreenButton* offer);
    void OnAdsButtonClick();
    void OnCloseClick() override;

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
    bool isAdsButtonClicked = false;
};

}  // namespace kitchen
