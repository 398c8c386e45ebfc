#include "stations/cooking/frying_pan/pan_controller_strategy1.h"

#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "stations/cooking/frying_pan/pan_controller.h"

namespace kitchen {

QuickTimeEvent* MakeQuickTimeEvent(const std::vector<QuickTimeEvent*>& templates, QuickTimeEventType type,
                                   engine::Transform* parent) {
    for (QuickTimeEvent* t : templates)
        if (t && t->EventType() == type) return engine::Instantiate<QuickTimeEvent>(t, parent, false);
    engine::Log::Error("No quick-time event template of kind " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

void PanControllerStrategy1::SetQuickTimeEvents(const std::vector<QuickTimeEvent*>& templates,
                                                const std::vector<QuickTimeEventDesc>& descs,
                                                engine::Transform* parent) {
    fryingPanQuickTimeEventDescs.clear();
    for (const QuickTimeEventDesc& desc : descs) {
        QuickTimeEvent* made = MakeQuickTimeEvent(templates, desc.quickTimeEventType, parent);
        if (!made) continue;
        fryingPanQuickTimeEventDescs.push_back({made, desc.delay, desc.duration});
    }
}

void PanControllerStrategy1::StartInteract() {
    if (PanController* controller = BeginPanRun()) controller->PlayIdleAnimation();
    ChooseQuickTimeEvent();
}

void PanControllerStrategy1::ChooseQuickTimeEvent() {
    chooseQuickTimeEventDisposable.Dispose();
    currentQuickTimeEvent = nullptr;
    if (fryingPanQuickTimeEventDescs.empty()) {
        chooseQuickTimeEventDisposable.Set(After(0.5f, [this] { onQuickTimeEventsCompleted.Invoke(); }));
        return;
    }
    QuickTimeEventInfo info = fryingPanQuickTimeEventDescs.front();
    fryingPanQuickTimeEventDescs.erase(fryingPanQuickTimeEventDescs.begin());
    onQuickTimeEventInfoStarted.Invoke(info);
    if (!IsInteracting()) return;
    chooseQuickTimeEventDisposable.Set(After(info.delay, [this, info] { StartQuickTimeEvent(info); }));
}

void PanControllerStrategy1::StartQuickTimeEvent(QuickTimeEventInfo info) {
    QuickTimeEvent* qte = info.quickTimeEvent.Get();
    if (!qte) {
        ChooseQuickTimeEvent();
        return;
    }
    currentQuickTimeEvent = qte;
    RequestTimeScale(onQteTriggered);
    const QuickTimeEventType type = qte->EventType();
    qte->OnCompleteEvent().AddListener([this, type] { OnAnswered(type, true); }, this);
    qte->OnFailEvent().AddListener([this, type] { OnAnswered(type, false); }, this);
    if (isPlayerControllerInputExist) qte->SetStartInput(playerControllerInput);
    if (PanController* controller = CachedPanController())
        if (Pan* pan = controller->CurrentPan()) {
            pan->SetCanPlayerRotate(false);
            pan->SetRotation(engine::Vector3(0.0f, 1.0f, 0.0f));
        }
    qte->StartEvent(info.duration);
}

void PanControllerStrategy1::OnAnswered(QuickTimeEventType type, bool right) {
    if (!IsInteracting()) return;
    RequestTimeScale(onQteFinished);
    if (PanController* controller = CachedPanController()) {
        if (!right)
            controller->PlayErrorAnimation();
        else if (type == QuickTimeEventType::SwipeRight)
            controller->PlaySwipeRightAnimation();
        else if (type == QuickTimeEventType::SwipeLeft)
            controller->PlaySwipeLeftAnimation();
        else
            controller->PlayTossAnimation();
    }
    After(0.5f, [this] {
        if (PanController* controller = CachedPanController())
            if (Pan* pan = controller->CurrentPan()) pan->SetCanPlayerRotate(true);
    });
    ChooseQuickTimeEvent();
}

void PanControllerStrategy1::StopInteract() {
    const bool wasInteracting = IsInteracting();
    StopRun();
    chooseQuickTimeEventDisposable.Dispose();
    if (wasInteracting) RequestTimeScale(onQteFinished);
    if (PanController* controller = CachedPanController()) {
        if (Pan* pan = controller->CurrentPan()) pan->StopInteract();
        controller->StopAnimate();
    }
    if (QuickTimeEvent* current = currentQuickTimeEvent.Get()) current->StopEvent();
    currentQuickTimeEvent = nullptr;
    for (const QuickTimeEventInfo& info : fryingPanQuickTimeEventDescs)
        if (QuickTimeEvent* qte = info.quickTimeEvent.Get()) qte->StopEvent();
    fryingPanQuickTimeEventDescs.clear();
}

void PanControllerStrategy1::OnDestroy() {
    onQuickTimeEventInfoStarted.RemoveAllListeners();
    chooseQuickTimeEventDisposable.Dispose();
    PanControllerStrategyBase::OnDestroy();
}

void PanControllerStrategy1::PointerDown(const engine::Vector3& position) {
    if (QuickTimeEvent* qte = currentQuickTimeEvent.Get()) qte->PointerDown(position);
    playerControllerInput = position;
    isPlayerControllerInputExist = true;
}

void PanControllerStrategy1::Drag(const engine::Vector3& position) {
    if (QuickTimeEvent* qte = currentQuickTimeEvent.Get()) qte->Drag(position);
    playerControllerInput = position;
}

void PanControllerStrategy1::PointerUp(const engine::Vector3& position) {
    if (QuickTimeEvent* qte = currentQuickTimeEvent.Get()) qte->PointerUp(position);
    isPlayerControllerInputExist = false;
    playerControllerInput = position;
}

}  // namespace kitchen
