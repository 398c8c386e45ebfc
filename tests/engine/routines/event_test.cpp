/*
 * Checks the two listener lists, Action and Event, mostly for what happens when listeners come, go
 * or die around an Invoke. Listeners write to local counters or to a Receiver component, and the
 * tests compare those after one or more rounds. Event also has persistent listeners, bound to a
 * component and a member function. These survive RemoveAllListeners and follow a cloned object,
 * while listeners added from code do neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Action;
using engine::Event;
using engine::ListenerId;

TEST(ActionTest, ListenerRemovingItselfAndALaterOneDuringInvoke) {
    Action<int> action;
    std::vector<std::string> calls;
    ListenerId self, later;
    // The lambda holds self and later by reference because their ids exist only once Add has
    // returned. Both are set before the first Invoke reads them.
    self = action.Add([&](int v) {
        calls.push_back("self " + std::to_string(v));
        // The listener goes on running after it has removed itself and still uses its captures on
        // the next line, so the list must not destroy the callable until it returns.
        action.Remove(self);
        action.Remove(later);
    });
    later = action.Add([&](int v) { calls.push_back("later " + std::to_string(v)); });
    action.Add([&](int v) { calls.push_back("last " + std::to_string(v)); });
    action.Invoke(1);
    action.Invoke(2);
    // Round 1 runs self, skips the removed later one and still reaches last. Round 2 has only
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "last 1", "last 2"}));
}

TEST(ActionTest, ListenerClearingAllDuringInvokeStopsTheRound) {
    Action<> action;
    int calls = 0;
    action.Add([&] {
        ++calls;
        action.Clear();
    });
    action.Add([&] { ++calls; });
    action.Invoke();
    action.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ActionTest, ListenerAddedDuringInvokeWaitsForTheNextRound) {
    Action<> action;
    int added = 0;
    // The second round calls the listener added in the first and adds another, which waits in
    // turn, so the count is 1 and not 2.
    action.Add([&] { action.Add([&] { ++added; }); });
    action.Invoke();
    EXPECT_EQ(added, 0);
    action.Invoke();
    EXPECT_EQ(added, 1);
}

// Copying an Action carries no listeners over, so an object copied together with its Action does
// not call back into the original's listeners.
TEST(ActionTest, CopyStartsEmpty) {
    Action<> action;
    int calls = 0;
    action.Add([&] { ++calls; });
    Action<> copy(action);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.Count(), 0u);
}

class EventTest : public kitchen::testing::EngineTest {};

TEST_F(EventTest, OwnerBoundListenerIsDroppedOnceTheOwnerDies) {
    Action<> action;
    Event<int> event;
    auto* owner = engine::GameObject::Create("owner");
    int actionCalls = 0, eventCalls = 0;
    // The second argument ties the listener to an object's life. The counts below are read after
    // another Invoke, so they show that the dead entry is gone by then, not the moment it went.
    action.Add([&] { ++actionCalls; }, owner);
    event.AddListener([&](int) { ++eventCalls; }, owner);
    action.Invoke();
    event.Invoke(1);
    engine::DestroyImmediate(owner);
    action.Invoke();
    event.Invoke(2);
    EXPECT_EQ(actionCalls, 1);
    EXPECT_EQ(eventCalls, 1);
    EXPECT_EQ(action.Count(), 0u);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

class Receiver : public engine::Component {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
};

// Holds the event as a component field, so that cloning the object clones the event with it.
class Emitter : public engine::Component {
public:
    Event<int> onValue;
};

TEST_F(EventTest, RemoveAllListenersKeepsPersistentListeners) {
    auto* go = engine::GameObject::Create("e");
    auto* receiver = go->AddComponent<Receiver>();
    auto* emitter = go->AddComponent<Emitter>();
    emitter->onValue.AddPersistentListener(receiver, &Receiver::OnValue);
    int code = 0;
    emitter->onValue.AddListener([&](int) { ++code; });
    emitter->onValue.RemoveAllListeners();
    emitter->onValue.Invoke(4);
    EXPECT_EQ(receiver->got, (std::vector<int>{4}));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(emitter->onValue.PersistentListenerCount(), 1u);
}

TEST_F(EventTest, ListenerRemovingAllDuringInvokeSkipsTheRestButNotPersistentOnes) {
    auto* go = engine::GameObject::Create("e");
    auto* receiver = go->AddComponent<Receiver>();
    Event<int> event;
    event.AddPersistentListener(receiver, &Receiver::OnValue);
    int later = 0;
    // This listener empties the code listeners in round 1, so the one after it is not reached in
    // either round, while the receiver gets both values.
    event.AddListener([&](int) { event.RemoveAllListeners(); });
    event.AddListener([&](int) { ++later; });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(receiver->got, (std::vector<int>{1, 2}));
}

TEST_F(EventTest, PersistentListenerFollowsTheCloneAndCodeListenersStayBehind) {
    // Emitter on the root, receiver on a child: the clone's emitter calls the
    // clone's receiver.
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root->GetTransform());
    auto* receiver = child->AddComponent<Receiver>();
    auto* emitter = root->AddComponent<Emitter>();
    emitter->onValue.AddPersistentListener(receiver, &Receiver::OnValue);
    int code = 0;
    emitter->onValue.AddListener([&](int) { ++code; });

    auto* copy = engine::Instantiate(root);
    auto* copyEmitter = copy->GetComponent<Emitter>();
    auto* copyReceiver = copy->GetComponentInChildren<Receiver>();
    ASSERT_NE(copyEmitter, nullptr);
    ASSERT_NE(copyReceiver, nullptr);
    // If the clone shared the original's receiver, the checks below could not tell a redirected
    // listener from an unchanged one.
    ASSERT_NE(copyReceiver, receiver);
    copyEmitter->onValue.Invoke(9);
    EXPECT_EQ(copyReceiver->got, (std::vector<int>{9}));
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(copyEmitter->onValue.ListenerCount(), 0u);
}

TEST_F(EventTest, PersistentListenerOutsideTheCloneKeepsItsTarget) {
    auto* outside = engine::GameObject::Create("outside");
    auto* receiver = outside->AddComponent<Receiver>();
    auto* root = engine::GameObject::Create("root");
    root->AddComponent<Emitter>()->onValue.AddPersistentListener(receiver, &Receiver::OnValue);
    // The receiver is not below the cloned root and so has no counterpart in the clone. Only the
    // copy's emitter is invoked, so the single 3 comes through the copied listener.
    auto* copy = engine::Instantiate(root);
    copy->GetComponent<Emitter>()->onValue.Invoke(3);
    EXPECT_EQ(receiver->got, (std::vector<int>{3}));
}

TEST_F(EventTest, PersistentListenerOfADeadTargetIsSkipped) {
    auto* a = engine::GameObject::Create("a");
    auto* receiver = a->AddComponent<Receiver>();
    Event<int> event;
    event.AddPersistentListener(receiver, &Receiver::OnValue);
    int code = 0;
    // Shows that a dead persistent target does not end the round for the listeners that remain.
    event.AddListener([&](int) { ++code; });
    engine::DestroyImmediate(a);
    event.Invoke(1);  // must not call into the freed receiver
    EXPECT_EQ(code, 1);
}

TEST_F(EventTest, RemoveListenerByToken) {
    Event<> event;
    int a = 0, b = 0;
    ListenerId ia = event.AddListener([&] { ++a; });
    event.AddListener([&] { ++b; });
    event.RemoveListener(ia);
    event.RemoveListener(ListenerId{});  // none: harmless
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
