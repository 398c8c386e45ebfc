#include "stations/cooking/frying_pan/pan_controller_pairs_strategy.h"

#include "engine/util/random.h"
#include "stations/cooking/frying_pan/pan_controller.h"
#include "stations/cooking/frying_pan/pan_controller_strategy1.h"

namespace kitchen {

void PanControllerPairsStrategy::Awake() {
    PanControllerStrategyBase::Awake();
    _animationsList = {[this] { if (auto* c = CachedPanController()) c->PlayTossAnimation(); },
                       [this] { if (auto* c = CachedPanController()) c->PlaySwipeRightAnimation(); },
                       [this] { if (auto* c = CachedPanController()) c->PlaySwipeLeftAnimation(); }};
}

void PanControllerPairsStrategy::SetQuickTimeEvents(const std::vector<QuickTimeEvent*>& templates,
                                                    const std::vector<QuickTimeEventsPairDesc>& descs,
                                                    engine::Transform* parent) {
    _quickTimeEventsPairs.clear();
    for (const QuickTimeEventsPairDesc& desc : descs) {
        QuickTimeEvent* made = MakeQuickTimeEvent(templates, desc.quickTimeEvent.quickTimeEventType, parent);
        if (!made) continue;
        QuickTimeEventsPair pair;
        pair.quickTimeEvent = {made, desc.quickTimeEvent.delay, desc.quickTimeEvent.duration};
        pair.releaseInTimeEventDesc = std::make_shared<ReleaseInTimeEventDesc>(desc.releaseInTimeEventDesc);
        pair.releaseInTimeEvent = std::make_shared<ReleaseInTimeEvent>();
        pair.releaseInTimeEvent->Initialize(pair.releaseInTimeEventDesc.get());
        _quickTimeEventsPairs.push_back(std::move(pair));
    }
}

void PanControllerPairsStrategy::StartInteract() {
    BeginPanRun();
    StartStrategy();
}

void PanControllerPairsStrategy::StartStrategy() {
    if (!IsInteracting()) return;
    if (_quickTimeEventsPairs.empty()) {
        onQuickTimeEventsCompleted.Invoke();
        return;
    }
    QuickTimeEventsPair pair = _quickTimeEventsPairs.front();
    _quickTimeEventsPairs.erase(_quickTimeEventsPairs.begin());
    RunBar(pair, [this, pair](QTEResult result) { RunBeat(pair, result, [this] { StartStrategy(); }); });
}

PanControllerPairsStrategy::QTEResult PanControllerPairsStrategy::ResultOf(const ReleaseInTimeEvent& event) const {
    const ReleaseInTimeEvent::State state = const_cast<ReleaseInTimeEvent&>(event).CurrentState().Value();
    return state == ReleaseInTimeEvent::State::InCorrectTime || state == ReleaseInTimeEvent::State::PerfectTime
               ? QTEResult::Success
               : QTEResult::Fail;
}

void PanControllerPairsStrategy::RunBar(const QuickTimeEventsPair& pair, std::function<void(QTEResult)> done) {
    _releaseInTimeEventOnFinishCallback = std::move(done);
    _currentState = State::ReleaseInTimeEventState;
    _runningEvent = pair.releaseInTimeEvent;
    _currentReleaseInTimeEvent.SetValue(_runningEvent.get());
    if (IngameProgressBar* bar = Bar()) {
        bar->SetReleaseInTimeEvent(_runningEvent);
        bar->Show(false);
    }
    _releaseInTimeEventCompositeDisposable.Clear();
    _runningEvent->CurrentState()
        .Subscribe([this](ReleaseInTimeEvent::State state) {
            if (state != ReleaseInTimeEvent::State::CompleteFilling) return;
            _releaseInTimeEventCompositeDisposable.Clear();
            _releaseInTimeEventDisposable.Dispose();
            _currentReleaseInTimeEvent.SetValue(nullptr);
            if (PanController* c = CachedPanController()) c->StopAnimate();
            Report(QTEResult::Fail);
        })
        .AddTo(this)
        .AddTo(_releaseInTimeEventCompositeDisposable);
    if (SwingsBar()) {
        if (PanController* c = CachedPanController()) c->PlayIdleAnimation();
        EveryFrame(_releaseInTimeEventDisposable, [this](float dt) {
            if (ReleaseInTimeEvent* e = _currentReleaseInTimeEvent.Value()) e->UpdatePingPong(dt);
        });
    }
}

void PanControllerPairsStrategy::Report(QTEResult result) {
    auto done = std::move(_releaseInTimeEventOnFinishCallback);
    _releaseInTimeEventOnFinishCallback = nullptr;
    if (done && IsInteracting()) done(result);
}

void PanControllerPairsStrategy::RunBeat(const QuickTimeEventsPair& pair, QTEResult result, std::function<void()> done) {
    if (!IsInteracting()) return;
    _currentState = State::QTEState;
    if (IngameProgressBar* bar = Bar()) bar->Hide(false, true);
    _beatInfo = pair.quickTimeEvent;
    _currentQuickTimeEventInfo.SetValue(&_beatInfo);
    _quickTimeEventInfoCompositeDisposable.Clear();
    After(_beatInfo.delay, [this, result, done = std::move(done)] {
        _currentQuickTimeEvent = _beatInfo.quickTimeEvent;
        PanController* c = CachedPanController();
        if (Pan* pan = c ? c->CurrentPan() : nullptr) {
            pan->SetCanPlayerRotate(false);
            pan->SetRotation(engine::Vector3(0.0f, 1.0f, 0.0f));
        }
        if (result == QTEResult::Fail) {
            if (c) c->PlayErrorAnimation();
        } else {
            _animationsList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_animationsList.size())))]();
        }
        After(kBeatSeconds, [this, done] {
            if (PanController* controller = CachedPanController())
                if (Pan* pan = controller->CurrentPan()) pan->SetCanPlayerRotate(true);
            done();
        });
    }).AddTo(_quickTimeEventInfoCompositeDisposable);
}

void PanControllerPairsStrategy::PointerDown(const engine::Vector3& position) {
    if (!IsInteracting()) return;
    PanController* c = CachedPanController();
    if (_currentState == State::QTEState) {
        if (QuickTimeEvent* qte = _currentQuickTimeEvent.Get()) qte->PointerDown(position);
        return;
    }
    if (_currentState != State::ReleaseInTimeEventState) return;
    ReleaseInTimeEvent* event = _currentReleaseInTimeEvent.Value();
    if (!SwingsBar()) {
        if (c) c->PlayIdleAnimation();
        EveryFrame(_releaseInTimeEventDisposable, [this](float dt) {
            if (ReleaseInTimeEvent* e = _currentReleaseInTimeEvent.Value()) e->Update(dt);
        });
        return;
    }
    if (c) c->StopAnimate();
    if (!event || event->RelativeProgress().Value() <= event->Desc()->minThreshold) return;
    _releaseInTimeEventDisposable.Dispose();
    const QTEResult result = ResultOf(*event);
    _releaseInTimeEventCompositeDisposable.Clear();
    _currentReleaseInTimeEvent.SetValue(nullptr);
    Report(result);
}

void PanControllerPairsStrategy::Drag(const engine::Vector3& position) {
    if (_currentState == State::QTEState)
        if (QuickTimeEvent* qte = _currentQuickTimeEvent.Get()) qte->Drag(position);
}

void PanControllerPairsStrategy::PointerUp(const engine::Vector3& position) {
    if (!IsInteracting() || SwingsBar()) return;
    if (PanController* c = CachedPanController()) c->StopAnimate();
    if (_currentState == State::QTEState) {
        if (QuickTimeEvent* qte = _currentQuickTimeEvent.Get()) qte->PointerUp(position);
        return;
    }
    if (_currentState != State::ReleaseInTimeEventState) return;
    _releaseInTimeEventDisposable.Dispose();
    ReleaseInTimeEvent* event = _currentReleaseInTimeEvent.Value();
    if (!event || event->RelativeProgress().Value() <= event->Desc()->minThreshold) return;
    const QTEResult result = ResultOf(*event);
    _releaseInTimeEventCompositeDisposable.Clear();
    _currentReleaseInTimeEvent.SetValue(nullptr);
    Report(result);
}

void PanControllerPairsStrategy::StopInteract() {
    EndPanRun();
    _releaseInTimeEventCompositeDisposable.Clear();
    _quickTimeEventInfoCompositeDisposable.Clear();
    _releaseInTimeEventDisposable.Dispose();
    _releaseInTimeEventOnFinishCallback = nullptr;
    _currentReleaseInTimeEvent.SetValue(nullptr);
    if (QuickTimeEvent* qte = _currentQuickTimeEvent.Get()) qte->StopEvent();
    for (const QuickTimeEventsPair& pair : _quickTimeEventsPairs)
        if (QuickTimeEvent* qte = pair.quickTimeEvent.quickTimeEvent.Get()) qte->StopEvent();
    _quickTimeEventsPairs.clear();
    _currentState = State::None;
}

}  // namespace kitchen
