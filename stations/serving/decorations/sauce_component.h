#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/spline.h"

namespace kitchen {

// One sauce drop: a small body pushed down onto the dish and a control
// point of its sauce line. A drop that lands beside the dish falls through
// after a second and is gone, with its point, after two.
class SauceComponent : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Vector3 force{0.0f, -10.0f, 0.0f};
    engine::ForceMode forceMode = engine::ForceMode::Force;
    engine::Ref<engine::Collider> collider;
    float colliderLifetime = 1.0f;
    float objectLifetime = 2.0f;

    // Its own transform is its point on the line.
    engine::Transform* SplineSegment() const { return GetTransform(); }

    // Pushes the drop; one beside the dish cleans itself and its line up.
    void Initialize(bool isInTargetArea, engine::Spline* spline);
};

}  // namespace kitchen
