#pragma once

#include "core/movers/kinds/mover_type.h"
#include "core/movers/strategy_mover.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The physics-step sibling of Mover: slides the tool in its parent's local
// space at each fixed step, tilts it while it is held, and turns it by
// where it stands across the table rather than by the joystick.
class MoverPosition : public StrategyMover {
public:
    engine::Ref<MTweens::MTweenAnimation> tiltAnimation;
    // Local x right and left of the parent's origin at which the turn is full.
    float maxRightPosition = 5.0f;
    float maxLeftPosition = 5.0f;

    MTweens::MTweenAnimation* TiltAnimation() const { return tiltAnimation.Get(); }
    float MaxRightPosition() const { return maxRightPosition; }
    float MaxLeftPosition() const { return maxLeftPosition; }
    engine::Vector3 RaycastPosition() const;
    engine::Vector3 InputDelta() const override;

    // New chases the finger's point, Default follows its motion; other
    // values keep the current strategy.
    void SetMover(MoverType moverType);
    // Switches the fixed-step call and tells the strategy.
    void SetEnable(bool enable) override;

    // Degrees the tool's heading turns for its local x: full at the limits,
    // to the right for x above 0, to the left otherwise.
    float PositionTurn() const;
    void PlayTilt(bool forward) const;

protected:
    void FixedUpdate() override;
};

}  // namespace kitchen
