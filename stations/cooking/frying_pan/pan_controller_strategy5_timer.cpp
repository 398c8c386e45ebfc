/*
 * Simulates the heat one frame at a time and decides the outcome. Each step eases the speed, moves
 * the heat, publishes it as a fraction, picks the zone and then charges the frame's time to that
 * zone, so observers hear of a zone before any outcome it causes. The first outcome latches the
 * timer, and later steps do nothing. The zone edges and the heat are both divided by the general
 * duration, which must therefore be above zero.
 */
#include "stations/cooking/frying_pan/pan_controller_strategy5_timer.h"

#include <algorithm>

namespace kitchen {

void PanControllerStrategy5Timer::Initialize(const PanControllerStrategy5TimerDesc& desc) {
    // The description is stored before any property changes, because the relative getters read it
    // and an observer may call them while being notified.
    currentPanControllerStrategy5TimerDesc = desc;
    _generalDuration.SetValue(desc.generalDuration);
    _correctTimeDelay.SetValue(desc.correctTimeDelay);
    _correctTimeDuration.SetValue(desc.correctTimeDuration);
    _relativeProgress.SetValue(0.0f);
    _relativeCurvedProgress.SetValue(0.0f);
    _currentState.SetValue(State::None);
    _currentCompleteState.SetValue(CompleteState::None);
    isCompleted = false;
}

float PanControllerStrategy5Timer::RelativeCorrectSpaceDelay() const {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    return d.correctTimeDelay / d.generalDuration;
}
// Far edge of the correct zone: a delay of 4 and a duration of 3 out of 10 give 0.7, with the near
// edge at 0.4.
float PanControllerStrategy5Timer::RelativeCorrectSpace() const {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    return (d.correctTimeDelay + d.correctTimeDuration) / d.generalDuration;
}
// The perfect delay counts from zero heat, not from the start of the correct zone.
float PanControllerStrategy5Timer::RelativePerfectSpaceDelay() const {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    return d.perfectTimeDelay / d.generalDuration;
}
float PanControllerStrategy5Timer::RelativePerfectSpace() const {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    return (d.perfectTimeDelay + d.perfectTimeDuration) / d.generalDuration;
}

void PanControllerStrategy5Timer::IncreaseProgress(float deltaTime) {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    Step(deltaTime, d.increaseProgressSpeed, d.increaseSpeedDamping);
}

void PanControllerStrategy5Timer::DecreaseProgress(float deltaTime) {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    // The description holds the falling speed as a magnitude; the minus sign makes it a downward
    // target.
    Step(deltaTime, -d.decreaseProgressSpeed, d.decreaseSpeedDamping);
}

void PanControllerStrategy5Timer::Step(float deltaTime, float target, float damping) {
    if (isCompleted) return;
    const float scale = currentPanControllerStrategy5TimerDesc.generalDuration;
    // Covers a share of the remaining gap each frame. With target 1, damping 5 and a 0.02 s frame
    // the share is 0.1, so the speed goes 0, 0.1, 0.19. Capping the share at 1 makes a long frame
    // land on the target instead of overshooting it.
    currentSpeed += (target - currentSpeed) * std::clamp(damping * deltaTime, 0.0f, 1.0f);
    progress = std::clamp(progress + currentSpeed * deltaTime, 0.0f, scale);
    _relativeProgress.SetValue(progress / scale);
    _relativeCurvedProgress.SetValue(progress / scale);
    // The zone must be refreshed before time is charged, since UpdateProgress reads it.
    CheckState();
    UpdateProgress(deltaTime);
}

void PanControllerStrategy5Timer::CheckState() {
    const float v = _relativeCurvedProgress.Value();
    const float correctFrom = RelativeCorrectSpaceDelay();
    // Perfect is tested before correct because a heat inside both would otherwise count as merely
    // correct. A heat exactly on a perfect edge that lies inside the correct zone counts as
    // correct.
    if (v < correctFrom)
        _currentState.SetValue(State::Idle);
    else if (RelativePerfectSpaceDelay() < v && v < RelativePerfectSpace())
        _currentState.SetValue(State::InPerfectSpace);
    else if (correctFrom < v && v < RelativeCorrectSpace())
        _currentState.SetValue(State::InCorrectSpace);
    else
        _currentState.SetValue(State::OutCorrectSpace);
}

void PanControllerStrategy5Timer::UpdateProgress(float deltaTime) {
    const auto& d = currentPanControllerStrategy5TimerDesc;
    // Idle has no counter, so a cold pan never completes. Leaving a zone keeps its time: with a
    // condition of 2 s, 1.5 s now and 0.5 s after a return are enough.
    switch (_currentState.Value()) {
    case State::InPerfectSpace:
        perfectSpaceTimer += deltaTime;
        if (perfectSpaceTimer >= d.perfectConditionDuration) Complete(CompleteState::PerfectComplete);
        break;
    case State::OutCorrectSpace:
        outCorrectSpaceTimer += deltaTime;
        if (outCorrectSpaceTimer >= d.incorrectConditionDuration) Complete(CompleteState::IncorrectComplete);
        break;
    case State::InCorrectSpace:
        correctSpaceTimer += deltaTime;
        if (correctSpaceTimer >= d.correctConditionDuration) Complete(CompleteState::CorrectComplete);
        break;
    default: break;
    }
}

void PanControllerStrategy5Timer::Complete(CompleteState state) {
    // Set before the outcome is published, so an observer already sees the timer completed and
    // cannot step it further.
    isCompleted = true;
    _currentCompleteState.SetValue(state);
}

}  // namespace kitchen
