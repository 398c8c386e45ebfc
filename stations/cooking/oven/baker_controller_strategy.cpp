/*
 * Runs the oven's timed window and announces its end through onQuickTimeEventsCompleted.
 * SetReleaseInTimeEvent has to come first, since it initialises the event that StartInteract then
 * advances each frame. The run ends in Complete, either when the event reports CompleteFilling or
 * when a press comes late enough.
 */
#include "stations/cooking/oven/baker_controller_strategy.h"

#include "engine/core/time.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void BakerControllerStrategy::OnDestroy() {
    _qteUpdateDisposable.Dispose();
    _stateSubscription.Dispose();
    onQuickTimeEventsCompleted.RemoveAllListeners();
}

void BakerControllerStrategy::SetReleaseInTimeEvent(const ReleaseInTimeEventDesc& desc) {
    // Initialize is given a pointer, so it gets the member copy, which outlives the caller's desc.
    _cachedReleaseInTimeEventDesc = desc;
    run_.event->Initialize(&_cachedReleaseInTimeEventDesc);
    IngameRoundProgressBar* bar = _ingameProgressBar.Get();
    if (!bar) return;
    bar->SetReleaseInTimeEvent(run_.event);
    _stateSubscription.Set(run_.event->CurrentState()
                               .Subscribe([this](ReleaseInTimeEvent::State state) {
                                   if (state == ReleaseInTimeEvent::State::CompleteFilling) Complete();
                               })
                               .AddTo(this));
}

void BakerControllerStrategy::StartInteract() {
    if (IngameRoundProgressBar* bar = _ingameProgressBar.Get()) bar->Show(false);
    _isInteracted = true;
    _qteUpdateDisposable.Set(
        engine::Rx::EveryUpdate()
            .Subscribe([this](const int64_t&) { run_.event->Update(engine::Time::DeltaTime()); })
            .AddTo(this));
}

void BakerControllerStrategy::StopInteract() {
    if (IngameRoundProgressBar* bar = _ingameProgressBar.Get()) bar->Hide(false, true);
    _isInteracted = false;
}

void BakerControllerStrategy::PointerDown(const engine::Vector3& /*position*/) {
    if (!_isInteracted) return;
    // The comparison is strict: with a threshold of 0.3, a press at 0.3 is ignored and one at 0.31
    // completes.
    if (run_.event->RelativeProgress().Value() > _cachedReleaseInTimeEventDesc.minThreshold) Complete();
}

void BakerControllerStrategy::Complete() {
    _qteUpdateDisposable.Dispose();
    onQuickTimeEventsCompleted.Invoke();
    // Listeners serve one run, and one added during Invoke is removed here as well.
    onQuickTimeEventsCompleted.RemoveAllListeners();
}

}  // namespace kitchen
