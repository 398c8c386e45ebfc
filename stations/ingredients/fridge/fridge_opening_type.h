#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How many rows of the fridge stand open; the fridge stage places its camera by it.
enum class FridgeOpeningType : int32_t {
    None = 0,
    OneRow = 1,
    TwoRows = 2,
    ThreeRows = 3,
};

template <>
struct EnumNames<FridgeOpeningType> {
    using E = FridgeOpeningType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"}, {E::OneRow, "OneRow"}, {E::TwoRows, "TwoRows"}, {E::ThreeRows, "ThreeRows"}};
};

}  // namespace kitchen
