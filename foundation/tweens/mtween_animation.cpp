#include "foundation/tweens/mtween_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/math.h"

namespace kitchen::MTweens {

MTweenAnimation::MTweenAnimation() = default;

float MTweenAnimation::DeltaTime() const {
    return ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

void MTweenAnimation::Awake() {
    if (playOnAwake) PlayForward();
}

void MTweenAnimation::OnDestroy() {
    _updateDisposable.Dispose();
    onSetBeginState.RemoveAllListeners();
    onSetEndState.RemoveAllListeners();
}

void MTweenAnimation::RecalculateDuration() {
    float total = 0.0f;
    for (const auto& info : tweensInfos)
        if (info.tween) total = std::max(total, info.delay + info.tween->Duration());
    duration = total;
}

void MTweenAnimation::StartUpdates(float direction) {
    _updateDisposable.Set(engine::Rx::EveryUpdate()
                              .Subscribe([this, direction](const auto&) {
                                  if (GetGameObject() && GetGameObject()->ActiveInHierarchy())
                                      SetTime(_globalTime + direction * DeltaTime() * timeScale);
                              })
                              .AddTo(this));
}

void MTweenAnimation::PlayForward() {
    _tweenState = MTweenState::PlayedForward;
    _updateDisposable.Dispose();
    StartUpdates(1.0f);
}

void MTweenAnimation::PlayBackward() {
    _tweenState = MTweenState::PlayedBackward;
    _updateDisposable.Dispose();
    StartUpdates(-1.0f);
}

void MTweenAnimation::Pause() {
    _updateDisposable.Dispose();
    _tweenState = MTweenState::Pause;
}

void MTweenAnimation::Stop() {
    _updateDisposable.Dispose();
    _tweenState = MTweenState::None;
}

void MTweenAnimation::SetBeginState() {
    _updateDisposable.Dispose();
    currentEditorTime = 0.0f;
    _currentTime = 0.0f;
    if (_tweenState == MTweenState::BeginState) return;
    _tweenState = MTweenState::BeginState;
    for (auto& info : tweensInfos)
        if (info.tween) info.tween->SetBeginState();
    SetTimeInternal(0.0f);
    onSetBeginState.Invoke();
}

void MTweenAnimation::SetEndState() {
    _updateDisposable.Dispose();
    currentEditorTime = duration;
    _currentTime = duration;
    if (_tweenState == MTweenState::EndState) return;
    _tweenState = MTweenState::EndState;
    for (auto& info : tweensInfos)
        if (info.tween) info.tween->SetEndState();
    SetTimeInternal(duration);
    onSetEndState.Invoke();
}

void MTweenAnimation::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void MTweenAnimation::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

void MTweenAnimation::SetTime(float time) {
    if (ApplyClockMove(time, _globalTime, _tweenState)) SetTimeInternal(time);
}

void MTweenAnimation::SetRelativeTime(float r) { SetTime(engine::math::Clamp01(r) * duration); }

void MTweenAnimation::SetTimeInternal(float time) {
    _globalTime = time;
    // Children may be destroyed while we drive them; walk a snapshot.
    auto infos = tweensInfos;
    for (auto& info : infos)
        if (MTween* t = info.tween.Get()) t->SetTime(std::max(0.0f, _globalTime - info.delay));
    if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0.0f)
        SetBeginState();
    else if (_tweenState == MTweenState::PlayedForward && _globalTime >= duration && !useInfinityTime)
        SetEndState();
    _currentTime = _globalTime;
}

}  // namespace kitchen::MTweens
