#pragma once

#include <functional>

#include "economy/rewards/progression_manager.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The result screen's progression bar: it fills by one level's share and,
// once full, offers the reward item in 3D to get (at its own price) or to
// decline. Show plays the whole of it, ShowRewardOnly only the offer; both
// report once through their finish callback.
class NewSkinProgress : public engine::Component {
public:
    void Show(std::function<void()> finish);
    void ShowRewardOnly(std::function<void()> finish);
    void OnGetItClick();
    void OnNoThanksClick();

    MTweens::MTweenAnimation* ShowAnimation() const { return showAnimation.Get(); }
    MTweens::MTweenAnimation* HideAnimation() const { return hideAnimation.Get(); }
    bool IsHide() const { return isHide; }
    // A get-it purchase asked for and not answered yet (an ad showing).
    bool IsPurchasePending() const { return _purchasePending; }
    engine::GameObject* RewardPreview() const { return _preview.Get(); }

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;
    float showRewardDelay = 0.5f;
    engine::Ref<engine::Transform> rewardTransform;
    engine::Ref<engine::Transform> kitchenRewardTransform;
    engine::Ref<MTweens::MTweenAnimation> showRewardAnimation;
    engine::Ref<MTweens::MTweenAnimation> collectRewardAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideRewardAnimation;
    engine::Ref<engine::Text> progressText;
    engine::Ref<MTweens::MTweenAnimation> bounceProgressTextAnimation;
    engine::Ref<engine::Image> progressBar;
    float updateProgressDelay = 0.5f;
    float fillProgressDuration = 1.0f;
    float onFinishFillingShowDuration = 1.0f;
    engine::AnimationCurve fillProgressCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float getItButtonShowDelay = 1.0f;
    engine::Ref<UIAnimatedButtonWrapper> getItButton;
    engine::Ref<engine::Button> additionalGetItButton;
    engine::Ref<UIAnimatedButtonWrapper> noThanksButton;
    engine::Ref<MTweens::MTweenAnimation> startFillAnimation;
    engine::Ref<MTweens::MTweenAnimation> finishFillAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Fill(float start, float finish);
    void AfterFill(bool full);
    void OfferReward();
    void Finish();
    void HideChoices();
    void After(float seconds, std::function<void()> action);

    std::function<void()> _onFinishCallback;
    bool isHide = false;
    bool _purchasePending = false;
    engine::Ref<engine::GameObject> _preview;
    engine::CompositeDisposable _timers;
};

// value x 100 rounded to the nearest whole number, halves to the even one,
// followed by "%".
std::string PercentText(float value);

}  // namespace kitchen
