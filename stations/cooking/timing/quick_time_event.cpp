/*
 * Counts a gesture's time limit frame by frame and turns pointer input into one outcome.
 * StartEvent zeroes the timer and subscribes a per-frame step; the step or a pointer handler then
 * ends the run through FailEvent or CompleteEvent, which dispose the step before they tell the
 * listeners. The timers are made in Awake, so it has to run before StartEvent or either timer
 * accessor.
 */
#include "stations/cooking/timing/quick_time_event.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"

namespace kitchen {

void QuickTimeEvent::SetViewActive(bool active) {
    if (engine::GameObject* v = view.Get(); v && v->ActiveSelf() != active) v->SetActive(active);
}

void QuickTimeEvent::Awake() {
    SetViewActive(false);
    _run.eventTimer = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
    _run.eventRelativeTimer = std::make_shared<engine::ReactiveProperty<float>>(0.0f);
    auto relative = _run.eventRelativeTimer;
    // Reads eventDuration at each change rather than once, so the ratio follows the duration of
    // the current run: 0.5 in a run of 2 gives 0.25. The duration has to be above zero.
    _run.eventTimer->Subscribe([this, relative](float t) { relative->SetValue(t / eventDuration); }).AddTo(this);
}

void QuickTimeEvent::StartEvent(float duration) {
    eventDuration = duration;
    // The duration is stored first because this notification recomputes the relative timer. It is
    // forced so that subscribers hear of the new run even when the timer already stands at 0.
    EventTimer().SetValueAndForceNotify(0.0f);
    // Start listeners are called while IsRunning is still false and the frame step is not yet
    // subscribed.
    onStartEvent.Invoke();
    onStartEvent.RemoveAllListeners();
    _running = true;
    SetViewActive(true);
    updateDisposable.Set(engine::Rx::EveryUpdate()
                             .Subscribe([this] {
                                 // The limit is tested before the frame's time is added, so the
                                 // frame that crosses it leaves the run open and the next one
                                 // fails it. With a limit of 1 and steps of 0.4 the timer reads
                                 // 1.2, and the relative timer too, before the failure.
                                 if (!engine::TimeReached(EventTimer().Value(), eventDuration))
                                     EventTimer().SetValue(EventTimer().Value() + engine::Time::DeltaTime());
                                 else
                                     FailEvent();
                             })
                             .AddTo(this));
}

void QuickTimeEvent::CompleteEvent() {
    _running = false;
    SetViewActive(false);
    updateDisposable.Dispose();
    // The run is already closed here, so a listener finds IsRunning false and the hint hidden.
    onCompleteEvent.Invoke();
    onCompleteEvent.RemoveAllListeners();
    onFailEvent.RemoveAllListeners();
}

void QuickTimeEvent::FailEvent() {
    _running = false;
    SetViewActive(false);
    updateDisposable.Dispose();
    onFailEvent.Invoke();
    onFailEvent.RemoveAllListeners();
    onCompleteEvent.RemoveAllListeners();
}

void QuickTimeEvent::StopEvent() {
    _running = false;
    SetViewActive(false);
    updateDisposable.Dispose();
    onStartEvent.RemoveAllListeners();
    onCompleteEvent.RemoveAllListeners();
    onFailEvent.RemoveAllListeners();
}

void SwipeQuickTimeEvent::Awake() {
    QuickTimeEvent::Awake();
    const float side = static_cast<float>(EventType() == QuickTimeEventType::SwipeRight ? engine::Screen::Width()
                                                                                         : engine::Screen::Height());
    // The percentage becomes a length in screen units once, at wake: 15 percent of a side of 1920
    // is 288. A later change of screen size is not followed.
    swipeDistance = swipeDistancePercent * side / 100.0f;
}

void SwipeQuickTimeEvent::SetStartInput(const engine::Vector3& position) {
    // This one keeps the start of the gesture, which PointerUp judges from; horizontalOffset moves
    // on with each drag.
    verticalOffset = position;
    horizontalOffset = position;
}

void SwipeQuickTimeEvent::PointerDown(const engine::Vector3& position) {
    SetStartInput(position);
}

void SwipeQuickTimeEvent::Drag(const engine::Vector3& position) {
    horizontalOffset = position;
}

QuickTimeEventType SwipeQuickTimeEvent::Judge(const engine::Vector3& start, const engine::Vector3& end,
                                              float distance) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // Both axes must be within the distance for a tap, and a movement of exactly the distance
    // still is one. With a distance of 100, a move of (60, -150) passes this test and is then
    // judged as down, since 150 outweighs 60.
    if (std::fabs(dx) <= distance && std::fabs(dy) <= distance) return QuickTimeEventType::None;
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? QuickTimeEventType::SwipeRight : QuickTimeEventType::SwipeLeft;
    return dy > 0 ? QuickTimeEventType::SwipeUp : QuickTimeEventType::SwipeDown;
}

void SwipeQuickTimeEvent::PointerUp(const engine::Vector3& position) {
    horizontalOffset = position;
    const QuickTimeEventType direction = Judge(verticalOffset, position, swipeDistance);
    switch (direction) {
    // A tap returns before the outcome code, so the run goes on and the player can try again until
    // time is up.
    case QuickTimeEventType::None: engine::Log::Info("Tap"); return;
    case QuickTimeEventType::SwipeRight: engine::Log::Info("Right Swipe"); break;
    case QuickTimeEventType::SwipeLeft: engine::Log::Info("Left Swipe"); break;
    case QuickTimeEventType::SwipeUp: engine::Log::Info("Up Swipe"); break;
    default: engine::Log::Info("Down Swipe"); break;
    }
    // CompleteEvent and FailEvent do not check for a run themselves, so a swipe made outside one
    // has to stop here or it would raise an outcome.
    if (!IsRunning()) return;
    if (direction == EventType())
        CompleteEvent();
    else
        FailEvent();
}

void TapQuickTimeEvent::PointerDown(const engine::Vector3& /*position*/) {
    if (IsRunning()) CompleteEvent();
}

}  // namespace kitchen
