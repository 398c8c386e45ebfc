/*
 * Checks when component handlers run as objects are created, cloned and stepped, and that clones
 * and component lists keep their references straight. The recording components append a line to
 * one shared list, g_calls, at each handler, and the tests compare the whole list with the
 * expected one, so a missing, extra or misplaced call shows up. The list is emptied before each
 * test and again where a test wants to judge only what comes next. Spawner and ComponentList are
 * checked through handles instead of that list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/component_list.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/hook_recorder.h"

namespace {

std::vector<std::string>& g_calls = kitchen::testing::HookCalls();
using Recorder = kitchen::testing::HookRecorder;

// On waking, does to the tree what a handler may: switch part of it off or
// move a part elsewhere.
class Meddler : public engine::Component {
public:
    // Set inside the template; a clone's handle leads to the clone's own object when the target is
    // part of the copied tree.
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> newParent;

protected:
    void Awake() override {
        if (!target) return;
        // Runs while the tree is still being woken, so the rest of the walk must look again at
        // what is active.
        if (newParent)
            target->GetTransform()->SetParent(newParent.Get(), false);
        else
            target->SetActive(false);
    }
};

class WakeTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

// A tree {a, meddler, c} under an active parent: what the meddler does stops
// c waking where c is no longer in an active tree.
TEST_F(WakeTest, AHandlerThatTakesPartOfTheTreeOutOfPlayStopsItWaking) {
    struct Case {
        const char* name;
        bool moveC;  // else the meddler switches the whole tree off
        std::vector<std::string> calls;
    };
    // Children wake in the order made: a, meddler, c. Switching the tree off disables a, which was
    // already enabled, so OnDisable follows; moving c away leaves a alone. In both cases c records
    // nothing.
    const Case cases[] = {
        {"tree switched off", false, {"a.Awake", "a.OnEnable", "a.OnDisable"}},
        {"c moved under an inactive object", true, {"a.Awake", "a.OnEnable"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        auto* shelf = engine::GameObject::Create("shelf");
        shelf->SetActive(false);
        const std::string path = std::string("test/meddled/") + c.name;
        engine::Assets::RegisterTemplate(path, [&c, shelf](engine::GameObject& root) {
            engine::GameObject::Create("a", root.GetTransform())->AddComponent<Recorder>()->tag = "a";
            auto* meddler = engine::GameObject::Create("meddler", root.GetTransform())->AddComponent<Meddler>();
            auto* kid = engine::GameObject::Create("c", root.GetTransform());
            kid->AddComponent<Recorder>()->tag = "c";
            meddler->target = c.moveC ? kid : &root;
            if (c.moveC) meddler->newParent = shelf->GetTransform();
        });
        auto* parent = engine::GameObject::Create("parent");

        engine::GameObject* copy = engine::Instantiate(engine::Assets::Load<engine::GameObject>(path),
                                                       parent->GetTransform(), false);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(g_calls, c.calls) << c.name;
    }
}

// Overriding as private does not stop the calls, since access is checked against the type the call
// is made through.
class PrivateAwake : public engine::Component {
    void Awake() override { g_calls.push_back("private.Awake"); }
    void OnEnable() override { g_calls.push_back("private.OnEnable"); }
};

class PublicAwake : public engine::Component {
public:
    void Awake() override { g_calls.push_back("public.Awake"); }
    void OnEnable() override { g_calls.push_back("public.OnEnable"); }
};

// Declares no handler itself, so the ones it inherits must be noticed.
class InheritedAwake : public Recorder {};

class CallsComponentsAwake : public engine::Component {
protected:
    void Awake() override {
        Component::Awake();
        g_calls.push_back("base.Awake");
    }
};

class NoHandlers : public engine::Component {};

// However a type declares its handlers, they run, in a new object and in a clone.
TEST_F(WakeTest, EveryDeclaredHandlerRunsInObjectsAndClones) {
    // Awake and OnEnable come in pairs, one component after the other in the order added.
    // NoHandlers leaves no entry, and CallsComponentsAwake has no OnEnable of its own, which makes
    // seven.
    const std::vector<std::string> expected{"private.Awake", "private.OnEnable", "public.Awake", "public.OnEnable",
                                            "r.Awake",       "r.OnEnable",       "base.Awake"};
    auto* go = engine::GameObject::Create("handlers");
    go->AddComponent<NoHandlers>();
    go->AddComponent<PrivateAwake>();
    go->AddComponent<PublicAwake>();
    go->AddComponent<InheritedAwake>();
    go->AddComponent<CallsComponentsAwake>();
    EXPECT_EQ(g_calls, expected);
    g_calls.clear();
    engine::Instantiate(go);
    EXPECT_EQ(g_calls, expected);
}

class PrivatePhases : public engine::Component {
    void FixedUpdate() override { g_calls.push_back("private.FixedUpdate"); }
    void Update() override { g_calls.push_back("private.Update"); }
    void LateUpdate() override { g_calls.push_back("private.LateUpdate"); }
};

class PublicPhases : public engine::Component {
public:
    void FixedUpdate() override { g_calls.push_back("public.FixedUpdate"); }
    void Update() override { g_calls.push_back("public.Update"); }
    void LateUpdate() override { g_calls.push_back("public.LateUpdate"); }
};

class InheritedPhases : public PublicPhases {};

// The frame skips the phases a type leaves as Component's, and only those.
TEST_F(WakeTest, EveryDeclaredPhaseRunsInObjectsAndClones) {
    auto* go = engine::GameObject::Create("phases");
    go->AddComponent<NoHandlers>();
    go->AddComponent<PrivatePhases>();
    go->AddComponent<InheritedPhases>();
    engine::Instantiate(go);
    // At this frame time one step holds exactly one FixedUpdate, which the expected list counts
    // on.
    engine::Engine::SetFrameTime(0.02);
    engine::Engine::Step();
    std::vector<std::string> twice;
    // The phase is the outer loop: both objects finish FixedUpdate before either starts Update.
    // That gives 3 phases times 2 objects times 2 components, 12 entries, starting private,
    // public, private, public.
    for (const char* phase : {"FixedUpdate", "Update", "LateUpdate"})
        for (int copy = 0; copy < 2; ++copy)
            for (const char* kind : {"private.", "public."}) twice.push_back(std::string(kind) + phase);
    EXPECT_EQ(g_calls, twice);
}

// Its inner handle points at the child of its own copy.
class Spawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> inner;
    engine::Ref<engine::GameObject> spawnOnWake;
    engine::Ref<engine::GameObject> spawned;

protected:
    void Awake() override {
        // Makes a clone in the middle of another clone's waking, which must not mix up the handles
        // of the two.
        if (spawnOnWake) spawned = engine::Instantiate(spawnOnWake.Get());
    }
};

TEST_F(WakeTest, ClonesInARowAndOneMadeWhileACloneWakesEachRetargetTheirOwnHandles) {
    const auto makeTemplate = [](const std::string& name, const std::string& spawns) {
        engine::Assets::RegisterTemplate(name, [name, spawns](engine::GameObject& root) {
            auto* spawner = root.AddComponent<Spawner>();
            spawner->inner = engine::GameObject::Create(name + " inner", root.GetTransform());
            if (!spawns.empty()) spawner->spawnOnWake = engine::Assets::Load<engine::GameObject>(spawns);
        });
        return engine::Assets::Load<engine::GameObject>(name);
    };
    engine::GameObject* plain = makeTemplate("test/plain spawner", "");
    engine::GameObject* spawning = makeTemplate("test/spawning spawner", "test/plain spawner");
    const auto innerIsOwn = [](engine::GameObject* copy) {
        auto* spawner = copy ? copy->GetComponent<Spawner>() : nullptr;
        // Comparing the parent catches an inner handle that still leads to the template's child or
        // to another clone's.
        return spawner && spawner->inner && spawner->inner->GetTransform()->GetParent() == copy->GetTransform();
    };

    std::vector<engine::GameObject*> copies;
    // The two kinds alternate, so anything left over from one clone would spoil the next.
    for (engine::GameObject* source : {plain, spawning, plain, spawning}) copies.push_back(engine::Instantiate(source));
    for (engine::GameObject* copy : copies) {
        EXPECT_TRUE(innerIsOwn(copy)) << copy->GetName();
        if (auto* spawned = copy->GetComponent<Spawner>()->spawned.Get()) {
            EXPECT_TRUE(innerIsOwn(spawned));
        }
    }
    // Makes sure the branch above was taken at all; without it, a spawner that never spawned would
    // pass.
    EXPECT_TRUE(copies[1]->GetComponent<Spawner>()->spawned);
    EXPECT_NE(copies[0]->GetComponent<Spawner>()->inner.Get(), copies[2]->GetComponent<Spawner>()->inner.Get());
}

// Subsystems step their components in creation order, whatever order they
// were added in; dead ones drop out and one added twice counts once.
TEST_F(WakeTest, AComponentListKeepsCreationOrder) {
    std::vector<NoHandlers*> made;
    for (int i = 0; i < 4; ++i) made.push_back(engine::GameObject::Create("c")->AddComponent<NoHandlers>());
    engine::ComponentList<NoHandlers> list;
    // Added as 2, 0, 3, 0, 1: the list must sort by creation, keep 0 once, and later drop 3, which
    // is destroyed only after it was added. The component named late was created last and so ends
    // up last.
    for (int i : {2, 0, 3, 0, 1}) list.Add(made[static_cast<size_t>(i)]);
    engine::DestroyImmediate(made[3]->GetGameObject());
    auto* late = engine::GameObject::Create("late")->AddComponent<NoHandlers>();
    list.Add(late);
    std::vector<NoHandlers*> live;
    for (const auto& ref : list.Live()) live.push_back(ref.Get());
    EXPECT_EQ(live, (std::vector<NoHandlers*>{made[0], made[1], made[2], late}));
}

}  // namespace
