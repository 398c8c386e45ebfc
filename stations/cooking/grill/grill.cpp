/*
 * Cooks whatever touches the grill's trigger and passes shared progress on to it. Switching the
 * grill on or off means activating the trigger's object; colliders that enter start cooking and
 * join a list, and the progress setters reach the live members of that list.
 */
#include "stations/cooking/grill/grill.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace kitchen {

void Grill::Awake() {
    if (engine::ParticleSystem* effect = grillEffect.Get()) effect->Stop();
    if (TriggerHandler* trigger = grillTrigger.Get()) {
        // The trigger starts inactive, so the grill is off until StartGrill, while the listeners
        // are already in place.
        trigger->GetGameObject()->SetActive(false);
        _enter = trigger->TriggerEnterEvent().AddListener(
            [this](TriggerHandler*, engine::Collider* other) { OnEnter(other); }, this);
        _exit = trigger->TriggerExitEvent().AddListener(
            [this](TriggerHandler*, engine::Collider* other) { OnExit(other); }, this);
    }
}

void Grill::OnDestroy() {
    if (TriggerHandler* trigger = grillTrigger.Get()) {
        // Uses the handles kept from Awake, so just this grill's own listeners are removed.
        trigger->TriggerEnterEvent().RemoveListener(_enter);
        trigger->TriggerExitEvent().RemoveListener(_exit);
    }
}

void Grill::OnEnter(engine::Collider* other) {
    Grillable* grillable = other ? other->GetComponent<Grillable>() : nullptr;
    if (!grillable) return;
    grillable->StartGrill(grillDuration, grillCurve);
    AddGrillable(grillable);
}

void Grill::OnExit(engine::Collider* other) {
    // Leaving stops the cooking but does not take the item off the list, so later progress calls
    // still reach it.
    if (Grillable* grillable = other ? other->GetComponent<Grillable>() : nullptr) grillable->StopGrill();
}

void Grill::StartGrill() {
    if (TriggerHandler* trigger = grillTrigger.Get()) trigger->GetGameObject()->SetActive(true);
}

void Grill::StopGrill() {
    if (TriggerHandler* trigger = grillTrigger.Get()) trigger->GetGameObject()->SetActive(false);
}

bool Grill::IsOn() const {
    TriggerHandler* trigger = grillTrigger.Get();
    return trigger && trigger->GetGameObject()->ActiveSelf();
}

void Grill::AddGrillable(Grillable* grillable) {
    if (!grillable) return;
    // An item that leaves and enters again is already listed; a second entry would make every
    // progress call reach it twice.
    for (const auto& listed : _currentGrillables)
        if (listed.Get() == grillable) return;
    _currentGrillables.emplace_back(grillable);
}

// Skips items that are gone or about to be destroyed, without removing their entries. The result
// is a separate vector, so an item added during a progress call does not disturb the loop over it.
std::vector<Grillable*> Grill::CurrentGrillables() const {
    std::vector<Grillable*> live;
    for (const auto& listed : _currentGrillables)
        if (Grillable* g = listed.Get(); g && !g->IsDestroyRequested()) live.push_back(g);
    return live;
}

// Sets one value on all live items, replacing individual timing with a common progress; with no
// items it does nothing.
void Grill::SetGrillProgress(float progress) {
    for (Grillable* g : CurrentGrillables()) g->SetGrill(progress);
}

void Grill::SetOverfriedProgress(float progress) {
    for (Grillable* g : CurrentGrillables()) g->SetOverfried(progress);
}

void Grill::PlayOverfried() {
    for (Grillable* g : CurrentGrillables()) g->PlayOverfried();
}

}  // namespace kitchen
