/*
 * Turns a finger hold into a running motor and a rising liquid. SetReleaseInTimeEvent must come
 * first, because a press does nothing until the event has a preset. PointerDown then starts the
 * motor and a Step per frame, which advances the event and writes the fill. The hold ends in
 * PointerUp or, when the event completes, in the state subscription; both dispose the frame
 * updates before they stop the motor.
 */
#include "stations/cooking/blender/blender_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void BlenderController::Awake() {
    _cachedBlender = GetComponent<Blender>();
}

void BlenderController::OnDestroy() {
    _qteUpdateDisposable.Dispose();
    _stateSubscription.Dispose();
    onBlendComplete.RemoveAllListeners();
}

void BlenderController::SetReleaseInTimeEvent(float /*finishDelay*/, const ReleaseInTimeEventDesc& desc) {
    _desc = desc;
    ReleaseInTimeEvent& event = *run_.event;
    event.Initialize(&_desc);
    if (Blender* blender = _cachedBlender.Get()) {
        blender->SetPerfectSpaceFactor(desc.perfectSpaceFactor);
        blender->SetCorrectSpaceFactor(desc.correctSpaceFactor);
    }
    if (IngameProgressBar* bar = _ingameProgressBar.Get()) bar->SetReleaseInTimeEvent(run_.event);
    _stateSubscription.Set(event.CurrentState()
                               .Subscribe([this](ReleaseInTimeEvent::State state) {
                                   if (state != ReleaseInTimeEvent::State::CompleteFilling) return;
                                   // With the slot disposed, the finger lift that follows returns
                                   // early in PointerUp, so it cannot stop the motor or complete a
                                   // second time.
                                   _qteUpdateDisposable.Dispose();
                                   if (Blender* blender = _cachedBlender.Get()) blender->StopBlend();
                                   Complete();
                               })
                               .AddTo(this));
}

void BlenderController::StartInteract() {
    if (Blender* blender = _cachedBlender.Get()) blender->ShowMarkers(false);
}

void BlenderController::PointerDown(const engine::Vector3& /*position*/) {
    Blender* blender = _cachedBlender.Get();
    LiquidController* liquid = blender ? blender->LiquidController() : nullptr;
    if (!blender || !liquid || !run_.event->Desc()) return;
    if (run_.event->CurrentState().Value() == ReleaseInTimeEvent::State::CompleteFilling) return;
    blender->StartBlend();
    // The full level and the bands are read once per press, so a change made during a hold counts
    // from the next press.
    _fullLevel = liquid->MaxFillAmount().max;
    _correctBand = blender->CorrectSpaceFactor();
    _perfectBand = blender->PerfectSpaceFactor();
    _qteUpdateDisposable.Set(
        engine::Rx::EveryUpdate().Subscribe([this](const int64_t&) { Step(); }).AddTo(this));
}

void BlenderController::Step() {
    ReleaseInTimeEvent& event = *run_.event;
    // The event may complete inside this step; the fill is still set once more.
    event.Update(engine::Time::DeltaTime());
    Blender* blender = _cachedBlender.Get();
    LiquidController* liquid = blender ? blender->LiquidController() : nullptr;
    if (!liquid) return;
    // With 1.5 elapsed of a duration of 3 the curve is read at 0.5; if it gives 0.6 and the full
    // level is 2, the fill becomes 1.2.
    const float a = _desc.timerCurve.Evaluate(event.Timer() / _desc.generalDuration);
    // This is the fill the previous step left, so the marker animations follow the liquid one step
    // behind.
    const float fill = liquid->FillAmount();
    if (_perfectBand.ContainsValue(fill)) {
        blender->PlayInPerfectSpaceAnimation();
    } else if (_correctBand.ContainsValue(fill)) {
        blender->PlayOutCPerfectSpaceAnimation();
        blender->PlayInCorrectSpaceAnimation();
    } else {
        blender->PlayOutCPerfectSpaceAnimation();
        blender->PlayOutCorrectSpaceAnimation();
    }
    liquid->SetFillAmount(_fullLevel * std::clamp(a, 0.0f, 1.0f));
    liquid->SetParticleColor(blender->BlendEffect(), liquid->LiquidColor(), liquid->LiquidTransparency());
}

void BlenderController::PointerUp(const engine::Vector3& /*position*/) {
    if (!_qteUpdateDisposable.IsActive()) return;
    _qteUpdateDisposable.Dispose();
    if (Blender* blender = _cachedBlender.Get()) blender->StopBlend();
    if (run_.event->RelativeProgress().Value() > _desc.minThreshold) Complete();
}

void BlenderController::Complete() {
    onBlendComplete.Invoke();
    // Clearing after the call makes each listener one-shot.
    onBlendComplete.RemoveAllListeners();
}

}  // namespace kitchen
