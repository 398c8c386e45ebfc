#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Whether a food decoration is an ordinary one or a premium one.
enum class FoodDecorationValueType : int32_t {
    None = 0,
    Default = 1,
    Premium = 2,
};

template <>
struct EnumNames<FoodDecorationValueType> {
    using E = FoodDecorationValueType;
    static constexpr EnumMember<E> members[] = {{E::None, "None"}, {E::Default, "Default"}, {E::Premium, "Premium"}};
};

}  // namespace kitchen
