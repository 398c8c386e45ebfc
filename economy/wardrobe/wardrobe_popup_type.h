#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The two layouts of the wardrobe popup (the popup names it WardrobePopup::Type).
enum class WardrobePopupType : int32_t {
    Default = 0,
    New = 1,
};

template <>
struct EnumNames<WardrobePopupType> {
    using E = WardrobePopupType;
    static constexpr EnumMember<E> members[] = {{E::Default, "Default"}, {E::New, "New"}};
};

}  // namespace kitchen
