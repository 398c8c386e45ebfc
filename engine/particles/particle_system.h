#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/fresh.h"
#include "engine/core/time.h"
#include "engine/util/math.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4, Box = 5 };
// What a system does to its object once it has stopped by itself: its last
// particle died with nothing more to emit.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

// A start value drawn uniformly between two constants (equal for a constant).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// Where a particle touched a collider; reported by the physics side.
struct ParticleCollisionEvent {
    Vector3 intersection{0.0f};
    Vector3 normal{0.0f};
    Vector3 velocity{0.0f};
    Ref<Component> colliderComponent;
};

// Mixin of components told about particle collisions: on the particle
// system's object (other = the object hit) and on the object hit (other =
// the particle system's object).
class ParticleCollisionReceiver {
public:
    virtual ~ParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

// Emits and moves particles in scaled time (unscaled with
// main.useUnscaledTime), stepped after the frame's Update. Nothing is drawn
// headless, but every particle is real: counts follow the emission rate and
// bursts, and particles move, fall and die.
//
// Randomness comes from the system's own generator, seeded from randomSeed
// whenever playback starts from the beginning, so a run repeats exactly and
// the game's global generator is never touched.
//
// Playing: emitting, or a finished non-looping system whose particles still
// live. Stop lets the live particles die out (stopping: neither playing nor
// stopped) or clears them. A system is alive while it has particles or will
// emit more. Deactivating the object stops and clears it; activating it
// plays it when playOnAwake. Systems on child objects follow the parent's
// calls when withChildren is true.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position{0.0f};  // in the simulation space
        Vector3 velocity{0.0f};
        float remainingLifetime = 0.0f;
        float startLifetime = 0.0f;
        float startSize = 1.0f;
        Color startColor = Color::White;
    };

    struct MainModule {
        float duration = 5.0f;  // one emission cycle, at least 0.05 s
        bool loop = true;
        float startDelay = 0.0f;
        ParticleRange startLifetime{5.0f};
        ParticleRange startSpeed{5.0f};
        ParticleRange startSize{1.0f};
        Color startColor = Color::White;
        // Times the world's gravity (0, −9.81, 0).
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        // Lets a copied effect end itself.
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    // Sphere: from inside the sphere, outwards. Cone: from the disc of
    // radius on the local xy plane, along +z, spreading up to angle degrees
    // towards the rim. Box: from inside a box of scale, along +z.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;
        Vector3 scale{1.0f};
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds (from the start when restart) and pauses:
    // Simulate(0) followed by Play rewinds an effect.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const;
    bool isPaused() const;
    bool isStopped() const;
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(run_->particles.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(run_->time); }

    // Copies the live particles into buffer, at most buffer.size(); the
    // number copied.
    int GetParticles(std::vector<Particle>& buffer) const;
    // The first size entries become the live particles (those with no
    // lifetime left are dropped; at most maxParticles).
    void SetParticles(const std::vector<Particle>& particles, int size);

    // Collision records of this step with one object; the number found.
    int GetCollisionEvents(GameObject* other, std::vector<ParticleCollisionEvent>& out) const;
    // Called by the physics side; receivers hear of it after this step.
    void ReportCollision(GameObject& other, const ParticleCollisionEvent& event);

    // Internal: one frame of simulation.
    void StepFrame(const FrameTimes& now);
    void Simulation(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused, Stopping };
    struct Collision {
        Ref<GameObject> other;
        ParticleCollisionEvent event;
    };
    struct Run {
        State state = State::Stopped;
        bool emitting = false;
        double time = 0.0;
        double delayLeft = 0.0;
        double rateCarry = 0.0;
        std::uint32_t rng = 0;
        std::vector<Particle> particles;
        std::vector<Collision> collisions;   // reported during this step
        std::vector<Collision> delivered;    // readable in the callbacks
    };

    std::vector<ParticleSystem*> Family(bool withChildren);
    std::vector<const ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void Restart();
    void EmitOver(double seconds);
    void Spawn(int count);
    float Random01();
    float Draw(const ParticleRange& r);
    void DeliverCollisions();
    void ApplyStopAction();

    detail::Fresh<Run> run_;
};

}  // namespace engine
