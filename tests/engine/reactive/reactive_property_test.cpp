#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Disposable;
using engine::ReactiveProperty;

TEST(ReactivePropertyTest, SubscribeDeliversCurrentValueThenChanges) {
    ReactiveProperty<int> p(3);
    std::vector<int> seen;
    p.Subscribe([&](const int& v) { seen.push_back(v); });
    p.SetValue(4);
    p = 5;
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
}

TEST(ReactivePropertyTest, EqualAssignmentNeitherNotifiesNorStores) {
    // The hook runs only when a value is stored.
    class Counting : public ReactiveProperty<std::string> {
    public:
        using ReactiveProperty::ReactiveProperty;
        int stored = 0;

    protected:
        void OnValueStored(const std::string&) override { ++stored; }
    };
    Counting p(std::string("a"));
    int notified = 0;
    p.SubscribeChanges([&](const std::string&) { ++notified; });
    p.SetValue("a");
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(p.stored, 0);
    p.SetValueAndForceNotify("a");
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(p.stored, 1);
}

TEST(ReactivePropertyTest, HookRunsAfterStoreAndBeforeSubscribers) {
    std::vector<std::string> order;
    class Hooked : public ReactiveProperty<int> {
    public:
        explicit Hooked(std::vector<std::string>* order) : ReactiveProperty(0), order_(order) {}

    protected:
        void OnValueStored(const int& v) override {
            order_->push_back("stored " + std::to_string(v) + " read " + std::to_string(Value()));
        }

    private:
        std::vector<std::string>* order_;
    };
    Hooked p(&order);
    p.SubscribeChanges([&](const int& v) { order.push_back("heard " + std::to_string(v)); });
    p.SetValue(2);
    EXPECT_EQ(order, (std::vector<std::string>{"stored 2 read 2", "heard 2"}));
}

TEST(ReactivePropertyTest, SubscriberMayDisposeItselfOrOthersDuringNotification) {
    ReactiveProperty<int> p(0);
    std::vector<std::string> calls;
    Disposable second;
    Disposable first = p.SubscribeChanges([&](const int& v) {
        calls.push_back("first " + std::to_string(v));
        first.Dispose();
        second.Dispose();  // not yet called in this round: must not be called
    });
    second = p.SubscribeChanges([&](const int& v) { calls.push_back("second " + std::to_string(v)); });
    Disposable third = p.SubscribeChanges([&](const int& v) { calls.push_back("third " + std::to_string(v)); });
    p.SetValue(1);
    p.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2"}));
    EXPECT_TRUE(first.IsDisposed());
}

TEST(ReactivePropertyTest, SubscriberMaySetTheValueAgain) {
    ReactiveProperty<int> p(0);
    std::vector<int> seen;
    p.SubscribeChanges([&](const int& v) {
        seen.push_back(v);
        if (v < 3) p.SetValue(v + 1);
    });
    p.SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.Value(), 3);
}

TEST(ReactivePropertyTest, CopyTakesTheValueButNoSubscribers) {
    ReactiveProperty<int> p(7);
    int heard = 0;
    p.SubscribeChanges([&](const int&) { ++heard; });
    ReactiveProperty<int> copy(p);
    EXPECT_EQ(copy.Value(), 7);
    EXPECT_FALSE(copy.HasObservers());
    copy.SetValue(8);
    EXPECT_EQ(heard, 0);
}

TEST(ReactivePropertyTest, AsObservableOfADeadPropertySubscribesToNothing) {
    engine::Observable<int> o;
    {
        ReactiveProperty<int> p(1);
        o = p.AsObservable();
        int got = 0;
        o.Subscribe([&](const int& v) { got = v; });
        EXPECT_EQ(got, 1);
    }
    int calls = 0;
    Disposable d = o.Subscribe([&](const int&) { ++calls; });
    EXPECT_EQ(calls, 0);
    d.Dispose();
}

TEST(SubjectTest, CopyIsAFreshSubject) {
    engine::Subject<int> s;
    int heard = 0;
    s.Subscribe([&](const int&) { ++heard; });
    engine::Subject<int> copy(s);
    copy.OnNext(1);
    EXPECT_EQ(heard, 0);
    s.OnNext(1);
    EXPECT_EQ(heard, 1);
}

TEST(DisposableTest, DisposeRunsOnceAcrossCopies) {
    int runs = 0;
    Disposable d([&] { ++runs; });
    Disposable copy = d;
    copy.Dispose();
    d.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d.IsDisposed());
}

TEST(DisposableTest, CompositeDisposesEverythingAndLaterAdditionsAtOnce) {
    int runs = 0;
    engine::CompositeDisposable bag;
    Disposable([&] { ++runs; }).AddTo(bag);
    Disposable([&] { ++runs; }).AddTo(bag);
    bag.Clear();
    EXPECT_EQ(runs, 2);
    Disposable([&] { ++runs; }).AddTo(bag);  // Clear keeps the bag usable
    EXPECT_EQ(runs, 2);
    bag.Dispose();
    EXPECT_EQ(runs, 3);
    Disposable([&] { ++runs; }).AddTo(bag);
    EXPECT_EQ(runs, 4);
}

class OwnedSubscriptionTest : public kitchen::testing::EngineTest {};

class Listener : public engine::Component {
public:
    int heard = 0;
    void Listen(ReactiveProperty<int>& p) {
        p.SubscribeChanges([this](const int&) { ++heard; }).AddTo(this);
    }
};

TEST_F(OwnedSubscriptionTest, SubscriptionEndsWhenItsOwnerDies) {
    ReactiveProperty<int> p(0);
    auto* go = engine::GameObject::Create("listener");
    go->AddComponent<Listener>()->Listen(p);
    p.SetValue(1);
    EXPECT_TRUE(p.HasObservers());
    engine::Destroy(go);
    engine::Engine::Step();
    EXPECT_FALSE(p.HasObservers());
    p.SetValue(2);  // would touch the dead listener if still subscribed
}

TEST_F(OwnedSubscriptionTest, AddToADeadOwnerDisposesAtOnce) {
    ReactiveProperty<int> p(0);
    auto* go = engine::GameObject::Create("gone");
    auto* c = go->AddComponent<Listener>();
    engine::Ref<Listener> ref(c);
    engine::DestroyImmediate(go);
    ASSERT_FALSE(ref);
    Disposable d = p.SubscribeChanges([](const int&) {});
    d.AddTo(static_cast<engine::Component*>(nullptr));
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_FALSE(p.HasObservers());
}

TEST_F(OwnedSubscriptionTest, AddToAnObjectEndsWithTheObject) {
    ReactiveProperty<int> p(0);
    auto* go = engine::GameObject::Create("owner");
    Disposable d = p.SubscribeChanges([](const int&) {}).AddTo(go);
    EXPECT_FALSE(d.IsDisposed());
    engine::Destroy(go);
    engine::Engine::Step();
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_FALSE(p.HasObservers());
}

}  // namespace
