#include "stations/cooking/frying_pan/pan_controller.h"

#include "engine/util/log.h"
#include "stations/cooking/frying_pan/pan_controller_strategy1.h"

namespace kitchen {

void PanController::Awake() {
    _currentStrategy = GetComponent<PanControllerStrategy1>();
    if (AnimationEventController* events = animationEventController.Get())
        events->StringEvent().AddListener([this](std::string text) { OnAnimationString(text); }, this);
    StopAnimate();
}

IPanControllerStrategy* PanController::CurrentPanControllerStrategy() const {
    return _currentStrategy.Get();
}

engine::Event<>& PanController::OnQuickTimeEventsCompleted() {
    static engine::Event<> none;
    PanControllerStrategyBase* strategy = _currentStrategy.Get();
    return strategy ? strategy->OnQuickTimeEventsCompleted() : none;
}

std::vector<QuickTimeEvent*> PanController::QuickTimeEventTemplates() const {
    std::vector<QuickTimeEvent*> templates;
    for (const auto& t : quickTimeEvents)
        if (t) templates.push_back(t.Get());
    return templates;
}

void PanController::SetQuickTimeEvents(const std::vector<QuickTimeEventDesc>& descs) {
    if (auto* first = dynamic_cast<PanControllerStrategy1*>(_currentStrategy.Get()))
        first->SetQuickTimeEvents(QuickTimeEventTemplates(), descs, GetTransform());
}

void PanController::StartInteract() {
    if (PanControllerStrategyBase* s = _currentStrategy.Get()) s->StartInteract();
}

void PanController::StopInteract() {
    if (PanControllerStrategyBase* s = _currentStrategy.Get()) s->StopInteract();
}

void PanController::PointerDown(const engine::Vector3& position) {
    if (PanControllerStrategyBase* s = _currentStrategy.Get()) s->PointerDown(position);
}

void PanController::Drag(const engine::Vector3& position) {
    if (PanControllerStrategyBase* s = _currentStrategy.Get()) s->Drag(position);
}

void PanController::PointerUp(const engine::Vector3& position) {
    if (PanControllerStrategyBase* s = _currentStrategy.Get()) s->PointerUp(position);
}

void PanController::PlayIdleAnimation() {
    if (engine::Animator* a = animator.Get()) a->SetBool("PlayIdle", true);
}

void PanController::StopAnimate() {
    if (engine::Animator* a = animator.Get()) a->SetBool("PlayIdle", false);
}

void PanController::Trigger(const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void PanController::PlayTossAnimation() { Trigger("PlayToss"); }
void PanController::PlaySwipeRightAnimation() { Trigger("PlaySwipeRight"); }
void PanController::PlaySwipeLeftAnimation() { Trigger("PlaySwipeLeft"); }
void PanController::PlayErrorAnimation() { Trigger("PlayError"); }

void PanController::Toss(const MinMaxFloat& pushForce, const MinMaxFloat& pushTilt) {
    kitchen::Pan* p = pan.Get();
    if (!p) return;
    const engine::Vector3 up = panTransform ? panTransform->Up() : engine::Vector3(0.0f, 1.0f, 0.0f);
    p->ApplyForceToObjects(up, pushForce, pushTilt);
}

void PanController::OnAnimationString(const std::string& text) {
    if (text.empty()) return;
    AnimationEventController::TossEventBody body;
    std::string error;
    if (!engine::json::FromJson(text, body, &error)) {
        engine::Log::Warning("PanController: a toss event does not parse (" + error + "); no toss");
        return;
    }
    Toss(body.pushForce, body.pushTilt);
}

}  // namespace kitchen
