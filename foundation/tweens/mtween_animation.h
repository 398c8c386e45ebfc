#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/imtween.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// One child of a composite: a tween shifted by its delay.
struct TweenInfo {
    float delay = 0.0f;
    engine::Ref<MTween> tween;
    float animationDuration = 0.0f;  // shown by editors only
    float progressBar = 0.0f;        // shown by editors only
};

// Plays a list of tweens, each shifted by its delay, on one shared clock and
// tells its users when it reaches its begin or end state.
class MTweenAnimation : public engine::Component, public IMTween {
public:
    MTweenAnimation();

    const std::vector<TweenInfo>& TweensInfos() const { return tweensInfos; }
    engine::Event<>& OnSetBeginState() override { return onSetBeginState; }
    engine::Event<>& OnSetEndState() override { return onSetEndState; }
    MTweenState CurrentState() const override { return _tweenState; }
    float CurrentTime() const override { return _currentTime; }
    float Duration() const override { return duration; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale = ignore; }
    float DeltaTime() const;
    float GlobalTime() const { return _globalTime; }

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

    // What an editor stores in `duration`: the largest delay plus child
    // duration over the children that have a tween.
    void RecalculateDuration();

    engine::Event<> onSetBeginState;
    engine::Event<> onSetEndState;
    std::vector<TweenInfo> tweensInfos;
    float duration = 0.0f;
    float timeScale = 1.0f;
    bool ignoreTimeScale = false;
    bool playOnAwake = false;
    bool useInfinityTime = false;
    float currentEditorTime = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTimeInternal(float time);
    void StartUpdates(float direction);

    float _currentTime = 0.0f;
    float _currentDelaTime = 0.0f;
    float _globalTime = 0.1f;
    MTweenState _tweenState = MTweenState::None;
    engine::DisposableSlot _updateDisposable;
};

}  // namespace kitchen::MTweens
