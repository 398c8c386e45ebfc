#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;

int g_alive = 0;

class Counted : public engine::Component {
public:
    Counted() { ++g_alive; }
    Counted(const Counted& o) : Component(o) { ++g_alive; }
    ~Counted() override { --g_alive; }
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class DestroyReleaseTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_alive = 0;
    }
};

// Liveness tokens are reused once no handle reads them: a handle to a dead
// object never reads as alive again, however many objects come after it.
TEST_F(DestroyReleaseTest, HandlesTellTheDeadFromTheLivingAsObjectsComeAndGo) {
    std::vector<engine::Ref<engine::GameObject>> dead, alive;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            auto* go = engine::GameObject::Create("dead");
            go->AddComponent<Counted>();
            dead.emplace_back(go);
            engine::Destroy(go);
        }
        Engine::Step();
        // Half the handles let go, so their tokens can serve new objects.
        dead.resize(dead.size() - 20);
        for (int i = 0; i < 30; ++i) alive.emplace_back(engine::GameObject::Create("alive"));
    }
    for (const auto& ref : dead) EXPECT_FALSE(ref);
    for (const auto& ref : alive) EXPECT_TRUE(ref);
    engine::DestroyImmediate(alive.front().Get());
    EXPECT_FALSE(alive.front());
    EXPECT_TRUE(alive.back());
}

TEST_F(DestroyReleaseTest, DestroyedObjectIsFreedAtTheEndOfTheFrame) {
    auto* go = engine::GameObject::Create("gone");
    go->AddComponent<Counted>();
    engine::GameObject::Create("child", go->GetTransform())->AddComponent<Counted>();
    const size_t before = Engine::AllObjects().size();
    ASSERT_EQ(g_alive, 2);
    engine::Destroy(go);
    Engine::Step();
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(Engine::AllObjects().size(), before - 2);
}

// Leaves a marker object under its own object while being destroyed.
class SpawnsChildOnDestroy : public engine::Component {
protected:
    void OnDestroy() override {
        auto* left = engine::GameObject::Create("left behind", GetTransform());
        left->AddComponent<Counted>();
        leftBehind = left;
    }

public:
    static inline engine::Ref<engine::GameObject> leftBehind;
};

TEST_F(DestroyReleaseTest, ObjectParentedUnderADyingObjectByItsHandlersGoesWithIt) {
    auto* go = engine::GameObject::Create("dying");
    go->AddComponent<SpawnsChildOnDestroy>();
    engine::Destroy(go);
    Engine::Step();
    // The child must not outlive its freed parent.
    EXPECT_FALSE(SpawnsChildOnDestroy::leftBehind);
    EXPECT_EQ(g_alive, 0);
    EXPECT_TRUE(Engine::AllObjects().empty());
    Engine::Step(2);
}

TEST_F(DestroyReleaseTest, ParentingToADestroyedObjectIsRefused) {
    auto* dead = engine::GameObject::Create("dead");
    auto* child = engine::GameObject::Create("child");
    engine::DestroyImmediate(dead);  // memory stays until the end of the frame
    engine::LogCapture log;
    child->GetTransform()->SetParent(dead->GetTransform());
    EXPECT_EQ(child->GetTransform()->GetParent(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Can't parent child to a destroyed object"));
    // Made or cloned under it, an object becomes a root of the scene instead.
    auto* made = engine::GameObject::Create("made", dead->GetTransform());
    auto* clone = engine::Instantiate(child, dead->GetTransform());
    Engine::Step(2);
    for (auto* go : {child, made, clone}) {
        EXPECT_EQ(go->GetTransform()->GetParent(), nullptr);
        EXPECT_TRUE(go->ActiveInHierarchy());
    }
}

TEST_F(DestroyReleaseTest, FramesGoOnAfterAComponentIsDestroyed) {
    // The frame pump must not visit a freed component in a later frame.
    auto* go = engine::GameObject::Create("a");
    auto* doomed = go->AddComponent<Counted>();
    auto* kept = go->AddComponent<Counted>();
    Engine::Step();
    engine::Destroy(doomed);
    Engine::Step(3);
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(kept->updates, 4);
}

TEST_F(DestroyReleaseTest, FramesGoOnAfterInstantiating) {
    // A clone replaces its transform; the old one must not stay in the pump.
    auto* original = engine::GameObject::Create("original");
    original->AddComponent<Counted>();
    auto* copy = engine::Instantiate(original);
    Engine::Step(3);
    EXPECT_EQ(copy->GetComponent<Counted>()->updates, 3);
    EXPECT_EQ(original->GetComponent<Counted>()->updates, 3);
}

}  // namespace
