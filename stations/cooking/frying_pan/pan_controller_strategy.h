#pragma once

#include <functional>

#include "core/application/kinds/time_scale_desc.h"
#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"

namespace kitchen {

class PanController;

// One way of playing the frying mini-game: it takes the pointer while the
// stage runs and raises its completion event when play is over.
class IPanControllerStrategy : public IInteractable {
public:
    virtual engine::Event<>& OnQuickTimeEventsCompleted() = 0;
    virtual void StartInteract() = 0;
    virtual void StopInteract() = 0;
};

// What the strategies share: the completion event, the pan controller on
// their object, and the timers and streams of a run, which all end when
// the strategy stops, so a stopped strategy neither asks for slow motion
// nor completes after its stage has moved on.
class PanControllerStrategyBase : public engine::Component, public IPanControllerStrategy {
public:
    engine::Event<> onQuickTimeEventsCompleted;
    // The time scale asked for when a gesture ends and when play stops.
    TimeScaleDesc onQteFinished;

    engine::Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    PanController* CachedPanController() const;
    bool IsInteracting() const { return _interacting; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Starts a run: timers made from here on live until StopRun.
    void BeginRun();
    // Starts a run with the current pan taking touches and grilling; the
    // controller, or none.
    PanController* BeginPanRun();
    // Ends the run: every timer and stream of it is dropped.
    void StopRun();
    // Ends the run, asks for the finished time scale if it was running, and
    // stops the pan taking touches and the controller's animation.
    void EndPanRun();
    // Calls fn after the seconds (scaled time) unless the run has ended;
    // disposing the answer cancels it.
    engine::Disposable After(float seconds, std::function<void()> fn);
    // Calls fn every frame with the frame time until the slot is replaced or the run ends.
    void EveryFrame(engine::DisposableSlot& slot, std::function<void(float)> fn);
    // Asks for a time scale: priority 0, forced.
    static void RequestTimeScale(const TimeScaleDesc& desc);

private:
    engine::Ref<PanController> _cachedPanController;
    engine::CompositeDisposable _run;
    bool _interacting = false;
};

}  // namespace kitchen
