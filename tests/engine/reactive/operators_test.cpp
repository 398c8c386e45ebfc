#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/reactive/reactive_property.h"

namespace {

using engine::Disposable;
using engine::Observable;
using engine::ReactiveProperty;
using engine::Subject;

TEST(OperatorsTest, WhereSelectSkipTake) {
    Subject<int> s;
    std::vector<std::string> out;
    s.AsObservable()
        .Where([](const int& v) { return v % 2 == 0; })
        .Select([](const int& v) { return "v" + std::to_string(v); })
        .Skip(1)
        .Take(2)
        .Subscribe([&](const std::string& v) { out.push_back(v); });
    for (int i = 0; i < 10; ++i) s.OnNext(i);
    EXPECT_EQ(out, (std::vector<std::string>{"v2", "v4"}));
    // Take ended the subscription to the source.
    EXPECT_FALSE(s.HasObservers());
}

TEST(OperatorsTest, TakeEndsEvenWhenTheSourceDeliversInsideSubscribe) {
    ReactiveProperty<int> p(5);
    std::vector<int> seen;
    Disposable d = p.AsObservable().First().Subscribe([&](const int& v) { seen.push_back(v); });
    p.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_FALSE(p.HasObservers());
    d.Dispose();
}

TEST(OperatorsTest, FirstWithPredicateWaitsForAMatch) {
    ReactiveProperty<bool> reached(false);
    int fired = 0;
    reached.AsObservable().First([](const bool& v) { return v; }).Subscribe([&](const bool&) { ++fired; });
    reached.SetValue(true);
    reached.SetValue(false);
    reached.SetValue(true);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(reached.HasObservers());
}

TEST(OperatorsTest, TakeOfZeroOrLessDeliversNothing) {
    for (int n : {0, -1}) {
        Subject<int> s;
        int seen = 0;
        s.AsObservable().Take(n).Subscribe([&](const int&) { ++seen; });
        s.OnNext(1);
        EXPECT_EQ(seen, 0) << n;
        EXPECT_FALSE(s.HasObservers()) << n;
    }
}

TEST(OperatorsTest, DisposingTheChainUnsubscribesFromTheSource) {
    Subject<int> s;
    int seen = 0;
    Disposable d = s.AsObservable().Where([](const int&) { return true; }).Skip(0).Take(5).Subscribe([&](const int&) {
        ++seen;
    });
    s.OnNext(1);
    d.Dispose();
    s.OnNext(2);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(s.HasObservers());
}

TEST(OperatorsTest, DistinctUntilChangedDropsRepeats) {
    Subject<int> s;
    std::vector<int> seen;
    s.AsObservable().DistinctUntilChanged().Subscribe([&](const int& v) { seen.push_back(v); });
    for (int v : {1, 1, 2, 2, 1, 3, 3}) s.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 3}));
}

TEST(OperatorsTest, PairwiseGivesPreviousAndCurrentFromTheSecondValue) {
    enum class State { None, In, Out };
    ReactiveProperty<State> state(State::None);
    std::vector<engine::Pair<State>> pairs;
    state.AsObservable().Pairwise().Subscribe([&](const engine::Pair<State>& p) { pairs.push_back(p); });
    EXPECT_TRUE(pairs.empty());  // the current value alone makes no pair
    state.SetValue(State::In);
    state.SetValue(State::Out);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (engine::Pair<State>{State::None, State::In}));
    EXPECT_EQ(pairs[1], (engine::Pair<State>{State::In, State::Out}));
}

TEST(OperatorsTest, EachSubscriptionHasItsOwnOperatorState) {
    Subject<int> s;
    auto firstTwo = s.AsObservable().Take(2);
    int a = 0, b = 0;
    firstTwo.Subscribe([&](const int&) { ++a; });
    s.OnNext(1);
    firstTwo.Subscribe([&](const int&) { ++b; });
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST(OperatorsTest, ParameterlessSubscribe) {
    Subject<engine::Unit> s;
    int calls = 0;
    s.AsObservable().Subscribe([&] { ++calls; });
    s.OnNext({});
    EXPECT_EQ(calls, 1);
}

}  // namespace
