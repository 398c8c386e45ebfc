#pragma once

#include <functional>

#include "economy/items/open_item_method_type.h"
#include "economy/rewards/reward_ingredients_infos.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One offer of the ingredient reward screen: bought for coins (the first
// two) or unlocked by a rewarded ad (the last).
class RewardIngredientsScreenButton : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Event<> onClickEvent;
    engine::Ref<UIAnimatedButtonWrapper> defaultButton;
    engine::Ref<UIAnimatedButtonWrapper> closeDefaultButton;
    engine::Ref<UIAnimatedButtonWrapper> rewardedButton;
    engine::Ref<engine::Text> coinsCountLabel;
    engine::Ref<engine::Text> coinsLabel;
    engine::Ref<MTweens::MTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    const RewardIngredientsCostInfo& CurrentCostInfo() const { return _cachedRewardIngredientsCostInfo; }
    IngredientType CurrentIngredientType() const;
    int CurrentCost() const { return currentCost; }
    bool IsRewarded() const { return _isRewarded; }
    void SetIsRewarded(bool value) { _isRewarded = value; }
    bool IsOpened() const { return _isOpened; }

    void Initialize(const RewardIngredientsCostInfo& info, int index);
    void Show(bool immediately, Callback callback);
    void Hide(bool immediately, Callback callback);
    // Ends the balance watch, runs the collection step, plays the opening
    // and opens the item with the method.
    void Open(OpenItemMethodType openMethodType, Callback collectionStep);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPriceFace(int balance, bool immediately);

    RewardIngredientsCostInfo _cachedRewardIngredientsCostInfo;
    int currentCost = 0;
    bool _isRewarded = false;
    bool _isOpened = false;
    bool _shown = false;
    engine::Disposable _checkCoinsDisposable;
};

}  // namespace kitchen
