/*
 * Handles a blob's contact with two coroutines that run side by side. FreezeLater slows the body,
 * waits and then makes it kinematic, while Splash scales the blob towards a random size. A contact
 * starts FreezeLater each time, but isSpilled_ lets only one splash begin.
 */
#include "stations/serving/decorations/shaker_blob.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/random.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

void ShakerBlob::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (disableColliderAfterCollision)
        if (engine::GameObject* root = colliderRoot.Get()) root->SetActive(false);
    StartCoroutine(FreezeLater());
    if (isSpilled_ || spillAnimations.empty()) return;
    isSpilled_ = true;
    const Animation& pick =
        spillAnimations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spillAnimations.size())))];
    StartCoroutine(Splash(pick));
}

engine::Routine ShakerBlob::FreezeLater() {
    if (engine::Rigidbody* body = rigidBody.Get()) body->SetDrag(dragAfterCollision);
    co_await engine::WaitForSeconds{freezeAfterCollisioDelay};
    Freeze();
    if (engine::GameObject* root = colliderRoot.Get()) root->SetActive(false);
}

// The animation is taken by value, so the coroutine keeps its own copy across the waits.
engine::Routine ShakerBlob::Splash(Animation animation) {
    engine::Transform* t = GetTransform();
    const engine::Vector3 from = t->GetLossyScale();
    const engine::Vector3 to = animation.scale.Random();
    const float delay = animation.delay.Random();
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    const float duration = animation.duration.Random();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // Both the time and the curve's result are held to 0 to 1, so the scale can't overshoot.
        // With a linear curve, 0.25 s into 0.5 s gives 0.5, and a scale going from 1 to 3 stands
        // at 2.
        const float a = engine::math::Clamp01(animation.curve.Evaluate(engine::math::Clamp01(elapsed / duration)));
        TransfromExtension::SetGlobalScale(GetTransform(), from + (to - from) * a);
    }
}

}  // namespace kitchen
