/*
 * Checks the order in which component hooks run, from waking through the phases of a frame to
 * destruction, and what cloning copies. Recorder components append "tag.Hook" to one shared list,
 * which the tests clear after their setup and then compare with the expected sequence.
 * Engine::Step drives the frames, and the chosen frame time decides whether a fixed step falls
 * into one. The last part covers deferred and delayed destruction, cloned handles and frozen time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/hook_recorder.h"

namespace {

// A reference to the recorders' own list, not a copy. The list outlives a single test, so SetUp
// has to clear it.
std::vector<std::string>& g_calls = kitchen::testing::HookCalls();
using Recorder = kitchen::testing::HookRecorder;

class LifecycleTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, WakeAndEnableRunInsideAddComponent) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, FrameOrderIsStartFixedUpdateLate) {
    // A 0.02 s frame is as long as one fixed step, so FixedUpdate runs exactly once.
    engine::Engine::SetFrameTime(0.02);
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    g_calls.clear();
    engine::Engine::Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    go->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrder) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    // The component on b is created first, although a is the older object: the expected order
    // follows the components. The tag is set after AddComponent returns, so Awake and OnEnable
    // have already been logged under "r"; the later clear drops them.
    b->AddComponent<Recorder>()->tag = "b";
    a->AddComponent<Recorder>()->tag = "a";
    // Uses up the Start calls, so the frame checked below holds nothing but updates.
    engine::Engine::Step();
    g_calls.clear();
    // The clock goes from 1/60 = 0.0167 s to 0.0177 s and stays below the first fixed step at 0.02
    // s.
    engine::Engine::SetFrameTime(0.001);  // no fixed step this frame
    engine::Engine::Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesKeepCreationOrderAsComponentsStartStopAndDie) {
    auto* a = engine::GameObject::Create("a");
    a->SetActive(false);
    a->AddComponent<Recorder>()->tag = "a";
    auto* b = engine::GameObject::Create("b");
    b->AddComponent<Recorder>()->tag = "b";
    auto* c = engine::GameObject::Create("c");
    auto* rc = c->AddComponent<Recorder>();
    rc->tag = "c";
    auto* d = engine::GameObject::Create("d");
    d->AddComponent<Recorder>()->tag = "d";
    engine::Engine::Step();
    // The oldest starts last; one pauses a frame; one dies.
    a->SetActive(true);
    rc->SetEnabled(false);
    engine::Destroy(d);
    // Runs the late Start of a and finishes the destruction of d, which keeps both out of the list
    // checked below.
    engine::Engine::Step();
    rc->SetEnabled(true);
    g_calls.clear();
    // Two default frames reached 0.0333 s and used one fixed step. Another 0.001 s stays short of
    // the second at 0.04 s.
    engine::Engine::SetFrameTime(0.001);  // no fixed step this frame
    engine::Engine::Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                 "c.LateUpdate"}));
}

// On its Start, switches on the objects it was given and makes one more.
class Starter : public Recorder {
public:
    std::vector<engine::GameObject*> wake;

protected:
    void Start() override {
        Recorder::Start();
        for (engine::GameObject* go : wake) go->SetActive(true);
        auto* z = engine::GameObject::Create("z");
        // Switched off before the component is added, so that Awake waits until the tag is set and
        // is logged as "z.Awake". The test prepares x and y in the same way.
        z->SetActive(false);
        z->AddComponent<Recorder>()->tag = "z";
        z->SetActive(true);
    }
};

TEST_F(LifecycleTest, StartsRunInCreationOrderAndWhatAStartEnablesBehindItWaitsForTheNextWalk) {
    engine::Engine::SetFrameTime(0.02);  // one fixed step between the frame's two walks of the starts
    auto* x = engine::GameObject::Create("x");
    x->SetActive(false);
    x->AddComponent<Recorder>()->tag = "x";
    auto* starter = engine::GameObject::Create("s")->AddComponent<Starter>();
    starter->tag = "s";
    auto* y = engine::GameObject::Create("y");
    y->SetActive(false);
    y->AddComponent<Recorder>()->tag = "y";
    // The recorder on x is older than the starter and the one on y is younger, so one lies behind
    // the running walk and the other still ahead of it.
    starter->wake = {x, y};
    g_calls.clear();
    engine::Engine::Step();
    // The walk reaches y after s, so y starts before the fixed step and takes part in it. x lies
    // behind and z was made during the walk, so both start in the second walk and miss this
    // frame's FixedUpdate. From Update on, the plain creation order x, s, y, z holds again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "s.Start", "x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable", "z.Awake", "z.OnEnable",
                           "y.Start", "s.FixedUpdate", "y.FixedUpdate", "x.Start", "z.Start", "x.Update", "s.Update",
                           "y.Update", "z.Update", "x.LateUpdate", "s.LateUpdate", "y.LateUpdate", "z.LateUpdate"}));

    // Switched off before its walk, it starts once switched on again.
    auto* later = engine::GameObject::Create("w")->AddComponent<Recorder>();
    later->tag = "w";
    later->SetEnabled(false);
    // A frame passes while the component is disabled. Its Start must neither run nor be lost.
    engine::Engine::Step();
    later->SetEnabled(true);
    g_calls.clear();
    engine::Engine::Step();
    EXPECT_EQ(g_calls.front(), "w.Start");
}

// Made side by side or with many components made between them.
TEST_F(LifecycleTest, ComponentsSwitchedOnYoungestFirstStillStartOldestFirst) {
    for (int between : {0, 100}) {
        engine::Engine::Reset();
        std::vector<engine::GameObject*> objects;
        for (const char* tag : {"a", "b", "c"}) {
            objects.push_back(engine::GameObject::Create(tag));
            objects.back()->SetActive(false);
            objects.back()->AddComponent<Recorder>()->tag = tag;
            // These extra recorders are disabled and add nothing to the checked frame. They just
            // widen the gap in creation order between the three tagged ones.
            for (int i = 0; i < between; ++i) objects.back()->AddComponent<Recorder>()->SetEnabled(false);
        }
        // Activation runs c, b, a, the reverse of creation, so starting in the order of activation
        // would fail the check.
        for (int i = 2; i >= 0; --i) objects[static_cast<size_t>(i)]->SetActive(true);
        g_calls.clear();
        engine::Engine::SetFrameTime(0.001);  // no fixed step this frame
        engine::Engine::Step();
        EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                                     "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}))
            << between << " made between";
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesGoNull) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::GameObject> goRef(go);
    engine::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    g_calls.clear();
    engine::Engine::Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    // The last two entries show that a component is disabled before it is destroyed.
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
    EXPECT_EQ(g_calls[g_calls.size() - 2], "r.OnDisable");
}

TEST_F(LifecycleTest, DestroyingAParentKillsChildren) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent->GetTransform());
    child->AddComponent<Recorder>()->tag = "c";
    engine::Ref<engine::GameObject> childRef(child);
    // Takes effect without a Step: the child's handle is already null and its OnDestroy logged
    // when the call returns.
    engine::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_calls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    auto* go = engine::GameObject::Create("a");
    engine::Ref<engine::GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    // 29 frames are 0.483 s, just short of the delay; the thirtieth reaches 0.5 s.
    engine::Engine::Step(29);
    EXPECT_TRUE(ref);
    engine::Engine::Step(1);
    EXPECT_FALSE(ref);
}

class Holder : public engine::Component {
public:
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::GameObject> outside;
    int authored = 0;
    int runtime = 0;

protected:
    // Overwrites whatever value the field held, which lets the clone test tell a copied value from
    // one set on waking.
    void Awake() override { runtime = 7; }
};

TEST_F(LifecycleTest, CloneCopiesAuthoredFieldsAndRetargetsInnerHandles) {
    auto* outside = engine::GameObject::Create("outside");
    auto* root = engine::GameObject::Create("root");
    auto* kid = engine::GameObject::Create("kid", root->GetTransform());
    kid->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* h = root->AddComponent<Holder>();
    h->child = kid;
    h->outside = outside;
    h->authored = 5;
    // Undoes the 7 that Awake wrote when the component was added. The 7 found in the clone must
    // therefore come from its own Awake, not from the copy.
    h->runtime = 0;

    auto* copy = engine::Instantiate(root);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->authored, 5);
    EXPECT_EQ(hc->runtime, 7);  // woke as a fresh component
    ASSERT_TRUE(hc->child);
    // The handle pointed inside the cloned tree, so it must now name the clone's own kid, with the
    // same local position. The handle to an object outside the tree keeps its target.
    EXPECT_NE(hc->child.Get(), kid);
    EXPECT_EQ(hc->child->GetTransform()->GetParent(), copy->GetTransform());
    EXPECT_EQ(hc->child->GetTransform()->GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(hc->outside.Get(), outside);
}

TEST(TimeTest, TimeScaleZeroFreezesScaledTime) {
    // This test doesn't use the fixture, so it resets the engine itself, before and after.
    engine::Engine::Reset();
    engine::Engine::Step(10);
    engine::Time::SetTimeScale(0.0f);
    const double t = engine::Time::TimeSinceStart();
    engine::Engine::Step(10);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart(), t);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    // Unscaled time and the frame count cover all 20 frames, while scaled time stays at the 10 /
    // 60 s reached before the freeze.
    EXPECT_NEAR(engine::Time::UnscaledTime(), 20.0 / 60.0, 1e-9);
    EXPECT_EQ(engine::Time::FrameCount(), 20);
    engine::Engine::Reset();
}

}  // namespace
