#include "engine/util/json.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

enum PlainKind { PlainA, PlainB, PlainC };
enum class ScopedKind { First = 3, Second = 7 };

struct Part {
    std::string name = "part";
    int count = 1;
    ENGINE_JSON_RECORD(Part, name, count)
};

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
    json::Value written;
    ASSERT_TRUE(json::Parse(json::ToJson(order), written));
    EXPECT_EQ(written["plain"], 2);
    EXPECT_EQ(written["scoped"], 3);

    Order read;
    ASSERT_TRUE(json::FromJson(R"({"plain":0,"scoped":7})", read));
    EXPECT_EQ(read.plain, PlainA);
    EXPECT_EQ(read.scoped, ScopedKind::Second);
}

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
        order.id = 77;
        order.parts = {Part{"kept", 3}};
        std::string error;
        EXPECT_FALSE(json::FromJson(text, order, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(order.id, 77) << text;
        ASSERT_EQ(order.parts.size(), 1u) << text;
        EXPECT_EQ(order.parts[0].name, "kept") << text;
    }

    json::Value value = 5;
    EXPECT_FALSE(json::Parse("{\"a\":", value));
    EXPECT_EQ(value, 5);
}

TEST(JsonTest, RoundTripsARecord) {
    Order order;
    order.id = -3;
    order.weight = 0.1f;
    order.urgent = false;
    order.plain = PlainC;
    order.scoped = ScopedKind::First;
    order.main = {"pan", 0};
    order.parts = {{"a", 1}, {"b \"quoted\" \xC3\xA9", 2}};
    order.numbers = {-1, 0, 2147483647};
    order.stock = {{"egg", 12}};

    std::string compact = json::ToJson(order);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_EQ(compact.find(": "), std::string::npos);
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
    Part part{"bad \xFF byte", 1};
    std::string text;
    EXPECT_NO_THROW(text = json::ToJson(part));
    Part read;
    EXPECT_TRUE(json::FromJson(text, read));
    EXPECT_EQ(read.count, 1);
}

}  // namespace
}  // namespace engine
