#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "foundation/tweens/quenth_easing.h"
#include "foundation/tweens/runtime_callback.h"

namespace kitchen::Quenth {

enum class EasingMethod : int { None = 0, Curve = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4, DoubleCurve = 5 };
enum class LoopType : int { None = 0, Loop = 1, PingPong = 2 };

// A tween that runs itself while its component is enabled: it waits out its
// delay, moves its time toward the end (+1) or the begin (-1) and switches
// itself off when it arrives. Members override UpdateTweenWithFactor to
// apply the factor to their target.
class MBTweenBase : public engine::Component {
public:
    MBTweenBase();

    // Runs toward the end from the begin (or toward the begin from the end)
    // after newDelay, lasting newDuration (times durationScale).
    void SetEndState(float newDelay, float newDuration);
    void SetBeginState(float newDelay, float newDuration);
    // With the tween's own delay and duration.
    void SetEndState();
    void SetBeginState();
    // Jump there at once and switch off.
    void SetBeginStateImmediately();
    void SetEndStateImmediately();
    // Switches the tween off where it stands.
    void Stop();
    // Switches a stopped run back on, from where it stands.
    void Resume();
    float GetDeltaTime() const;

    virtual bool IsInBeginState() const;
    virtual bool IsInEndState() const;

    // The effective length: duration times durationScale.
    float EffectiveDuration() const { return duration * durationScale; }
    // The factor of a relative time by the easing method.
    float EvaluateFactor(float r) const;

    // Called whenever a run ends at either end.
    RuntimeCallback<> OnCompleteAction;
    float duration = 1.0f;
    float durationScale = 1.0f;
    float delay = 0.0f;
    Quenth::EasingMethod easingMethod = EasingMethod::None;
    Quenth::EasingType easingType = EasingType::Linear;
    engine::AnimationCurve curve;
    Quenth::LoopType looping = LoopType::None;
    engine::AnimationCurve beginStateCurve;
    engine::AnimationCurve endStateCurve;
    bool ignoreTimeScale = false;
    engine::Event<> OnEndStateSet;
    engine::Event<> OnBeginStateSet;
    engine::Event<> OnEndStateSetStarted;
    engine::Event<> OnBeginStateSetStarted;
    float tweenFactor = 0.0f;
    float currentTime = 0.0f;
    float currentDelay = 0.0f;
    float timeStepMultiplier = 0.0f;
    float selectedDelay = 0.0f;
    // The curve in use (empty: none).
    engine::AnimationCurve currentCurve;

protected:
    void Awake() override;
    void Update() override;
    // Re-reads start values before a run.
    virtual void RefreshValues() {}
    virtual void UpdateTweenWithFactor(float /*factor*/) {}

    // The component of type T on go, or a new one.
    template <class T>
    static T* GetOrAdd(engine::GameObject* go) {
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        return t ? t : go->AddComponent<T>();
    }

private:
    void ChooseCurve(bool towardEnd);
    void Apply(float factor);
    void ArriveAtEnd();
    void ArriveAtBegin();
    // currentTime / D; a tween of no length stands at the end of the side it
    // last ran to.
    float RelativeTime() const;
};

}  // namespace kitchen::Quenth
