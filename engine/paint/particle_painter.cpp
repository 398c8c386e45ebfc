/*
 * Turns particle hits into paint. After the updates it takes the particles out of the system,
 * casts a ray along the path each one covered in the frame, paints and reports the hits, and puts
 * the particles back with those that hit marked dead.
 */
#include "engine/paint/particle_painter.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/paint/paintable.h"

namespace engine {

void ParticlePainter::LateUpdate() {
    auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    // The same clock and speed as the system's own step, so the ray is as long as the particle's
    // flight.
    const float dt = (system->main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) *
                     system->main.simulationSpeed;
    if (dt <= 0.0f) return;
    // GetParticles fills no more than the buffer holds, so the buffer is sized first.
    buffer_.resize(size_t(system->particleCount()));
    const int n = system->GetParticles(buffer_);
    const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const glm::mat4 toWorld = local ? GetTransform()->LocalToWorldMatrix() : glm::mat4(1.0f);
    bool died = false;
    for (int i = 0; i < n; ++i) {
        ParticleSystem::Particle& p = buffer_[size_t(i)];
        // The stretch the particle flew this frame, in the world.
        const Vector3 to = Vector3(toWorld * glm::vec4(p.position, 1.0f));
        // The zero w keeps the translation out, as a step is a direction and not a point.
        const Vector3 step = Vector3(toWorld * glm::vec4(p.velocity * dt, 0.0f));
        const float length = glm::length(step);
        if (length < 1e-6f) continue;
        RaycastHit hit;
        // The ray starts where the step began. At speed 10 and a dt of 0.02 it runs 0.2 up to the
        // present position.
        if (!Physics::Raycast(to - step, step / length, hit, length, layerMask)) continue;
        Collider* collider = hit.collider.Get();
        if (!collider) continue;
        if (auto* paintable = collider->GetGameObject()->GetComponentInParent<Paintable>())
            painted_ += paintable->PaintSphere(hit.point, brushRadius, color, opacity);
        // Reported even when the object takes no paint.
        ParticleCollisionEvent event;
        event.intersection = hit.point;
        event.normal = hit.normal;
        event.velocity = Vector3(toWorld * glm::vec4(p.velocity, 0.0f));
        event.colliderComponent = collider;
        system->ReportCollision(*collider->GetGameObject(), event);
        // SetParticles leaves out particles with no lifetime left, which is what removes this one.
        p.remainingLifetime = 0.0f;
        died = true;
    }
    if (died) system->SetParticles(buffer_, n);
}

}  // namespace engine
