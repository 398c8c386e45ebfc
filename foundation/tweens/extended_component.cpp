/*
 * Looks up the transform and rigid body on first request and keeps references to them, so later
 * calls skip the search.
 */
#include "foundation/tweens/extended_component.h"

#include "engine/core/game_object.h"

namespace kitchen {

engine::Transform* ExtendedComponent::CachedTransform() {
    if (!transform_) transform_ = engine::Ref<engine::Transform>(GetTransform());
    return transform_.Get();
}

engine::Rigidbody* ExtendedComponent::CachedRigidbody() {
    if (!rigidbody_) {
        // Order matters: the nearest body wins. When none is found the reference stays empty and
        // the next call searches again.
        engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
        if (!body) body = GetComponentInChildren<engine::Rigidbody>();
        if (!body) body = GetComponentInParent<engine::Rigidbody>();
        rigidbody_ = engine::Ref<engine::Rigidbody>(body);
    }
    return rigidbody_.Get();
}

engine::RectTransform* ExtendedComponent::CachedRectTransform() {
    return dynamic_cast<engine::RectTransform*>(CachedTransform());
}

}  // namespace kitchen
