#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "foundation/tweens/mb_tween_animation_abstract.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

class MBTweenAnimation;

// A nested composite started after its delay.
struct AnimationEntry {
    engine::Ref<MBTweenAnimation> animation;
    float delay = 0.0f;
};

// A tween started after its delay; a forward-only tween jumps to its begin
// instead of running back.
struct TweenEntry {
    engine::Ref<MBTweenBase> tween;
    float delay = 0.0f;
    bool isForwardOnlyTween = false;
};

// Starts a set of component tweens and nested composites with delays and
// reports when all of them have arrived. A run to the begin mirrors the run
// to the end: each child starts back so that it arrives as late as it
// started forward.
class MBTweenAnimation : public MBTweenAnimationAbstract {
public:
    enum class AnimationState : int { None = 0, AnimationRunningToBeginState = 1, AnimationRunningToEndState = 2 };

    engine::Event<>& OnEndStateSetEvent() override { return OnEndStateSet; }
    engine::Event<>& OnBeginStateSetEvent() override { return OnBeginStateSet; }
    bool IsAnimationRunning() const override { return isAnimationRunning; }
    void SetIsAnimationRunning(bool running) override { isAnimationRunning = running; }
    bool IsInBeginState() const override;
    bool IsInEndState() const override;
    void SetEndState(float delay) override;
    void SetBeginState(float delay) override;
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    AnimationState CurrentState() const { return currentState; }
    std::vector<AnimationEntry>& Animations() { return animations; }
    void SetAnimations(std::vector<AnimationEntry> a) { animations = std::move(a); }
    std::vector<TweenEntry>& Tweens() { return tweens; }
    void SetTweens(std::vector<TweenEntry> t) { tweens = std::move(t); }
    // The largest entry delay plus child length (unscaled), computed once;
    // -100 while there are no children.
    float TotalDuration();
    float DurationScale() const { return durationScale; }
    // Also scales every tween and nested composite.
    void SetDurationScale(float scale);

    engine::Ref<engine::GameObject> rootToDeactivate;
    std::vector<engine::Ref<engine::Renderer>> renderersToDeactivate;
    std::vector<AnimationEntry> animations;
    std::vector<TweenEntry> tweens;
    LoopType looping = LoopType::None;
    engine::Event<> OnEndStateSet;
    engine::Event<> OnBeginStateSet;
    std::vector<engine::Ref<engine::GameObject>> additionalsToDeactivate;
    float totalDuration = -100.0f;
    float durationScale = 1.0f;
    AnimationState currentState = AnimationState::None;
    bool isAnimationRunning = false;

protected:
    void Update() override;

private:
    void SwitchShown(bool shown);
    bool HasFinished() const;
};

}  // namespace kitchen::Quenth
