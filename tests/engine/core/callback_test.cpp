/*
 * Checks how callbacks compare and how a list of them adds, invokes and removes. A callback pairs
 * a receiver with a method, and the list relies on that equality to refuse duplicates and to find
 * the entry to remove. The second test changes the list while it runs and then destroys a receiver
 * that is still registered.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Callback;
using engine::CallbackList;

struct Receiver {
    void First(int v) { seen.push_back(v); }
    void Second(int v) { seen.push_back(-v); }
    std::vector<int> seen;
};

class Listener : public engine::Component {
public:
    void OnValue(int v) { seen.push_back(v); }
    std::vector<int> seen;
};

class CallbackTest : public kitchen::testing::EngineTest {};

TEST_F(CallbackTest, EqualForTheSameReceiverAndMethodOnly) {
    Receiver a, b;
    EXPECT_EQ(Callback<int>::Of(&a, &Receiver::First), Callback<int>::Of(&a, &Receiver::First));
    EXPECT_FALSE(Callback<int>::Of(&a, &Receiver::First) == Callback<int>::Of(&a, &Receiver::Second));
    EXPECT_FALSE(Callback<int>::Of(&a, &Receiver::First) == Callback<int>::Of(&b, &Receiver::First));
    // A null receiver gives a callback that tests false, and the list likewise refuses an empty
    // one below.
    EXPECT_FALSE(Callback<int>::Of(static_cast<Receiver*>(nullptr), &Receiver::First));

    CallbackList<int> list;
    EXPECT_TRUE(list.Add(Callback<int>::Of(&a, &Receiver::First)));
    EXPECT_FALSE(list.Add(Callback<int>::Of(&a, &Receiver::First)));
    EXPECT_FALSE(list.Add({}));
    list.Invoke(3);
    EXPECT_EQ(a.seen, std::vector<int>{3});
    // A newly built callback is enough to remove the stored one, because equality goes by receiver
    // and method. The 4 therefore never arrives.
    list.Remove(Callback<int>::Of(&a, &Receiver::First));
    list.Invoke(4);
    EXPECT_EQ(a.seen, std::vector<int>{3});
}

// A running handler removes a callback that has not run yet: it is skipped.
TEST_F(CallbackTest, RemovedWhileTheListRunsAndDeadReceiversAreSkipped) {
    struct Remover {
        void Run(int) {
            list->Remove(Callback<int>::Of(this, &Remover::Run));
            list->Remove(Callback<int>::Of(other, &Receiver::First));
        }
        CallbackList<int>* list;
        Receiver* other;
    };
    CallbackList<int> list;
    Receiver other;
    Remover remover{&list, &other};
    // The remover has to be added first: it runs before the other entry and can still take it out,
    // along with itself, which leaves a count of 0.
    list.Add(Callback<int>::Of(&remover, &Remover::Run));
    list.Add(Callback<int>::Of(&other, &Receiver::First));
    list.Invoke(1);
    EXPECT_TRUE(other.seen.empty());
    EXPECT_EQ(list.Count(), 0u);

    auto* listener = engine::GameObject::Create("L")->AddComponent<Listener>();
    // This copy is kept outside the list, so IsAlive can be asked after the component has been
    // destroyed.
    const auto callback = Callback<int>::Of(listener, &Listener::OnValue);
    list.Add(callback);
    list.Invoke(2);
    EXPECT_EQ(listener->seen, std::vector<int>{2});
    engine::DestroyImmediate(listener->GetGameObject());
    EXPECT_FALSE(callback.IsAlive());
    list.Invoke(3);  // must not reach the destroyed receiver
}

}  // namespace
