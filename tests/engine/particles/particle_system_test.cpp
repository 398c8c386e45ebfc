/*
 * Drives ParticleSystem through its public calls and counts or reads back the particles after a
 * known number of engine frames. The fixture fixes the frame time at 0.1 s, so the expected counts
 * follow from rate, burst time, lifetime and duration by plain arithmetic. Most tests take a
 * system that is not yet playing from Make, set its modules, call Play and then step the engine,
 * because Play by itself emits nothing. HitRecorder sits on both sides of a reported collision to
 * note who was told and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

class ParticleSystemTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ten frames make one second; the step counts and expected numbers in these tests depend
        // on this value.
        engine::Engine::SetFrameTime(0.1);
    }
    // A system that plays when asked, with particles that outlive the test
    // unless a lifetime is given.
    ParticleSystem* Make(float rate, float lifetime = 100.0f, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create("Effect", parent);
        // The object is inactive while the component is added and set up. On an active object
        // AddComponent would start the system at once, before playOnAwake could be turned off.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = lifetime;
        ps->emission.rateOverTime = rate;
        go->SetActive(true);
        return ps;
    }
};

// One row of the rate table: expected is rate * frames * 0.1 s, so 25 a second over 4 frames gives
// 10. Rows are filled by position, so the field order matters.
struct RateCase {
    float rate;
    int frames;
    int expected;
};

TEST_F(ParticleSystemTest, CountFollowsTheRateOverTime) {
    const RateCase cases[] = {{10, 10, 10}, {10, 15, 15}, {25, 4, 10}, {3, 10, 3}, {0, 20, 0}};
    for (const RateCase& c : cases) {
        ParticleSystem* ps = Make(c.rate);
        ps->Play();
        EXPECT_EQ(ps->particleCount(), 0) << "emission happens as time passes";
        engine::Engine::Step(c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected) << "rate " << c.rate << " after " << c.frames << " frames";
        // Each case gets a fresh system, and the old one goes at once so that it is not stepped
        // along with the next.
        engine::DestroyImmediate(ps->GetGameObject());
    }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
    ParticleSystem* ps = Make(0);
    ps->main.duration = 1.0f;
    // A burst fires in the step that starts at its time. The one at 0 comes with step 1, the one
    // at 0.5 with step 6 (0.5 to 0.6 s), and step 11 begins the second loop: 5, then 8, then 13.
    ps->emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->Play();
    engine::Engine::Step();
    EXPECT_EQ(ps->particleCount(), 5);
    engine::Engine::Step(4);
    EXPECT_EQ(ps->particleCount(), 5) << "0.5 s not reached yet";
    engine::Engine::Step();
    EXPECT_EQ(ps->particleCount(), 8);
    engine::Engine::Step(5);
    EXPECT_EQ(ps->particleCount(), 13) << "the next loop starts with its burst at 0";

    ParticleSystem* once = Make(0);
    once->main.loop = false;
    once->main.duration = 1.0f;
    once->emission.bursts = {{0.0f, 4}};
    // The burst asks for 4 and the cap leaves 3. With a lifetime of 100 s they outlast the 30
    // frames, which keeps isPlaying true long after the 1 s duration.
    once->main.maxParticles = 3;
    once->Play();
    engine::Engine::Step(30);
    EXPECT_EQ(once->particleCount(), 3) << "one burst, capped at maxParticles";
    EXPECT_TRUE(once->isPlaying()) << "a finished system plays on while its particles live";
    EXPECT_FALSE(once->isEmitting());
}

TEST_F(ParticleSystemTest, StopLetsTheLiveParticlesDieOut) {
    ParticleSystem* ps = Make(10, 0.55f);
    ps->Play();
    engine::Engine::Step(10);
    // One a frame, born at the end of the frame: ages 0 to 0.5 are alive.
    EXPECT_EQ(ps->particleCount(), 6);

    // Stop without arguments ends emission only. Until the last particle dies the system is
    // neither playing nor stopped, so callers have to tell isPlaying, isStopped and IsAlive apart.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    EXPECT_TRUE(ps->IsAlive());
    // Ages 0 to 0.5 become 0.3 to 0.8, and those of 0.3, 0.4 and 0.5 are under the 0.55 s
    // lifetime. Three more frames bring the youngest to 0.6, so none is left.
    engine::Engine::Step(3);
    EXPECT_EQ(ps->particleCount(), 3) << "no new particles, the old ones age";
    engine::Engine::Step(3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    engine::Engine::Step(2);
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsByItself) {
    ParticleSystem* ps = Make(10, 0.25f);
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    // The delay comes before the duration: 5 frames of waiting, then 10 of emission. The last
    // particle lives 0.25 s, so the 3 frames after that finish the effect.
    ps->main.startDelay = 0.5f;
    ps->Play();
    engine::Engine::Step(5);
    EXPECT_EQ(ps->particleCount(), 0) << "still in its start delay";
    EXPECT_TRUE(ps->IsAlive());
    engine::Engine::Step(10);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    engine::Engine::Step(3);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, AnEffectThatEndsByItselfAppliesItsStopAction) {
    const struct {
        engine::ParticleSystemStopAction action;
        bool active, alive;
    } cases[] = {{engine::ParticleSystemStopAction::None, true, true},
                 {engine::ParticleSystemStopAction::Disable, false, true},
                 {engine::ParticleSystemStopAction::Destroy, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ParticleSystem* ps = Make(10, 0.25f);
        // The Ref turns false once the object is destroyed, which a raw pointer could not show.
        // That is why it is tested before ActiveSelf is read again below.
        engine::Ref<engine::GameObject> object(ps->GetGameObject());
        ps->main.loop = false;
        ps->main.duration = 0.5f;
        ps->main.stopAction = c.action;
        ps->Play();
        // Emission ends after 5 frames but the newest particle has 0.25 s to live, so the stop
        // action must wait. The 4 frames that follow outlast it.
        engine::Engine::Step(5);
        ASSERT_TRUE(object->ActiveSelf()) << "still playing its last particles";
        engine::Engine::Step(4);
        EXPECT_EQ(static_cast<bool>(object), c.alive);
        if (object) {
            EXPECT_EQ(object->ActiveSelf(), c.active);
        }
    }
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheParentWhenAsked) {
    ParticleSystem* parent = Make(10);
    ParticleSystem* child = Make(10, 100.0f, parent->GetTransform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    engine::Engine::Step(2);
    EXPECT_EQ(child->particleCount(), 2);

    // The argument false keeps the call to the parent alone. Play, Clear and IsAlive without it
    // take in the child systems too.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Clear();
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
    EXPECT_TRUE(parent->IsAlive()) << "the child still emits";
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, RewindAndPlayStartsTheEffectAgain) {
    ParticleSystem* ps = Make(0);
    ps->emission.bursts = {{0.0f, 6}};
    ps->Play();
    engine::Engine::Step(3);
    // Simulating zero seconds with restart clears the particles and goes back to time 0, where the
    // system stays paused. No time passes, so the burst at 0 is still due and fires in the first
    // step after Play.
    ps->Simulate(0.0f, true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPaused());
    engine::Engine::Step();
    EXPECT_EQ(ps->particleCount(), 0) << "paused until played";
    ps->Play();
    engine::Engine::Step();
    EXPECT_EQ(ps->particleCount(), 6);

    // The count stays at 6 and does not become 12: the restart drops the earlier particles before
    // the burst is fired again.
    ps->Simulate(1.2f, true, true);
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_NEAR(ps->time(), 1.2f, 1e-4f);
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndCanBeRewritten) {
    ParticleSystem* ps = Make(0);
    ps->emission.bursts = {{0.0f, 3}};
    ps->main.startSpeed = 2.0f;
    ps->main.gravityModifier = 1.0f;
    ps->shape.enabled = false;  // from the origin along +z
    ps->GetGameObject()->GetTransform()->SetPosition({0, 10, 0});
    ps->Play();
    engine::Engine::Step();

    std::vector<ParticleSystem::Particle> buffer(2);
    EXPECT_EQ(ps->GetParticles(buffer), 2) << "no more than the buffer holds";
    // Gravity has not touched the velocity yet, because particles are born at the end of the step.
    EXPECT_EQ(buffer[0].velocity, Vector3(0, 0, 2));
    buffer.resize(3);
    ASSERT_EQ(ps->GetParticles(buffer), 3);
    for (auto& p : buffer) p.velocity = Vector3(1, 0, 0);
    // SetParticles drops this one, so the two before it make up the live set.
    buffer[2].remainingLifetime = 0.0f;
    ps->SetParticles(buffer, 3);
    EXPECT_EQ(ps->particleCount(), 2) << "a particle without lifetime is dropped";

    engine::Engine::Step();
    ASSERT_EQ(ps->GetParticles(buffer), 2);
    // One step of gravity adds -9.81 * 0.1 = -0.981, and a velocity of 1 along x moves the
    // particle 0.1.
    EXPECT_NEAR(buffer[0].velocity.y, -0.981f, 1e-4f);
    EXPECT_NEAR(buffer[0].position.x, 0.1f, 1e-5f);

    // Local particles travel with their object; world ones stay put.
    ps->GetGameObject()->GetTransform()->SetPosition({5, 10, 0});
    auto* renderer = ps->GetGameObject()->AddComponent<engine::ParticleSystemRenderer>();
    // The object's x of 5 plus the local offset of 0.1.
    EXPECT_NEAR(renderer->GetBounds().center.x, 5.1f, 1e-4f);
}

TEST_F(ParticleSystemTest, RandomDrawsRepeatPerSeedAndLeaveTheGlobalGeneratorAlone) {
    // Builds a new system for each call, so equal results can only come from the seed. The
    // particles are copied out before the object is destroyed.
    auto positions = [this](std::uint32_t seed) {
        ParticleSystem* ps = Make(0);
        ps->randomSeed = seed;
        ps->main.startSpeed = engine::ParticleRange(1.0f, 3.0f);
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission.bursts = {{0.0f, 4}};
        ps->Play();
        engine::Engine::Step();
        std::vector<ParticleSystem::Particle> out(4);
        ps->GetParticles(out);
        engine::DestroyImmediate(ps->GetGameObject());
        return out;
    };
    engine::Random::InitState(7);
    const auto before = engine::Random::GetState();
    const auto a = positions(42), b = positions(42), c = positions(43);
    // Three systems have drawn speeds and positions by now, yet the global state is as it was:
    // they draw from a generator of their own.
    EXPECT_EQ(engine::Random::GetState(), before);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        const float speed = glm::length(a[i].velocity);
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        // The particles are newly born and have not travelled, so their x and y still lie within
        // the emitter's radius of 1.
        EXPECT_LE(glm::length(glm::vec2(a[i].position)), 1.0f + 1e-5f) << "on the cone's base disc";
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysOnAwake) {
    auto* go = engine::GameObject::Create("Puff");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake by default";
    engine::Engine::Step(5);
    // Default settings emit 10 a second, hence 5 in half a second.
    EXPECT_EQ(ps->particleCount(), 5);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isStopped()) << "an inactive system does not play";
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

// Notes the name of the other object at each message. On an object that has a ParticleSystem it
// also stores how many collision events that system holds for the other object; elsewhere events
// stays 0.
class HitRecorder : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    std::vector<std::string> hits;
    int events = 0;
    void OnParticleCollision(engine::GameObject& other) override {
        hits.push_back(other.GetName());
        if (auto* ps = GetComponent<ParticleSystem>()) {
            std::vector<engine::ParticleCollisionEvent> list;
            events = ps->GetCollisionEvents(&other, list);
        }
    }
};

TEST_F(ParticleSystemTest, ReportedCollisionsReachBothSidesAfterTheStep) {
    ParticleSystem* ps = Make(0);
    auto* mine = ps->GetGameObject()->AddComponent<HitRecorder>();
    auto* piece = engine::GameObject::Create("Piece");
    auto* theirs = piece->AddComponent<HitRecorder>();
    ps->Play();
    // Two reports against the same object are gathered until the step, then sent as one message to
    // each side. The single hit and the event count of 2 show the difference.
    ps->ReportCollision(*piece, {});
    ps->ReportCollision(*piece, {});
    EXPECT_TRUE(mine->hits.empty());
    engine::Engine::Step();
    EXPECT_EQ(mine->hits, std::vector<std::string>{"Piece"});
    EXPECT_EQ(mine->events, 2);
    EXPECT_EQ(theirs->hits, std::vector<std::string>{"Effect"});
    // Reports are used up by the step that delivers them, so a second step sends nothing new.
    engine::Engine::Step();
    EXPECT_EQ(mine->hits.size(), 1u);
}

}  // namespace
