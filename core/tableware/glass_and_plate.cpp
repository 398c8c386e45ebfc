/*
 * Puts the glass and the plate into their resting states after the base Awake, which would
 * otherwise leave them in Loading, and adds the serving behaviour each has of its own.
 */
#include "core/tableware/glass.h"
#include "core/tableware/plate.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void Glass::Awake() {
    TablewareContainer::Awake();
    SetState(TablewareContainerState::Free);
}

void Glass::Consume() {
    if (kitchen::LiquidController* liquid = liquidController.Get())
        CommonUtility::SetObjectActive(liquid->GetGameObject(), false);
}

void Plate::Awake() {
    TablewareContainer::Awake();
    SetState(TablewareContainerState::Default);
}

void Plate::OnDestroy() {
    // The base OnDestroy clears only the detect volume's listeners, so this relay has to be
    // cleared here.
    if (TriggerHandler* relay = triggerHandler.Get()) relay->TriggerEnterEvent().RemoveAllListeners();
    TablewareContainer::OnDestroy();
}

void Plate::PlayCompleteParticleSystem() {
    if (engine::ParticleSystem* particles = completeParticleSystem.Get()) particles->Play();
}

}  // namespace kitchen
