/*
 * Passes the pointer and interaction calls on to the strategy and switches the heat zone along
 * with them. Either may be absent and the other still works.
 */
#include "stations/cooking/oven/baker_controller.h"

namespace kitchen {

void BakerController::Awake() {
    _cachedBaker = GetComponent<kitchen::Baker>();
    _cachedBakerControllerStrategy = GetComponent<BakerControllerStrategy>();
}

void BakerController::StartInteract() {
    if (BakerControllerStrategy* strategy = Strategy()) strategy->StartInteract();
    if (kitchen::Grill* g = grill.Get()) g->StartGrill();
}

// Leaves the heat zone as it is; a press is what turns it off here.
void BakerController::StopInteract() {
    if (BakerControllerStrategy* strategy = Strategy()) strategy->StopInteract();
}

void BakerController::PointerDown(const engine::Vector3& position) {
    if (BakerControllerStrategy* strategy = Strategy()) strategy->PointerDown(position);
    // Runs even when the strategy ignores the press, for instance one below its threshold.
    if (kitchen::Grill* g = grill.Get()) g->StopGrill();
}

void BakerController::Drag(const engine::Vector3& position) {
    if (BakerControllerStrategy* strategy = Strategy()) strategy->Drag(position);
}

void BakerController::PointerUp(const engine::Vector3& position) {
    if (BakerControllerStrategy* strategy = Strategy()) strategy->PointerUp(position);
}

}  // namespace kitchen
