#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/json.h"

namespace kitchen {

// Writes large numbers short: 1500 with postfix "K" for thousands is "1.5K".
struct CapacityPostfixes {
    static constexpr std::string_view FORMATED_STRING = "{0:##.##}{1}";

    // Entry 0 follows thousands, entry 1 millions, and so on.
    std::vector<std::string> capacityPostfixes;

    // At most two decimals, no trailing zeros, "." as the decimal point.
    std::string GetStringValue(int32_t value) const;
    // How many times value divides intValue before the quotient reaches 0,
    // minus one (1000 and 10 give 3).
    static int GetCapacity(int intValue, int value);

    ENGINE_JSON_RECORD(CapacityPostfixes, capacityPostfixes)
};

}  // namespace kitchen
