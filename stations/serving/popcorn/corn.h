#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/feedback/feedback.h"
#include "foundation/values/min_max.h"
#include "stations/serving/popcorn/corn_grain.h"

namespace kitchen {

// The cob over the pan: its kernels come loose one by one as the peeler
// touches them, and it turns while the player holds the pointer down.
class Corn : public engine::Component {
public:
    // Authored; the kernels always get both the force and the torque.
    bool addForce = true;
    bool addTorque = true;
    MinMaxVector3 force;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    MinMaxVector3 torque;
    engine::ForceMode torqueMode = engine::ForceMode::Impulse;
    engine::AnimationCurve rotationSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float maxRotationSpeed = 120.0f;
    engine::Ref<engine::Transform> grainsRoot;
    std::vector<engine::Ref<CornGrain>> grains;
    Feedback grainPillFeedback;
    float delayBetweenGrainPillFeedbacks = 0.2f;

    // Share of kernels loosened, 0..1; a cob without kernels has nothing
    // left to loosen and stands at 1.
    engine::ReactiveProperty<float>& PillProgress() { return *run_.pillProgress; }
    float CurrentRotationSpeed() const { return run_.currentRotationSpeed; }
    double LastPillFeedbackTime() const { return run_.lastFeedbackTime; }
    bool IsRotating() const { return run_.rotation.has_value(); }

    void Initialize();
    void PillGrain(CornGrain* grain);
    // Every kernel still on the cob falls, without feedback.
    void PillAllGrains();
    void StartRotation();
    void StopRotation();
    // factor in -1..1: sign(factor) x curve(|factor|) x maxRotationSpeed.
    void UpdateRotationSpeed(float factor);
    // Rebuilds the kernel list from the renderers under grainsRoot.
    void CreateGrains();

protected:
    void OnDisable() override { run_.rotation.reset(); }

private:
    engine::Routine RotationRoutine();
    void Loosen(CornGrain& grain);

    struct Run {
        std::shared_ptr<engine::ReactiveProperty<float>> pillProgress =
            std::make_shared<engine::ReactiveProperty<float>>(0.0f);
        int initialGrainsCount = 0;
        float currentRotationSpeed = 0.0f;
        std::optional<engine::RoutineHandle> rotation;
        double lastFeedbackTime = -1e9;
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
