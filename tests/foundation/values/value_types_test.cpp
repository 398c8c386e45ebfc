/*
 * Fixes the exact behaviour of small value types and their helpers: ranges, the triangular bool
 * mask, authored dates and spans, snake case text, and transform and vector functions. The tests
 * concentrate on what authored data depends on, namely which ends of a range are included, where
 * results are cut or clamped, and what happens to the target when a JSON read fails. Random tests
 * seed or set the shared generator first, so their draws repeat. Only the transform tests need the
 * engine fixture; the others work on plain values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <locale>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/values/bool_mask.h"
#include "foundation/values/custom_date_time.h"
#include "foundation/values/min_max.h"
#include "foundation/values/min_max_curve.h"
#include "foundation/values/range.h"
#include "foundation/values/rect_transform_extensions.h"
#include "foundation/values/string_extension.h"
#include "foundation/values/transform_data.h"
#include "foundation/values/transform_extension.h"
#include "foundation/values/vector_extension.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

// Compares component by component, so a failure names the axis that is off. Callers widen the
// tolerance where angles have been through a rotation and back.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// --- Ranges ----------------------------------------------------------------------

TEST(MinMaxTypes, IntegerRandomNeverReturnsMax) {
    engine::Random::InitState(5);
    std::set<int> seen;
    const MinMaxInt range(2, 5);
    // With 500 draws over three values, a reachable value is practically certain to turn up, so
    // the set shows both that 2, 3 and 4 occur and that 5 does not.
    for (int i = 0; i < 500; ++i) seen.insert(range.Random());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // An empty span has no value below max to choose, so min is returned.
    EXPECT_EQ(MinMaxInt(3, 3).Random(), 3);
}

TEST(MinMaxTypes, FloatRandomIncludesMax) {
    // A generator state whose next float draw is the top of the range: s0 0
    // makes the mixing term vanish, and s3 0xFFFFE000 shifts into all ones.
    engine::Random::SetState({0u, 1u, 2u, 0xFFFFE000u});
    EXPECT_EQ(MinMaxFloat(0.0f, 1.0f).Random(), 1.0f);
    // From here on ordinary draws are checked, with a fixed seed so that a failure can be
    // repeated.
    engine::Random::InitState(9);
    for (int i = 0; i < 200; ++i) {
        const float v = MinMaxFloat(-2.0f, 3.0f).Random();
        EXPECT_GE(v, -2.0f);
        EXPECT_LE(v, 3.0f);
    }
}

TEST(MinMaxTypes, Lerps) {
    struct Case {
        float t;
        int expected;
    };
    // The factor is clamped to 0..1 first and the result then loses its fraction: 0.55 gives 5.5
    // and becomes 5, and 0.99 gives 9.9 and becomes 9. Only a factor of 1 or more reaches 10.
    const Case cases[] = {{0.55f, 5}, {-1.0f, 0}, {2.0f, 10}, {0.99f, 9}, {1.0f, 10}};
    for (const Case& c : cases) EXPECT_EQ(MinMaxInt(0, 10).Lerp(c.t), c.expected) << "t " << c.t;
    // Authored the other way round, and truncated toward zero.
    EXPECT_EQ(MinMaxInt(10, 0).Lerp(0.25f), 7);
    // The exact value is -7.5. Rounding down would give -8, so this case tells truncation from
    // flooring.
    EXPECT_EQ(MinMaxInt(-10, 0).Lerp(0.25f), -7);

    EXPECT_FLOAT_EQ(MinMaxFloat(1.0f, 3.0f).Lerp(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(MinMaxFloat(1.0f, 3.0f).Lerp(7.0f), 3.0f);
    ExpectNear(Vector3(1, 2, 3), MinMaxVector3(Vector3(0), Vector3(2, 4, 6)).Lerp(0.5f));
    // A factor of -3 clamps to 0 and returns min, even on the y axis where max is the smaller
    // number.
    const engine::Vector2 v2 = MinMaxVector2({0, 0}, {2, -2}).Lerp(-3.0f);
    EXPECT_EQ(v2, engine::Vector2(0, 0));
    const engine::Color c = MinMaxColor({0, 0, 0, 0}, {1, 0.5f, 0.2f, 1}).Lerp(0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Channels are truncated to whole bytes: halfway from 0 to 255 is 127.5 and becomes 127, and
    // halfway from 10 to 11 stays at 10. The second channel runs downwards and is cut the same
    // way.
    const engine::Color32 c32 = MinMaxColor32({0, 255, 10, 0}, {255, 0, 11, 255}).Lerp(0.5f);
    EXPECT_EQ(c32, engine::Color32(127, 127, 10, 127));
}

TEST(MinMaxTypes, CurveShapedRanges) {
    const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The third argument is the step: the result is brought down to a multiple of 25.
    const MinMaxIntCurveValue prices(0, 100, 25, linear);
    struct Case {
        float t;
        int expected;
    };
    // 0.9 gives 90, and the largest multiple of 25 not above it is 75. In the same way 0.24 gives
    // 24 and drops to 0.
    const Case cases[] = {{0.9f, 75}, {1.0f, 100}, {0.24f, 0}, {0.5f, 50}, {2.0f, 100}, {-1.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(prices.Lerp(c.t), c.expected) << "t " << c.t;
    // A step of 0 does not switch the rounding off; the result is 0 for every factor tried here,
    // including 1.
    const MinMaxIntCurveValue unrounded(0, 100, 0, linear);
    for (float t : {0.0f, 0.3f, 0.9f, 1.0f}) EXPECT_EQ(unrounded.Lerp(t), 0) << "t " << t;
    // Floored before the step: 7.5 becomes 7, then 5 with a step of 5.
    EXPECT_EQ(MinMaxIntCurveValue(0, 10, 5, linear).Lerp(0.75f), 5);
    EXPECT_EQ(MinMaxIntCurveValue(0, 10, 1, linear).Lerp(0.75f), 7);

    // The curve's value, not t, is clamped: a curve above 1 stays at max.
    const MinMaxFloatCurveValue shaped(2.0f, 4.0f, engine::AnimationCurve::Linear(0, 0, 1, 3));
    // The curve gives 0.75 at 0.25, hence 2 + 0.75 * 2 = 3.5. At 0.5 it gives 1.5, which is
    // clamped to 1 and yields max.
    EXPECT_FLOAT_EQ(shaped.Lerp(0.25f), 3.5f);
    EXPECT_FLOAT_EQ(shaped.Lerp(0.5f), 4.0f);
    EXPECT_FLOAT_EQ(MinMaxFloatCurveValue(2.0f, 4.0f, linear).Lerp(0.5f), 3.0f);

    MinMaxIntCurveValue read;
    ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(prices), read));
    EXPECT_EQ(read, prices);
}

TEST(MinMaxTypes, FloatContainsAndClamp) {
    const MinMaxFloat range(1.0f, 2.0f);
    EXPECT_TRUE(range.ContainsValue(1.0f));
    // Both ends belong to the range, unlike the integer Random above, which leaves max out.
    EXPECT_TRUE(range.ContainsValue(2.0f));
    EXPECT_FALSE(range.ContainsValue(2.01f));
    EXPECT_EQ(range.Clamp(0.0f), 1.0f);
    EXPECT_EQ(range.Clamp(5.0f), 2.0f);
    EXPECT_EQ(range.Clamp(1.5f), 1.5f);
}

TEST(MinMaxTypes, VectorRandomDrawsXThenYThenZ) {
    const MinMaxVector3 range(Vector3(0, 10, 20), Vector3(1, 11, 21));
    engine::Random::InitState(21);
    const Vector3 v = range.Random();
    // The same seed replays the same draws, so x, y and z must be drawn here in the order Random
    // uses. Another order would hand the draws to different axes and change the values for a given
    // seed.
    engine::Random::InitState(21);
    const float x = engine::Random::Range(0.0f, 1.0f);
    const float y = engine::Random::Range(10.0f, 11.0f);
    const float z = engine::Random::Range(20.0f, 21.0f);
    EXPECT_EQ(v, Vector3(x, y, z));
}

TEST(MinMaxTypes, JsonUsesTheFieldNames) {
    const MinMaxVector3 v(Vector3(1, 2, 3), Vector3(4, 5, 6));
    const std::string text = engine::json::ToJson(v);
    // Keys are written in alphabetical order, which puts max before min, and whole floats keep
    // their ".0". Comparing the full text makes a renamed field fail here.
    EXPECT_EQ(text, R"({"max":{"x":4.0,"y":5.0,"z":6.0},"min":{"x":1.0,"y":2.0,"z":3.0}})");
    MinMaxVector3 back;
    ASSERT_TRUE(engine::json::FromJson(text, back));
    EXPECT_EQ(back, v);

    MinMaxFloat f(7.0f, 8.0f);
    ASSERT_TRUE(engine::json::FromJson(R"({"max": 2.5})", f));
    EXPECT_EQ(f, MinMaxFloat(0.0f, 2.5f));  // a fresh value: the missing min is its default

    MinMaxColor32 c;
    // 300 does not fit a colour byte, and the read fails instead of wrapping the value.
    EXPECT_FALSE(engine::json::FromJson(R"({"min": {"r": 300}})", c));
    EXPECT_FALSE(engine::json::FromJson(R"({"min": "red"})", c));
    ASSERT_TRUE(engine::json::FromJson(R"({"min": {"r": 1, "g": 2, "b": 3, "a": 4}})", c));
    EXPECT_EQ(c.min, engine::Color32(1, 2, 3, 4));
}

TEST(RangeTest, IntegerRanges) {
    const Range<int> r(3, 7);
    EXPECT_TRUE(r.IsValid());
    EXPECT_TRUE(r.ContainsValue(3));
    EXPECT_TRUE(r.ContainsValue(7));
    EXPECT_FALSE(r.ContainsValue(8));
    EXPECT_EQ(r.ToString(), "[3; 7]");

    // The ends are kept as given, not swapped. Such a range holds no value at all, not even its
    // own two ends.
    const Range<int> inverted(7, 3);
    EXPECT_FALSE(inverted.IsValid());
    for (int v : {2, 3, 5, 7, 8}) EXPECT_FALSE(inverted.ContainsValue(v)) << v;
    EXPECT_EQ(inverted.ToString(), "[7; 3]");

    EXPECT_TRUE(r.ContainsRange(Range<int>(4, 7)));
    EXPECT_FALSE(r.ContainsRange(Range<int>(2, 5)));
    // Both 5 and 4 lie within [3; 7], so testing the two ends alone would accept this range.
    EXPECT_FALSE(r.ContainsRange(Range<int>(5, 4)));  // an invalid range is in nothing
    EXPECT_FALSE(inverted.ContainsRange(Range<int>(4, 5)));
    // Asks the same question as ContainsRange with the roles exchanged, so an invalid outer range
    // contains nothing here either.
    EXPECT_TRUE(Range<int>(4, 5).IsInsideRange(r));
    EXPECT_FALSE(Range<int>(4, 5).IsInsideRange(inverted));
    EXPECT_FALSE(Range<int>(2, 5).IsInsideRange(r));
}

// Decimal comma and digit grouping, as a machine set to another language has.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's numeric value is the group size: 3 digits between separators.
    std::string do_grouping() const override { return "\3"; }
};

TEST(RangeTest, TextDoesNotDependOnTheLocale) {
    // The new locale takes ownership of the facet, so there is no matching delete. The call
    // returns the locale that was active, and it is put back at the end so that later tests format
    // numbers as before.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    // A stream that followed this locale would write 1.234,25 for the second number.
    EXPECT_EQ(Range<float>(0.5f, 1234.25f).ToString(), "[0.5; 1234.25]");
    EXPECT_EQ(Range<double>(-0.1, 2.0).ToString(), "[-0.1; 2]");
    EXPECT_EQ(Range<int>(1000, 123456).ToString(), "[1000; 123456]");
    // Text ends work as well; the range is not limited to numbers.
    EXPECT_EQ(Range<std::string>("a", "b").ToString(), "[a; b]");
    std::locale::global(previous);
}

TEST(RangeTest, Json) {
    Range<int> r;
    ASSERT_TRUE(engine::json::FromJson(R"({"min": 2, "max": 9})", r));
    EXPECT_EQ(r, Range<int>(2, 9));
    EXPECT_EQ(engine::json::ToJson(r), R"({"max":9,"min":2})");
}

// --- Bool mask ---------------------------------------------------------------------

KITCHEN_NAMED_ENUM(TasteKind, int, (Sour, 7), (Sweet, 1), (Salty, 3));

}  // namespace

namespace {

// One stored cell serves both (x, y) and (y, x), so only the triangle with x <= y is kept, row by
// row. A side of 3 therefore needs 3 * 4 / 2 = 6 cells.
TEST(BoolMaskTest, CellsAreSymmetric) {
    BoolMask mask(3);
    EXPECT_EQ(mask.Length(), 3);
    EXPECT_EQ(mask.data.size(), 6u);
    mask(2, 0) = true;
    EXPECT_TRUE(mask(0, 2));
    // Reading through a const mask must find the same cell as the writable access does.
    EXPECT_TRUE(static_cast<const BoolMask&>(mask)(2, 0));
    EXPECT_FALSE(mask(1, 2));
    // Row 0 takes indices 0 to 2, and row 1 starts at index 3 with (1, 1), so (1, 2) is index 4.
    // Swapping the arguments gives the same index.
    EXPECT_EQ(BoolMask::GetArrayIndex(1, 2, 3), 4);
    EXPECT_EQ(BoolMask::GetArrayIndex(2, 1, 3), 4);
    EXPECT_EQ(BoolMask::GetArrayIndex(2, 2, 3), 5);
    EXPECT_EQ(BoolMask::GetArrayLength(4), 10);
    // The write to (2, 0) went to (0, 2), the third cell of row 0.
    EXPECT_TRUE(mask.data[2]);
}

TEST(BoolMaskTest, KeptResizeKeepsEveryCellBelowTheSmallerSide) {
    BoolMask mask(2);
    mask(0, 1) = true;
    // The index of a cell depends on the side: (1, 1) is index 2 with side 2 but index 3 with side
    // 3. Keeping values therefore means moving them by coordinates, not just lengthening the
    // storage.
    mask.SetLength(3);
    EXPECT_TRUE(mask(0, 1));
    EXPECT_TRUE(mask(1, 0));
    EXPECT_FALSE(mask(0, 0));
    EXPECT_FALSE(mask(1, 1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(mask(i, 2));
        EXPECT_FALSE(mask(2, i));
    }

    // A larger pattern through a grow with a default and back.
    BoolMask big(4);
    // Starting j at i is enough, as the mirrored cell is the same one. The formula is true on the
    // diagonal and at (0, 3), which gives a pattern that a wrong index calculation would disturb.
    for (int i = 0; i < 4; ++i)
        for (int j = i; j < 4; ++j) big(i, j) = (i + 2 * j) % 3 == 0;
    BoolMask grown = big;
    // The arguments are the new side, the value for new cells and whether old cells keep their
    // coordinates.
    grown.Resize(6, true, true);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            // Coordinates that existed before must keep their value; those with an index of 4 or 5
            // take the default, here true.
            const bool expected = (i < 4 && j < 4) ? static_cast<bool>(big(i, j)) : true;
            EXPECT_EQ(grown(i, j), expected) << i << "," << j;
        }
    // Shrinks below the original side of 4, so the surviving cells have to move again while (0, 3)
    // is lost.
    grown.Resize(3, false, true);
    // Stops the test if the storage has the wrong size, before the loop reads from it.
    ASSERT_EQ(grown.data.size(), 6u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(grown(i, j), big(i, j)) << i << "," << j;
}

TEST(BoolMaskTest, UnkeptResizeKeepsStoragePositions) {
    BoolMask mask(2);  // cells (0,0) (0,1) (1,1)
    // With side 2 this is the last stored cell, index 2.
    mask(1, 1) = true;
    mask.Resize(3, true, false);
    // Storage index 2 is (0,2) under side 3; new cells are false whatever
    // the default.
    EXPECT_TRUE(mask(0, 2));
    // With side 3 this cell is index 3, one of the newly added ones. It stays false although true
    // was passed as the default.
    EXPECT_FALSE(mask(1, 1));
    EXPECT_FALSE(mask(2, 2));
    EXPECT_EQ(mask.Length(), 3);
}

TEST(BoolMaskTest, ForEnumHasOneRowPerMember) {
    const BoolMask mask = BoolMask::ForEnum<TasteKind>();
    // The side is the number of members, 3, and not derived from the largest value, 7.
    EXPECT_EQ(mask.Length(), 3);
    EXPECT_EQ(mask.data.size(), 6u);
    // A default mask has side 0 and stores nothing.
    EXPECT_EQ(BoolMask().Length(), 0);
    EXPECT_TRUE(BoolMask().data.empty());
    // Labels follow the members' values, not their declaration order.
    EXPECT_EQ(BoolMaskAttribute::ForEnum<TasteKind>().Labels,
              (std::vector<std::string>{"Sweet", "Salty", "Sour"}));
    // Labels given directly keep their order; sorting applies to those taken from an enum.
    EXPECT_EQ(BoolMaskAttribute({"a", "b"}).Labels, (std::vector<std::string>{"a", "b"}));
}

TEST(BoolMaskTest, BadArgumentsThrowNamingTheArgument) {
    BoolMask mask(3);
    struct Case {
        std::function<void()> call;
        const char* name;
    };
    // With (5, 7) both coordinates are out of range and x is named, so x is checked first. The
    // three length checks use different names, which shows the entry point that refused the value.
    const Case cases[] = {
        {[&] { (void)mask(3, 0); }, "x"},
        {[&] { (void)mask(-1, 0); }, "x"},
        {[&] { (void)mask(0, 3); }, "y"},
        {[&] { (void)mask(5, 7); }, "x"},
        {[] { BoolMask m(-1); }, "length"},
        {[&] { mask.SetLength(-2); }, "Length"},
        {[&] { mask.Resize(-1, false, true); }, "newLength"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw; without it a missing check would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::out_of_range& e) {
            // The message is the bare argument name, compared in full.
            EXPECT_STREQ(e.what(), c.name);
        }
    }
    // The refused resizes left the mask at its old side.
    EXPECT_EQ(mask.Length(), 3);
}

TEST(BoolMaskTest, JsonRoundTrip) {
    BoolMask mask(3);
    mask(0, 2) = true;
    const std::string text = engine::json::ToJson(mask);
    // Cells are written in storage order, so (0, 2) shows up as the third value.
    EXPECT_EQ(text, R"({"data":[false,false,true,false,false,false],"length":3})");
    BoolMask back;
    ASSERT_TRUE(engine::json::FromJson(text, back));
    EXPECT_EQ(back, mask);
}

TEST(BoolMaskTest, DataThatDoesNotMatchTheLengthIsRejected) {
    struct Case {
        const char* json;
        const char* log;
    };
    // A length of n needs n * (n + 1) / 2 cells: 6 for 3, and 3 for 2. Absent data counts as 0
    // cells, and the number 1 is not accepted as true.
    const Case cases[] = {
        {R"({"length": 3, "data": [true, false]})",
         "BoolMask rejected: data holds 2 cells but length 3 needs 6; the mask is kept as it was"},
        {R"({"length": 2})",
         "BoolMask rejected: data holds 0 cells but length 2 needs 3; the mask is kept as it was"},
        {R"({"length": -1, "data": []})",
         "BoolMask rejected: length -1 is out of range; the mask is kept as it was"},
        {R"({"length": 1, "data": [1]})",
         "BoolMask rejected: data holds a value that is not true or false; the mask is kept as it was"},
        {R"({"length": "2", "data": []})",
         "BoolMask rejected: length is not an integer; the mask is kept as it was"},
        {R"([true])", "BoolMask rejected: it is not an object; the mask is kept as it was"},
    };
    // Has a cell set and a side of its own, so a target that was cleared or partly overwritten
    // would no longer compare equal.
    BoolMask authored(2);
    authored(0, 1) = true;
    for (const Case& c : cases) {
        // Opened anew for each case, so a warning from an earlier one cannot satisfy the check.
        engine::LogCapture cap;
        BoolMask mask = authored;
        EXPECT_FALSE(BoolMask::TryFromJson(nlohmann::json::parse(c.json), mask)) << c.json;
        EXPECT_EQ(mask, authored) << c.json;
        EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, c.log)) << c.json;

        // Through the record reader: the whole read fails and its target is kept.
        BoolMask viaReader = authored;
        EXPECT_FALSE(engine::json::FromJson(c.json, viaReader)) << c.json;
        EXPECT_EQ(viaReader, authored);
    }
}

// Puts a plain field in front of a mask, to show what a bad mask does to the rest of the record.
struct MaskRecord {
    int kind = 0;
    BoolMask mask;
    ENGINE_JSON_RECORD(MaskRecord, kind, mask)
};

TEST(BoolMaskTest, ARecordWithABadMaskKeepsTheAuthoredRecord) {
    MaskRecord record;
    record.kind = 4;
    record.mask = BoolMask(2);
    record.mask(1, 1) = true;
    const MaskRecord authored = record;
    engine::LogCapture cap;
    // Length 4 needs 10 cells and one is given. The value 9 for kind is valid by itself, yet the
    // read fails as a whole and kind stays 4.
    EXPECT_FALSE(engine::json::FromJson(R"({"kind": 9, "mask": {"length": 4, "data": [true]}})", record));
    EXPECT_EQ(record.kind, 4);
    EXPECT_EQ(record.mask, authored.mask);
    // Length 1 needs exactly one cell, so this read succeeds and replaces both fields.
    ASSERT_TRUE(engine::json::FromJson(R"({"kind": 9, "mask": {"length": 1, "data": [true]}})", record));
    EXPECT_EQ(record.kind, 9);
    EXPECT_TRUE(record.mask(0, 0));
}

// --- Dates and spans ------------------------------------------------------------------

TEST(CustomDateTimeTest, ConvertsValidDates) {
    // 29 February exists in 2024 but not in 2023, the year used in the next test.
    const CustomDateTime authored(2024, 2, 29, 13, 45, 30);
    DateTime expected;
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 13, 45, 30, DateTimeKind::Unspecified, expected));
    EXPECT_EQ(authored.ToDateTime(), expected);
    // Needs its own check, because DateTime equality compares ticks and ignores the kind.
    EXPECT_EQ(authored.ToDateTime().Kind(), DateTimeKind::Unspecified);

    CustomDateTime parsed;
    ASSERT_TRUE(engine::json::FromJson(
        R"({"year":2024,"month":2,"day":29,"hour":13,"minute":45,"second":30})", parsed));
    EXPECT_EQ(parsed, authored);
}

TEST(CustomDateTimeTest, InvalidDatesAreLogged) {
    engine::LogCapture cap;
    const CustomDateTime invalid(2023, 2, 29, 0, 0, 0);
    DateTime out(12345);
    // The Try form reports failure by its result and leaves the target's ticks alone, as the next
    // line confirms.
    EXPECT_FALSE(invalid.TryToDateTime(out));
    EXPECT_EQ(out.Ticks(), 12345);
    // The form without a result to check falls back to MinValue, so its callers cannot tell a bad
    // date from a real MinValue by the value alone.
    EXPECT_EQ(invalid.ToDateTime(), DateTime::MinValue());
    EXPECT_TRUE(
        cap.Has(engine::LogLevel::Error, "CustomDateTime 2023-02-29 00:00:00 is not a valid date and time"));
}

TEST(CustomDateTimeTest, SpansAddUp) {
    const TimeSpan span = CustomTimeSpan(1, 2, 3, 4).ToTimeSpan();
    // Days, Hours, Minutes and Seconds are the separate parts of the span, while TotalSeconds is
    // the whole of it: 93784.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 86400 + 7200 + 180 + 4);
    // Parts may overflow their unit; they are added up.
    EXPECT_EQ(CustomTimeSpan(0, 0, 90, 0).ToTimeSpan(), TimeSpan::FromParts(0, 1, 30, 0));
    // Beyond the tick range the span is cut to it instead of wrapping.
    EXPECT_EQ(CustomTimeSpan(std::numeric_limits<int>::max(), 0, 0, 0).ToTimeSpan().Ticks(),
              std::numeric_limits<int64_t>::max());

    DateTime start;
    ASSERT_TRUE(DateTime::TryCreate(2024, 12, 31, 23, 0, 0, DateTimeKind::Local, start));
    DateTime next;
    ASSERT_TRUE(DateTime::TryCreate(2025, 1, 1, 1, 3, 4, DateTimeKind::Local, next));
    // 23:00:00 plus 2:03:04 is 25:03:04, so the sum carries over into the next day, month and
    // year.
    EXPECT_EQ(start + CustomTimeSpan(0, 2, 3, 4).ToTimeSpan(), next);
    // Adding a span keeps the kind of the date. The equality above would not notice if it were
    // lost.
    EXPECT_EQ((start + CustomTimeSpan(0, 2, 3, 4).ToTimeSpan()).Kind(), DateTimeKind::Local);
    EXPECT_EQ(next - start, CustomTimeSpan(0, 2, 3, 4).ToTimeSpan());
}

// --- Text ------------------------------------------------------------------------------

TEST(StringExtensionTest, SnakeCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A capital becomes its small letter with an underscore in front, except at the very start.
    // Runs of capitals are split letter by letter, and a digit starts no new word: "aB1C" gives
    // "a_b1_c".
    const Case cases[] = {{"LevelStart", "level_start"},
                          {"ABC", "a_b_c"},
                          {"x", "x"},
                          {"", ""},
                          {"aB1C", "a_b1_c"},
                          {"Item", "item"}};
    for (const Case& c : cases) EXPECT_EQ(StringExtension::ToSnakeCase(c.in), c.out) << c.in;
}

// --- Transforms ------------------------------------------------------------------------

class TransformExtensionTest : public testing::EngineTest {};

TEST_F(TransformExtensionTest, GlobalScaleUndoesTheParentScale) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale(Vector3(2.0f));
    engine::GameObject* child = engine::GameObject::Create("Child", parent->GetTransform());
    TransfromExtension::SetGlobalScale(child->GetTransform(), Vector3(1.0f));
    // The parent doubles the size, so the local scale has to be 1 / 2 to reach a global scale of
    // 1.
    ExpectNear(Vector3(0.5f), child->GetTransform()->GetLocalScale());
    ExpectNear(Vector3(1.0f), child->GetTransform()->GetLossyScale());

    // A flattened parent axis cannot be undone; that axis keeps its scale.
    parent->GetTransform()->SetLocalScale(Vector3(2.0f, 0.0f, 4.0f));
    TransfromExtension::SetGlobalScale(child->GetTransform(), Vector3(1.0f));
    // x is 1 / 2 and z is 1 / 4. On y the parent scale is 0 and dividing by it is impossible, so
    // the 0.5 from the first call remains.
    ExpectNear(Vector3(0.5f, 0.5f, 0.25f), child->GetTransform()->GetLocalScale());
}

TEST_F(TransformExtensionTest, SingleComponentSetters) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The offset on x makes world and local positions differ, so a setter that mixed up the two
    // spaces would be caught.
    parent->GetTransform()->SetPosition({10, 0, 0});
    engine::GameObject* child = engine::GameObject::Create("Child", parent->GetTransform());
    engine::Transform* t = child->GetTransform();
    t->SetLocalPosition({1, 2, 3});

    TransfromExtension::SetGlobalX(t, 4.0f);
    ExpectNear(Vector3(4, 2, 3), t->GetPosition());
    // World x 4 under a parent at 10 is local -6; y and z are untouched.
    ExpectNear(Vector3(-6, 2, 3), t->GetLocalPosition());
    TransfromExtension::SetLocalY(t, 7.0f);
    ExpectNear(Vector3(-6, 7, 3), t->GetLocalPosition());
    TransfromExtension::SetLocalScaleZ(t, 3.0f);
    ExpectNear(Vector3(1, 1, 3), t->GetLocalScale());
    TransfromExtension::SetLocalRotationY(t, 90.0f);
    ExpectNear(Vector3(0, 90, 0), t->GetLocalEulerAngles(), 1e-3f);
    TransfromExtension::SetLocalRotationX(t, 30.0f);
    // Setting x must carry over the 90 degrees already on y. The wider tolerance allows for the
    // conversion between angles and the stored rotation.
    ExpectNear(Vector3(30, 90, 0), t->GetLocalEulerAngles(), 1e-3f);

    // The snapshot is taken while position, rotation and scale all differ from their defaults, so
    // restoring it after the reset has something to prove in each part.
    const TransformData saved = TransfromExtension::GetLocalData(t);
    TransfromExtension::ResetTransform(t);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(0.0f));
    EXPECT_EQ(t->GetLocalScale(), Vector3(1.0f));
    TransfromExtension::SetLocalData(t, saved);
    EXPECT_EQ(TransfromExtension::GetLocalData(t), saved);
}

TEST_F(TransformExtensionTest, RectangleEdges) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* parentRect = canvas->AddComponent<engine::RectTransform>();
    parentRect->SetSizeDelta({200, 100});
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->GetTransform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners stretch the panel with its parent, so the offsets are measured
    // from the parent's edges.
    rect->SetAnchors({0, 0}, {1, 1});
    // Starting offsets other than zero show that the setters replace the old values instead of
    // adding to them.
    rect->SetOffsetMin({1, 2});
    rect->SetOffsetMax({-3, -4});

    RectTransformExtensions::SetLeft(rect, 10);
    RectTransformExtensions::SetRight(rect, 20);
    RectTransformExtensions::SetTop(rect, 30);
    RectTransformExtensions::SetBottom(rect, 40);
    // Left and bottom are stored as given in the lower corner. Right and top are insets from the
    // far edges, so they go into the upper corner with their sign reversed.
    EXPECT_EQ(rect->GetOffsetMin(), engine::Vector2(10, 40));
    EXPECT_EQ(rect->GetOffsetMax(), engine::Vector2(-20, -30));
    // 170 units remain of the parent's 200.
    EXPECT_FLOAT_EQ(rect->GetRect().width, 200 - 10 - 20);

    EXPECT_EQ(ComponentExtensions::rectTransform(rect), rect);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // An object with an ordinary transform yields null, as does a null argument, so callers must
    // check the result.
    EXPECT_EQ(ComponentExtensions::rectTransform(plain->GetTransform()), nullptr);
    EXPECT_EQ(ComponentExtensions::rectTransform(nullptr), nullptr);
}

TEST(TransformDataTest, LerpClampsTheFactor) {
    const TransformData a(Vector3(0), engine::math::Euler(0, 0, 0), Vector3(1));
    const TransformData b(Vector3(2, 4, 6), engine::math::Euler(0, 90, 0), Vector3(3));
    const TransformData mid = TransformData::Lerp(a, b, 0.5f);
    ExpectNear(Vector3(1, 2, 3), mid.position);
    ExpectNear(Vector3(2), mid.scale);
    // Measures the angle between the two rotations instead of comparing components, since a
    // quaternion and its negative describe the same rotation.
    EXPECT_NEAR(engine::math::Angle(mid.rotation, engine::math::Euler(0, 45, 0)), 0.0f, 1e-2f);
    // Factors beyond 0..1 return the end point exactly, with no extrapolation.
    EXPECT_EQ(TransformData::Lerp(a, b, 5.0f).position, b.position);
    EXPECT_EQ(TransformData::Lerp(a, b, -5.0f).position, a.position);
}

TEST(VectorExtensionTest, MixesTwoAndThreeDimensions) {
    EXPECT_EQ(VectorExtension::ToVector2(Vector3(1, 2, 3)), engine::Vector2(1, 2));
    // The added z is 0.
    EXPECT_EQ(VectorExtension::ToVector3(engine::Vector2(1, 2)), Vector3(1, 2, 0));
    // The first argument decides the type of the result. A three-dimensional one keeps its z
    // unchanged, and a two-dimensional one ignores the other's z, such as the 9 below.
    EXPECT_EQ(VectorExtension::Add(Vector3(1, 2, 3), engine::Vector2(1, 1)), Vector3(2, 3, 3));
    EXPECT_EQ(VectorExtension::Add(engine::Vector2(1, 2), Vector3(1, 1, 9)), engine::Vector2(2, 3));
    EXPECT_EQ(VectorExtension::Sub(Vector3(1, 2, 3), engine::Vector2(1, 1)), Vector3(0, 1, 3));
    EXPECT_EQ(VectorExtension::Sub(engine::Vector2(1, 2), Vector3(1, 1, 9)), engine::Vector2(0, 1));
    EXPECT_EQ(VectorExtension::SetY(Vector3(1, 2, 3), 9.0f), Vector3(1, 9, 3));
}

}  // namespace
}  // namespace kitchen
