/*
 * Turns closing the lid into a one-shot notice: feedback, then onClosed, then its listeners
 * dropped, all once the close ends, or at once if Awake found no waffle maker.
 */
#include "stations/cooking/waffle_maker/wafflemaker_controller.h"

namespace kitchen {

void WafflemakerController::Awake() {
    _cachedWafflemaker = GetComponent<kitchen::Wafflemaker>();
}

void WafflemakerController::StartInteract() {
    engine::Ref<WafflemakerController> self(this);
    auto closed = [self] {
        WafflemakerController* c = self.Get();
        if (!c) return;
        c->wafflemakerCloseFeedback.Play();
        c->onClosed.Invoke();
        c->onClosed.RemoveAllListeners();
    };
    if (kitchen::Wafflemaker* machine = _cachedWafflemaker.Get())
        machine->Close(false, closed);
    else
        closed();
}

}  // namespace kitchen
