/*
 * Measures how far a timer has gone through a desc's duration and names the window that point lies
 * in. Each update advances the timer, publishes the plain and then the curved progress, and passes
 * the curved value to Judge, whose bounds go through the same curve. The desc has to be set and
 * its general duration above zero, since the fractions divide by it.
 */
#include "stations/cooking/timing/release_in_time_event.h"

#include <algorithm>
#include <cmath>

namespace kitchen {

float ReleaseInTimeEvent::Curve(float t) const {
    // With no desc the progress passes through unchanged.
    return releaseInTimeEventDesc ? releaseInTimeEventDesc->timerCurve.Evaluate(t) : t;
}

float ReleaseInTimeEvent::RelativeCorrectTimeDelay() const {
    // The bound getters read the desc without a null test; the update methods return early when it
    // is missing, while other callers have to set it first.
    const auto& d = *releaseInTimeEventDesc;
    return d.correctTimeDelay / d.generalDuration;
}
float ReleaseInTimeEvent::RelativeCorrectTimeDuration() const {
    const auto& d = *releaseInTimeEventDesc;
    // The end of the window, not its length: a delay of 2 and a duration of 1 over a general 4
    // start at 0.5 and end at 0.75.
    return (d.correctTimeDelay + d.correctTimeDuration) / d.generalDuration;
}
float ReleaseInTimeEvent::RelativePerfectTimeDelay() const {
    const auto& d = *releaseInTimeEventDesc;
    return d.perfectTimeDelay / d.generalDuration;
}
float ReleaseInTimeEvent::RelativePerfectTimeDuration() const {
    const auto& d = *releaseInTimeEventDesc;
    return (d.perfectTimeDelay + d.perfectTimeDuration) / d.generalDuration;
}
float ReleaseInTimeEvent::RelativeCurvedCorrectTimeDelay() const { return Curve(RelativeCorrectTimeDelay()); }
float ReleaseInTimeEvent::RelativeCurvedCorrectTimeDuration() const { return Curve(RelativeCorrectTimeDuration()); }
float ReleaseInTimeEvent::RelativeCurvedPerfectTimeDelay() const { return Curve(RelativePerfectTimeDelay()); }
float ReleaseInTimeEvent::RelativeCurvedPerfectTimeDuration() const { return Curve(RelativePerfectTimeDuration()); }

ReleaseInTimeEvent::State ReleaseInTimeEvent::Judge(float v) const {
    const float a = RelativeCurvedCorrectTimeDelay();
    const float b = RelativeCurvedCorrectTimeDuration();
    const float c = RelativeCurvedPerfectTimeDelay();
    const float d = RelativeCurvedPerfectTimeDuration();
    // The perfect window goes first because a value inside both windows would otherwise come out
    // as merely correct. A value equal to b is still correct, as that test precedes the one for
    // being past the window.
    if (c <= v && v <= d) return State::PerfectTime;
    if (a <= v && v <= b) return State::InCorrectTime;
    if (v >= b) return State::OutCorrectTime;
    return State::None;
}

void ReleaseInTimeEvent::Update(float deltaTime) {
    if (_currentState.Value() == State::CompleteFilling || !releaseInTimeEventDesc) return;
    const float duration = releaseInTimeEventDesc->generalDuration;
    timer += deltaTime;
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    _relativeProgress.SetValue(t);
    _relativeCurvedProgress.SetValue(Curve(t));
    const float v = _relativeCurvedProgress.Value();
    if (timer >= duration) _currentState.SetValue(State::CompleteFilling);
    const State judged = Judge(v);
    if (judged != State::None) _currentState.SetValue(judged);
}

void ReleaseInTimeEvent::UpdatePingPong(float deltaTime) {
    if (_currentState.Value() == State::CompleteFilling || !releaseInTimeEventDesc) return;
    const float duration = releaseInTimeEventDesc->generalDuration;
    timer += deltaTime;
    // One period is a trip there and back. With a duration of 2 and a timer at 5, the period is 4,
    // r is 1 and p is 0.5; at 3, r is 3 and p is again 0.5, on the way back.
    const float period = 2.0f * duration;
    const float r = std::clamp(timer - period * std::floor(timer / period), 0.0f, period);
    const float p = (duration - std::fabs(r - duration)) / duration;
    _relativeProgress.SetValue(std::clamp(p, 0.0f, 1.0f));
    _relativeCurvedProgress.SetValue(Curve(p));
    const State judged = Judge(_relativeCurvedProgress.Value());
    // The point before the correct window is reported as outside it, because the marker keeps
    // returning there; None is not published from this method.
    _currentState.SetValue(judged == State::None ? State::OutCorrectTime : judged);
}

}  // namespace kitchen
