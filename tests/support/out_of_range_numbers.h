#pragma once

#include <string>
#include <string_view>

namespace kitchen::testing {

// Numbers no int field takes: beyond its range either way, wrapping to a
// small number (4294967301 is 5 modulo 2^32), or not whole. As the JSON text
// holds them and as the refusal shows them.
struct OutOfRangeNumber {
    const char* text;
    const char* logged;
};
inline constexpr OutOfRangeNumber kOutOfRangeInts[] = {
    {"1e308", "1e+308"},
    {"-1e308", "-1e+308"},
    {"4294967301", "4294967301"},
    {"2.5", "2.5"},
};

// The warning of an int field (or an enum over an int) refusing a number.
inline std::string IntRefused(std::string_view field, std::string_view logged) {
    return "JSON field \"" + std::string(field) + "\": " + std::string(logged) +
           " is not a whole number from -2147483648 to 2147483647; the field keeps its value";
}

}  // namespace kitchen::testing
