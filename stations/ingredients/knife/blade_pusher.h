#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace kitchen {

// The knife's scraping colliders on a kinematic body of their own, which
// follows the blade by physics moves rather than by its transform: a body
// moved by its transform jumps and pushes nothing, one moved by physics
// sweeps the pieces in its way. It leaves the knife's hierarchy when it
// starts and goes when the blade does.
class BladePusher : public engine::Component {
public:
    // Authored: what it follows, where it stands from there (in the
    // followed transform's space), and the longest step it sweeps; a longer
    // jump (the knife carried or set down elsewhere) is taken at once.
    engine::Ref<engine::Transform> blade;
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 offset{0.0f};
    float maxStep = 0.3f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace kitchen
