#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/easing.h"
#include "foundation/tweens/imtween.h"
#include "foundation/tweens/tween_event.h"

namespace kitchen::MTweens {

// One property of one target animated from a start to an end value over a
// duration, with easing, an optional loop mode and named events. Concrete
// tweens override UpdateInternal to apply the factor to their target.
class MTween : public engine::Component, public IMTween {
public:
    MTween();

    engine::Event<>& OnSetBeginState() override { return onSetBeginState; }
    engine::Event<>& OnSetEndState() override { return onSetEndState; }
    MTweenState CurrentState() const override { return _tweenState; }
    float CurrentTime() const override { return _currentTime; }
    float Duration() const override { return duration; }
    kitchen::MTweens::EasingMethod EasingMethod() const { return easingMethod; }
    kitchen::MTweens::EasingType EasingType() const { return easingType; }
    const engine::AnimationCurve& CurrentCurve() const { return currentCurve; }
    kitchen::MTweens::LoopType LoopType() const { return loopType; }
    std::vector<TweenEvent>& TweenEvents() { return tweenEvents; }
    int CurrentLoop() const { return _currentLoop; }
    float GlobalTime() const { return _globalTime; }

    // Unscaled frame time when ignoreTimeScale, else the scaled one.
    float DeltaTime() const;

    void Initialize();
    void PlayForward() override;
    void PlayBackward() override;
    void Pause() override;
    void Stop();
    void SetBeginState() override;
    void SetEndState() override;
    void PlayForwardFromStart();
    void PlayBackwardFromEnd();
    void SetTime(float time);
    void SetRelativeTime(float r);
    bool TryGetEvent(const std::string& eventName, engine::Event<>*& out);

    // The factor applied for a relative time r.
    float Factor(float r) const;

    engine::Event<> onSetBeginState;
    engine::Event<> onSetEndState;
    std::vector<TweenEvent> tweenEvents;
    kitchen::MTweens::EasingMethod easingMethod = EasingMethod::None;
    kitchen::MTweens::EasingType easingType = EasingType::Linear;
    engine::AnimationCurve currentCurve;
    kitchen::MTweens::LoopType loopType = LoopType::None;
    float duration = 1.0f;
    bool ignoreTimeScale = false;
    bool playOnAwake = false;
    float currentEditorTime = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void InitializeInternal() {}
    virtual void UpdateInternal(float /*factor*/) {}

private:
    void SetTimeInternal(float time);
    void FireEvents(float from, float to);
    void EndUpdates();
    void StartUpdates(float direction);
    float Relative(float passTime) const;

    bool _isInitialized = false;
    float _currentTime = 0.0f;
    int _currentLoop = 1;
    float _globalTime = 0.0f;
    MTweenState _tweenState = MTweenState::None;
    engine::DisposableSlot _updateDisposable;
};

}  // namespace kitchen::MTweens
