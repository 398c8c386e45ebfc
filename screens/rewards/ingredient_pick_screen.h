#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/screen.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "screens/rewards/fly_animation.h"
#include "screens/rewards/ingredient_offer_preview.h"
#include "screens/rewards/reward_screen_links.h"

namespace kitchen {

// What the ingredient customer's screens share: three offers laid out over
// fridge compartments, the ingredients flying off once collected, a close
// button that comes in late, and the order screen after the hide animation.
// Button is the screen's offer button.
template <class Button>
class IngredientPickScreen : public CustomUI::Screen {
public:
    static constexpr const char* kScreenName = "reward_ingredients_screen";
    static constexpr const char* kAdPlace = "ad_rewarded_collect_customer_reward_ingredient";

    engine::Ref<MTweens::MTweenAnimation> showScreenAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideScreenAnimation;
    engine::Ref<Button> rewardIngredientButtonTemplate;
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

    const std::vector<engine::Ref<Button>>& Offers() const { return _rewardCustomerScreenButtons; }
    const std::vector<IngredientOfferPreview>& Previews() const { return previews; }
    int IngredientsCollectCount() const { return ingredientsCollectCount; }
    // While an ad of the screen is showing, no button of it takes a tap.
    bool IsAdPending() const { return adPending; }
    bool HasClosed() const { return closing; }

    virtual void OnCloseClick() = 0;

protected:
    void Awake() override {
        if (UIAnimatedButtonWrapper* close = cancelButton.Get())
            close->OnClick().AddListener([this] { OnCloseClick(); }, this);
    }
    void OnDestroy() override {
        if (UIAnimatedButtonWrapper* close = cancelButton.Get()) close->OnClick().RemoveAllListeners();
    }

    // The offer's place among the screen's offers; Offers().size() when it is none of them.
    size_t OfferIndex(const Button* offer) const {
        size_t index = 0;
        while (index < _rewardCustomerScreenButtons.size() &&
               _rewardCustomerScreenButtons[index].Get() != offer)
            ++index;
        return index;
    }

    void PlayHideThenOrder(const char* screen) {
        reward_screens::PlayToEnd(hideScreenAnimation.Get(), true,
                                  [screen] { reward_screens::ShowOrderCustomer(screen); });
    }

    int ingredientsCollectCount = 0;
    bool adPending = false;
    bool closing = false;
    std::vector<engine::Ref<Button>> _rewardCustomerScreenButtons;
    std::vector<IngredientOfferPreview> previews;
};

}  // namespace kitchen
