#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/util/json_fields.h"
#include "foundation/values/invariant_text.h"

namespace kitchen {

// An authored closed range of any ordered type.
template <std::totally_ordered T>
struct Range {
    T min{};
    T max{};

    Range() = default;
    Range(T minValue, T maxValue) : min(std::move(minValue)), max(std::move(maxValue)) {}

    const T& Min() const { return min; }
    const T& Max() const { return max; }

    bool IsValid() const { return min <= max; }
    // Does not test the range's own validity: an inverted range contains
    // nothing.
    bool ContainsValue(const T& value) const { return min <= value && value <= max; }
    // False unless both ranges are valid.
    bool ContainsRange(const Range& range) const {
        return IsValid() && range.IsValid() && ContainsValue(range.Min()) && ContainsValue(range.Max());
    }
    bool IsInsideRange(const Range& range) const {
        return IsValid() && range.IsValid() && range.ContainsValue(Min()) && range.ContainsValue(Max());
    }

    // "[min; max]"
    std::string ToString() const { return "[" + InvariantText(min) + "; " + InvariantText(max) + "]"; }

    friend bool operator==(const Range&, const Range&) = default;
};

template <class T>
void to_json(nlohmann::json& j, const Range<T>& r) {
    j = {{"min", r.min}, {"max", r.max}};
}

template <class T>
void from_json(const nlohmann::json& j, Range<T>& r) {
    engine::json::ReadField(j, "min", r.min);
    engine::json::ReadField(j, "max", r.max);
}

}  // namespace kitchen
