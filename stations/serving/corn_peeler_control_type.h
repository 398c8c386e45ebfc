#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The two ways the popcorn peeler is steered.
enum class CornPeelerControlType : int32_t {
    Default = 0,
    New = 1,
};

template <>
struct EnumNames<CornPeelerControlType> {
    using E = CornPeelerControlType;
    static constexpr EnumMember<E> members[] = {{E::Default, "Default"}, {E::New, "New"}};
};

}  // namespace kitchen
