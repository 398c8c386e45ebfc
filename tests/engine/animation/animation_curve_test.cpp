/*
 * Checks how animation curves and colour gradients are evaluated, edited and stored as JSON. Both
 * keep their keys sorted by time, find the keys around the requested time and interpolate between
 * them, holding the end values outside. The JSON tests write a value, read it into a fresh object
 * and compare, then feed malformed text that has to be refused without touching the target.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/animation/gradient.h"
#include "engine/util/json.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct CurveCase {
    const char* name;
    float time;
    float expected;
};

TEST(AnimationCurveTest, EaseInOutIsSmoothstepAndClampsOutsideItsKeys) {
    // With flat tangents at both ends the curve is 3t² - 2t³. At 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, and at 0.9 it is 2.43 - 1.458 = 0.972.
    const AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const CurveCase cases[] = {
        {"before", -3.0f, 0.0f}, {"start", 0.0f, 0.0f},   {"quarter", 0.25f, 0.15625f}, {"half", 0.5f, 0.5f},
        {"late", 0.9f, 0.972f},  {"end", 1.0f, 1.0f},     {"after", 7.0f, 1.0f},
    };
    for (const CurveCase& k : cases) EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f) << k.name;
}

TEST(AnimationCurveTest, HermiteUsesEachKeysTangentsScaledBySegmentLength) {
    // Keys (0, 0) leaving with slope 2 and (2, 1) arriving with slope -1:
    // h(s) = (-2s³ + 3s²)·1 + (s³ − 2s² + s)·4 + (s³ − s²)·(−2), s = t / 2.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    // Slopes are per unit of time, while s runs from 0 to 1 over a segment of length 2. So slope 2
    // enters as 4 and slope -1 as -2. At t = 1, s is 0.5 and the sum is 0.5 + 0.5 + 0.25 = 1.25,
    // above both key values.
    auto h = [](float s) { return (-2 * s * s * s + 3 * s * s) + (s * s * s - 2 * s * s + s) * 4 + (s * s * s - s * s) * -2; };
    for (float t : {0.2f, 0.5f, 1.0f, 1.7f}) EXPECT_NEAR(c.Evaluate(t), h(t / 2), 1e-5f) << t;

    // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 · 5 = 12.5.
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-4f);
    EXPECT_NEAR(line.Evaluate(2.9f), 19.5f, 1e-4f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope put into the formula above would not give a finite number, so such a
    // segment has to be treated as a step.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f) << "an infinite tangent holds the value";
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.Evaluate(0.3f), 0.0f) << "no keys";
    EXPECT_EQ(c.AddKey(1.0f, 4.0f), 0);
    EXPECT_EQ(c.Evaluate(-1.0f), 4.0f) << "one key holds everywhere";
    // The result is the index where the key landed. Time 0 sorts before the existing key at 1,
    // which moves up to index 1.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(2.0f, 0.0f), 2);
    EXPECT_EQ(c.AddKey(1.0f, 9.0f), -1) << "a second key at the same time is refused";
    EXPECT_EQ(c.length(), 3);
    // The refused key leaves the old value of 4 in place and does not overwrite it with 9.
    EXPECT_EQ(c[1].value, 4.0f);
    // Moving the key from time 0 to time 3 puts it behind those at 1 and 2, so its index changes
    // from 0 to 2. Callers have to go on with the returned index.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3.0f, 1.0f)), 2);
    EXPECT_EQ(c[0].time, 1.0f);
    c.RemoveKey(5);  // out of range: nothing
    EXPECT_EQ(c.length(), 3);
}

// The initial values matter: a member missing from the JSON text keeps them.
struct MoveSettings {
    float duration = 2.0f;
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    ENGINE_JSON_RECORD(MoveSettings, duration, curve)
};

TEST(AnimationCurveTest, JsonFormRoundTripsInsideRecords) {
    MoveSettings s;
    s.curve = AnimationCurve({Keyframe(0, 0, 0, 1.5f), Keyframe(0.5f, 2, -1, 0.25f), Keyframe(1, 1, 0, 0)});
    const std::string text = engine::json::ToJson(s);
    // Fixes the member names and their order in the stored text, which a round trip alone would
    // not notice.
    EXPECT_NE(text.find(R"("keys":[{"inTangent":0.0,"outTangent":1.5,"time":0.0,"value":0.0})"), std::string::npos)
        << text;
    MoveSettings back;
    ASSERT_TRUE(engine::json::FromJson(text, back));
    EXPECT_EQ(back.curve, s.curve);

    MoveSettings defaults;
    ASSERT_TRUE(engine::json::FromJson(R"({"duration": 1})", defaults));
    EXPECT_EQ(defaults.curve, AnimationCurve::EaseInOut(0, 0, 1, 1)) << "a missing curve keeps the default";

    MoveSettings partial;
    // The second key has no time and so gets 0, which sorts it before the key at time 1.
    ASSERT_TRUE(engine::json::FromJson(R"({"curve":{"keys":[{"time":1,"value":3},{"value":2}]}})", partial));
    ASSERT_EQ(partial.curve.length(), 2);
    EXPECT_EQ(partial.curve[0], Keyframe(0, 2, 0, 0)) << "missing members are 0 and keys are sorted";

    MoveSettings kept = s;
    // An object in place of the key array and an array in place of the curve are both refused, and
    // the curve read earlier stays.
    EXPECT_FALSE(engine::json::FromJson(R"({"curve":{"keys":{"time":1}}})", kept));
    EXPECT_FALSE(engine::json::FromJson(R"({"curve":[1,2]})", kept));
    EXPECT_EQ(kept.curve, s.curve);
}

TEST(GradientTest, BlendMixesNeighbouringKeysAndFixedTakesTheNextKey) {
    engine::Gradient g;
    EXPECT_EQ(g.Evaluate(0.4f), engine::Color::White);
    // The colour keys are passed in reverse order to show the sorting. Colour and alpha have
    // separate keys: blue at 0.25 and red at 0.75, while alpha falls from 1 to 0 over the whole
    // range.
    g.SetKeys({{engine::Color(1, 0, 0, 1), 0.75f}, {engine::Color(0, 0, 1, 1), 0.25f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.GetColorKeys()[0].time, 0.25f);

    // 0.5 lies midway between the colour keys and midway between the alpha keys, so red, blue and
    // alpha are all one half.
    const engine::Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-6f);
    EXPECT_EQ(g.Evaluate(0.1f), engine::Color(0, 0, 1, 0.9f)) << "before the first colour key it holds";
    EXPECT_EQ(g.Evaluate(2.0f), engine::Color(1, 0, 0, 0)) << "time is clamped to 0..1";

    g.mode = engine::GradientMode::Fixed;
    // The next colour key after 0.5 is the red one at 0.75. A time exactly on a key takes that
    // key, so 0.25 is still blue. The next alpha key is the one at 1, with alpha 0.
    EXPECT_EQ(g.Evaluate(0.5f).r, 1.0f);
    EXPECT_EQ(g.Evaluate(0.25f).b, 1.0f);
    EXPECT_EQ(g.Evaluate(0.5f).a, 0.0f);
}

TEST(GradientTest, JsonFormRoundTripsAndRejectsMalformedKeys) {
    engine::Gradient g;
    g.SetKeys({{engine::Color(0.2f, 0.4f, 0.6f, 1), 0}, {engine::Color(1, 1, 0, 1), 1}}, {{0.5f, 0.3f}});
    // Blending is the default, so a round trip that dropped the mode would make the comparison
    // fail.
    g.mode = engine::GradientMode::Fixed;
    engine::Gradient back;
    ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(g), back));
    EXPECT_EQ(back, g);

    engine::Gradient kept = g;
    EXPECT_FALSE(engine::json::FromJson(R"({"colorKeys": 3})", kept));
    EXPECT_EQ(kept, g);
}

}  // namespace
