#pragma once

#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "stations/cooking/kinds/quick_time_event_descs.h"

namespace kitchen {

// A gesture asked within a time limit: started with a duration, fed the
// pointer by a pan strategy, it completes on the right gesture and fails on
// a wrong one or when the time runs out (in scaled time, so slow motion
// stretches it). Each outcome clears the other's listeners, so one run
// reports at most one outcome.
class QuickTimeEvent : public engine::Component, public IInteractable {
public:
    engine::Event<> onStartEvent;
    engine::Event<> onCompleteEvent;
    engine::Event<> onFailEvent;
    float eventDuration = 1.0f;
    // The hint the player sees while the event runs; may be none.
    engine::Ref<engine::GameObject> view;

    virtual QuickTimeEventType EventType() const = 0;

    // Resets the timer, raises the start (then forgets its listeners) and
    // counts the time every frame; fails on the first frame that finds it over.
    void StartEvent(float duration);
    void CompleteEvent();
    void FailEvent();
    // Ends the run without an outcome.
    void StopEvent();
    bool IsRunning() const { return _running; }
    // Shows or hides the hint.
    void SetViewActive(bool active);

    engine::Event<>& OnStartEvent() { return onStartEvent; }
    engine::Event<>& OnCompleteEvent() { return onCompleteEvent; }
    engine::Event<>& OnFailEvent() { return onFailEvent; }
    engine::ReactiveProperty<float>& EventTimer() { return *_run.eventTimer; }
    engine::ReactiveProperty<float>& EventRelativeTimer() { return *_run.eventRelativeTimer; }

    // A gesture already under way when the event starts counts from here.
    virtual void SetStartInput(const engine::Vector3& position) = 0;

protected:
    void Awake() override;
    void OnDestroy() override { StopEvent(); }

private:
    struct Run {
        std::shared_ptr<engine::ReactiveProperty<float>> eventTimer;
        std::shared_ptr<engine::ReactiveProperty<float>> eventRelativeTimer;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
    engine::DisposableSlot updateDisposable;
    bool _running = false;
};

// Judges a swipe in one direction: a release farther than swipeDistance
// from where the gesture started, along its main axis (a diagonal counts as
// vertical); a shorter touch is a tap and changes nothing.
class SwipeQuickTimeEvent : public QuickTimeEvent {
public:
    float swipeDistancePercent = 15.0f;
    engine::Vector3 verticalOffset{0.0f};
    engine::Vector3 horizontalOffset{0.0f};
    float swipeDistance = 0.0f;

    void SetStartInput(const engine::Vector3& position) override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    // The direction of a gesture from start to end; None for a tap.
    static QuickTimeEventType Judge(const engine::Vector3& start, const engine::Vector3& end, float distance);

protected:
    // The distance is a share of the screen's height, or of its width for a swipe right.
    void Awake() override;
};

class SwipeUpQuickTimeEvent : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeUp; }
};
class SwipeDownQuickTimeEvent : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeDown; }
};
class SwipeLeftQuickTimeEvent : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeLeft; }
};
class SwipeRightQuickTimeEvent : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeRight; }
};

// Any touch while it runs completes it, on the press.
class TapQuickTimeEvent : public QuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::Tap; }
    void SetStartInput(const engine::Vector3& /*position*/) override {}
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& /*position*/) override {}
};

}  // namespace kitchen
