/*
 * Picks the strategy that receives the forwarded events and steps it once per frame.
 */
#include "core/movers/mover.h"

#include "core/movers/default_mover.h"
#include "core/movers/new_mover.h"

namespace kitchen {

void Mover::SetMover(MoverType moverType) {
    if (moverType == MoverType::New) _aBMover = std::make_unique<NewMover>(*this, *this);
    if (moverType == MoverType::Default) _aBMover = std::make_unique<DefaultMover>(*this, *this);
}

// Call after SetMover: without a strategy the flag is dropped, and a newly built one starts with
// rotation on.
void Mover::SetNeedUpdateRotation(bool needUpdate) {
    if (_aBMover) _aBMover->SetUpdateRotation(needUpdate);
}

void Mover::Update() {
    if (_aBMover) _aBMover->Step();
}

}  // namespace kitchen
