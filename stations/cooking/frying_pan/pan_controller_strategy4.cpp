#include "stations/cooking/frying_pan/pan_controller_strategy4.h"

#include "engine/util/log.h"
#include "engine/util/random.h"
#include "stations/cooking/frying_pan/pan_controller.h"

namespace kitchen {

using Move = MultiReleaseInTimeEventDesc::AnimationType;
using BarState = MultiReleaseInTimeEvent::State;

void PanControllerStrategy4::Awake() {
    PanControllerStrategyBase::Awake();
    _animationsSet = {{Move::Toss, [this] { if (auto* c = CachedPanController()) c->PlayTossAnimation(); }},
                      {Move::SwipeRight, [this] { if (auto* c = CachedPanController()) c->PlaySwipeRightAnimation(); }},
                      {Move::SwipeLeft, [this] { if (auto* c = CachedPanController()) c->PlaySwipeLeftAnimation(); }}};
}

void PanControllerStrategy4::OnDestroy() {
    onActionEvent.RemoveAllListeners();
    PanControllerStrategyBase::OnDestroy();
}

void PanControllerStrategy4::SetMultiReleaseInTimeEvent(const MultiReleaseInTimeEvents* presets) {
    _currentMultiReleaseInTimeEvent.reset();
    if (!presets || presets->multiReleaseInTimeEventsPresets.empty()) {
        engine::Log::Error("PanControllerStrategy4: no multi-window bar to play");
        return;
    }
    const auto& list = presets->multiReleaseInTimeEventsPresets;
    _desc = std::make_shared<MultiReleaseInTimeEventDesc>(
        list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
    _currentMultiReleaseInTimeEvent = std::make_shared<MultiReleaseInTimeEvent>();
    _currentMultiReleaseInTimeEvent->Initialize(_desc.get());
}

void PanControllerStrategy4::StartInteract() {
    BeginPanRun();
    StartStrategy();
}

void PanControllerStrategy4::StartStrategy() {
    std::shared_ptr<MultiReleaseInTimeEvent> event = _currentMultiReleaseInTimeEvent;
    if (!event) {
        // Nothing to play: the stage must not wait on this strategy.
        After(kFilledSeconds, [this] { onQuickTimeEventsCompleted.Invoke(); });
        return;
    }
    _canTouch = true;
    _isLastEvent = false;
    _lastActivatedTimeEventID = -1;
    auto previous = std::make_shared<BarState>(event->CurrentState().Value());
    event->CurrentState()
        .SubscribeChanges([this, event, previous](BarState state) {
            const BarState was = *previous;
            *previous = state;
            if (was != BarState::InCorrectTime || !IsInteracting()) return;
            MultiReleaseInTimeEvent::EventTime left;
            bool last = false;
            if (event->TryGetQuickTimeEventDesc(event->RelativeCurvedProgress().Value() - kLeftWindowLookBack, left,
                                                last) &&
                left.id != _lastActivatedTimeEventID)
                onActionEvent.Invoke(QTEResult::MissOut, false);
        })
        .AddTo(this)
        .AddTo(_releaseInTimeEventCompositeDisposable);

    _currentState = State::ReleaseInTimeEventState;
    _currentReleaseInTimeEvent.SetValue(event.get());
    if (IngameMultiProgressBar* bar = ingameProgressBar.Get()) {
        bar->SetReleaseInTimeEvent(event);
        bar->Show(false);
    }
    event->CurrentState()
        .Subscribe([this](BarState state) {
            if (state != BarState::CompleteFilling) return;
            After(kFilledSeconds, [this] {
                onActionEvent.Invoke(QTEResult::Success, _isLastAnnounserMissed);
                _currentReleaseInTimeEvent.SetValue(nullptr);
                if (PanController* c = CachedPanController()) c->StopAnimate();
                onQuickTimeEventsCompleted.Invoke();
            });
        })
        .AddTo(this)
        .AddTo(_releaseInTimeEventCompositeDisposable);
    if (PanController* c = CachedPanController()) c->PlayIdleAnimation();
    EveryFrame(_releaseInTimeEventDisposable, [this](float dt) {
        if (MultiReleaseInTimeEvent* e = _currentReleaseInTimeEvent.Value()) e->Update(dt);
    });
}

void PanControllerStrategy4::PointerDown(const engine::Vector3& /*position*/) {
    if (!IsInteracting() || _currentState != State::ReleaseInTimeEventState) return;
    MultiReleaseInTimeEvent* event = _currentReleaseInTimeEvent.Value();
    if (!event) return;
    if (PanController* c = CachedPanController()) c->StopAnimate();
    if (event->RelativeProgress().Value() > 0.0f) OnTap();
}

void PanControllerStrategy4::OnTap() {
    if (!_canTouch) return;
    _canTouch = false;
    PanController* c = CachedPanController();
    if (Pan* pan = c ? c->CurrentPan() : nullptr) {
        pan->SetCanPlayerRotate(false);
        pan->SetRotation(engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    MultiReleaseInTimeEvent* event = _currentReleaseInTimeEvent.Value();
    MultiReleaseInTimeEvent::EventTime window;
    bool last = false;
    const bool inWindow = event && event->TryGetQuickTimeEventDesc(event->RelativeCurvedProgress().Value(), window, last);
    const auto action = inWindow ? _animationsSet.find(window.quickTimeEventType) : _animationsSet.end();
    if (action != _animationsSet.end()) {
        action->second();
        onActionEvent.Invoke(QTEResult::Success, false);
        _isLastEvent = last;
        _lastActivatedTimeEventID = window.id;
        if (last) _isLastAnnounserMissed = false;
    } else {
        onActionEvent.Invoke(QTEResult::Fail, false);
        if (c) c->PlayErrorAnimation();
    }
    After(kLockSeconds, [this] {
        _canTouch = true;
        if (_isLastEvent) onQuickTimeEventsCompleted.Invoke();
    });
}

void PanControllerStrategy4::StopInteract() {
    EndPanRun();
    _releaseInTimeEventCompositeDisposable.Clear();
    onActionEvent.RemoveAllListeners();
    _releaseInTimeEventDisposable.Dispose();
    _currentReleaseInTimeEvent.SetValue(nullptr);
}

}  // namespace kitchen
