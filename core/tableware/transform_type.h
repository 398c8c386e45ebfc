#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The anchor by which a container is placed: its pouring point, its resting
// point or its own pivot.
enum class TransformType : int32_t {
    Unload = 0,
    Default = 1,
    Current = 2,
};

template <>
struct EnumNames<TransformType> {
    using E = TransformType;
    static constexpr EnumMember<E> members[] = {{E::Unload, "Unload"}, {E::Default, "Default"}, {E::Current, "Current"}};
};

}  // namespace kitchen
