/*
 * Advances one timer and reports whether its curved progress lies in any of several windows.
 * Update publishes progress and state, while the two queries derive the windows afresh from the
 * preset on each call. Both sides use the same closed bounds, so a lookup by curved progress
 * agrees with the state.
 */
#include "stations/cooking/timing/multi_release_in_time_event.h"

#include <algorithm>

#include "engine/util/random.h"

namespace kitchen {

void MultiReleaseInTimeEvent::Update(float deltaTime) {
    if (_currentState.Value() == State::CompleteFilling || !multiReleaseInTimeEventDesc) return;
    const auto& desc = *multiReleaseInTimeEventDesc;
    const float duration = desc.generalDuration;
    timer += deltaTime;
    const float t = std::clamp(timer / duration, 0.0f, 1.0f);
    _relativeProgress.SetValue(t);
    _relativeCurvedProgress.SetValue(desc.timerCurve.Evaluate(t));
    const float v = _relativeCurvedProgress.Value();
    State state = State::OutCorrectTime;
    for (const auto& window : desc.events)
        if (window.correctTimeDelay / duration <= v && v <= (window.correctTimeDelay + window.correctTimeDuration) / duration) {
            state = State::InCorrectTime;
            break;
        }
    _currentState.SetValue(state);
    // Set after the window state, so the last step publishes that state first and then the
    // completion; from then on Update does nothing.
    if (timer >= duration) _currentState.SetValue(State::CompleteFilling);
}

std::vector<MultiReleaseInTimeEvent::EventTime> MultiReleaseInTimeEvent::EventsTimes() const {
    std::vector<EventTime> times;
    if (!multiReleaseInTimeEventDesc) return times;
    const auto& desc = *multiReleaseInTimeEventDesc;
    const float duration = desc.generalDuration;
    for (size_t i = 0; i < desc.events.size(); ++i) {
        const auto& window = desc.events[i];
        EventTime time;
        time.id = static_cast<int>(i);
        // The type is drawn anew on each call, so a caller that needs it stable has to keep the
        // EventTime it got.
        if (!window.quickTimeEventType.empty())
            time.quickTimeEventType = window.quickTimeEventType[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(window.quickTimeEventType.size())))];
        // Delay 1 and length 1 in a duration of 4 give 0.25 and 0.5: the second field holds the
        // window's end, not its length.
        time.relativeCurvedCorrectTimeDelay = window.correctTimeDelay / duration;
        time.relativeCurvedCorrectTimeDuration = (window.correctTimeDelay + window.correctTimeDuration) / duration;
        times.push_back(time);
    }
    return times;
}

// Where windows touch or overlap, the first in preset order wins, and isLast means last in that
// order, not last in time.
bool MultiReleaseInTimeEvent::TryGetQuickTimeEventDesc(float t, EventTime& eventTime, bool& isLast) const {
    const std::vector<EventTime> times = EventsTimes();
    for (size_t i = 0; i < times.size(); ++i)
        if (times[i].relativeCurvedCorrectTimeDelay <= t && t <= times[i].relativeCurvedCorrectTimeDuration) {
            eventTime = times[i];
            isLast = i + 1 == times.size();
            return true;
        }
    eventTime = EventTime{};
    isLast = false;
    return false;
}

}  // namespace kitchen
