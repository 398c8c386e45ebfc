/*
 * Runs a group of tweens and nested composites as one animation. SetEndState and SetBeginState
 * place the children at the opposite state, start them with staggered delays and enable this
 * component. Update then polls until no child is running, works out which state was reached,
 * raises the matching event and restarts if looping is set. The immediate setters jump the
 * children directly and raise no arrival event of this composite.
 */
#include "foundation/tweens/mb_tween_animation.h"

#include <algorithm>

#include "foundation/utilities/common_utility.h"

namespace kitchen::Quenth {

float MBTweenAnimation::TotalDuration() {
    // A negative value means not computed yet. Once a result of zero or more is stored, later
    // changes to entries or durations do not alter it.
    if (totalDuration >= 0.0f) return totalDuration;
    float total = -100.0f;
    // A tween with delay 0.5 and duration 1 beside one with delay 1 and duration 0.2 gives
    // max(1.5, 1.2) = 1.5.
    for (const auto& e : tweens)
        if (MBTweenBase* t = e.tween.Get()) total = std::max(total, e.delay + t->duration);
    for (const auto& e : animations)
        if (MBTweenAnimation* a = e.animation.Get()) total = std::max(total, e.delay + a->TotalDuration());
    totalDuration = total;
    return totalDuration;
}

void MBTweenAnimation::SetDurationScale(float scale) {
    durationScale = scale;
    for (const auto& e : tweens)
        if (MBTweenBase* t = e.tween.Get()) t->durationScale = scale;
    for (const auto& e : animations)
        if (MBTweenAnimation* a = e.animation.Get()) a->SetDurationScale(scale);
}

void MBTweenAnimation::SwitchShown(bool shown) {
    CommonUtility::SetObjectActive(rootToDeactivate.Get(), shown);
    for (const auto& r : renderersToDeactivate)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(shown);
    for (const auto& go : additionalsToDeactivate) CommonUtility::SetObjectActive(go.Get(), shown);
}

void MBTweenAnimation::SetEndState(float delay) {
    SwitchShown(true);
    // Children may be destroyed by the callbacks they raise; walk copies.
    const auto tweenList = tweens;
    for (const auto& e : tweenList) {
        MBTweenBase* t = e.tween.Get();
        if (!t) continue;
        // SetEndState applies no value itself and the tween's Update returns early during the
        // delay, so this jump is what puts the tween at its begin while it waits.
        t->SetBeginStateImmediately();
        t->SetEndState(delay + e.delay, t->duration);
    }
    const auto nested = animations;
    for (const auto& e : nested) {
        MBTweenAnimation* a = e.animation.Get();
        if (!a) continue;
        // This jump hides and disables the nested composite; the SetEndState after it shows and
        // enables it again, so the order must stay.
        a->SetBeginStateImmediately();
        a->SetEndState(e.delay + delay);
    }
    currentState = AnimationState::AnimationRunningToEndState;
    isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginState(float delay) {
    const float total = TotalDuration();
    const auto tweenList = tweens;
    for (const auto& e : tweenList) {
        MBTweenBase* t = e.tween.Get();
        if (!t) continue;
        // Jumps at once without waiting, yet its delay and duration still count in the total that
        // times the other children.
        if (e.isForwardOnlyTween) {
            t->SetBeginStateImmediately();
            continue;
        }
        t->SetEndStateImmediately();
        // Mirrors the forward timing. With a total of 1.5, a tween with delay 0.5 and duration 0.4
        // waits 1.5 - 0.9 = 0.6 and arrives at 1.0, as far from the end of the run as its forward
        // start was from the beginning.
        t->SetBeginState(total - (e.delay + t->duration) + delay, t->duration);
    }
    const auto nested = animations;
    for (const auto& e : nested) {
        MBTweenAnimation* a = e.animation.Get();
        if (!a) continue;
        a->SetEndStateImmediately();
        a->SetBeginState(total - (a->TotalDuration() + e.delay) + delay);
    }
    currentState = AnimationState::AnimationRunningToBeginState;
    isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginStateImmediately() {
    const auto tweenList = tweens;
    for (const auto& e : tweenList)
        if (MBTweenBase* t = e.tween.Get()) t->SetBeginStateImmediately();
    const auto nested = animations;
    for (const auto& e : nested)
        if (MBTweenAnimation* a = e.animation.Get()) a->SetBeginStateImmediately();
    // Hidden after the children have taken their begin values; SetEndStateImmediately shows the
    // content before moving them.
    SwitchShown(false);
    currentState = AnimationState::None;
    SetEnabled(false);
}

void MBTweenAnimation::SetEndStateImmediately() {
    SwitchShown(true);
    const auto tweenList = tweens;
    for (const auto& e : tweenList)
        if (MBTweenBase* t = e.tween.Get()) t->SetEndStateImmediately();
    const auto nested = animations;
    for (const auto& e : nested)
        if (MBTweenAnimation* a = e.animation.Get()) a->SetEndStateImmediately();
    currentState = AnimationState::None;
    SetEnabled(false);
}

// Empty references are skipped, so a composite without live children is in the begin state and the
// end state alike.
bool MBTweenAnimation::IsInBeginState() const {
    for (const auto& e : tweens)
        if (const MBTweenBase* t = e.tween.Get(); t && !t->IsInBeginState()) return false;
    for (const auto& e : animations)
        if (const MBTweenAnimation* a = e.animation.Get(); a && !a->IsInBeginState()) return false;
    return true;
}

bool MBTweenAnimation::IsInEndState() const {
    for (const auto& e : tweens)
        if (const MBTweenBase* t = e.tween.Get(); t && !t->IsInEndState()) return false;
    for (const auto& e : animations)
        if (const MBTweenAnimation* a = e.animation.Get(); a && !a->IsInEndState()) return false;
    return true;
}

// A tween counts as running while it is enabled. A looping tween re-enables itself within the
// update in which it arrives, so it keeps this composite from finishing.
bool MBTweenAnimation::HasFinished() const {
    for (const auto& e : tweens)
        if (const MBTweenBase* t = e.tween.Get(); t && t->IsEnabled()) return false;
    for (const auto& e : animations)
        if (const MBTweenAnimation* a = e.animation.Get(); a && a->IsAnimationRunning()) return false;
    return true;
}

void MBTweenAnimation::Update() {
    if (!isAnimationRunning) {
        // A finished run that was not restarted gets here on the next update and stops further
        // polling.
        SetEnabled(false);
        return;
    }
    if (!HasFinished()) return;
    // Read before currentState is reset below, because the choice of event depends on it.
    const bool towardEnd = currentState == AnimationState::AnimationRunningToEndState;
    // Cleared before the events and restarts, which may set the flag again for a new run.
    isAnimationRunning = false;
    currentState = AnimationState::None;
    // A composite with nothing to wait for stands in both states; the
    // direction of the run decides which one it reports.
    const bool atBegin = IsInBeginState() && !(towardEnd && IsInEndState());
    // If a child was stopped midway, neither state holds, and the run ends without an event or a
    // restart.
    if (atBegin) {
        OnBeginStateSet.Invoke();
        switch (looping) {
            case LoopType::PingPong: SetEndState(0.0f); break;
            // Loop repeats the same direction: the children jump back to their end and run to the
            // begin again.
            case LoopType::Loop: SetBeginState(0.0f); break;
            // Hidden just when no run follows, since SetBeginState does not switch this
            // composite's content on again.
            case LoopType::None: SwitchShown(false); break;
        }
    } else if (IsInEndState()) {
        OnEndStateSet.Invoke();
        switch (looping) {
            case LoopType::PingPong: SetBeginState(0.0f); break;
            case LoopType::Loop: SetEndState(0.0f); break;
            case LoopType::None: break;
        }
    }
}

}  // namespace kitchen::Quenth
