#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Which authored objects of a container are shown.
enum class TablewareContainerState : int32_t {
    None = 0,
    Default = 1,
    Loading = 2,
    Unloading = 3,
    Free = 4,
    Decoration = 5,
};

template <>
struct EnumNames<TablewareContainerState> {
    using E = TablewareContainerState;
    static constexpr EnumMember<E> members[] = {{E::None, "None"},           {E::Default, "Default"},
                                                {E::Loading, "Loading"},     {E::Unloading, "Unloading"},
                                                {E::Free, "Free"},           {E::Decoration, "Decoration"}};
};

}  // namespace kitchen
