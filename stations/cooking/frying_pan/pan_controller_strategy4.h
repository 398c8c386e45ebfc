#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "stations/cooking/frying_pan/pan_controller_pairs_strategy.h"
#include "stations/cooking/kinds/timing_event_presets.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/multi_release_in_time_event.h"

namespace kitchen {

// Strategy 4: one bar runs once with several windows, each naming a pan
// move. A tap in a window plays its move (a hit), a tap outside every
// window is a fail, and a window the bar leaves unhit is missed; taps are
// locked out for 0.8 s after each. It completes 0.8 s after a hit on the
// last window or 0.5 s after the bar fills up, and reports every hit, fail
// and miss through its action event.
class PanControllerStrategy4 : public PanControllerStrategyBase {
public:
    enum class QTEResult : int32_t { None = 0, Success = 1, Fail = 2, MissOut = 3 };
    enum class State : int32_t { None = 0, ReleaseInTimeEventState = 1, QTEState = 2 };
    using QTEResultEvent = engine::Event<QTEResult, bool>;

    static constexpr float kLockSeconds = 0.8f;
    static constexpr float kFilledSeconds = 0.5f;
    // How far back from the progress a window just left is looked up.
    static constexpr float kLeftWindowLookBack = 0.02f;

    QTEResultEvent onActionEvent;
    engine::Ref<IngameMultiProgressBar> ingameProgressBar;

    QTEResultEvent& OnActionEvent() { return onActionEvent; }
    // Draws one preset of the asset for the next run; none without presets.
    void SetMultiReleaseInTimeEvent(const MultiReleaseInTimeEvents* presets);
    void SetProgressBar(IngameMultiProgressBar* bar) { ingameProgressBar = bar; }
    MultiReleaseInTimeEvent* CurrentMultiReleaseInTimeEvent() const { return _currentMultiReleaseInTimeEvent.get(); }
    engine::ReactiveProperty<MultiReleaseInTimeEvent*>& CurrentReleaseInTimeEvent() { return _currentReleaseInTimeEvent; }
    State CurrentState() const { return _currentState; }

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& /*position*/) override {}
    void PointerUp(const engine::Vector3& /*position*/) override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartStrategy();
    void OnTap();

    State _currentState = State::None;
    engine::CompositeDisposable _releaseInTimeEventCompositeDisposable;
    engine::DisposableSlot _releaseInTimeEventDisposable;
    engine::ReactiveProperty<MultiReleaseInTimeEvent*> _currentReleaseInTimeEvent{nullptr};
    std::shared_ptr<MultiReleaseInTimeEventDesc> _desc;
    std::shared_ptr<MultiReleaseInTimeEvent> _currentMultiReleaseInTimeEvent;
    std::map<MultiReleaseInTimeEventDesc::AnimationType, std::function<void()>> _animationsSet;
    bool _isLastAnnounserMissed = true;
    bool _canTouch = true;
    bool _isLastEvent = false;
    int _lastActivatedTimeEventID = -1;
};

}  // namespace kitchen
