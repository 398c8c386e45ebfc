/*
 * Exercises pools of cloned game objects, pools of plain shared objects, and the manager that
 * finds or creates both. A pop takes an idle item or makes one, and a push puts it back as idle;
 * template clones are switched off and parented to the manager's object while they wait. Idle
 * items are trimmed or topped up over time, so many tests advance the engine and then look at the
 * count. Count covers idle items, not those handed out. Destroyed objects go away during an engine
 * step, so checks on destruction follow a Step call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/pools/object_creator.h"
#include "foundation/pools/pool_extension.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/poolable_lists.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;
using namespace OstrelPoolManager;

// Counts the pool calls it receives, by interface and by named message.
class PoolListener : public engine::Component, public IPoolable {
public:
    int pops = 0;
    int pushes = 0;
    void OnAfterPop() override { ++pops; }
    void OnBeforePush() override { ++pushes; }
};

// Keeps the messages in the order they arrive. Each is copied into a string because a string_view
// does not own its text.
class MessageListener : public engine::Component {
public:
    std::vector<std::string> messages;
    void OnMessage(std::string_view message) override { messages.emplace_back(message); }
};

// Gives each test a manager without pools and two templates that differ in one way: Spark carries
// the two listeners, Smoke has none.
class PoolsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates have to be registered before they can be loaded by path below.
        engine::Assets::RegisterTemplate("Tests/Spark", [](GameObject& root) {
            root.SetName("Spark");
            root.AddComponent<PoolListener>();
            root.AddComponent<MessageListener>();
        });
        engine::Assets::RegisterTemplate("Tests/Smoke", [](GameObject& root) { root.SetName("Smoke"); });
        spark = engine::Assets::Load<GameObject>("Tests/Spark");
        smoke = engine::Assets::Load<GameObject>("Tests/Smoke");
        ASSERT_NE(spark, nullptr);
        // The pool manager is placed, as a scene would hold it.
        managerObject = GameObject::Create("PoolManager");
        manager = managerObject->AddComponent<PoolManager>();
        ASSERT_EQ(PoolManager::Instance(), manager);
    }

    TemplatePool* MakePool(const std::string& id, PoolSettings settings,
                           const std::vector<GameObject*>& templates) {
        // The pointer refers to this helper's own parameter, so it is good only until the call
        // returns.
        return manager->CreateTemplatePool(id, &settings, templates);
    }

    // Idle clones made by popping and pushing back.
    void FillIdle(TemplatePool* pool, int count) {
        // All clones are popped before the first is pushed back. Pushing each one straight after
        // its pop would let the next pop take it again, and the pool would end up with one idle
        // clone instead of `count`.
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i) out.push_back(pool->Pop());
        for (GameObject* o : out) pool->Push(o);
    }

    GameObject* spark = nullptr;
    GameObject* smoke = nullptr;
    GameObject* managerObject = nullptr;
    PoolManager* manager = nullptr;
};

TEST_F(PoolsTest, UniqueIdentifiersCountUp) {
    MakePool("Spark", {}, {spark});
    // A number is added when the plain name is taken, and it rises until a free name is found.
    // "Smoke" is unused and comes back unchanged.
    EXPECT_EQ(manager->GetUniqueIdentifier("Spark"), "Spark1");
    MakePool("Spark1", {}, {spark});
    EXPECT_EQ(manager->GetUniqueIdentifier("Spark"), "Spark2");
    EXPECT_EQ(manager->GetUniqueIdentifier("Smoke"), "Smoke");
}

TEST_F(PoolsTest, TheFirstCallerFixesThePool) {
    TemplatePool* first = manager->GetTemplatePool("Spark", {spark});
    // The identifier alone selects the pool. The smoke template passed here is ignored because
    // "Spark" already exists.
    TemplatePool* second = manager->GetTemplatePool("Spark", {smoke});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    ASSERT_EQ(first->Templates().size(), 1u);
    EXPECT_EQ(first->Templates()[0].Get(), spark);
    EXPECT_TRUE(manager->HasTemplatePool("Spark"));
    EXPECT_FALSE(manager->HasTemplatePool("Smoke"));
    // Template pools are components on the manager's own object.
    EXPECT_EQ(first->GetGameObject(), managerObject);

    manager->SetAutoCreatePools(false);
    // With automatic creation off, an unknown identifier gives null and registers nothing, so the
    // count stays at 1.
    EXPECT_EQ(manager->GetTemplatePool("Smoke", {smoke}), nullptr);
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(PoolsTest, PopOnAnEmptyPoolCreatesAClone) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved off the origin so that keeping the world position can be told from
    // keeping the local one: a clone that kept its local position would land at (5, 0, 0).
    parent->GetTransform()->SetPosition({5, 0, 0});
    GameObject* clone = pool->Pop(parent->GetTransform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Spark");
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(clone->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(clone->GetTransform()->GetPosition(), Vector3(0.0f));  // world placement kept
    ASSERT_NE(clone->GetComponent<TemplatePoolableObject>(), nullptr);
    // Clones carry a component that remembers their pool, which is how they can later be returned
    // without naming it.
    EXPECT_EQ(clone->GetComponent<TemplatePoolableObject>()->CachedPool(), pool);
    EXPECT_EQ(clone->GetComponent<PoolListener>()->pops, 1);

    PoolSettings closed;
    closed.SetAutoCreate(false);
    TemplatePool* fixed = MakePool("Closed", closed, {spark});
    EXPECT_EQ(fixed->Pop(), nullptr);
    // No template to clone: none as well.
    EXPECT_EQ(MakePool("Empty", {}, {})->Pop(), nullptr);
}

TEST_F(PoolsTest, PopTakesTheOldestAndPushAppends) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    GameObject* a = pool->Pop();
    GameObject* b = pool->Pop();
    GameObject* c = pool->Pop();
    // Pushed in an order other than the one they were popped in, so the pops below must follow the
    // order of return: b, a, c.
    pool->Push(b);
    pool->Push(a);
    pool->Push(c);
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->GetTransform()->GetParent(), managerObject->GetTransform());
    EXPECT_EQ(pool->Pop(), b);
    EXPECT_EQ(pool->Pop(), a);
    EXPECT_EQ(pool->Pop(), c);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolsTest, PoolMessagesReachEveryComponent) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    GameObject* clone = pool->Pop();
    pool->Push(clone);
    auto* listener = clone->GetComponent<PoolListener>();
    // One pop and one push reach both listeners, through the interface and as named messages, with
    // the pop first.
    EXPECT_EQ(listener->pops, 1);
    EXPECT_EQ(listener->pushes, 1);
    EXPECT_EQ(clone->GetComponent<MessageListener>()->messages,
              (std::vector<std::string>{"OnAfterPop", "OnBeforePush"}));
}

TEST_F(PoolsTest, PushingAnIdleCloneAgainIsIgnored) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    GameObject* clone = pool->Pop();
    pool->Push(clone);
    LogCapture cap;
    pool->Push(clone);
    EXPECT_EQ(pool->Count(), 1);
    // The repeated push is turned away before the clone's listeners are told, so they still count
    // one.
    EXPECT_EQ(clone->GetComponent<PoolListener>()->pushes, 1);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "[Spark] (1 items) Push ignored: Spark is already in the pool"));
    // Had it gone in twice, two pops would hand out the same object.
    EXPECT_EQ(pool->Pop(), clone);
    EXPECT_NE(pool->Pop(), clone);
}

TEST_F(PoolsTest, IdleClonesAreTrimmedOnePerSecond) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});  // speed 1, threshold 0
    FillIdle(pool, 3);
    // Trimming takes one clone per second after a random delay of up to a second. The first of
    // three therefore goes between 1 and 2 s and the last by 4 s, which gives the bounds checked
    // at 0.9, 2.1 and 4.1 s.
    engine::Engine::RunFor(0.9);
    EXPECT_EQ(pool->Count(), 3);  // the random phase can only delay the first step
    engine::Engine::RunFor(1.2);  // 2.1 s
    EXPECT_GE(pool->Count(), 1);
    EXPECT_LE(pool->Count(), 2);
    engine::Engine::RunFor(2.0);  // 4.1 s
    EXPECT_EQ(pool->Count(), 0);
    engine::Engine::Step();
    EXPECT_EQ(managerObject->GetTransform()->GetChildCount(), 0);  // destroyed, not just dropped
}

TEST_F(PoolsTest, SlowTrimmingSpendsTheWholeStep) {
    PoolSettings slow;
    // Speed is the number of seconds per removal, not a rate, so 2 is slower than 1.
    slow.SetSpeed(2.0f);
    TemplatePool* pool = MakePool("Slow", slow, {spark});
    FillIdle(pool, 3);
    std::vector<double> removals;
    int last = pool->Count();
    // The time limit ends the loop if trimming stalls, and the size check after it then reports
    // the failure.
    while (removals.size() < 3 && engine::Time::TimeSinceStart() < 20.0) {
        engine::Engine::Step();
        if (pool->Count() < last) removals.push_back(engine::Time::TimeSinceStart());
        last = pool->Count();
    }
    ASSERT_EQ(removals.size(), 3u);
    // Two seconds between removals: a step costs `speed` seconds of pool time.
    EXPECT_NEAR(removals[1] - removals[0], 2.0, 0.05);
    EXPECT_NEAR(removals[2] - removals[1], 2.0, 0.05);
    // The first removal may wait a random phase of up to 2 s on top of the 2 s step, 4 s in all.
    // The extra 0.05 allows for frame length.
    EXPECT_LE(removals[0], 4.05);
}

TEST_F(PoolsTest, ZeroSpeedNeverTrims) {
    PoolSettings off;
    // Zero turns timed trimming off; it does not mean trimming without delay.
    off.SetSpeed(0.0f);
    TemplatePool* pool = MakePool("Off", off, {spark});
    FillIdle(pool, 3);
    engine::Engine::RunFor(5.0);
    EXPECT_EQ(pool->Count(), 3);
}

TEST_F(PoolsTest, TrimmingGrowsBackToTheMinimum) {
    PoolSettings settings;
    settings.SetMinItems(2);
    settings.SetThreshold(5);
    TemplatePool* pool = MakePool("Grow", settings, {spark});
    EXPECT_EQ(pool->Count(), 0);
    // The pool starts empty because prewarm is off. Two timed steps of 1 s plus up to 1 s of
    // random phase fit in 3.1 s, and growth stops at the minimum of 2 rather than at the threshold
    // of 5.
    engine::Engine::RunFor(3.1);
    EXPECT_EQ(pool->Count(), 2);
    for (const auto& child : managerObject->ChildObjects()) EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(PoolsTest, ResetFillsAndTrimsAtOnce) {
    PoolSettings fill;
    fill.SetMinItems(3);
    fill.SetThreshold(3);
    // Zero speed rules out timed changes, so a change in the count can come from Reset alone.
    fill.SetSpeed(0.0f);
    TemplatePool* filled = MakePool("Fill", fill, {spark});
    EXPECT_EQ(filled->Count(), 0);
    filled->Reset();
    EXPECT_EQ(filled->Count(), 3);

    PoolSettings trim;
    trim.SetThreshold(3);
    trim.SetSpeed(0.0f);
    TemplatePool* trimmed = MakePool("Trim", trim, {smoke});
    // Refs are used because two of these objects are about to be destroyed. A Ref then tests
    // false, where a raw pointer would dangle.
    std::vector<engine::Ref<GameObject>> clones;
    for (int i = 0; i < 5; ++i) clones.push_back(trimmed->Pop());
    for (const auto& c : clones) trimmed->Push(c.Get());
    // Five idle clones against a threshold of 3 means two go at once, and they are the oldest,
    // clones 0 and 1. Clone 2 is then next in line.
    trimmed->Reset();
    EXPECT_EQ(trimmed->Count(), 3);
    engine::Engine::Step();
    EXPECT_FALSE(clones[0]);
    EXPECT_FALSE(clones[1]);
    EXPECT_EQ(trimmed->Pop(), clones[2].Get());
}

TEST_F(PoolsTest, PrewarmFillsWhenSetUp) {
    PoolSettings warm;
    warm.SetPrewarm(true);
    warm.SetMinItems(2);
    warm.SetThreshold(4);
    TemplatePool* pool = MakePool("Warm", warm, {spark});
    // Prewarming fills up to the minimum of 2, not to the threshold of 4.
    EXPECT_EQ(pool->Count(), 2);
    engine::Engine::Step();  // its start resets again: nothing changes
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(PoolsTest, ClearDestroysTheIdleClones) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    FillIdle(pool, 2);
    // Takes one of the two idle clones, leaving the other for Clear to destroy.
    engine::Ref<GameObject> out = pool->Pop();
    pool->Clear();
    EXPECT_EQ(pool->Count(), 0);
    engine::Engine::Step();
    EXPECT_EQ(managerObject->GetTransform()->GetChildCount(), 0);
    EXPECT_TRUE(out);  // a handed-out clone is the caller's
}

TEST(PoolSettingsTest, SettersKeepTheFieldsValid) {
    PoolSettings s;
    // Writing the fields directly goes round the setters. The values read back through the
    // accessors are still in range: the threshold of 2 is raised to the minimum of 5, and the
    // speed of -1 becomes 0.
    s.minItems = 5;
    s.threshold = 2;
    s.speed = -1.0f;
    const PoolSettings copy = s;
    EXPECT_EQ(copy.MinItems(), 5);
    EXPECT_EQ(copy.Threshold(), 5);
    EXPECT_EQ(copy.Speed(), 0.0f);

    PoolSettings t;
    t.SetMinItems(-3);
    EXPECT_EQ(t.MinItems(), 0);
    t.SetMinItems(4);
    // A threshold below the minimum of 4 is lifted to it.
    t.SetThreshold(1);
    EXPECT_EQ(t.Threshold(), 4);

    PoolSettings read;
    ASSERT_TRUE(
        engine::json::FromJson(R"({"minItems": 3, "threshold": 1, "speed": 0.5, "_debug": true})", read));
    // Values from JSON obey the same rule: 1 is raised to the minimum of 3. AutoCreate is not in
    // the text and keeps its default of true.
    EXPECT_EQ(read.Threshold(), 3);
    EXPECT_FLOAT_EQ(read.Speed(), 0.5f);
    EXPECT_TRUE(read.Debug());
    EXPECT_TRUE(read.AutoCreate());
}

TEST_F(PoolsTest, ReturnToPoolOrDestroy) {
    TemplatePool* pool = manager->GetTemplatePool("Spark", {spark});
    GameObject* clone = pool->Pop();
    PoolExtension::ReturnToPoolOrDestroy(clone);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_FALSE(clone->ActiveSelf());

    // An object that did not come from a pool has nowhere to return to, so it is destroyed.
    engine::Ref<GameObject> stranger = GameObject::Create("Stranger");
    PoolExtension::ReturnToPoolOrDestroy(stranger.Get());
    engine::Engine::Step();
    EXPECT_FALSE(stranger);

    // The pool is gone: the clone is neither given back nor destroyed.
    engine::Ref<GameObject> orphan = pool->Pop();
    manager->DeletePool(pool);
    engine::Engine::Step();
    // Deleting the pool does not take its handed-out clone along; the clone is still alive before
    // the return is tried.
    ASSERT_TRUE(orphan);
    PoolExtension::ReturnToPoolOrDestroy(orphan.Get());
    engine::Engine::Step();
    ASSERT_TRUE(orphan);
    EXPECT_TRUE(orphan->ActiveSelf());
}

TEST_F(PoolsTest, FindAndDeletePools) {
    MakePool("fx_cut", {}, {spark});
    MakePool("icon", {}, {smoke});
    MakePool("fx_spill", {}, {spark});
    const auto found = manager->FindPools("fx_");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Identifier(), "fx_cut");
    EXPECT_EQ(found[1]->Identifier(), "fx_spill");
    manager->DeletePools("fx_");
    // The pools can no longer be found by name as soon as DeletePools returns, but their
    // components remain until the next step. That is why the component count is checked after it.
    EXPECT_FALSE(manager->HasTemplatePool("fx_cut"));
    EXPECT_FALSE(manager->HasTemplatePool("fx_spill"));
    EXPECT_TRUE(manager->HasTemplatePool("icon"));
    engine::Engine::Step();
    EXPECT_EQ(managerObject->GetComponents<TemplatePool>().size(), 1u);
}

TEST_F(PoolsTest, InitializeRegistersPlacedPoolsUnderUniqueNames) {
    // Both pools are added by hand under the same name, as a scene might hold them, and the
    // manager does not know them until it initialises.
    auto* placedA = managerObject->AddComponent<TemplatePool>();
    placedA->SetIdentifier("Placed");
    auto* placedB = managerObject->AddComponent<TemplatePool>();
    placedB->SetIdentifier("Placed");
    EXPECT_TRUE(manager->HasTemplatePool("Placed"));  // initialises on first use
    EXPECT_EQ(placedA->Identifier(), "Placed");
    EXPECT_EQ(placedB->Identifier(), "Placed1");
    // No templates are needed to look up a pool that already exists.
    EXPECT_EQ(manager->GetTemplatePool("Placed1", {}), placedB);

    // Disabling drops the initialised state, and the next lookup after enabling registers the
    // pools again. The second pool keeps "Placed1" rather than gaining another number.
    manager->SetEnabled(false);
    EXPECT_FALSE(manager->IsInitialized());
    manager->SetEnabled(true);
    EXPECT_TRUE(manager->HasTemplatePool("Placed1"));
    EXPECT_EQ(placedB->Identifier(), "Placed1");
}

TEST_F(PoolsTest, DebugLinesNameThePoolAndItsCount) {
    PoolSettings loud;
    loud.SetDebug(true);
    TemplatePool* pool = MakePool("Loud", loud, {spark});
    LogCapture cap;
    GameObject* clone = pool->Pop();
    pool->Push(clone);
    pool->Clear();
    // The counts show when each line is logged: Pop after the new clone has left, Push before the
    // clone is added, and Clear before the pool is emptied, hence its 1.
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[Loud] (0 items) Auto create item"));
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[Loud] (0 items) Pop Spark"));
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[Loud] (0 items) Push Spark"));
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[Loud] (1 items) Clear"));

    LogCapture quiet;
    manager->GetTemplatePool("Spark", {spark})->Pop();
    // Debug is off by default, so creating a pool and a clone logs nothing.
    EXPECT_EQ(quiet.Count(), 0);
}

TEST_F(PoolsTest, ObjectCreatorUsesThePoolNamedAfterTheTemplate) {
    GameObject* anchor = GameObject::Create("Anchor");
    // The anchor is moved and turned so that the checks can tell its frame from the world's. The
    // object lands on the anchor, at local position zero, but its world rotation is the identity,
    // so the 90 degree turn is not passed on.
    anchor->GetTransform()->SetPosition({1, 2, 3});
    anchor->GetTransform()->SetRotation(engine::math::Euler(0, 90, 0));
    GameObject* pooled = ObjectCreator::CreateObject(spark, anchor->GetTransform(), true, true);
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(manager->HasTemplatePool("Spark"));
    EXPECT_EQ(pooled->GetTransform()->GetParent(), anchor->GetTransform());
    EXPECT_EQ(pooled->GetTransform()->GetLocalPosition(), Vector3(0.0f));
    EXPECT_EQ(pooled->GetTransform()->GetRotation(), engine::Quaternion(1, 0, 0, 0));

    // The typed form returns the requested component of the new object, or null when the template
    // has none.
    auto* typed = ObjectCreator::CreateObject<PoolListener>(smoke, anchor->GetTransform(), false, false);
    EXPECT_EQ(typed, nullptr);  // the smoke has none
    auto* listener = ObjectCreator::CreateObject<PoolListener>(spark, anchor->GetTransform(), false, false);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->GetTransform()->GetParent(), anchor->GetTransform());
    // An object made with both flags false carries no pool component, so it is not tied to a pool.
    EXPECT_EQ(listener->GetComponent<TemplatePoolableObject>(), nullptr);

    // No pool to take from: none, not a crash.
    manager->SetAutoCreatePools(false);
    EXPECT_EQ(ObjectCreator::CreateObject(smoke, anchor->GetTransform(), true, true), nullptr);
}

TEST_F(PoolsTest, PlainObjectPools) {
    auto pool = manager->GetTypePool<PoolableIntList>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(manager->GetTypePool<PoolableIntList>(), pool);
    // Type pools are identified by the full name of the type they hold.
    EXPECT_EQ(pool->Identifier(), "kitchen::OstrelPoolManager::PoolableList<int>");
    auto list = pool->Pop();
    ASSERT_NE(list, nullptr);
    list->push_back(4);
    list->ReturnToPool();
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_TRUE(list->empty());  // emptied as it went back
    {
        // The second push of an idle list is ignored, and the count stays at 1. The capture holds
        // whatever is logged meanwhile.
        LogCapture cap;
        pool->Push(list);
        EXPECT_EQ(pool->Count(), 1);
    }
    // The test keeps its own shared pointer, so it can check that the very same list comes back.
    EXPECT_EQ(pool->Pop(), list);
    EXPECT_EQ(list->CurrentPool(), nullptr);

    // The manager trims type pools every frame (speed 1, threshold 0).
    pool->Push(list);
    // A list that the pool did not make is accepted as well, which gives two idle items to trim.
    pool->Push(std::make_shared<PoolableIntList>());
    EXPECT_EQ(manager->Count(), 1);
    engine::Engine::RunFor(3.1);
    EXPECT_EQ(pool->Count(), 0);
}

}  // namespace
}  // namespace kitchen
