#pragma once

#include <functional>

#include "economy/items/open_item_method_type.h"
#include "economy/rewards/reward_customer_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// One closed card of the prize customer: opened free by its own button, or,
// once the free card is open, through its rewarded-ad button.
class RewardCustomerScreenButton : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Raised by a click on either button.
    engine::Event<> onClickEvent;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> skinImage;
    engine::Ref<engine::Button> defaultButton;
    engine::Ref<UIAnimatedButtonWrapper> rewardedButton;
    engine::Ref<engine::Text> coinsCountLabel;
    engine::Ref<engine::GameObject> moneyReward;
    engine::Ref<engine::GameObject> skinReward;
    float openDelay = 0.5f;
    engine::Ref<Quenth::MBTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    Feedback defaultRewardOpenFeedback;
    Feedback epicRewardOpenFeedback;

    const RewardCustomerReward& CurrentReward() const { return _cachedRewardCustomerReward; }
    bool IsRewarded() const { return _isRewarded; }
    bool IsOpened() const { return _isOpened; }

    void Initialize(const RewardCustomerReward& reward);
    void Show(bool immediately, Callback callback);
    void Hide(bool immediately, Callback callback);
    // Flips the card, opens its item after openDelay (crediting a coin pack
    // from the icon and equipping it) and calls back when the flip ends.
    void Open(OpenItemMethodType openMethodType, Callback callback);
    void ShowRewardedButton(Callback callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RewardCustomerReward _cachedRewardCustomerReward;
    bool _isRewarded = false;
    bool _isOpened = false;
};

}  // namespace kitchen
