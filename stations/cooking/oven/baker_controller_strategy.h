#pragma once

#include <memory>

#include "core/player/i_interactable.h"
#include "engine/core/component.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/oven/i_baker_controller_strategy.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/release_in_time_event.h"

namespace kitchen {

// One run of a timed window on the oven's dial: the bake completes once,
// when the player taps past the preset's minimum share or when the window
// runs out by itself. It scores nothing.
class BakerControllerStrategy : public engine::Component,
                                public IBakerControllerStrategy,
                                public IInteractable {
public:
    engine::Event<> onQuickTimeEventsCompleted;
    engine::Ref<IngameRoundProgressBar> _ingameProgressBar;

    engine::Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    ReleaseInTimeEvent* GetReleaseInTimeEvent() const { return run_.event.get(); }
    bool IsInteracted() const { return _isInteracted; }

    void SetProgressBar(IngameRoundProgressBar* bar) { _ingameProgressBar = bar; }
    // Takes a copy of the preset; with a bar set it binds the bar and lets
    // the event complete by filling up.
    void SetReleaseInTimeEvent(const ReleaseInTimeEventDesc& desc);
    void StartInteract() override;
    void StopInteract() override;

    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& /*position*/) override {}

protected:
    void OnDestroy() override;

private:
    void Complete();

    ReleaseInTimeEventDesc _cachedReleaseInTimeEventDesc;
    ReleaseInTimeEventRun run_;
    engine::DisposableSlot _qteUpdateDisposable;
    engine::DisposableSlot _stateSubscription;
    bool _isInteracted = false;
};

}  // namespace kitchen
