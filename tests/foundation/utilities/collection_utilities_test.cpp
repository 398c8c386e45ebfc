/*
 * Covers a set of small helpers: list operations, weighted and plain random picks, flag enums,
 * identifiers, number texts, child searches and a coroutine wait. Tests of random helpers seed the
 * engine generator and compare its state before and after, which shows how many values a helper
 * draws. Tests of objects hold them by Ref, because destruction takes effect only as a frame ends
 * and a Ref then reads as empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/utilities/array_random_extension.h"
#include "foundation/utilities/capacity_postfixes.h"
#include "foundation/utilities/common_utility.h"
#include "foundation/utilities/deep_copy.h"
#include "foundation/utilities/enum_extension.h"
#include "foundation/utilities/unique_id_creater.h"
#include "foundation/utilities/vector2_int_extension.h"
#include "foundation/utilities/wait_for_finish.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {

// Listed out of number order: the flags come back in ascending order all the same.
KITCHEN_NAMED_ENUM(Bits, int, (None, 0), (AC, 5), (C, 4), (A, 1), (B, 2));
// Two names share the value 1, to show that a flag with two names is listed once for each.
KITCHEN_NAMED_ENUM(Twice, uint8_t, (One, 1), (Uno, 1), (Two, 2));
// Top is the highest bit of the type. A mask doubled past it becomes 0, so a walk that waits for
// the mask to exceed a member needs another way to stop.
KITCHEN_NAMED_ENUM(Wide, uint64_t, (Low, 1), (Top, uint64_t{1} << 63), (AllBits, ~uint64_t{0}));

namespace {

using engine::GameObject;
using engine::Random;
using engine::Ref;

class CollectionTest : public testing::EngineTest {};

// A list entry with a fixed weight and an id, so a test can tell which entry was picked even when
// weights are equal.
struct Weighted : IWeightObject {
    float weight;
    int id;
    Weighted(float w, int i) : weight(w), id(i) {}
    float Weight() const override { return weight; }
};

struct Counted : IDuplicatable<Counted> {
    int count = 0;
    // Points to a counter owned by the test and shared by all copies. It counts calls of Duplicate
    // only, so ordinary copies made by a vector do not disturb it.
    int* duplicates = nullptr;
    Counted(int c, int* d) : count(c), duplicates(d) {}
    Counted Duplicate() const override {
        ++*duplicates;
        return Counted(count, duplicates);
    }
};

// Two empty components that differ only in type, for the casts and searches by type.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

TEST_F(CollectionTest, AddExclusiveUsesTheCollectionsMembership) {
    std::vector<int> list{1, 2};
    ArrayExtention::AddExclusive(list, 2);
    ArrayExtention::AddExclusive(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    std::set<std::string> names{"a"};
    // "a" is already in the set and is left alone. "b" occurs twice in the source but is added
    // once.
    ArrayExtention::FindExclusiveItems(std::vector<std::string>{"b", "a", "b"}, names);
    EXPECT_EQ(names, (std::set<std::string>{"a", "b"}));

    std::vector<int> out{5};
    // 5 is already there and is skipped. 3 is appended, its repeat is skipped because the output
    // now holds it, and 4 follows, giving 5, 3, 4.
    ArrayExtention::FindExclusiveItems(std::vector<int>{3, 5, 3, 4}, out);
    EXPECT_EQ(out, (std::vector<int>{5, 3, 4}));
}

TEST_F(CollectionTest, ContainsAndEqualCompareLiveObjects) {
    auto* a = GameObject::Create("a")->AddComponent<Marker>();
    // Held by handle: it is destroyed below and then looked for again.
    Ref<Marker> b = GameObject::Create("b")->AddComponent<Marker>();
    auto* c = GameObject::Create("c")->AddComponent<Marker>();
    std::vector<Ref<Marker>> list{a, b};
    EXPECT_TRUE(ArrayExtention::ArrayContains(list, Ref<Marker>(b)));
    EXPECT_FALSE(ArrayExtention::ArrayContains(list, Ref<Marker>(c)));
    // An empty handle is never found.
    EXPECT_FALSE(ArrayExtention::ArrayContains(list, Ref<Marker>()));
    EXPECT_FALSE(ArrayExtention::ArrayContains(std::vector<Ref<Marker>>{}, Ref<Marker>(a)));

    EXPECT_TRUE(ArrayExtention::ArrayEqual(std::vector<Ref<Marker>>{}, std::vector<Ref<Marker>>{}));
    EXPECT_TRUE(ArrayExtention::ArrayEqual(list, std::vector<Ref<Marker>>{a, b}));
    // The same elements in another order are not equal, and neither is a shorter list.
    EXPECT_FALSE(ArrayExtention::ArrayEqual(list, std::vector<Ref<Marker>>{b, a}));
    EXPECT_FALSE(ArrayExtention::ArrayEqual(list, std::vector<Ref<Marker>>{a}));
    // A none in the first list matches anything.
    EXPECT_TRUE(ArrayExtention::ArrayEqual(std::vector<Ref<Marker>>{nullptr, b}, std::vector<Ref<Marker>>{c, b}));

    engine::Destroy(b->GetGameObject());
    // Destroy takes effect at the end of the frame, so this step is needed before the handle reads
    // as empty.
    engine::Engine::Step();
    // A destroyed value counts as none.
    EXPECT_FALSE(ArrayExtention::ArrayContains(list, b));
}

TEST_F(CollectionTest, CastKeepsMatchingElements) {
    GameObject* go = GameObject::Create("go");
    engine::Component* m = go->AddComponent<Marker>();
    engine::Component* o = go->AddComponent<OtherMarker>();
    const std::vector<engine::Component*> list{m, nullptr, o, m};
    // Null entries and other types are dropped, while order and repeats are kept, so m appears
    // twice.
    EXPECT_EQ(ArrayExtention::Cast<Marker>(list), (std::vector<Marker*>{static_cast<Marker*>(m), static_cast<Marker*>(m)}));
    const std::vector<Ref<engine::Component>> refs{o, m};
    const auto cast = ArrayExtention::Cast<OtherMarker>(refs);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast[0].Get(), o);

    // This form converts each element first and then filters the converted values: the lengths are
    // 2, 0 and 3, and the 0 is dropped.
    const auto lengths = ArrayExtention::Cast<size_t>(std::vector<std::string>{"ab", "", "abc"},
                                                      [](const std::string& s) { return s.size(); },
                                                      [](size_t n) { return n > 0; });
    EXPECT_EQ(lengths, (std::vector<size_t>{2, 3}));
}

TEST_F(CollectionTest, DiffKeepsRepeatsOfTheFirstList) {
    // The result holds what only one list has: first 1 and 1 from the first list, then 3 from the
    // second. The shared 2 is left out.
    EXPECT_EQ(ArrayExtention::Diff(std::vector<int>{1, 1, 2}, std::vector<int>{2, 3}), (std::vector<int>{1, 1, 3}));
    EXPECT_TRUE(ArrayExtention::Diff(std::vector<int>{}, std::vector<int>{}).empty());
}

TEST_F(CollectionTest, EnsureLengthKeepsOrReplaces) {
    std::vector<int> four{1, 2, 3, 4};
    // The address of the buffer is kept to show that a list that is long enough is not reallocated
    // or copied.
    const int* before = four.data();
    EXPECT_EQ(&ArrayExtention::EnsureLength(four, 3, true), &four);
    EXPECT_EQ(four.data(), before);
    EXPECT_EQ(four, (std::vector<int>{1, 2, 3, 4}));

    // With false, a list of another length is replaced even though it is longer: four elements
    // become three zeros.
    ArrayExtention::EnsureLength(four, 3, false);
    EXPECT_EQ(four, (std::vector<int>{0, 0, 0}));

    std::vector<int> short_{7};
    // A list that is too short is replaced as a whole, so the 7 is lost and not carried over.
    ArrayExtention::EnsureLength(short_, 2, true);
    EXPECT_EQ(short_, (std::vector<int>{0, 0}));
}

TEST_F(CollectionTest, FirstLastAndIndex) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ArrayExtention::FirstObject(list), 4);
    EXPECT_EQ(ArrayExtention::LastObject(list), 6);
    // An empty list gives the default value of its element type, here 0 and below an empty string.
    EXPECT_EQ(ArrayExtention::FirstObject(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtention::LastObject(std::vector<std::string>{}), "");
    EXPECT_TRUE(ArrayExtention::IndexExist(list, 0));
    EXPECT_TRUE(ArrayExtention::IndexExist(list, 2));
    EXPECT_FALSE(ArrayExtention::IndexExist(list, 3));
    EXPECT_FALSE(ArrayExtention::IndexExist(list, -1));
}

TEST_F(CollectionTest, RandomObjectDrawsOnlyForNonEmptyLists) {
    Random::InitState(5);
    const auto start = Random::GetState();
    EXPECT_EQ(ArrayExtention::RandomObject(std::vector<int>{}), 0);
    EXPECT_EQ(Random::GetState(), start);

    EXPECT_EQ(ArrayExtention::RandomObject(std::vector<int>{9}), 9);
    Random::InitState(5);
    // A reference draw: the generator's state after one integer draw is what a pick from a
    // one-element list must leave behind. A pick with only one possible result still uses up a
    // draw, so later random results do not depend on skipping it.
    Random::Range(0, 1);
    const auto afterOneDraw = Random::GetState();
    Random::InitState(5);
    ArrayExtention::RandomObject(std::vector<int>{9});
    EXPECT_EQ(Random::GetState(), afterOneDraw);

    // Same seed, same pick.
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Random::InitState(11);
    const int first = ArrayExtention::RandomObject(list);
    Random::InitState(11);
    EXPECT_EQ(ArrayExtention::RandomObject(list), first);
}

TEST_F(CollectionTest, ShuffleMovesEverythingAndLeavesTheEngineGeneratorAlone) {
    Random::InitState(3);
    const auto start = Random::GetState();
    std::vector<std::string> input{"a", "b", "c"};
    auto shuffled = ArrayExtention::ShuffleList(input);
    // The elements are moved out, so the caller's list is empty afterwards and only the returned
    // list may be used.
    EXPECT_TRUE(input.empty());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Random::GetState(), start);
    std::vector<int> empty;
    EXPECT_TRUE(ArrayExtention::ShuffleList(empty).empty());
}

TEST_F(CollectionTest, ShuffleDoesNotFollowTheEngineSeed) {
    // With the same engine seed each time, 20 shuffles of 8 give more than
    // one order (all equal would have odds of 1 in 40320^19).
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        Random::InitState(1);
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
        orders.insert(ArrayExtention::ShuffleList(list));
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(CollectionTest, WeightedPickBoundariesGoToTheEarlierEntry) {
    // Running sums of weights 1, 0, 2.
    const std::vector<float> sums{1.0f, 1.0f, 3.0f};
    // The pick is the first index whose running sum is at least the drawn value. For 1.0 that is
    // index 0; for 1.5 the sums 1.0 and 1.0 are too small, so it is index 2. Index 1 adds no
    // weight and is never the first to reach a value.
    EXPECT_EQ(detail::FirstCumulativeAtLeast(sums, 0.0f), 0u);
    EXPECT_EQ(detail::FirstCumulativeAtLeast(sums, 1.0f), 0u);
    EXPECT_EQ(detail::FirstCumulativeAtLeast(sums, 1.5f), 2u);
    EXPECT_EQ(detail::FirstCumulativeAtLeast(sums, 3.0f), 2u);
    EXPECT_EQ(detail::FirstCumulativeAtLeast(std::vector<float>{}, 0.0f), 0u);
}

TEST_F(CollectionTest, WeightedPickDrawsOnceEvenWhenEmpty) {
    Random::InitState(8);
    // A reference draw of one float. An empty list has a total weight of 0 and must still advance
    // the generator by the same amount.
    Random::Range(0.0f, 0.0f);
    const auto afterOneFloat = Random::GetState();
    Random::InitState(8);
    std::vector<Weighted> empty;
    EXPECT_EQ(ArrayRandomExtension::RandomObjectWithWeights(empty), nullptr);
    EXPECT_EQ(Random::GetState(), afterOneFloat);

    // All weights 0: the first entry, always.
    std::vector<Weighted> zeros{{0.0f, 1}, {0.0f, 2}};
    for (int seed = 0; seed < 5; ++seed) {
        Random::InitState(seed);
        ASSERT_NE(ArrayRandomExtension::RandomObjectWithWeights(zeros), nullptr);
        EXPECT_EQ(ArrayRandomExtension::RandomObjectWithWeights(zeros)->id, 1);
    }
    // A weight-0 entry after the first is never picked.
    const std::vector<Weighted> list{{1.0f, 1}, {0.0f, 2}, {2.0f, 3}};
    // Many seeds are tried because a single draw could miss the entry with weight 0 by chance.
    for (int seed = 0; seed < 200; ++seed) {
        Random::InitState(seed);
        const Weighted* picked = ArrayRandomExtension::RandomObjectWithWeights(list);
        ASSERT_NE(picked, nullptr);
        EXPECT_NE(picked->id, 2);
    }
}

TEST_F(CollectionTest, DeepCopyDuplicatesEveryElement) {
    int duplicates = 0;
    const std::vector<Counted> list{{1, &duplicates}, {2, &duplicates}};
    auto copy = DeepCopy::List(list);
    // Exactly one Duplicate call per element.
    EXPECT_EQ(duplicates, 2);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].count, 2);
    // Changing the copy must not reach the source list.
    copy[0].count = 9;
    EXPECT_EQ(list[0].count, 1);
    EXPECT_EQ(DeepCopy::List(std::vector<int>{1, 2}, [](int v) { return v * 10; }), (std::vector<int>{10, 20}));
}

TEST_F(CollectionTest, UniqueFlagsAreTheSetSingleBits) {
    // 5 is binary 101, so it yields A (1) and C (4). The combined member AC has the same value but
    // is not a single bit, so it is not listed.
    EXPECT_EQ(EnumExtension::GetUniqueFlags(static_cast<Bits>(5)), (std::vector<Bits>{Bits::A, Bits::C}));
    EXPECT_EQ(EnumExtension::GetUniqueFlags(Bits::None), std::vector<Bits>{});
    EXPECT_EQ(EnumExtension::GetUniqueFlags(static_cast<Bits>(7)), (std::vector<Bits>{Bits::A, Bits::B, Bits::C}));
    EXPECT_EQ(EnumExtension::GetUniqueFlags(static_cast<Twice>(3)), (std::vector<Twice>{Twice::One, Twice::Uno, Twice::Two}));
    // A member above the top bit ends the walk instead of looping.
    EXPECT_EQ(EnumExtension::GetUniqueFlags(Wide::AllBits), (std::vector<Wide>{Wide::Low, Wide::Top}));
}

TEST_F(CollectionTest, UniqueIdsAreNeverHandedOutTwice) {
    // Identifiers are kept in static state, so the test clears them at both ends to neither
    // inherit nor leave any.
    UniqueIDCreater::Clear();
    engine::LogCapture cap;
    EXPECT_TRUE(UniqueIDCreater::AddID(42));
    EXPECT_FALSE(UniqueIDCreater::AddID(42));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "----[UniqueIDCreater] ID already [42] Exist!!!"));

    Random::InitState(4);
    const auto start = Random::GetState();
    // Starts with 42, so a generated identifier equal to the one added by hand would fail the
    // insert below.
    std::set<int32_t> ids{42};
    for (int i = 0; i < 500; ++i) {
        const int32_t id = UniqueIDCreater::GetNewID();
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 10000000);
        EXPECT_TRUE(ids.insert(id).second);
    }
    EXPECT_NE(Random::GetState(), start);
    // A handed-out id is reserved; after Clear it can be added again.
    EXPECT_FALSE(UniqueIDCreater::AddID(*ids.rbegin()));
    UniqueIDCreater::Clear();
    EXPECT_TRUE(UniqueIDCreater::AddID(42));
    UniqueIDCreater::Clear();
}

// A run after an engine reset draws what the first run drew: the generator
// starts over, and no identifier of the last run is taken.
TEST_F(CollectionTest, AResetStartsTheDrawsAndTheIdentifiersOver) {
    // The identifier is drawn before the float here and again after the reset. The order has to
    // match, because both come from the same generator.
    const int32_t first = UniqueIDCreater::GetNewID();
    const float next = Random::Value();
    engine::Engine::Reset();
    EXPECT_EQ(UniqueIDCreater::GetNewID(), first);
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(CollectionTest, IdRandomizerAvoidsPreparedIds) {
    IDRandomizer randomizer;
    // Find the id the generator gives first, then prepare it: the next draw
    // from the same seed must skip it.
    Random::InitState(21);
    const int32_t first = randomizer.GetFreeID();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1000000);
    randomizer.AddID(first);
    // A second AddID of the same number is ignored, so the single RemoveID below is enough to free
    // it.
    randomizer.AddID(first);
    Random::InitState(21);
    // The seed makes the generator offer the same number again, and it has to be passed over for
    // another.
    EXPECT_NE(randomizer.GetFreeID(), first);
    randomizer.RemoveID(first);
    Random::InitState(21);
    EXPECT_EQ(randomizer.GetFreeID(), first);  // one AddID of a duplicate was ignored
}

TEST_F(CollectionTest, ToVector3LaysCellsOnTheGround) {
    // The cell's y becomes z, and the height y is 0.
    EXPECT_EQ(Vector2IntExtension::ToVector3({3, -2}), glm::vec3(3.0f, 0.0f, -2.0f));
}

TEST_F(CollectionTest, CapacityTextOfLargeNumbers) {
    CapacityPostfixes postfixes{{"K", "M", "B"}};
    struct Case {
        int32_t value;
        const char* text;
    };
    // The value is divided by 1000 for each postfix and shown with at most two decimals: 1234567
    // becomes 1.234567 and then "1.23M". The postfix is chosen before rounding, so 999999 is
    // 999.999 thousands and reads "1000K", not "1M". Negative values are not shortened.
    const Case cases[] = {
        {0, "0"},           {5, "5"},          {500, "500"},        {999, "999"},
        {1000, "1K"},       {1500, "1.5K"},    {1234567, "1.23M"},  {999999, "1000K"},
        {1005, "1.01K"},    {-5000, "-5000"},  {2147483647, "2.15B"}, {10'000'000, "10M"},
    };
    for (const Case& c : cases) EXPECT_EQ(postfixes.GetStringValue(c.value), c.text) << c.value;

    // The number is still divided when no postfix exists for its size, so only the scaled digits
    // remain.
    EXPECT_EQ(CapacityPostfixes{}.GetStringValue(2000), "2");
    EXPECT_EQ(CapacityPostfixes{{"K"}}.GetStringValue(3'000'000), "3");  // no postfix for millions
}

TEST_F(CollectionTest, CapacityCounts) {
    // Counts the divisions until the value is below the base: 1000, 100, 10, 1 makes 3. A value
    // already below the base gives 0.
    EXPECT_EQ(CapacityPostfixes::GetCapacity(1000, 10), 3);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(5, 10), 0);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(5, 0), 0);
    EXPECT_EQ(CapacityPostfixes::GetCapacity(5, 1), 5);
    // Dividing the smallest int by -1 does not fit in 32 bits, so this pair needs a result that
    // does not come from that division.
    EXPECT_EQ(CapacityPostfixes::GetCapacity(INT32_MIN, -1), 1);  // no overflow

    // This version divides until the value reaches 0, so it counts digits: 1000 has 4 in base 10,
    // and 255 has 8 in base 2. Zero, negative values and a base of 0 give 0.
    EXPECT_EQ(CommonUtility::GetCapacity(1000, 10), 4);
    EXPECT_EQ(CommonUtility::GetCapacity(9, 10), 1);
    EXPECT_EQ(CommonUtility::GetCapacity(0, 10), 0);
    EXPECT_EQ(CommonUtility::GetCapacity(-50, 10), 0);
    EXPECT_EQ(CommonUtility::GetCapacity(50, 0), 0);
    EXPECT_EQ(CommonUtility::GetCapacity(50, 1), 50);
    EXPECT_EQ(CommonUtility::GetCapacity(255, 2), 8);
    EXPECT_EQ(CommonUtility::GetCapacity(50, -1), 50);  // would never reach 0
}

TEST_F(CollectionTest, RandomBoolFollowsTheEngineSeed) {
    Random::InitState(9);
    std::vector<bool> first;
    for (int i = 0; i < 16; ++i) first.push_back(CommonUtility::RandomBool());
    Random::InitState(9);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(CommonUtility::RandomBool(), first[static_cast<size_t>(i)]);
    // Both results must occur in the 16 draws, as a constant result would pass the comparison
    // above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(CollectionTest, DestroyAllChildrenAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    Ref<GameObject> a = GameObject::Create("a", parent->GetTransform());
    Ref<GameObject> b = GameObject::Create("b", parent->GetTransform());
    Ref<GameObject> grandchild = GameObject::Create("g", a->GetTransform());
    CommonUtility::DestroyAllChildren(parent->GetTransform());
    EXPECT_TRUE(a);  // still there until the frame ends
    engine::Engine::Step();
    // The grandchild was not a direct child, but it goes together with its parent a.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
}

TEST_F(CollectionTest, DestroyAllChildrenOfATypeIncludesTheParent) {
    GameObject* parent = GameObject::Create("parent");
    Ref<GameObject> marked = GameObject::Create("marked", parent->GetTransform());
    marked->AddComponent<Marker>();
    Ref<GameObject> plain = GameObject::Create("plain", parent->GetTransform());
    Ref<GameObject> hidden = GameObject::Create("hidden", parent->GetTransform());
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    CommonUtility::DestroyAllChildren<Marker>(parent->GetTransform());
    engine::Engine::Step();
    EXPECT_FALSE(marked);
    EXPECT_TRUE(plain);
    // The inactive child has a Marker and still survives, so a caller cannot rely on this form to
    // clear hidden children.
    EXPECT_TRUE(hidden);  // inactive objects are not searched

    Ref<GameObject> self = GameObject::Create("self");
    self->AddComponent<Marker>();
    // The search starts at the given object itself, so a parent with the component is destroyed
    // along with its matching children.
    CommonUtility::DestroyAllChildren<Marker>(self->GetTransform());
    engine::Engine::Step();
    EXPECT_FALSE(self);
}

TEST_F(CollectionTest, FirstLevelChildrenSkipDeeperOnesAndTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Marker>();
    GameObject* a = GameObject::Create("a", parent->GetTransform());
    auto* ma = a->AddComponent<Marker>();
    GameObject::Create("deep", a->GetTransform())->AddComponent<Marker>();
    GameObject* off = GameObject::Create("off", parent->GetTransform());
    auto* moff = off->AddComponent<Marker>();
    off->SetActive(false);
    // The flag says whether inactive children count. The Marker on the parent and the one under a
    // are left out in both calls.
    EXPECT_EQ(CommonUtility::GetFirstLevelChildren<Marker>(parent->GetTransform(), false), std::vector<Marker*>{ma});
    EXPECT_EQ(CommonUtility::GetFirstLevelChildren<Marker>(parent->GetTransform(), true), (std::vector<Marker*>{ma, moff}));
}

// An action that a routine waits for.
class Sequence : public engine::Component, public ISequenceAction {
public:
    bool active = false;
    // The wait ends when this returns true and goes on while it is false.
    bool IsSequenceObjectActive() const override { return active; }
};

// Runs a coroutine whose flag is set only after the wait, so the flag tells whether the routine
// has moved past it.
class Waiter : public engine::Component {
public:
    bool resumed = false;
    engine::Routine WaitFor(Sequence* sequence) {
        co_await WaitForFinish<Sequence>(sequence);
        resumed = true;
    }
};

TEST_F(CollectionTest, WaitForFinishResumesAtTheFirstPollThatSeesItActive) {
    GameObject* go = GameObject::Create("go");
    auto* sequence = go->AddComponent<Sequence>();
    auto* waiter = go->AddComponent<Waiter>();

    // The action is active before the routine starts, which shows that even a condition already
    // met does not let it through at once.
    sequence->active = true;
    waiter->StartCoroutine(waiter->WaitFor(sequence));
    EXPECT_FALSE(waiter->resumed);  // the first poll is on a later frame
    engine::Engine::Step();
    EXPECT_TRUE(waiter->resumed);

    sequence->active = false;
    waiter->resumed = false;
    waiter->StartCoroutine(waiter->WaitFor(sequence));
    engine::Engine::Step(3);
    EXPECT_FALSE(waiter->resumed);
    // Polls a fresh wait directly, without the scheduler, to check the condition itself.
    EXPECT_TRUE(WaitForFinish<Sequence>(sequence).keepWaiting());
    sequence->active = true;
    engine::Engine::Step();
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(CollectionTest, WaitForFinishLetsGoOfADestroyedAction) {
    auto* sequence = GameObject::Create("seq")->AddComponent<Sequence>();
    // The waiter has its own object. On the sequence's object it would be destroyed with it, and
    // its routine could not resume.
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->WaitFor(sequence));
    engine::Engine::Step(2);
    EXPECT_FALSE(waiter->resumed);
    engine::Destroy(sequence->GetGameObject());
    // The first step completes the destruction, and a later poll then finds the action gone. It
    // must count as finished, or the routine would wait forever.
    engine::Engine::Step(2);
    EXPECT_TRUE(waiter->resumed);
}

}  // namespace
}  // namespace kitchen
