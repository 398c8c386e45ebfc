#pragma once

#include "core/movers/kinds/mover_type.h"
#include "core/movers/strategy_mover.h"

namespace kitchen {

// Slides a hand-held tool over the table every frame, in world space, and
// turns it toward the joystick's heading unless rotation is switched off.
class Mover : public StrategyMover {
public:
    // New chases the finger's point, Default follows its motion; other
    // values keep the current strategy.
    void SetMover(MoverType moverType);
    void SetNeedUpdateRotation(bool needUpdate);
    // Switches the per-frame step.
    void SetEnable(bool enable) override { SetEnabled(enable); }

protected:
    void Update() override;
};

}  // namespace kitchen
