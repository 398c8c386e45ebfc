/*
 * Checks the easing function as plain arithmetic, without stepping an engine: first the end points
 * and clamping over a list of eases, then chosen mid-points against fixed values, then how far
 * some of the curves rise above 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// A new ease is covered by the end point test only once it is added here by hand.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        // The tolerance leaves room for curves that only come close to their ends: a plain
        // 2^(10(t-1)) gives about 0.00098 at 0, which still passes.
        EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-3f) << static_cast<int>(e);
        EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-3f) << static_cast<int>(e);
        // Out of range input is clamped.
        EXPECT_FLOAT_EQ(EvaluateEase(e, -2.0f), EvaluateEase(e, 0.0f)) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 3.0f), EvaluateEase(e, 1.0f)) << static_cast<int>(e);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. OutQuad at 0.5 is 1 - 0.5² = 0.75, InOutQuad at
    // 0.25 is 2 · 0.25² = 0.125, and InOutCubic at 0.75 is 1 - 4 · 0.25³ = 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackAndElasticOvershootOthersStayInRange) {
    // Samples 101 points, both ends included, and keeps the highest. Since it starts from 0, a dip
    // below 0 does not show up here.
    auto peak = [](Ease e) {
        float hi = 0.0f;
        for (int i = 0; i <= 100; ++i) hi = std::max(hi, EvaluateEase(e, i / 100.0f));
        return hi;
    };
    EXPECT_GT(peak(Ease::OutBack), 1.05f);
    EXPECT_GT(peak(Ease::OutElastic), 1.05f);
    EXPECT_LE(peak(Ease::OutBounce), 1.0f + 1e-6f);
    EXPECT_LE(peak(Ease::InOutQuint), 1.0f + 1e-6f);
}

}  // namespace
