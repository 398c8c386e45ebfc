#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

KITCHEN_NAMED_ENUM(Signed, int8_t, (Minus, -1), (Zero, 0), (Again, 0));

// A class member in a nested namespace: its table is found through the class.
namespace shelf {
struct Jar {
    KITCHEN_NAMED_ENUM_IN_CLASS(Lid, uint16_t,
        (Open, 7),
        (Shut, 65535),
    );
};
}  // namespace shelf

namespace {

TEST(EnumNamesTest, NamesAndNumbers) {
    EXPECT_EQ(EnumToString(Signed::Minus), "Minus");
    // Two names for one value: the first declared is written.
    EXPECT_EQ(EnumToString(Signed::Again), "Zero");
    EXPECT_EQ(EnumToString(static_cast<Signed>(-7)), "-7");
}

TEST(EnumNamesTest, ParsingIsExactAndCaseSensitive) {
    Signed out = Signed::Minus;
    EXPECT_TRUE(TryParseEnum("Again", out));
    EXPECT_EQ(out, Signed::Zero);
    out = Signed::Minus;
    for (const char* text : {"zero", "Zero ", "", "0", "-1"}) EXPECT_FALSE(TryParseEnum(text, out)) << text;
    EXPECT_EQ(out, Signed::Minus);
}

TEST(EnumNamesTest, ClassMemberEnumsAreNamedToo) {
    using Lid = shelf::Jar::Lid;
    static_assert(std::is_same_v<std::underlying_type_t<Lid>, uint16_t>);
    EXPECT_EQ(static_cast<uint16_t>(Lid::Shut), 65535);
    EXPECT_EQ(EnumToString(Lid::Open), "Open");
    EXPECT_EQ(EnumToString(static_cast<Lid>(8)), "8");
    Lid out = Lid::Open;
    EXPECT_TRUE(TryParseEnum("Shut", out));
    EXPECT_EQ(out, Lid::Shut);
    ASSERT_EQ(std::size(EnumMembers<Lid>()), 2u);
    EXPECT_EQ(EnumMembers<Lid>()[1].name, "Shut");
}

}  // namespace
}  // namespace kitchen
