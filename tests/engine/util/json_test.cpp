/*
 * Tests reading records from JSON text and writing them back, using small records declared with
 * the JSON macros. Three outcomes are kept apart: a missing member takes the record's default, a
 * number that does not fit an integer field is refused with a warning while the read still
 * succeeds, and malformed or wrongly typed text fails the whole read and leaves the target as it
 * was. The tests rely on the defaults of these records, so changing a default means changing the
 * expectations too. Log checks go through a capture object that is made just before the reads it
 * watches.
 */
#include "engine/util/json.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"

namespace engine {
namespace {

// The scoped values 3 and 7 are not positions in the list, so a number written from the position
// instead of the value would show up.
enum PlainKind { PlainA, PlainB, PlainC };
enum class ScopedKind { First = 3, Second = 7 };

// The member names given to the macro are the keys in the text. The defaults differ from an empty
// string and zero, so a test can tell a kept default from a cleared member.
struct Part {
    std::string name = "part";
    int count = 1;
    ENGINE_JSON_RECORD(Part, name, count)
};

// One member for each kind of field under test: numbers, a flag, both enum styles, a nested
// record, lists and a map.
struct Order {
    int id = 10;
    float weight = 0.5f;
    bool urgent = true;
    PlainKind plain = PlainB;
    ScopedKind scoped = ScopedKind::Second;
    Part main;
    std::vector<Part> parts;
    std::vector<int> numbers;
    std::map<std::string, int> stock;
    ENGINE_JSON_RECORD(Order, id, weight, urgent, plain, scoped, main, parts, numbers, stock)
};

struct Outside {
    int level = 4;
    std::string label = "x";
};
// Registers the record from outside its body, so the struct itself needs no macro. Its members are
// listed by name here.
ENGINE_JSON_RECORD_EXTERNAL(Outside, level, label)

TEST(JsonTest, MissingMembersKeepTheRecordDefaults) {
    Order order;
    order.id = 99;  // not a default: missing members take the record's defaults
    ASSERT_TRUE(json::FromJson(R"({"weight":2.25,"main":{"count":5}})", order));
    EXPECT_EQ(order.id, 10);
    EXPECT_EQ(order.weight, 2.25f);
    EXPECT_TRUE(order.urgent);
    EXPECT_EQ(order.main.name, "part");
    EXPECT_EQ(order.main.count, 5);
    EXPECT_TRUE(order.parts.empty());

    Outside outside;
    // A key the record does not know is skipped and does not fail the read.
    ASSERT_TRUE(json::FromJson(R"({"label":"y","unknown":1})", outside));
    EXPECT_EQ(outside.level, 4);
    EXPECT_EQ(outside.label, "y");
}

TEST(JsonTest, ReadsNestedRecordsListsAndMaps) {
    Order order;
    ASSERT_TRUE(json::FromJson(
        R"({"parts":[{"name":"a","count":2},{"name":"b"}],"numbers":[3,1,2],"stock":{"egg":4,"milk":0}})",
        order));
    ASSERT_EQ(order.parts.size(), 2u);
    EXPECT_EQ(order.parts[0].name, "a");
    EXPECT_EQ(order.parts[0].count, 2);
    EXPECT_EQ(order.parts[1].name, "b");
    // The second list entry gave no count, so it has Part's own default of 1.
    EXPECT_EQ(order.parts[1].count, 1);
    EXPECT_EQ(order.numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(order.stock, (std::map<std::string, int>{{"egg", 4}, {"milk", 0}}));

    std::vector<Part> list;
    ASSERT_TRUE(json::FromJson(R"([{"count":8}])", list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].count, 8);
}

TEST(JsonTest, EnumsAreNumbers) {
    Order order;
    order.plain = PlainC;
    order.scoped = ScopedKind::First;
    // Parses the output again instead of comparing text, so the check does not depend on spacing
    // or key order.
    json::Value written;
    ASSERT_TRUE(json::Parse(json::ToJson(order), written));
    EXPECT_EQ(written["plain"], 2);
    EXPECT_EQ(written["scoped"], 3);

    Order read;
    ASSERT_TRUE(json::FromJson(R"({"plain":0,"scoped":7})", read));
    EXPECT_EQ(read.plain, PlainA);
    EXPECT_EQ(read.scoped, ScopedKind::Second);
}

// Integer fields of other widths, for the edges of their ranges.
struct Widths {
    // All three defaults are 7, the same number as Order's default for scoped
    // (ScopedKind::Second). The range test below relies on this to expect 7 for every field but
    // id.
    std::uint8_t small = 7;
    unsigned wide = 7;
    std::int64_t big = 7;
    ENGINE_JSON_RECORD(Widths, small, wide, big)
};

// Each row becomes a text with one field, such as {"id":2.5}. A refused number does not fail the
// read: FromJson still returns true, the field holds the record's default, and exactly one warning
// names the field, the number and the allowed range.
TEST(JsonTest, IntegerFieldsTakeOnlyWholeNumbersInTheirRange) {
    const std::string int32 = "-2147483648 to 2147483647";
    const std::string int64 = "-9223372036854775808 to 9223372036854775807";
    struct Case {
        const char* field;
        const char* number;  // as the text holds it
        // Can differ from the source text, because the warning prints the parsed number: 1e10 is
        // read as floating point and shown as 10000000000.0.
        const char* logged;  // as the warning shows it; null when it is taken
        // Compared in rows where logged is null; refused rows put 0 here.
        long long taken;
        std::string range;
    };
    // Rows sit on both sides of each limit. 4294967301 is 2^32 + 5, which would turn into a
    // harmless-looking 5 if it were cut to 32 bits. For the 64-bit field, 9.223372036854775807e18
    // rounds as a double to 2^63, one past the maximum, and is refused, while
    // -9.223372036854775808e18 is exactly the minimum and is taken.
    const Case cases[] = {
        {"id", "1e308", "1e+308", 0, int32},
        {"id", "-1e308", "-1e+308", 0, int32},
        {"id", "4294967301", "4294967301", 0, int32},
        {"id", "2147483648", "2147483648", 0, int32},
        {"id", "-2147483649", "-2147483649", 0, int32},
        // A number with a fraction is no whole number: refused, not rounded.
        {"id", "2.5", "2.5", 0, int32},
        {"id", "-0.5", "-0.5", 0, int32},
        {"id", "2147483647", nullptr, 2147483647, int32},
        {"id", "-2147483648", nullptr, -2147483648LL, int32},
        {"id", "3.0", nullptr, 3, int32},
        {"id", "1e2", nullptr, 100, int32},
        {"id", "true", nullptr, 1, int32},
        // Enums stored as numbers take the range of their underlying type.
        {"scoped", "4294967301", "4294967301", 0, int32},
        {"scoped", "1e10", "10000000000.0", 0, int32},
        {"scoped", "3", nullptr, 3, int32},
        {"small", "256", "256", 0, "0 to 255"},
        {"small", "-1", "-1", 0, "0 to 255"},
        {"small", "255", nullptr, 255, "0 to 255"},
        {"wide", "4294967296", "4294967296", 0, "0 to 4294967295"},
        {"wide", "-1", "-1", 0, "0 to 4294967295"},
        {"wide", "4294967295", nullptr, 4294967295LL, "0 to 4294967295"},
        {"big", "9223372036854775807", nullptr, 9223372036854775807LL, int64},
        {"big", "-9223372036854775808", nullptr, std::numeric_limits<long long>::min(), int64},
        {"big", "-9.223372036854775808e18", nullptr, std::numeric_limits<long long>::min(), int64},
        {"big", "9223372036854775808", "9223372036854775808", 0, int64},
        {"big", "9.223372036854775807e18", "9.223372036854776e+18", 0, int64},
        {"big", "18446744073709551615", "18446744073709551615", 0, int64},
    };
    for (const Case& c : cases) {
        // The number is pasted in as text, so the parser sees its exact spelling; 3.0 and 3 stay
        // different inputs.
        const std::string text = std::string(R"({")") + c.field + R"(":)" + c.number + "}";
        const std::string field = c.field;
        Order order;
        Widths widths;
        // A new capture for each row, so the counts below belong to this row alone.
        LogCapture cap;
        // id and scoped are members of Order; the other fields are in Widths.
        const bool read = field == "id" || field == "scoped" ? json::FromJson(text, order)
                                                              : json::FromJson(text, widths);
        ASSERT_TRUE(read) << text;
        const long long value = field == "id"       ? order.id
                                : field == "scoped" ? static_cast<long long>(order.scoped)
                                : field == "small"  ? widths.small
                                : field == "wide"   ? static_cast<long long>(widths.wide)
                                                    : widths.big;
        if (c.logged) {
            // 10 is Order's default id; the other fields all start at 7.
            EXPECT_EQ(value, field == "id" ? 10 : 7) << text;  // the record's default
            EXPECT_EQ(cap.Count(), 1) << text;
            EXPECT_TRUE(cap.Has(LogLevel::Warning, "JSON field \"" + field + "\": " + c.logged +
                                                       " is not a whole number from " + c.range +
                                                       "; the field keeps its value"))
                << text << (cap.Count() ? " logged " + cap.Lines()[0].text : "");
        } else {
            EXPECT_EQ(value, c.taken) << text;
            EXPECT_EQ(cap.Count(), 0) << text;
        }
    }
}

// One bad number refuses the whole list or map: [1,2.5,3] leaves {9} in place and does not become
// {1,3}. The rest of the data is still read.
TEST(JsonTest, AListOrMapWithANumberOutOfRangeKeepsItsValue) {
    json::Value data;
    ASSERT_TRUE(json::Parse(R"({"numbers":[1,2.5,3],"stock":{"egg":1e308},"parts":[{"name":"a","count":1e308}]})",
                            data));
    // Filled beforehand, so a kept value can be told from one that was cleared.
    std::vector<int> numbers = {9};
    std::map<std::string, int> stock = {{"milk", 1}};
    std::vector<Part> parts;
    LogCapture cap;
    json::ReadField(data, "numbers", numbers);
    json::ReadField(data, "stock", stock);
    json::ReadField(data, "parts", parts);
    EXPECT_EQ(numbers, std::vector<int>{9});
    EXPECT_EQ(stock, (std::map<std::string, int>{{"milk", 1}}));
    // A record in a list refuses only its own field.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "a");
    EXPECT_EQ(parts[0].count, 1);
    EXPECT_TRUE(cap.Has(LogLevel::Warning, R"(JSON field "numbers": 2.5 is not a whole number from -2147483648 )"
                                           "to 2147483647; the field keeps its value"));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, R"(JSON field "stock": 1e+308 is not a whole number from -2147483648 )"
                                           "to 2147483647; the field keeps its value"));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, R"(JSON field "count": 1e+308 is not a whole number from -2147483648 )"
                                           "to 2147483647; the field keeps its value"));
    // One warning for each refused number. The one from the parts list names the inner field,
    // count, not parts.
    EXPECT_EQ(cap.Count(), 3);
}

// Covers broken syntax, members of the wrong type, null for a number, and a top level that is no
// object. Unlike a number out of range, each of these fails the whole read and must fill in the
// error.
TEST(JsonTest, BadTextFailsWithoutThrowingAndKeepsTheTarget) {
    const char* cases[] = {
        "",
        "{",
        "not json",
        R"({"id":5,})",
        R"({"id":"five"})",
        R"({"main":[1,2]})",
        R"({"parts":{"name":"a"}})",
        R"({"parts":[{"count":"many"}]})",
        R"({"stock":{"egg":"x"}})",
        R"({"id":null})",
        "[1,2,3]",
        "42",
    };
    for (const char* text : cases) {
        Order order;
        // Neither value is a default (10 and an empty list), so both a reset and a half-finished
        // read would be noticed.
        order.id = 77;
        order.parts = {Part{"kept", 3}};
        std::string error;
        EXPECT_FALSE(json::FromJson(text, order, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(order.id, 77) << text;
        ASSERT_EQ(order.parts.size(), 1u) << text;
        EXPECT_EQ(order.parts[0].name, "kept") << text;
    }

    // Parse keeps its target on failure as well, not just the record reader.
    json::Value value = 5;
    EXPECT_FALSE(json::Parse("{\"a\":", value));
    EXPECT_EQ(value, 5);
}

// Wraps inner in depth levels, lists at even levels and objects at odd ones, then closes them in
// reverse. Nested(3) gives [{"k":[1]}]. Mixing the two shows that both kinds count toward one
// limit.
std::string Nested(int depth, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

// Without a bound, a parser that calls itself for each level could run out of stack on text like
// the 100000-level rows.
TEST(JsonTest, NestingIsBoundedAndDeeperTextIsRefused) {
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
    };
    // In the last two rows the brackets must be counted with regard to quotes. Brackets within a
    // text add nothing, so that row stays at the limit. In the escaped quote row the outer list
    // adds one level around kMaxDepth others, which puts it one past the limit.
    const Case cases[] = {
        {"at the limit", Nested(json::kMaxDepth), true},
        {"one past the limit", Nested(json::kMaxDepth + 1), false},
        {"far past the limit", Nested(100000), false},
        {"unclosed and deep", std::string(100000, '['), false},
        {"brackets inside texts do not nest", Nested(json::kMaxDepth, "\"[[[{{{\\\"[[[\""), true},
        {"an escaped quote does not end a text", "[\"\\\"\"," + Nested(json::kMaxDepth) + "]", false},
    };
    for (const Case& c : cases) {
        json::Value value = "kept";
        std::string error;
        EXPECT_EQ(json::Parse(c.text, value, &error), c.accepted) << c.label;
        // Accepted rows end here, since their value has been replaced and there is no error to
        // look at.
        if (c.accepted) continue;
        EXPECT_EQ(value, "kept") << c.label;
        EXPECT_FALSE(error.empty()) << c.label;
    }
    std::string error;
    json::Value value;
    EXPECT_FALSE(json::Parse(Nested(100000), value, &error));
    // The limit is spelled out as 64 here, so a change to kMaxDepth has to change this line too.
    EXPECT_EQ(error, "nested deeper than the limit of 64 levels");

    // Records read through the same bound.
    Order order;
    EXPECT_FALSE(json::FromJson(R"({"id":5,"parts":)" + Nested(100000) + "}", order));
    // The id of 5 comes before the deep part in the text, yet it is not applied: the target stays
    // whole.
    EXPECT_EQ(order.id, 10);
}

TEST(JsonTest, RoundTripsARecord) {
    Order order;
    order.id = -3;
    // 0.1 has no exact binary form, and the comparison below is exact, so the written digits must
    // lead back to the same float.
    order.weight = 0.1f;
    order.urgent = false;
    order.plain = PlainC;
    order.scoped = ScopedKind::First;
    order.main = {"pan", 0};
    // The second name needs its quotes escaped and holds a two-byte UTF-8 character, so it tests
    // text handling in both directions.
    order.parts = {{"a", 1}, {"b \"quoted\" \xC3\xA9", 2}};
    order.numbers = {-1, 0, 2147483647};
    order.stock = {{"egg", 12}};

    // Compact output has no line breaks and no space after a colon. None of the names above
    // contain ": ", or the search would find the data instead of the layout.
    std::string compact = json::ToJson(order);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_EQ(compact.find(": "), std::string::npos);
    // Passing true asks for the indented form, with two spaces before a top-level key.
    EXPECT_NE(json::ToJson(order, true).find("\n  \"id\""), std::string::npos);

    Order read;
    ASSERT_TRUE(json::FromJson(compact, read));
    EXPECT_EQ(read.id, order.id);
    EXPECT_EQ(read.weight, order.weight);
    EXPECT_EQ(read.urgent, order.urgent);
    EXPECT_EQ(read.plain, order.plain);
    EXPECT_EQ(read.scoped, order.scoped);
    EXPECT_EQ(read.main.name, "pan");
    EXPECT_EQ(read.main.count, 0);
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].name, order.parts[1].name);
    EXPECT_EQ(read.numbers, order.numbers);
    EXPECT_EQ(read.stock, order.stock);
}

TEST(JsonTest, InvalidUtf8IsWrittenWithoutThrowing) {
    // The byte 0xFF cannot occur in valid UTF-8. The text must still be written and be readable
    // again, but the name is not compared, so nothing is promised about what the bad byte turns
    // into.
    Part part{"bad \xFF byte", 1};
    std::string text;
    EXPECT_NO_THROW(text = json::ToJson(part));
    Part read;
    EXPECT_TRUE(json::FromJson(text, read));
    EXPECT_EQ(read.count, 1);
}

}  // namespace
}  // namespace engine
