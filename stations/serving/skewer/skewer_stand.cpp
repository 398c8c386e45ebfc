/*
 * Keeps a reference to the skewer, parents it under the mount and turns the mount each frame in a
 * coroutine. The stored routine handle doubles as the running flag, so starting twice or stopping
 * while idle does nothing.
 */
#include "stations/serving/skewer/skewer_stand.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "stations/serving/skewer.h"

namespace kitchen {

void SkewerStand::InstallSkewer(kitchen::Skewer* skewer, std::function<void()> /*callback*/) {
    _skewer = skewer;
    if (skewer && skewerParent) skewer->GetTransform()->SetParent(skewerParent.Get(), true);
}

void SkewerStand::StartSkewerRotation() {
    if (_rotation) return;
    _rotation = StartCoroutine(SkewerRotationRoutine());
    if (kitchen::Skewer* skewer = _skewer.Get()) skewer->SetIsTouchTriggerActive(false);
}

void SkewerStand::StopSkewerRotation() {
    if (!_rotation) return;
    StopCoroutine(*_rotation);
    _rotation.reset();
}

void SkewerStand::SwitchSmokeEffect(bool value) {
    engine::ParticleSystem* smoke = smokeEffect.Get();
    if (!smoke) return;
    if (value)
        smoke->Play();
    else
        smoke->Stop();
}

engine::Routine SkewerStand::SkewerRotationRoutine() {
    co_await engine::NextFrame{};
    while (true) {
        if (engine::Transform* mount = skewerParent.Get()) {
            const engine::Quaternion turn =
                glm::angleAxis(glm::radians(skewerRotationSpeed * engine::Time::DeltaTime()), engine::Vector3(0, 1, 0));
            // Multiplying on the right turns the mount about its own up axis; scaled by frame
            // time, 90 degrees a second over 0.02 s gives 1.8 degrees.
            mount->SetLocalRotation(mount->GetLocalRotation() * turn);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace kitchen
