/*
 * Gives the looks of a fridge page fixed numbers and a table of their names; a new look needs an
 * entry in both.
 */
#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The look of a fridge page.
enum class FridgeViewType : int32_t {
    Default = 0,
    Tropical = 1,
    Pirate = 2,
    Halloween = 3,
};

template <>
struct EnumNames<FridgeViewType> {
    using E = FridgeViewType;
    static constexpr EnumMember<E> members[] = {
        {E::Default, "Default"}, {E::Tropical, "Tropical"}, {E::Pirate, "Pirate"}, {E::Halloween, "Halloween"}};
};

}  // namespace kitchen
