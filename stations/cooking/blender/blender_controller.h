#pragma once

#include <memory>

#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/blender/blender.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/release_in_time_event.h"

namespace kitchen {

// The hold that runs the blender: while a finger is down the motor runs and
// the liquid rises along the preset's curve of the hold time; letting go
// after the preset's minimum share, or holding to the end, ends the
// blending once, judged on the liquid's fill by the jug's bands. A release
// before the threshold stops the motor and the next press goes on.
class BlenderController : public engine::Component, public IInteractable {
public:
    engine::Event<> onBlendComplete;

    engine::Event<>& OnBlendComplete() { return onBlendComplete; }
    ReleaseInTimeEvent* GetReleaseInTimeEvent() const { return run_.event.get(); }
    Blender* CachedBlender() const { return _cachedBlender.Get(); }
    bool IsHeld() const { return _qteUpdateDisposable.IsActive(); }

    void SetProgressBar(IngameProgressBar* bar) { _ingameProgressBar = bar; }
    // Takes a copy of the preset (the finish delay is the stage's), sets the
    // jug's bands from it and binds the bar.
    void SetReleaseInTimeEvent(float finishDelay, const ReleaseInTimeEventDesc& desc);
    void StartInteract();
    void StopInteract() {}

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step();
    void Complete();

    engine::Ref<IngameProgressBar> _ingameProgressBar;
    engine::Ref<Blender> _cachedBlender;
    ReleaseInTimeEventDesc _desc;
    ReleaseInTimeEventRun run_;
    engine::DisposableSlot _qteUpdateDisposable;
    engine::DisposableSlot _stateSubscription;
    // What the press captured.
    float _fullLevel = 0.0f;
    MinMaxFloat _correctBand;
    MinMaxFloat _perfectBand;
};

}  // namespace kitchen
