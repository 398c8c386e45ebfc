#pragma once

#include <cstdint>
#include <memory>

#include "engine/reactive/reactive_property.h"
#include "stations/cooking/kinds/release_in_time_event_desc.h"

namespace kitchen {

// One run of a timed window: a timer over the desc's general duration whose
// curved progress is judged against the correct and perfect windows (closed
// bounds, perfect first). It only measures and publishes; the station drives
// it every frame and scores. Runs once: a new run is a new event.
class ReleaseInTimeEvent {
public:
    enum class State : int32_t { None = 0, InCorrectTime = 1, OutCorrectTime = 2, CompleteFilling = 3, PerfectTime = 4 };

    ReleaseInTimeEvent() = default;
    ReleaseInTimeEvent(const ReleaseInTimeEvent&) = delete;
    ReleaseInTimeEvent& operator=(const ReleaseInTimeEvent&) = delete;

    // The desc is shared with the asset that holds it.
    void Initialize(const kitchen::ReleaseInTimeEventDesc* desc) { releaseInTimeEventDesc = desc; }
    // One step of the one-way timer; nothing once CompleteFilling.
    void Update(float deltaTime);
    // One step of the back-and-forth timer, which never completes.
    void UpdatePingPong(float deltaTime);

    const kitchen::ReleaseInTimeEventDesc* Desc() const { return releaseInTimeEventDesc; }
    float Timer() const { return timer; }
    engine::ReactiveProperty<float>& RelativeProgress() { return _relativeProgress; }
    engine::ReactiveProperty<float>& RelativeCurvedProgress() { return _relativeCurvedProgress; }
    engine::ReactiveProperty<State>& CurrentState() { return _currentState; }

    // Window bounds as fractions of the general duration (the ends, not the
    // lengths), and the same through the timer curve.
    float RelativeCorrectTimeDelay() const;
    float RelativeCorrectTimeDuration() const;
    float RelativePerfectTimeDelay() const;
    float RelativePerfectTimeDuration() const;
    float RelativeCurvedCorrectTimeDelay() const;
    float RelativeCurvedCorrectTimeDuration() const;
    float RelativeCurvedPerfectTimeDelay() const;
    float RelativeCurvedPerfectTimeDuration() const;

    const kitchen::ReleaseInTimeEventDesc* releaseInTimeEventDesc = nullptr;
    float timer = 0.0f;

private:
    float Curve(float t) const;
    // The window the curved progress v stands in; None when before the correct window.
    State Judge(float v) const;

    engine::ReactiveProperty<float> _relativeProgress{0.0f};
    engine::ReactiveProperty<float> _relativeCurvedProgress{0.0f};
    engine::ReactiveProperty<State> _currentState{State::None};
};

// A station's run of the event, shared with the bar that shows it: made
// with its holder and made afresh in a clone, since a run is never shared
// between stations.
struct ReleaseInTimeEventRun {
    std::shared_ptr<ReleaseInTimeEvent> event = std::make_shared<ReleaseInTimeEvent>();

    ReleaseInTimeEventRun() = default;
    ReleaseInTimeEventRun(const ReleaseInTimeEventRun&) : ReleaseInTimeEventRun() {}
    ReleaseInTimeEventRun& operator=(const ReleaseInTimeEventRun&) { return *this; }
};

}  // namespace kitchen
