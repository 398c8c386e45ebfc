#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/rewards/fly_animation.h"
#include "screens/rewards/get_ingredients_screen_button.h"
#include "screens/rewards/ingredient_offer_preview.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

// The ingredient customer's newer screen: the first ingredient picked is
// free, the other two then come for rewarded ads. It closes by itself once
// all three are collected.
class GetIngredientScreen : public CustomUI::Screen {
public:
    static constexpr const char* kScreenName = "reward_ingredients_screen";
    static constexpr const char* kAdPlace = "ad_rewarded_collect_customer_reward_ingredient";

    engine::Ref<MTweens::MTweenAnimation> showScreenAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideScreenAnimation;
    engine::Ref<GetIngredientsScreenButton> rewardIngredientButtonTemplate;
    engine::Ref<UIAnimatedButtonWrapper> cancelButton;
    std::vector<RewardIngredientsScreenIngredientTransformInfo> ingredientTransformInfos;
    std::vector<engine::Ref<engine::Text>> rewardButtonLabels;
    FlyAnimation ingredientsFlyAnimation;
    engine::Ref<engine::Transform> ingredientsFlyTarget;
    float ingredientsFlyStartDelay = 0.2f;
    float ingredientsFlyIntermediateDelay = 0.1f;
    float fridgeContainerCloseDelay = 0.5f;
    float screenAutoHideDelay = 0.5f;
    float firstButtonShowDelay = 0.1f;
    float showDelayBetweenButtons = 0.1f;
    float customerReactionDelay = 0.5f;

    const std::vector<engine::Ref<GetIngredientsScreenButton>>& Offers() const { return _rewardCustomerScreenButtons; }
    const std::vector<IngredientOfferPreview>& Previews() const { return previews; }
    int IngredientsCollectCount() const { return ingredientsCollectCount; }
    bool IsFreeIngredientReceived() const { return _isFreeIngredientReceived; }
    bool IsAdPending() const { return adPending; }
    bool HasClosed() const { return closing; }

    void OnOfferClick(GetIngredientsScreenButton* offer, GetIngredientsScreenButton::ButtonState state);
    void OnCloseClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStart() override;

private:
    void FreeCollectionStep(size_t index);
    void AdCollectionStep(size_t index);
    void CheckClosing();
    void HideAll();
    void PlayHideThenOrder();
    void ShowCloseButtonAfterDelay();
    engine::Routine FreePickCompartments(size_t index);
    engine::Routine FlyIngredients(size_t index, bool withStartDelay);

    int ingredientsCollectCount = 0;
    bool _isFreeIngredientReceived = false;
    bool othersSwitchedOff = false;
    bool adPending = false;
    bool closing = false;
    bool closeTimerStarted = false;
    reward_screens::InputLock flightLock;
    std::vector<engine::Ref<GetIngredientsScreenButton>> _rewardCustomerScreenButtons;
    std::vector<IngredientOfferPreview> previews;
};

}  // namespace kitchen
