#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/spline.h"
#include "engine/util/math.h"

namespace engine {

// Stands at a place along a spline: set by fraction or by distance, it moves
// its own object there (the anchored position of a RectTransform, else the
// local position, in the spline's own space) and reports that 2D place.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;

    // Clamped to 0..1.
    void SetPercent(float fraction);
    // Distance from the path's start in world units.
    void SetDistance(float distance);
    float Percent() const { return percent_; }
    // Where it stands, in the spline's own x-y plane.
    Vector2 AnchoredPosition() const { return position_; }

private:
    float percent_ = 0.0f;
    Vector2 position_{0.0f};
};

}  // namespace engine
