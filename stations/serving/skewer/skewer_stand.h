#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"

namespace kitchen {

class Skewer;

// Holds the threaded skewer and spins it about its own up axis while the
// coating stages run; carries the roasting smoke.
class SkewerStand : public engine::Component {
public:
    struct AnimationInfo {
        float velocity = 0.1f;
        engine::AnimationCurve velocityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float angularVelocity = 0.1f;
        engine::AnimationCurve angularVelocityCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    // Authored.
    engine::Ref<engine::Transform> skewerParent;
    engine::Ref<engine::Transform> skewerInstallationTransform;
    AnimationInfo skewerInstallationAnimationInfo;
    float skewerRotationSpeed = 90.0f;
    engine::Ref<engine::ParticleSystem> smokeEffect;

    kitchen::Skewer* Skewer() const { return _skewer.Get(); }
    void SetSkewer(kitchen::Skewer* skewer) { _skewer = skewer; }
    engine::Transform* SkewerInstallationTransform() const { return skewerInstallationTransform.Get(); }
    bool IsRotating() const { return _rotation.has_value(); }

    // The skewer hangs under the spinning mount, keeping its world pose.
    void InstallSkewer(kitchen::Skewer* skewer, std::function<void()> callback);
    // One spin at a time; the skewer's touch area goes off.
    void StartSkewerRotation();
    // The mount keeps the angle it reached.
    void StopSkewerRotation();
    void SwitchSmokeEffect(bool value);

protected:
    void OnDisable() override { _rotation.reset(); }

private:
    engine::Routine SkewerRotationRoutine();

    engine::Ref<kitchen::Skewer> _skewer;
    std::optional<engine::RoutineHandle> _rotation;
};

}  // namespace kitchen
