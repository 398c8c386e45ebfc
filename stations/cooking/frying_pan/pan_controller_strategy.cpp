#include "stations/cooking/frying_pan/pan_controller_strategy.h"

#include "core/game/time_scale_link.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "stations/cooking/frying_pan/pan_controller.h"

namespace kitchen {

PanController* PanControllerStrategyBase::CachedPanController() const {
    return _cachedPanController.Get();
}

void PanControllerStrategyBase::Awake() {
    _cachedPanController = GetComponent<PanController>();
}

void PanControllerStrategyBase::OnDestroy() {
    onQuickTimeEventsCompleted.RemoveAllListeners();
    StopRun();
}

void PanControllerStrategyBase::BeginRun() {
    _run.Clear();
    _interacting = true;
}

PanController* PanControllerStrategyBase::BeginPanRun() {
    BeginRun();
    PanController* controller = CachedPanController();
    if (Pan* pan = controller ? controller->CurrentPan() : nullptr) {
        pan->StartInteract();
        pan->StartGrill();
    }
    return controller;
}

void PanControllerStrategyBase::EndPanRun() {
    const bool wasInteracting = IsInteracting();
    StopRun();
    if (wasInteracting) RequestTimeScale(onQteFinished);
    if (PanController* controller = CachedPanController()) {
        if (Pan* pan = controller->CurrentPan()) pan->StopInteract();
        controller->StopAnimate();
    }
}

void PanControllerStrategyBase::StopRun() {
    _interacting = false;
    _run.Clear();
}

engine::Disposable PanControllerStrategyBase::After(float seconds, std::function<void()> fn) {
    if (!_interacting) return engine::Disposable();
    engine::Disposable d = engine::Rx::Timer(seconds)
                               .Subscribe([this, fn = std::move(fn)] {
                                   if (_interacting) fn();
                               })
                               .AddTo(this);
    d.AddTo(_run);
    return d;
}

void PanControllerStrategyBase::EveryFrame(engine::DisposableSlot& slot, std::function<void(float)> fn) {
    if (!_interacting) return;
    engine::Disposable d = engine::Rx::EveryUpdate()
                               .Subscribe([this, fn = std::move(fn)] {
                                   if (_interacting) fn(engine::Time::DeltaTime());
                               })
                               .AddTo(this);
    d.AddTo(_run);
    slot.Set(d);
}

void PanControllerStrategyBase::RequestTimeScale(const TimeScaleDesc& desc) {
    TimeScaleDesc request = desc;
    request.priority = 0;
    request.isForced = true;
    TimeScaleLink::Change(request);
}

}  // namespace kitchen
