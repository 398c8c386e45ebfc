#include "foundation/tweens/mtween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/util/math.h"

namespace kitchen::MTweens {

MTween::MTween() = default;

float MTween::DeltaTime() const {
    return ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

void MTween::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    InitializeInternal();
}

void MTween::Awake() {
    Initialize();
    if (playOnAwake) PlayForward();
}

void MTween::OnDestroy() {
    for (auto& e : tweenEvents) e.currentEvent.RemoveAllListeners();
    onSetBeginState.RemoveAllListeners();
    onSetEndState.RemoveAllListeners();
    EndUpdates();
}

void MTween::EndUpdates() { _updateDisposable.Dispose(); }

void MTween::StartUpdates(float direction) {
    _updateDisposable.Set(engine::Rx::EveryUpdate()
                              .Subscribe([this, direction](const auto&) {
                                  if (GetGameObject() && GetGameObject()->ActiveInHierarchy())
                                      SetTime(_globalTime + direction * DeltaTime());
                              })
                              .AddTo(this));
}

void MTween::PlayForward() {
    EndUpdates();
    SetTime(_globalTime + DeltaTime());
    StartUpdates(1.0f);
}

void MTween::PlayBackward() {
    EndUpdates();
    SetTime(_globalTime - DeltaTime());
    StartUpdates(-1.0f);
}

void MTween::Pause() {
    EndUpdates();
    _tweenState = MTweenState::Pause;
}

void MTween::Stop() {
    EndUpdates();
    _tweenState = MTweenState::None;
}

void MTween::SetBeginState() {
    EndUpdates();
    currentEditorTime = 0.0f;
    _currentTime = 0.0f;
    _currentLoop = 1;
    if (_tweenState == MTweenState::BeginState) return;
    _tweenState = MTweenState::BeginState;
    SetTimeInternal(0.0f);
    onSetBeginState.Invoke();
}

void MTween::SetEndState() {
    EndUpdates();
    currentEditorTime = duration;
    _currentTime = duration;
    _currentLoop = 1;
    if (_tweenState == MTweenState::EndState) return;
    _tweenState = MTweenState::EndState;
    SetTimeInternal(duration);
    onSetEndState.Invoke();
}

void MTween::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void MTween::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

void MTween::SetTime(float time) {
    if (ApplyClockMove(time, _globalTime, _tweenState)) SetTimeInternal(time);
}

void MTween::SetRelativeTime(float r) { SetTime(engine::math::Clamp01(r) * duration); }

bool MTween::TryGetEvent(const std::string& eventName, engine::Event<>*& out) {
    for (auto& e : tweenEvents)
        if (e.eventName == eventName) {
            out = &e.currentEvent;
            return true;
        }
    out = nullptr;
    return false;
}

float MTween::Relative(float passTime) const {
    if (duration > 0.0f) return passTime / duration;
    // A zero-length tween has only its two ends.
    return (_tweenState == MTweenState::EndState || _tweenState == MTweenState::PlayedForward) ? 1.0f : 0.0f;
}

float MTween::Factor(float r) const {
    switch (easingMethod) {
        case EasingMethod::Curve:
            return currentCurve.length() > 0 ? currentCurve.Evaluate(engine::math::Clamp01(r)) : r;
        case EasingMethod::EaseIn: return Easing::EaseIn(r, easingType);
        case EasingMethod::EaseOut: return Easing::EaseOut(r, easingType);
        case EasingMethod::EaseInOut: return Easing::EaseInOut(r, easingType);
        case EasingMethod::None: break;
    }
    return r;
}

void MTween::FireEvents(float from, float to) {
    if (_tweenState == MTweenState::PlayedForward) {
        for (size_t i = 0; i < tweenEvents.size(); ++i) {
            TweenEvent& e = tweenEvents[i];
            if (HasFlag(e.executeFlag, ExecuteFlag::Forward) && from <= e.time && e.time <= to) e.Execute(1);
        }
    } else if (_tweenState == MTweenState::PlayedBackward) {
        for (size_t i = 0; i < tweenEvents.size(); ++i) {
            TweenEvent& e = tweenEvents[i];
            if (HasFlag(e.executeFlag, ExecuteFlag::Backward) && to <= e.time && e.time <= from) e.Execute(1);
        }
    }
}

void MTween::SetTimeInternal(float time) {
    FireEvents(_globalTime, time);
    _globalTime = time;
    const float d = duration;
    if (loopType == LoopType::None || d <= 0.0f) {
        if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0.0f)
            SetBeginState();
        else if (_tweenState == MTweenState::PlayedForward && _globalTime >= d)
            SetEndState();
        _currentTime = _globalTime;
        UpdateInternal(Factor(Relative(_currentTime)));
        return;
    }
    if (loopType == LoopType::Loop) {
        if (_tweenState == MTweenState::PlayedBackward && _globalTime <= d * static_cast<float>(_currentLoop - 1)) {
            --_currentLoop;
            if (_globalTime <= 0.0f) SetBeginState();
        } else if (_tweenState == MTweenState::PlayedForward && _globalTime >= d * static_cast<float>(_currentLoop)) {
            ++_currentLoop;
        }
        float pass = _globalTime - d * std::floor(_globalTime / d);
        pass = std::clamp(pass, 0.0f, d);
        _currentTime = pass;
        UpdateInternal(Factor(Relative(pass)));
        return;
    }
    // Ping-pong.
    if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0.0f) SetBeginState();
    float m = _globalTime - 2.0f * d * std::floor(_globalTime / (2.0f * d));
    m = std::clamp(m, 0.0f, 2.0f * d);
    const float pass = d - std::fabs(m - d);
    _currentLoop = static_cast<int>(std::floor(_globalTime / d));
    _currentTime = pass;
    UpdateInternal(Factor(Relative(pass)));
}

}  // namespace kitchen::MTweens
