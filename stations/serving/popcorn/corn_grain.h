#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// One kernel on the cob: a fixed trigger until it is knocked loose, then a
// falling body.
class CornGrain : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(State, int32_t, (None, 0), (InCorn, 1), (Pilled, 2), (Popcorn, 3));

    State CurrentState() const { return _currentState; }
    engine::Rigidbody* CachedRigidbody();
    engine::Collider* CachedCollider();

    // The kernel falls: no longer a trigger, a body with gravity, pushed and spun.
    void Pill(const engine::Vector3& force, engine::ForceMode forceMode, const engine::Vector3& torque,
              engine::ForceMode torqueMode);

private:
    State _currentState = State::InCorn;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace kitchen
