#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kind of level a recipe makes; carried and passed on, nothing depends on it.
enum class LevelType : int32_t {
    None = 0,
    Default = 1,
    Rewarded = 2,
};

template <>
struct EnumNames<LevelType> {
    using E = LevelType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"}, {E::Default, "Default"}, {E::Rewarded, "Rewarded"}};
};

}  // namespace kitchen
