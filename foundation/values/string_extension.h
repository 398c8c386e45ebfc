#pragma once

#include <string>
#include <string_view>

namespace kitchen {

struct StringExtension {
    StringExtension() = delete;

    // "LevelStart" -> "level_start", "ABC" -> "a_b_c". Only the ASCII
    // letters A-Z count as upper case and are lowered, so the result is the
    // same on every machine whatever its locale; other bytes pass unchanged.
    static std::string ToSnakeCase(std::string_view text);
};

}  // namespace kitchen
