#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace kitchen {

// A 3D object that acts as a button when tapped: pressed when a touch goes
// down on its collider, released when that touch lifts anywhere, clicked
// when it lifts over the collider again. Registered with the
// ColliderButtonManager while enabled.
class ColliderButton : public engine::Component {
public:
    engine::Action<ColliderButton*> OnPress;
    engine::Action<ColliderButton*> OnRelease;
    engine::Action<ColliderButton*> OnClick;

    // The collider of its object, taken when it wakes.
    engine::Collider* CachedCollider() const { return cachedCollider.Get(); }

    void FirePressedEvent() { OnPress.Invoke(this); }
    void FireReleasedEvent() { OnRelease.Invoke(this); }
    void FireClickedEvent() { OnClick.Invoke(this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Collider> cachedCollider;
};

}  // namespace kitchen
