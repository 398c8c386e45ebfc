#pragma once

#include <cstdint>

#include "engine/reactive/reactive_property.h"
#include "stations/cooking/kinds/pan_controller_strategy5_timer_desc.h"

namespace kitchen {

// The heat of the hold-to-heat pan: held, the heat rises; released, it
// falls, with a speed that eases toward its target so it carries over
// briefly. Time spent in each zone adds up over the whole stage, and the
// first zone whose time reaches its condition decides: perfect, correct or
// burnt. Zones are open intervals: a heat on the correct zone's bounds
// counts as overheated.
class PanControllerStrategy5Timer {
public:
    enum class State : int32_t { None = 0, Idle = 1, InCorrectSpace = 2, OutCorrectSpace = 3, InPerfectSpace = 4 };
    enum class CompleteState : int32_t { None = 0, CorrectComplete = 1, IncorrectComplete = 2, PerfectComplete = 3 };

    PanControllerStrategy5Timer() = default;
    PanControllerStrategy5Timer(const PanControllerStrategy5Timer&) = delete;
    PanControllerStrategy5Timer& operator=(const PanControllerStrategy5Timer&) = delete;

    void Initialize(const PanControllerStrategy5TimerDesc& desc);
    // One frame of holding or releasing; nothing once completed.
    void IncreaseProgress(float deltaTime);
    void DecreaseProgress(float deltaTime);

    const PanControllerStrategy5TimerDesc& Desc() const { return currentPanControllerStrategy5TimerDesc; }
    bool IsCompleted() const { return isCompleted; }
    float Progress() const { return progress; }
    float CurrentSpeed() const { return currentSpeed; }
    float CorrectSpaceTimer() const { return correctSpaceTimer; }
    float PerfectSpaceTimer() const { return perfectSpaceTimer; }
    float OutCorrectSpaceTimer() const { return outCorrectSpaceTimer; }
    engine::ReactiveProperty<float>& GeneralDuration() { return _generalDuration; }
    engine::ReactiveProperty<float>& CorrectTimeDelay() { return _correctTimeDelay; }
    engine::ReactiveProperty<float>& CorrectTimeDuration() { return _correctTimeDuration; }
    engine::ReactiveProperty<float>& RelativeProgress() { return _relativeProgress; }
    engine::ReactiveProperty<float>& RelativeCurvedProgress() { return _relativeCurvedProgress; }
    engine::ReactiveProperty<State>& CurrentState() { return _currentState; }
    engine::ReactiveProperty<CompleteState>& CurrentCompleteState() { return _currentCompleteState; }

    float RelativeCorrectSpaceDelay() const;
    float RelativeCorrectSpace() const;
    float RelativePerfectSpaceDelay() const;
    float RelativePerfectSpace() const;

    // Sets the zone of the current heat.
    void CheckState();
    // Adds the frame to the zone's time and completes when it reaches its condition.
    void UpdateProgress(float deltaTime);

private:
    void Step(float deltaTime, float target, float damping);
    void Complete(CompleteState state);

    PanControllerStrategy5TimerDesc currentPanControllerStrategy5TimerDesc;
    float progress = 0.0f;
    bool isCompleted = false;
    float correctSpaceTimer = 0.0f;
    float perfectSpaceTimer = 0.0f;
    float outCorrectSpaceTimer = 0.0f;
    float currentSpeed = 0.0f;
    engine::ReactiveProperty<float> _generalDuration{0.0f};
    engine::ReactiveProperty<float> _correctTimeDelay{0.0f};
    engine::ReactiveProperty<float> _correctTimeDuration{0.0f};
    engine::ReactiveProperty<float> _relativeProgress{0.0f};
    engine::ReactiveProperty<float> _relativeCurvedProgress{0.0f};
    engine::ReactiveProperty<State> _currentState{State::None};
    engine::ReactiveProperty<CompleteState> _currentCompleteState{CompleteState::None};
};

}  // namespace kitchen
