/*
 * Runs particle systems: play state, emission, motion and the delivery of collisions. A subsystem
 * calls StepFrame on its systems each frame, which simulates and then delivers the queued
 * collisions. The state lives in run_: state says whether time advances, while emitting says
 * whether new particles come, and a system is finished when it neither emits nor holds particles.
 * The control calls act on the family, this system and those below it, unless told not to.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/internal/component_list.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kMinDuration = 0.05f;
constexpr float kSimulateStep = 0.02f;

// Steps every live particle system after the frame's Update, in creation order.
class ParticleSubsystem : public Subsystem {
public:
    ParticleSubsystem() : Subsystem(110) { Engine::AddSubsystem(this); }
    ComponentList<ParticleSystem> systems;

    void Add(ParticleSystem* p) { systems.Add(p); }
    void OnUpdate(const FrameTimes& now) override {
        // A step can run receivers and stop actions that destroy other systems, so each reference
        // is checked just before use.
        for (const auto& s : systems.Live())
            if (ParticleSystem* p = s.Get()) p->StepFrame(now);
    }
    void OnReset() override { systems.Clear(); }
};

// Built on first use, which is also when the subsystem registers with the engine.
ParticleSubsystem& Systems() {
    static ParticleSubsystem s;
    return s;
}

std::uint32_t Seeded(std::uint32_t seed) {
    // xorshift32 never leaves 0, so a zero seed is mixed first.
    std::uint32_t s = seed * 2654435761u + 0x9E3779B9u;
    // The mixing itself maps one seed to 0, which the generator could never leave, so that result
    // is replaced.
    return s == 0 ? 0x6D2B79F5u : s;
}

}  // namespace

// ---- random draws ----

float ParticleSystem::Random01() {
    std::uint32_t& s = run_->rng;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The top 24 bits fit a float exactly; divided by 2^24 - 1 they give 0 to 1 with both ends
    // possible.
    return static_cast<float>(s >> 8) * (1.0f / 16777215.0f);
}

float ParticleSystem::Draw(const ParticleRange& r) {
    // A fixed value takes nothing from the generator, so turning it into a range shifts all later
    // draws of the run.
    if (r.min == r.max) return r.min;
    return r.min + (r.max - r.min) * Random01();
}

// ---- family ----

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !GetGameObject()) return {this};
    auto all = GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
    // This system first, then the others in hierarchy order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    all.insert(all.begin(), this);
    return all;
}

std::vector<const ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    auto f = const_cast<ParticleSystem*>(this)->Family(withChildren);
    return {f.begin(), f.end()};
}

// ---- control ----

void ParticleSystem::Restart() {
    // Resets the run but leaves state alone; the callers set it. The generator is seeded anew, so
    // equal seeds and settings repeat the same draws.
    Run& r = *run_;
    r.particles.clear();
    r.time = 0.0;
    r.delayLeft = std::max(0.0f, main.startDelay);
    r.rateCarry = 0.0;
    r.rng = Seeded(randomSeed);
    r.emitting = true;
}

void ParticleSystem::PlaySelf() {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    Run& r = *run_;
    switch (r.state) {
        case State::Playing: return;
        // Resumes without a restart: time, particles and the emitting flag stay. A system paused
        // while stopping therefore comes back only to let its particles run out.
        case State::Paused: r.state = State::Playing; return;
        case State::Stopping:
            // Emission starts over; the particles still alive go on.
            {
                // Restart empties the list, so the living particles are moved out first and put
                // back after it.
                auto alive = std::move(r.particles);
                Restart();
                r.particles = std::move(alive);
            }
            break;
        case State::Stopped: Restart(); break;
    }
    r.state = State::Playing;
    Systems().Add(this);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system stays stopped, so a later Play starts it afresh instead of resuming.
    for (ParticleSystem* p : Family(withChildren))
        if (p->run_->state == State::Playing || p->run_->state == State::Stopping) p->run_->state = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        Run& r = *p->run_;
        r.emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) r.particles.clear();
        // With particles left the system goes on in Stopping until Simulation sees the last one
        // die. No stop action runs from here.
        r.state = r.particles.empty() ? State::Stopped : State::Stopping;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        Run& r = *p->run_;
        r.particles.clear();
        // A system that still emits plays on after the clear; one that had only its particles left
        // has nothing more to do.
        if (r.state == State::Stopping || (r.state == State::Playing && !r.emitting)) r.state = State::Stopped;
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* p : Family(withChildren)) {
        Run& r = *p->run_;
        // With restart false a run in progress goes on from where it is, but a stopped one has
        // nothing to continue and starts over.
        if (restart || r.state == State::Stopped) p->Restart();
        // Simulation returns at once when paused or stopped, so the state must be Playing before
        // the steps.
        r.state = State::Playing;
        Systems().Add(p);
        // Short steps keep motion close to that of normal frames. A t of 0.05 runs as 0.02, 0.02
        // and 0.01.
        for (float left = std::max(0.0f, t); left > 0.0f; left -= kSimulateStep)
            p->Simulation(std::min(left, kSimulateStep));
        // A system that ended during the steps stays stopped; the others are held at the reached
        // time until Play.
        if (r.state != State::Stopped) r.state = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* p : Family(withChildren)) {
        const Run& r = *p->run_;
        if (!r.particles.empty()) return true;
        // An emitter counts as alive with no particles yet, as during its start delay, and also
        // while paused.
        if (r.emitting && (r.state == State::Playing || r.state == State::Paused)) return true;
    }
    return false;
}

bool ParticleSystem::isPlaying() const { return run_->state == State::Playing; }
bool ParticleSystem::isPaused() const { return run_->state == State::Paused; }
bool ParticleSystem::isStopped() const { return run_->state == State::Stopped; }
bool ParticleSystem::isEmitting() const { return run_->state == State::Playing && run_->emitting; }

void ParticleSystem::OnEnable() {
    Systems().Add(this);
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Run& r = *run_;
    // Nothing survives being disabled: particles and undelivered collisions are dropped, and no
    // stop action runs.
    r.particles.clear();
    r.collisions.clear();
    r.emitting = false;
    r.state = State::Stopped;
}

// ---- particles ----

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The buffer's size is the limit and is not changed, so an empty buffer receives nothing.
    const auto& live = run_->particles;
    const size_t n = std::min(buffer.size(), live.size());
    std::copy(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(n), buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // A negative size counts as 0, and a size beyond the vector is cut to it.
    const size_t n = std::min(particles.size(), static_cast<size_t>(std::max(size, 0)));
    auto& live = run_->particles;
    live.clear();
    // Dead particles are dropped here and do not use up room under maxParticles.
    for (size_t i = 0; i < n && static_cast<int>(live.size()) < main.maxParticles; ++i)
        if (particles[i].remainingLifetime > 0.0f) live.push_back(particles[i]);
    Run& r = *run_;
    // Only Stopping ends here. A playing system left empty may still emit; if it does not, its
    // next simulated step ends it.
    if (live.empty() && r.state == State::Stopping) r.state = State::Stopped;
}

// ---- collisions ----

int ParticleSystem::GetCollisionEvents(GameObject* other, std::vector<ParticleCollisionEvent>& out) const {
    // Reads the batch being delivered, so it finds events only while receivers are being told; at
    // other times the result is empty.
    out.clear();
    for (const Collision& c : run_->delivered)
        if (c.other.Get() == other) out.push_back(c.event);
    return static_cast<int>(out.size());
}

void ParticleSystem::ReportCollision(GameObject& other, const ParticleCollisionEvent& event) {
    // Only queued: receivers hear of it at the system's next delivery, not inside the caller's
    // loop.
    run_->collisions.push_back({Ref<GameObject>(&other), event});
}

void ParticleSystem::DeliverCollisions() {
    Run& r = *run_;
    if (r.collisions.empty()) return;
    // The batch is moved aside first, so a collision reported by a receiver lands in the queue for
    // the next delivery and does not change the list being walked.
    r.delivered = std::move(r.collisions);
    r.collisions.clear();
    std::vector<Ref<GameObject>> others;
    // Each object is told once, however many particles hit it; the receiver can fetch the single
    // events with GetCollisionEvents.
    for (const Collision& c : r.delivered)
        if (c.other && std::find(others.begin(), others.end(), c.other) == others.end()) others.push_back(c.other);
    const Ref<GameObject> self(GetGameObject());
    auto tell = [](GameObject& target, GameObject& other) {
        // Receivers are collected as references before any is called, because a callback may add
        // or destroy components of the target.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target.Components())
            if (dynamic_cast<ParticleCollisionReceiver*>(c.get()) && !c->IsDestroyRequested())
                receivers.emplace_back(c.get());
        for (const auto& rc : receivers)
            if (Component* c = rc.Get()) dynamic_cast<ParticleCollisionReceiver*>(c)->OnParticleCollision(other);
    };
    for (const auto& o : others) {
        if (!self || !o) break;
        tell(*self, *o);
        // The first call may have destroyed either object, so both are checked again.
        if (self && o) tell(*o, *self);
    }
    run_->delivered.clear();
}

// ---- simulation ----

void ParticleSystem::Spawn(int count) {
    Run& r = *run_;
    const Transform* t = GetTransform();
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // Particles over maxParticles are dropped, not held back for later.
    for (int i = 0; i < count && static_cast<int>(r.particles.size()) < main.maxParticles; ++i) {
        Vector3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
        if (shape.enabled) {
            switch (shape.shapeType) {
                case ParticleSystemShapeType::Sphere: {
                    Vector3 d;
                    // Draws points in a cube until one falls inside the unit ball, which fills the
                    // ball evenly. Points next to the centre are refused, as they give no usable
                    // direction.
                    do {
                        d = Vector3(Random01(), Random01(), Random01()) * 2.0f - 1.0f;
                    } while (math::SqrMagnitude(d) > 1.0f || math::SqrMagnitude(d) < 1e-6f);
                    pos = d * shape.radius;
                    dir = math::Normalize(d);
                    break;
                }
                case ParticleSystemShapeType::Box:
                    // Fills a box centred on the origin; the direction stays +z.
                    pos = Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) * shape.scale;
                    break;
                case ParticleSystemShapeType::Cone:
                default: {
                    // The square root spreads points evenly over the disc: a draw of 0.25 gives
                    // 0.5, since a quarter of the area lies within half the radius.
                    const float rho = std::sqrt(Random01());
                    const float phi = Random01() * 6.2831853f;
                    const Vector3 radial(std::cos(phi), std::sin(phi), 0.0f);
                    pos = radial * (rho * shape.radius);
                    // Without a base radius the direction still spreads over the cone.
                    const float spread = (shape.radius > 0.0f ? rho : std::sqrt(Random01())) * shape.angle * math::Deg2Rad;
                    dir = Vector3(0.0f, 0.0f, std::cos(spread)) + radial * std::sin(spread);
                    break;
                }
            }
        }
        Particle p;
        // The floor means no particle is born dead, even when the drawn lifetime is zero or
        // negative.
        p.startLifetime = p.remainingLifetime = std::max(Draw(main.startLifetime), 1e-4f);
        const float speed = Draw(main.startSpeed);
        p.startSize = Draw(main.startSize);
        p.startColor = main.startColor;
        // In world space the particle is placed once and no longer follows the transform;
        // otherwise it keeps coordinates in the system's own space.
        p.position = world && t ? t->TransformPoint(pos) : pos;
        p.velocity = (world && t ? t->TransformDirection(dir) : dir) * speed;
        r.particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(double seconds) {
    Run& r = *run_;
    double left = seconds;
    // The delay uses up the step first and the rest still emits: 0.01 of delay in a step of 0.02
    // leaves 0.01.
    if (r.delayLeft > 0.0) {
        const double d = std::min(left, r.delayLeft);
        r.delayLeft -= d;
        left -= d;
        if (r.delayLeft > kTimeTolerance) return;
        r.delayLeft = 0.0;
    }
    // The lower bound keeps each cycle longer than zero, so the loop below always moves on.
    const double duration = std::max(main.duration, kMinDuration);
    while (left > kTimeTolerance && r.emitting) {
        const double t0 = r.time;
        const double span = std::min(left, duration - t0);
        const double t1 = t0 + span;
        if (emission.enabled) {
            // Fractions carry over between steps: a rate of 10 at steps of 0.02 adds 0.2 each
            // time, so every fifth step emits one particle.
            r.rateCarry += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * span;
            // Rate times a float span may fall a hair short of a whole particle.
            const double whole = std::floor(r.rateCarry + kTimeTolerance);
            r.rateCarry = std::max(0.0, r.rateCarry - whole);
            Spawn(static_cast<int>(whole));
            // The window includes t0 but not t1, so a burst on the border between two steps fires
            // once. A burst at 0 fires again in each cycle of a loop.
            for (const Burst& b : emission.bursts)
                if (TimeReached(b.time, t0) && !TimeReached(b.time, t1)) Spawn(b.count);
        }
        r.time = t1;
        left -= span;
        // A step may cross the end of a cycle. With duration 1 and time 0.99, a step of 0.03
        // spends 0.01 here, and the other 0.02 falls in the next cycle if looping.
        if (TimeReached(r.time, duration)) {
            if (main.loop) {
                r.time = 0.0;
            } else {
                r.time = duration;
                r.emitting = false;
            }
        }
    }
}

void ParticleSystem::Simulation(float deltaTime) {
    Run& r = *run_;
    if (r.state == State::Paused || r.state == State::Stopped) return;
    const float dt = deltaTime * main.simulationSpeed;
    if (dt > 0.0f) {
        Vector3 gravity(0.0f, kGravity * main.gravityModifier, 0.0f);
        // Local particles move in the system's axes, so gravity is turned into them and still
        // pulls down in the world when the object is tilted.
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local && GetTransform())
            gravity = GetTransform()->InverseTransformDirection(gravity);
        auto& ps = r.particles;
        // Ageing comes before motion and emission, so the dead are not moved and free their room
        // under maxParticles for this step's new ones.
        ps.erase(std::remove_if(ps.begin(), ps.end(),
                                [dt](Particle& p) {
                                    p.remainingLifetime -= dt;
                                    return p.remainingLifetime <= 0.0f;
                                }),
                 ps.end());
        for (Particle& p : ps) {
            // Velocity first, so the position moves with the new speed. ParticlePainter retraces
            // the step from the position and this same velocity.
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
        }
        // Emitting last leaves new particles at their spawn point, at full lifetime, until the
        // next step.
        if (r.state == State::Playing && r.emitting) EmitOver(dt);
    }
    // Checked even when dt is 0, so a system that has run out also ends while time stands still.
    if (r.particles.empty() && !r.emitting) {
        const bool ended = r.state != State::Stopped;
        // The state is set before the action, since disabling or destroying the object can call
        // back into this system.
        r.state = State::Stopped;
        if (ended) ApplyStopAction();
    }
}

void ParticleSystem::ApplyStopAction() {
    GameObject* go = GetGameObject();
    if (!go) return;
    if (main.stopAction == ParticleSystemStopAction::Disable)
        go->SetActive(false);
    else if (main.stopAction == ParticleSystemStopAction::Destroy)
        Destroy(go);
}

void ParticleSystem::StepFrame(const FrameTimes& now) {
    if (!IsActiveAndEnabled()) return;
    Simulation(static_cast<float>(main.useUnscaledTime ? now.unscaledDelta : now.delta));
    // Runs for paused systems too, so collisions already queued still reach their receivers.
    DeliverCollisions();
}

}  // namespace engine
