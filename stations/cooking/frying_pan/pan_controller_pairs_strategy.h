#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "stations/cooking/frying_pan/pan_controller_strategy.h"
#include "stations/cooking/frying_pan/quick_time_event_info.h"
#include "stations/cooking/timing/ingame_progress_bars.h"
#include "stations/cooking/timing/release_in_time_event.h"

namespace kitchen {

// A timing bar and the beat that follows it: the bar's result picks the
// beat's move, the error after a miss or a random toss or swipe after a hit.
struct QuickTimeEventsPair {
    QuickTimeEventInfo quickTimeEvent;
    std::shared_ptr<ReleaseInTimeEventDesc> releaseInTimeEventDesc;
    std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent;
};

// Strategies 2 and 3: a sequence of pairs, each a timing bar the player
// stops followed by a pan beat; completion when the pairs run out. They
// score nothing. Strategy 3 swings its bar back and forth and a tap stops
// it; strategy 2 fills its bar while the finger is held and the release
// stops it.
class PanControllerPairsStrategy : public PanControllerStrategyBase {
public:
    enum class QTEResult : int32_t { None = 0, Success = 1, Fail = 2 };
    enum class State : int32_t { None = 0, ReleaseInTimeEventState = 1, QTEState = 2 };

    // Seconds after a beat's move before the player may tilt again and the next pair starts.
    static constexpr float kBeatSeconds = 1.5f;

    // Makes one pair per desc with the first template of the desc's kind
    // under parent; a desc whose kind has no template is left out.
    void SetQuickTimeEvents(const std::vector<QuickTimeEvent*>& templates,
                            const std::vector<QuickTimeEventsPairDesc>& descs, engine::Transform* parent);

    void StartInteract() override;
    // Also stops the running beat's event and forgets the pairs left.
    void StopInteract() override;
    void PointerDown(const engine::Vector3& position) override;
    void Drag(const engine::Vector3& position) override;
    void PointerUp(const engine::Vector3& position) override;

    State CurrentState() const { return _currentState; }
    engine::ReactiveProperty<ReleaseInTimeEvent*>& CurrentReleaseInTimeEvent() { return _currentReleaseInTimeEvent; }
    engine::ReactiveProperty<QuickTimeEventInfo*>& CurrentQuickTimeEventInfo() { return _currentQuickTimeEventInfo; }
    size_t PairsLeft() const { return _quickTimeEventsPairs.size(); }

protected:
    void Awake() override;
    // Whether the bar swings (strategy 3) or fills while held (strategy 2).
    virtual bool SwingsBar() const = 0;
    virtual IngameProgressBar* Bar() const { return nullptr; }

private:
    void StartStrategy();
    void RunBar(const QuickTimeEventsPair& pair, std::function<void(QTEResult)> done);
    void RunBeat(const QuickTimeEventsPair& pair, QTEResult result, std::function<void()> done);
    void Report(QTEResult result);
    QTEResult ResultOf(const ReleaseInTimeEvent& event) const;

    State _currentState = State::None;
    engine::CompositeDisposable _quickTimeEventInfoCompositeDisposable;
    engine::CompositeDisposable _releaseInTimeEventCompositeDisposable;
    engine::DisposableSlot _releaseInTimeEventDisposable;
    engine::ReactiveProperty<ReleaseInTimeEvent*> _currentReleaseInTimeEvent{nullptr};
    std::shared_ptr<ReleaseInTimeEvent> _runningEvent;
    engine::ReactiveProperty<QuickTimeEventInfo*> _currentQuickTimeEventInfo{nullptr};
    QuickTimeEventInfo _beatInfo;
    std::vector<QuickTimeEventsPair> _quickTimeEventsPairs;
    engine::Ref<QuickTimeEvent> _currentQuickTimeEvent;
    std::function<void(QTEResult)> _releaseInTimeEventOnFinishCallback;
    std::vector<std::function<void()>> _animationsList;
};

// Strategy 3: tap to stop a swinging bar.
class PanControllerStrategy3 : public PanControllerPairsStrategy {
public:
    engine::Ref<IngameProgressBar> ingameProgressBar;
    void SetProgressBar(IngameProgressBar* bar) { ingameProgressBar = bar; }

protected:
    bool SwingsBar() const override { return true; }
    IngameProgressBar* Bar() const override { return ingameProgressBar.Get(); }
};

// Strategy 2: hold to fill, release to stop; it has no bar of its own.
class PanControllerStrategy2 : public PanControllerPairsStrategy {
protected:
    bool SwingsBar() const override { return false; }
};

}  // namespace kitchen
