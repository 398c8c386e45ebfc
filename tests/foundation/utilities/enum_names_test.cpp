#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

enum class Signed : int8_t { Minus = -1, Zero = 0, Again = 0 };
template <>
struct EnumNames<Signed> {
    static constexpr EnumMember<Signed> members[] = {
        {Signed::Minus, "Minus"}, {Signed::Zero, "Zero"}, {Signed::Again, "Again"}};
};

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

}  // namespace
}  // namespace kitchen
