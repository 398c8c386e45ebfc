#pragma once

#include <cstdint>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "stations/cooking/kinds/multi_release_in_time_event_desc.h"

namespace kitchen {

// One run of a bar with several correct windows along it, each asking for
// one pan move. The state says whether the curved progress lies in any
// window; the strategy asks which window holds a moment. Runs once.
class MultiReleaseInTimeEvent {
public:
    enum class State : int32_t { None = 0, InCorrectTime = 1, OutCorrectTime = 2, CompleteFilling = 3 };

    // A window with the move drawn for it; start and end are plain
    // fractions of the general duration.
    struct EventTime {
        int id = -1;
        MultiReleaseInTimeEventDesc::AnimationType quickTimeEventType = MultiReleaseInTimeEventDesc::AnimationType::Toss;
        float relativeCurvedCorrectTimeDelay = 0.0f;
        float relativeCurvedCorrectTimeDuration = 0.0f;
    };

    MultiReleaseInTimeEvent() = default;
    MultiReleaseInTimeEvent(const MultiReleaseInTimeEvent&) = delete;
    MultiReleaseInTimeEvent& operator=(const MultiReleaseInTimeEvent&) = delete;

    void Initialize(const kitchen::MultiReleaseInTimeEventDesc* desc) { multiReleaseInTimeEventDesc = desc; }
    // One step; CompleteFilling is final.
    void Update(float deltaTime);
    // One entry per window in desc order, each with a move drawn anew from
    // the engine's generator (Toss for a window that lists none).
    std::vector<EventTime> EventsTimes() const;
    // The first window holding t (closed bounds) and whether it is the last
    // window; false with no window.
    bool TryGetQuickTimeEventDesc(float t, EventTime& eventTime, bool& isLast) const;

    const kitchen::MultiReleaseInTimeEventDesc* Desc() const { return multiReleaseInTimeEventDesc; }
    float Timer() const { return timer; }
    engine::ReactiveProperty<float>& RelativeProgress() { return _relativeProgress; }
    engine::ReactiveProperty<float>& RelativeCurvedProgress() { return _relativeCurvedProgress; }
    engine::ReactiveProperty<State>& CurrentState() { return _currentState; }

    const kitchen::MultiReleaseInTimeEventDesc* multiReleaseInTimeEventDesc = nullptr;
    float timer = 0.0f;

private:
    engine::ReactiveProperty<float> _relativeProgress{0.0f};
    engine::ReactiveProperty<float> _relativeCurvedProgress{0.0f};
    engine::ReactiveProperty<State> _currentState{State::None};
};

}  // namespace kitchen
