/*
 * Pins down the engine's random generator, whose four-word state is shared by its static calls:
 * exact output for known states and seeds, saving and restoring, the bounds of int and float
 * ranges, and points in circles and spheres. Because that state outlives a test, each test begins
 * by seeding or setting it, so results do not depend on the order in which tests run. Sequences
 * are compared exactly, since a shift in the last bit is already a change.
 */
#include "engine/util/random.h"

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"

namespace engine {
namespace {

// States whose next output is 0 and 0xFFFFFFFF, the two extremes of a draw.
constexpr Random::State kLowestNext{0u, 1u, 1u, 0u};
// With a first word of 0, the next output is w ^ (w >> 19), w being the last word: 0xFFFFE000 >>
// 19 is 0x1FFF, and the two together give 0xFFFFFFFF. With w = 0 the same step gives 0.
constexpr Random::State kHighestNext{0u, 1u, 1u, 0xFFFFE000u};

TEST(RandomTest, MatchesTheReferenceXorshiftSequence) {
    // Raw outputs of this state are 3701687786, 458299110, 2500872618.
    Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    // A draw is the raw output scaled down by about 2^32: 3701687786 / 4294967296 is 0.861866.
    EXPECT_EQ(Random::Value(), 0.8618663549423218f);
    EXPECT_EQ(Random::Value(), 0.10670602321624756f);
    EXPECT_EQ(Random::Value(), 0.5822798013687134f);
}

TEST(RandomTest, SeedGivesAPinnedSequence) {
    Random::InitState(0);
    // Each word follows from the one before, as in Mersenne Twister seeding: 1812433253 * (1 ^ (1
    // >> 30)) + 2 = 1812433255.
    EXPECT_EQ(Random::GetState(), (Random::State{0u, 1u, 1812433255u, 1900727105u}));

    const std::vector<int> expectedInts{908, 708, 805, 938, 767, 26};
    Random::InitState(42);
    for (int expected : expectedInts) EXPECT_EQ(Random::Range(0, 1000), expected);

    // The same seed gives the same digits as the ints above, 0.9081 against 908, so an int draw
    // uses up one output and scales it.
    const std::vector<float> expectedFloats{0.908134699f, 0.708235145f, 0.805010796f, 0.938162804f};
    Random::InitState(42);
    for (float expected : expectedFloats) EXPECT_EQ(Random::Value(), expected);
}

TEST(RandomTest, ReseedingRepeatsAndOtherSeedsDiffer) {
    auto draw = [](int seed) {
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) values.push_back(Random::Range(0, 1 << 30));
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_NE(draw(-1), draw(0));
}

TEST(RandomTest, SavedStateResumesTheSequence) {
    Random::InitState(3);
    Random::Value();
    Random::State saved = Random::GetState();
    float a = Random::Value();
    int b = Random::Range(-50, 50);
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::Range(-50, 50), b);
}

// Xorshift maps an all-zero state to itself, so accepting it would make every later draw 0.
TEST(RandomTest, AllZeroStateIsRefused) {
    Random::InitState(5);
    Random::State before = Random::GetState();
    LogCapture capture;
    Random::SetState({});
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "Random state of all zeros is invalid; keeping the current state"));
}

TEST(RandomTest, IntRangeExcludesUpperBound) {
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    const std::vector<Case> cases{
        {-3, 4, {-3, -2, -1, 0, 1, 2, 3}},
        {0, 1, {0}},
        {5, 2, {3, 4, 5}},  // mirrored: (max, min]
        {9, 9, {9}},
    };
    Random::InitState(11);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, IntRangeOverTheWholeIntSpanDoesNotOverflow) {
    Random::InitState(1);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
    Random::SetState(kHighestNext);
    // The top draw lands on INT_MIN + (2^32 - 2) = INT_MAX - 1; the span of 2^32 - 1 itself does
    // not fit a signed int.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    Random::SetState(kHighestNext);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MIN + 1);
}

TEST(RandomTest, FloatDrawsIncludeBothBounds) {
    struct Case {
        float min, max;
    };
    // The last pair rules out min + (max - min) * t, which at t = 1 rounds 1e-30 away and gives 0.
    for (Case c : {Case{0.0f, 1.0f}, Case{2.5f, 7.0f}, Case{7.0f, 2.5f}, Case{-1e30f, 1e-30f}}) {
        Random::SetState(kLowestNext);
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        Random::SetState(kHighestNext);
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
    }
    Random::SetState(kLowestNext);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(kHighestNext);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, FloatDrawsStayInsideTheirBounds) {
    Random::InitState(21);
    // Both start outside the range, so the first draw replaces them; the last 0.1 at either end of
    // a span of 6 is hit about 330 times in 20000 draws.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(4.0f, -2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 4.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, -1.9f);
    EXPECT_GT(highest, 3.9f);
}

TEST(RandomTest, UnitCircleAndSpherePoints) {
    Random::InitState(99);
    std::set<int> circleQuadrants, sphereOctants, insideOctants;
    for (int i = 0; i < 2000; ++i) {
        glm::vec2 c = Random::InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        // Signs packed as bits: x > 0 with y <= 0 gives 1, both positive gives 3, so four distinct
        // values mean that every quadrant was hit.
        circleQuadrants.insert((c.x > 0) + 2 * (c.y > 0));

        glm::vec3 s = Random::OnUnitSphere();
        ASSERT_NEAR(std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z), 1.0f, 1e-6f);
        sphereOctants.insert((s.x > 0) + 2 * (s.y > 0) + 4 * (s.z > 0));

        glm::vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f + 1e-6f);
        insideOctants.insert((p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0));
    }
    EXPECT_EQ(circleQuadrants.size(), 4u);
    EXPECT_EQ(sphereOctants.size(), 8u);
    EXPECT_EQ(insideOctants.size(), 8u);
}

}  // namespace
}  // namespace engine
