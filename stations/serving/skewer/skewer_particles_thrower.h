#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/reactive/disposable.h"
#include "foundation/feedback/periodic_feedback.h"
#include "stations/ingredients/hands/hand_place.h"

namespace kitchen {

// The coating tool moved round the spinning skewer: while it throws it
// emits its coat, aims a ray along its nozzle every frame and marks where
// the ray meets an ingredient piece. The coat's particles paint the pieces
// (a particle painter on the coat's effect).
class SkewerParticlesThrower : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::ParticleSystem> hitPointEffect;
    engine::Ref<engine::Transform> raycastStartPoint;
    float raycastDistance = 30.0f;
    engine::Ref<engine::Transform> raycastHitPoint;
    engine::Ref<kitchen::HandPlace> handPlace;
    PeriodicFeedback feedback;

    void SetIsActive(bool active) { GetGameObject()->SetActive(active); }
    kitchen::HandPlace* HandPlace() const { return handPlace.Get(); }
    bool IsThrowing() const { return _raycast.IsActive(); }

    void Play();
    void Stop();
    // Moves the marker (and the hit effect) to where the aim ray meets a
    // piece on "CuttableForward"; a miss stops the effect and leaves the marker.
    void ProcessRaycast();

private:
    engine::DisposableSlot _raycast;
};

}  // namespace kitchen
