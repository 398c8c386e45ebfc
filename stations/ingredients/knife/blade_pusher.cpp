/*
 * Each physics step reads the blade's pose and either sweeps the body there or sets it there
 * directly.
 */
#include "stations/ingredients/knife/blade_pusher.h"

#include "engine/core/game_object.h"

namespace kitchen {

void BladePusher::Start() {
    GetTransform()->SetParent(nullptr, true);
}

void BladePusher::FixedUpdate() {
    engine::Transform* target = blade.Get();
    if (!target) {
        engine::Destroy(GetGameObject());
        return;
    }
    engine::Rigidbody* b = body.Get();
    if (!b) return;
    const engine::Vector3 goal = target->TransformPoint(offset);
    // With maxStep at 0.3, a gap of 0.25 is swept and one of 0.5 is jumped.
    if (glm::distance(b->GetPosition(), goal) > maxStep) {
        GetTransform()->SetPositionAndRotation(goal, target->GetRotation());
        return;
    }
    b->MovePosition(goal);
    b->MoveRotation(target->GetRotation());
}

}  // namespace kitchen
