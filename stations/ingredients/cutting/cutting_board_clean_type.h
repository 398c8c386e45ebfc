#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How the cutting board is emptied: Default, the player scrapes it with the
// knife; Auto, the board tips its content off by itself.
enum class CuttingBoardCleanType : int32_t {
    Default = 0,
    Auto = 1,
};

template <>
struct EnumNames<CuttingBoardCleanType> {
    using E = CuttingBoardCleanType;
    static constexpr EnumMember<E> members[] = {{E::Default, "Default"}, {E::Auto, "Auto"}};
};

}  // namespace kitchen
