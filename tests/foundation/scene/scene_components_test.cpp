/*
 * Exercises scene components by building small object trees, calling the components and reading
 * back the visible state. The particle tests pass their own time step to CustomUpdate, so expected
 * velocities are plain products. The scaling tests instead advance the engine frame by frame,
 * because that work is spread over several steps. The bus and relay tests register listeners,
 * raise events by name and count what arrives. Object and component setup order matters in several
 * cases, notably where a particle system is added after the component that needs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "foundation/scene/animation_event_controller.h"
#include "foundation/scene/custom_particle_system_gravity.h"
#include "foundation/scene/debug_gizmo_object.h"
#include "foundation/scene/event_manager.h"
#include "foundation/scene/object_scaler.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::Vector3;
using Particle = engine::ParticleSystem::Particle;

class SceneComponentsTest : public testing::EngineTest {
protected:
    // A system that does nothing by itself, holding count resting particles.
    static engine::ParticleSystem* Particles(GameObject* go, int count) {
        // An existing system is reused, so a second call on the same object changes its particle
        // count instead of adding another system. Playback, gravity and emission are switched off
        // once, when the system is made; otherwise they could alter the velocities or counts the
        // tests compare.
        auto* system = go->GetComponent<engine::ParticleSystem>();
        if (!system) {
            system = go->AddComponent<engine::ParticleSystem>();
            system->main.playOnAwake = false;
            system->main.gravityModifier = 0.0f;
            system->emission.rateOverTime = 0.0f;
        }
        // Current and starting lifetime are both 100, far above the time steps used here, so none
        // of the particles expires during a test.
        Particle resting;
        resting.remainingLifetime = resting.startLifetime = 100.0f;
        system->SetParticles(std::vector<Particle>(count, resting), count);
        return system;
    }
};

TEST_F(SceneComponentsTest, ParticleGravityTurnsTheAuthoredYOntoTheParticlesZ) {
    GameObject* go = GameObject::Create("Effect");
    engine::ParticleSystem* system = Particles(go, 3);
    auto* gravity = go->AddComponent<CustomParticleSystemGravity>();
    // The two authored axes get different values so that a swap shows. Over 1/60 s, z = 2 gives a
    // y velocity of about 0.0333, and y = -9.81 gives a z velocity of about -0.1635.
    gravity->gravity = Vector3(0.0f, -9.81f, 2.0f);
    gravity->CustomUpdate(1.0f / 60.0f);
    std::vector<Particle> out(3);
    ASSERT_EQ(system->GetParticles(out), 3);
    for (const Particle& p : out) {
        EXPECT_NEAR(p.velocity.x, 0.0f, 1e-6f);
        EXPECT_NEAR(p.velocity.y, 2.0f / 60.0f, 1e-5f);
        EXPECT_NEAR(p.velocity.z, -9.81f / 60.0f, 1e-5f);
    }
}

TEST_F(SceneComponentsTest, ParticleGravityBufferGrowsToTheLargestCountAndNeverShrinks) {
    GameObject* go = GameObject::Create("Effect");
    Particles(go, 10);
    auto* gravity = go->AddComponent<CustomParticleSystemGravity>();
    struct Step {
        int alive;
        size_t buffer;
    };
    // The order is the point: 10 fills the buffer exactly, 20 forces it to grow, and 5 must leave
    // it at 20 while the alive count still drops to 5. Code that walks the buffer therefore has to
    // stop at the alive count, not at the buffer size.
    for (const Step& step : {Step{10, 10}, Step{20, 20}, Step{5, 20}}) {
        Particles(go, step.alive);
        gravity->CustomUpdate(0.1f);
        EXPECT_EQ(gravity->BufferSize(), step.buffer) << step.alive;
        EXPECT_EQ(gravity->NumParticlesAlive(), step.alive);
    }
}

TEST_F(SceneComponentsTest, ParticleGravityRefreshFindsASystemAddedLaterBelowIt) {
    GameObject* root = GameObject::Create("Effect");
    // Both gravity components are added before any particle system exists, so neither can find one
    // when it wakes.
    auto* top = root->AddComponent<CustomParticleSystemGravity>();
    GameObject* child = GameObject::Create("Sparks", root->GetTransform());
    auto* below = child->AddComponent<CustomParticleSystemGravity>();
    below->gravity = Vector3(0.0f, 0.0f, 6.0f);
    engine::ParticleSystem* system = Particles(child, 1);
    below->CustomUpdate(0.5f);  // no system when it woke: nothing moves
    std::vector<Particle> out(1);
    system->GetParticles(out);
    EXPECT_EQ(out[0].velocity, Vector3(0.0f));
    // Refresh is called on the root's component, yet the child's component has to pick up its
    // system, so the call reaches down the hierarchy. Afterwards the authored z of 6 over 0.5 s
    // gives a y velocity of 3.
    top->Refresh();
    below->CustomUpdate(0.5f);
    system->GetParticles(out);
    EXPECT_NEAR(out[0].velocity.y, 3.0f, 1e-5f);
}

TEST_F(SceneComponentsTest, ScaleAndDestroyStepsTowardTheEndScaleAndDestroysWithoutTheLastStep) {
    engine::Engine::SetFrameTime(0.2);
    engine::Engine::Step();  // the first step reads the last frame's time
    GameObject* go = GameObject::Create("Piece");
    go->GetTransform()->SetLocalScale(Vector3(2.0f));
    // The Ref turns false once the object is destroyed, so the end of the run can be checked
    // without touching the raw pointer.
    engine::Ref<GameObject> ref(go);
    // The first scaling step happens inside this call, before the next engine step. The scale goes
    // from 2 to 0 in 0.5 s, so at 0.2 s it has covered 40 percent and stands at 1.2, and at 0.4 s
    // it stands at 0.4.
    go->AddComponent<ObjectScaler>()->ScaleAndDestroy(go->GetTransform(), 0.0f, 0.5f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.2f, 1e-5f);  // timer 0.2: 60 %
    engine::Engine::Step();
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 0.4f, 1e-5f);  // timer 0.4: 20 %
    engine::Engine::Step();                                            // timer 0.6: destroyed
    EXPECT_FALSE(ref);
}

TEST_F(SceneComponentsTest, ScaleAndDestroyEndsWhenItsObjectGoesFirst) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* piece = GameObject::Create("Piece");
    // The scaler sits on one object and scales another, so the holder can be destroyed while the
    // piece lives on. Ten seconds is long enough that the run is still going when that happens.
    holder->AddComponent<ObjectScaler>()->ScaleAndDestroy(piece->GetTransform(), 0.0f, 10.0f);
    engine::Engine::Step();
    const float before = piece->GetTransform()->GetLocalScale().x;  // after the first step
    // Immediate destruction removes the holder before the next step, so the three steps that
    // follow must not change the scale at all. That is why the comparison below is exact.
    engine::DestroyImmediate(holder);
    engine::Engine::Step(3);
    EXPECT_EQ(piece->GetTransform()->GetLocalScale().x, before);
    EXPECT_TRUE(piece->ActiveInHierarchy());
}

// Counts its calls, as a listener of the bus.
struct Counter : engine::Component {
    int calls = 0;
    void Hit() { ++calls; }
};

TEST_F(SceneComponentsTest, EventBusCallsTheListenersOfANameOnce) {
    GameObject* go = GameObject::Create("Bus");
    auto* bus = go->AddComponent<EventManager>();
    auto* a = go->AddComponent<Counter>();
    auto* b = go->AddComponent<Counter>();
    // Each callback is bound to one component and kept as a value, since the bus has to recognise
    // the same callback again to refuse a duplicate and to remove it later.
    const auto hitA = engine::Callback<>::Of(a, &Counter::Hit);
    const auto hitB = engine::Callback<>::Of(b, &Counter::Hit);
    bus->StartListening("open", hitA);  // before Init: ignored
    bus->Init();
    bus->StartListening("open", hitA);
    bus->StartListening("open", hitA);  // a second copy is refused
    bus->StartListening("close", hitB);
    bus->Init();  // keeps the map
    // One call on a proves three things together: the listener added before Init was dropped, the
    // duplicate was refused, and the second Init did not clear the map.
    bus->TriggerEvent("open");
    bus->TriggerEvent("nobody");
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 0);
    bus->StopListening("open", hitA);
    // Removing a listener from a name the bus does not know has to be harmless, and the close
    // listener must still be reached afterwards.
    bus->StopListening("missing", hitA);
    bus->TriggerEvent("open");
    bus->TriggerEvent("close");
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
}

TEST_F(SceneComponentsTest, AnimationEventsReachListenersUntilTheRelayIsDestroyed) {
    GameObject* go = GameObject::Create("Pan");
    auto* relay = go->AddComponent<AnimationEventController>();
    relay->FireEvent("toss");  // nobody listens: nothing happens
    std::vector<std::string> heard;
    // The first toss was fired before this listener existed and is not replayed, so heard ends
    // with a single entry.
    relay->AnimationEvent().AddListener([&heard](std::string name) { heard.push_back(name); });
    relay->FireEvent("toss");
    relay->debugTossEventBody.eventName = "toss";
    relay->debugTossEventBody.pushForce = MinMaxFloat(1.0f, 2.0f);
    // Writes the authored body as JSON into the string field. It raises no event, which the final
    // check on heard confirms.
    relay->CreateTossEventBody();
    const nlohmann::json body = nlohmann::json::parse(relay->debugTossEventBodyString);
    EXPECT_EQ(body["eventName"], "toss");
    EXPECT_EQ(body["pushForce"]["max"], 2.0);
    // pushTilt was not assigned in this test, but its range is still written out with its keys.
    EXPECT_TRUE(body["pushTilt"].contains("min"));
    EXPECT_EQ(heard, std::vector<std::string>{"toss"});
}

TEST_F(SceneComponentsTest, DebugMarkerIsANewObjectOfItsOwn) {
    DebugGizmoObject* marker = DebugGizmoObject::Create();
    ASSERT_NE(marker, nullptr);
    // Create returns the component, not the object, and the cached transform is already filled
    // when it returns.
    EXPECT_EQ(marker->CachedTransform(), marker->GetTransform());
    EXPECT_FLOAT_EQ(marker->radius, 0.5f);
    EXPECT_EQ(marker->GetTransform()->GetParent(), nullptr);
}

}  // namespace
}  // namespace kitchen
