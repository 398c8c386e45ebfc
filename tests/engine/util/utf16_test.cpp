#include "engine/util/utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16Length, CountsUnitsAsPhonesCountCharacters) {
    const struct {
        const char* text;
        int units;
    } cases[] = {
        {"", 0},
        {"Player1", 7},
        {"\xC3\xA9" "12", 3},            // é is one unit in two bytes
        {"\xE2\x82\xAC", 1},             // € in three bytes
        {"\xF0\x9F\x8D\x95" "a", 3},     // a pizza beyond U+FFFF takes two
        {"\xFF" "a", 2},                 // a stray byte is one replacement
        {"\xC3", 1},                     // cut short
        {"\xC0\xAF", 2},                 // overlong: two stray bytes
        {"\xED\xA0\x80", 3},             // a surrogate written out is no character
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace engine
