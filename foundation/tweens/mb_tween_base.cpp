/*
 * Drives one tween by moving currentTime up or down and passing the eased factor to
 * UpdateTweenWithFactor. The sign of timeStepMultiplier is the direction, and the enabled flag
 * says whether a run is active. The setters prepare a run or jump directly, Update waits out the
 * delay and advances the clock, and arrival either raises the arrival event or starts the next
 * loop.
 */
#include "foundation/tweens/mb_tween_base.h"

#include "engine/core/time.h"
#include "engine/util/math.h"

namespace kitchen::Quenth {

MBTweenBase::MBTweenBase() { durationScale = 1.0f; }

float MBTweenBase::GetDeltaTime() const {
    return ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

void MBTweenBase::Awake() {
    // A tween placed enabled plays once when it appears.
    if (IsEnabled()) {
        // This jump disables the tween, so SetEndState has to follow to enable it and start the
        // run.
        SetBeginStateImmediately();
        SetEndState();
    }
}

// Fixes the curve for the whole run under DoubleCurve. The formula-based easings leave
// currentCurve as it was and do not read it.
void MBTweenBase::ChooseCurve(bool towardEnd) {
    if (easingMethod == EasingMethod::DoubleCurve)
        currentCurve = towardEnd ? endStateCurve : beginStateCurve;
    else if (easingMethod == EasingMethod::Curve)
        currentCurve = curve;
}

// The input is the position between begin and end, not the progress of the run, so a backward run
// reads the curve from 1 down to 0. An empty curve falls back to linear.
float MBTweenBase::EvaluateFactor(float r) const {
    switch (easingMethod) {
        case EasingMethod::None: return r;
        case EasingMethod::Curve: return curve.length() > 0 ? curve.Evaluate(r) : r;
        case EasingMethod::EaseIn: return Easing::EaseIn(r, easingType);
        case EasingMethod::EaseOut: return Easing::EaseOut(r, easingType);
        case EasingMethod::EaseInOut: return Easing::EaseInOut(r, easingType);
        case EasingMethod::DoubleCurve: return currentCurve.length() > 0 ? currentCurve.Evaluate(r) : r;
    }
    return r;
}

void MBTweenBase::Apply(float factor) {
    tweenFactor = factor;
    UpdateTweenWithFactor(factor);
}

void MBTweenBase::SetEndState(float newDelay, float newDuration) {
    RefreshValues();
    selectedDelay = newDelay;
    // The new duration replaces the stored one and so applies to later runs and loops, while
    // newDelay holds for this run and loops return to delay.
    duration = newDuration;
    tweenFactor = 0.0f;
    SetEnabled(true);
    currentDelay = 0.0f;
    timeStepMultiplier = 1.0f;
    // A run to the end always starts from the begin.
    currentTime = 0.0f;
    // Raised when the run is requested, before its delay has passed.
    OnEndStateSetStarted.Invoke();
    ChooseCurve(true);
}

void MBTweenBase::SetBeginState(float newDelay, float newDuration) {
    RefreshValues();
    selectedDelay = newDelay;
    duration = newDuration;
    tweenFactor = 1.0f;
    SetEnabled(true);
    currentTime = EffectiveDuration();
    currentDelay = 0.0f;
    timeStepMultiplier = -1.0f;
    OnBeginStateSetStarted.Invoke();
    ChooseCurve(false);
}

void MBTweenBase::SetEndState() { SetEndState(delay, duration); }
void MBTweenBase::SetBeginState() { SetBeginState(delay, duration); }

void MBTweenBase::SetBeginStateImmediately() {
    RefreshValues();
    ChooseCurve(false);
    tweenFactor = 0.0f;
    currentTime = 0.0f;
    // The direction is set even though nothing will run, because IsInBeginState rejects a tween
    // whose last direction was forward.
    timeStepMultiplier = -1.0f;
    UpdateTweenWithFactor(0.0f);
    SetEnabled(false);
    OnBeginStateSetStarted.Invoke();
}

void MBTweenBase::SetEndStateImmediately() {
    RefreshValues();
    ChooseCurve(true);
    tweenFactor = 1.0f;
    currentTime = EffectiveDuration();
    timeStepMultiplier = 1.0f;
    UpdateTweenWithFactor(1.0f);
    SetEnabled(false);
    OnEndStateSetStarted.Invoke();
}

void MBTweenBase::Stop() { SetEnabled(false); }

// The elapsed delay is kept, so a tween stopped while waiting only waits out the rest.
void MBTweenBase::Resume() {
    // Only a run that has not arrived yet goes on.
    const float d = EffectiveDuration();
    if ((timeStepMultiplier > 0.0f && currentTime < d) || (timeStepMultiplier < 0.0f && currentTime > 0.0f))
        SetEnabled(true);
}

float MBTweenBase::RelativeTime() const {
    const float d = EffectiveDuration();
    if (d > 0.0f) return currentTime / d;
    // Without a length there is no ratio, so the direction decides which end the tween stands at.
    return timeStepMultiplier > 0.0f ? 1.0f : 0.0f;
}

// A tween stopped midway, at relative time 0.4 for example, is in neither state although it is
// disabled.
bool MBTweenBase::IsInBeginState() const {
    return !IsEnabled() && timeStepMultiplier <= 0.0f && RelativeTime() <= engine::math::Epsilon;
}

bool MBTweenBase::IsInEndState() const {
    return !IsEnabled() && timeStepMultiplier >= 0.0f && RelativeTime() >= 1.0f;
}

void MBTweenBase::Update() {
    const float dt = GetDeltaTime();
    currentDelay += dt;
    // The update that completes the delay also moves the clock by its full dt: with a delay of 0.5
    // and dt 0.2, the third update reaches 0.6 and advances currentTime by 0.2.
    if (currentDelay < selectedDelay) return;
    currentTime += dt * timeStepMultiplier;
    const float d = EffectiveDuration();
    // The comparison is strict, so landing exactly on d applies factor 1 below and arrival follows
    // one update later. A length of zero or less arrives at once.
    if (timeStepMultiplier > 0.0f && (currentTime > d || d <= 0.0f)) {
        // The final value goes through the easing too, so a curve that ends at 0.8 leaves the
        // factor at 0.8.
        Apply(EvaluateFactor(1.0f));
        // Disabled and put on the end time before ArriveAtEnd, so that handlers find the tween in
        // its end state and a loop can enable it again.
        SetEnabled(false);
        currentTime = d;
        OnCompleteAction();
        ArriveAtEnd();
    } else if (timeStepMultiplier < 0.0f && (currentTime < 0.0f || d <= 0.0f)) {
        Apply(EvaluateFactor(0.0f));
        SetEnabled(false);
        currentTime = 0.0f;
        OnCompleteAction();
        ArriveAtBegin();
    } else if (d > 0.0f) {
        Apply(EvaluateFactor(currentTime / d));
    }
}

// With looping set, the arrival event is not raised; the next run starts here and waits out delay
// again.
void MBTweenBase::ArriveAtEnd() {
    switch (looping) {
        case LoopType::PingPong: SetBeginState(delay, duration); break;
        case LoopType::Loop: SetEndState(delay, duration); break;
        case LoopType::None: OnEndStateSet.Invoke(); break;
    }
}

void MBTweenBase::ArriveAtBegin() {
    switch (looping) {
        case LoopType::PingPong: SetEndState(delay, duration); break;
        case LoopType::Loop: SetBeginState(delay, duration); break;
        case LoopType::None: OnBeginStateSet.Invoke(); break;
    }
}

}  // namespace kitchen::Quenth
