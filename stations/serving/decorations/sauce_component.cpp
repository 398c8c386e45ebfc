/*
 * Pushes a sauce drop as it starts and, if it missed the target area, removes it in two timed
 * steps. The collider goes first so that the drop can fall through, then its point on the line and
 * the drop itself.
 */
#include "stations/serving/decorations/sauce_component.h"

#include "engine/core/game_object.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void SauceComponent::Initialize(bool isInTargetArea, engine::Spline* spline) {
    if (engine::Rigidbody* body = rigidBody.Get()) body->AddForce(force, forceMode);
    if (isInTargetArea) return;
    engine::Rx::Timer(colliderLifetime)
        .Subscribe([this] {
            if (engine::Collider* c = collider.Get()) engine::Destroy(c);
        })
        .AddTo(this);
    engine::Ref<engine::Spline> line(spline);
    engine::Rx::Timer(objectLifetime)
        .Subscribe([this, line] {
            if (engine::Spline* s = line.Get()) {
                // The point is this drop's own transform, so it leaves the line before the object
                // is destroyed.
                s->RemoveControlPoint(SplineSegment());
                if (s->ControlPointsCount() == 0) engine::Destroy(s->GetGameObject());
            }
            engine::Destroy(GetGameObject());
        })
        .AddTo(this);
}

}  // namespace kitchen
