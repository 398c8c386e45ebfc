#pragma once

#include <cstdint>
#include <functional>

#include "economy/items/open_item_method_type.h"
#include "economy/rewards/reward_ingredients_infos.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One offer of the ingredient pick screen: picked free, or, once the free
// pick is made, by a rewarded ad.
class GetIngredientsScreenButton : public engine::Component {
public:
    enum class ButtonState : int32_t { None = 0, Default = 1, Ads = 2 };
    using ClickHandler = std::function<void(GetIngredientsScreenButton*, ButtonState)>;

    engine::Ref<UIAnimatedButtonWrapper> freeButton;
    engine::Ref<UIAnimatedButtonWrapper> adsButton;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    ButtonState CurrentButtonState() const { return _currentButtonState; }
    const RewardIngredientsCostInfo& CurrentCostInfo() const { return _cachedRewardIngredientsCostInfo; }

    void Initialize(const RewardIngredientsCostInfo& info, int index);
    // Both buttons call the handler with the offer's state.
    void Click(ClickHandler handler);
    // Runs the collection step, opens the item with the method and hides.
    void Open(OpenItemMethodType openMethodType, std::function<void()> collectionStep);
    void ShowFree();
    // The free face goes, then the ad face comes and the state becomes Ads.
    void ShowAds();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ButtonState _currentButtonState = ButtonState::Default;
    RewardIngredientsCostInfo _cachedRewardIngredientsCostInfo;
    bool opened = false;
};

}  // namespace kitchen
