#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A customer's reaction to a dish: the result tiers give one, the day
// progress stores it.
enum class CustomerReactionType : int32_t {
    None = 0,
    VeryHappy = 1,
    Happy = 2,
    Sad = 3,
    VerySad = 4,
};

template <>
struct EnumNames<CustomerReactionType> {
    using E = CustomerReactionType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"}, {E::VeryHappy, "VeryHappy"}, {E::Happy, "Happy"},
        {E::Sad, "Sad"},   {E::VerySad, "VerySad"},
    };
};

}  // namespace kitchen
