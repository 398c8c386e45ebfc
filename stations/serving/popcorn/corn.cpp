/*
 * Keeps the list of kernels still on the cob and derives the progress from how far it has shrunk.
 * Initialize fixes the starting count, so the list must be filled before it runs; PillGrain and
 * PillAllGrains then take kernels off and hand them to physics. Rotation runs apart from this in a
 * coroutine that reads the speed UpdateRotationSpeed last stored.
 */
#include "stations/serving/popcorn/corn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace kitchen {

void Corn::Initialize() {
    run_.initialGrainsCount = static_cast<int>(grains.size());
    PillProgress().SetValue(run_.initialGrainsCount > 0 ? 0.0f : 1.0f);
}

// The kernel moves up to the cob's own parent, so it no longer turns with the cob once it falls.
void Corn::Loosen(CornGrain& grain) {
    engine::Transform* t = grain.GetTransform();
    t->SetParent(GetTransform()->GetParent(), true);
    grain.Pill(force.Random(), forceMode, torque.Random(), torqueMode);
}

void Corn::PillGrain(CornGrain* grain) {
    // Being in the list is what makes a kernel loosenable: a second touch, a foreign kernel or
    // null finds no entry and changes nothing.
    const auto it = std::find_if(grains.begin(), grains.end(),
                                 [grain](const engine::Ref<CornGrain>& g) { return grain && g.Get() == grain; });
    if (it == grains.end()) return;
    grains.erase(it);
    Loosen(*grain);
    const int initial = run_.initialGrainsCount;
    // With 40 kernels at the start and 30 left, the progress is 0.25.
    PillProgress().SetValue(initial > 0 ? 1.0f - static_cast<float>(grains.size()) / static_cast<float>(initial) : 1.0f);
    const double now = engine::Time::TimeSinceStart();
    // Limits only the feedback; kernels loosened within the delay still fall and count. The
    // initial time lies far in the past, so the first kernel plays it at once.
    if (engine::TimeReached(now, run_.lastFeedbackTime + delayBetweenGrainPillFeedbacks)) {
        grainPillFeedback.Play();
        run_.lastFeedbackTime = now;
    }
}

void Corn::PillAllGrains() {
    // The list is cleared after the loop, since erasing inside it would invalidate the iteration.
    for (const engine::Ref<CornGrain>& g : grains)
        if (CornGrain* grain = g.Get()) Loosen(*grain);
    grains.clear();
    PillProgress().SetValue(1.0f);
}

void Corn::StartRotation() {
    // A running coroutine is kept, as a second one would double the turn per frame.
    if (run_.rotation) return;
    run_.rotation = StartCoroutine(RotationRoutine());
}

void Corn::StopRotation() {
    if (!run_.rotation) return;
    StopCoroutine(*run_.rotation);
    run_.rotation.reset();
}

void Corn::UpdateRotationSpeed(float factor) {
    // The curve sees only the magnitude and the sign is put back afterwards. With the default
    // linear curve and 120 degrees per second, -0.5 gives -60.
    const float sign = factor < 0.0f ? -1.0f : 1.0f;
    run_.currentRotationSpeed = sign * rotationSpeedCurve.Evaluate(std::fabs(factor)) * maxRotationSpeed;
}

engine::Routine Corn::RotationRoutine() {
    co_await engine::NextFrame{};
    while (true) {
        // The speed is read each frame, so changes apply without a restart; 60 degrees per second
        // over 0.02 seconds turns the cob by 1.2 degrees.
        const engine::Quaternion turn = glm::angleAxis(glm::radians(run_.currentRotationSpeed * engine::Time::DeltaTime()),
                                                       engine::Vector3(0.0f, 1.0f, 0.0f));
        GetTransform()->SetLocalRotation(GetTransform()->GetLocalRotation() * turn);
        co_await engine::NextFrame{};
    }
}

void Corn::CreateGrains() {
    grains.clear();
    engine::Transform* root = grainsRoot.Get();
    if (!root) return;
    for (engine::Renderer* renderer : root->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject* go = renderer->GetGameObject();
        if (go == root->GetGameObject()) continue;
        CornGrain* grain = go->GetComponent<CornGrain>();
        if (!grain) grain = go->AddComponent<CornGrain>();
        // Trigger, kinematic and weightless is the resting state that CornGrain::Pill later
        // undoes.
        if (engine::Collider* collider = grain->CachedCollider()) collider->SetIsTrigger(true);
        if (engine::Rigidbody* body = grain->CachedRigidbody()) {
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
        }
        // A kernel object with several renderers comes up more than once, but must count once or
        // the progress could not reach 1 by single kernels.
        if (std::none_of(grains.begin(), grains.end(), [grain](const engine::Ref<CornGrain>& g) { return g.Get() == grain; }))
            grains.emplace_back(grain);
    }
}

}  // namespace kitchen
