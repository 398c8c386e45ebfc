#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

struct EnumExtension {
    EnumExtension() = delete;

    // The declared single-bit members whose bit is set in flags, in
    // ascending order (as unsigned 64-bit numbers). 0 and members of several
    // bits are never returned; a value declared under two names comes twice.
    template <NamedEnum T>
    static std::vector<T> GetUniqueFlags(T flags) {
        using U = std::underlying_type_t<T>;
        const auto bitsOf = [](T v) {
            return static_cast<uint64_t>(static_cast<int64_t>(static_cast<U>(v)));
        };
        std::vector<T> declared;
        for (const auto& m : EnumMembers<T>()) declared.push_back(m.value);
        std::stable_sort(declared.begin(), declared.end(), [&](T a, T b) { return bitsOf(a) < bitsOf(b); });

        const uint64_t set = bitsOf(flags);
        std::vector<T> result;
        uint64_t probe = 1;
        for (T v : declared) {
            const uint64_t bits = bitsOf(v);
            // The probe stops at the top bit rather than wrapping to 0.
            while (probe < bits && probe != (uint64_t{1} << 63)) probe <<= 1;
            if (bits == probe && (set & bits) == bits) result.push_back(v);
        }
        return result;
    }
};

}  // namespace kitchen
