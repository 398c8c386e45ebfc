/*
 * Gives each board kind a fixed number and a matching text name.
 */
#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The board kinds of the bead-sort puzzle.
enum class BeadSortContainersSetType : int32_t {
    Containers3 = 0,
    Containers4 = 1,
    Containers5 = 2,
    // The numbers in the tray names fall as the values rise, unlike those above, so no single
    // offset turns a value into the number in its name.
    ContainersWithTray4 = 3,
    ContainersWithTray3 = 4,
    ContainersWithTray2 = 5,
};

template <>
struct EnumNames<BeadSortContainersSetType> {
    using E = BeadSortContainersSetType;
    static constexpr EnumMember<E> members[] = {
        {E::Containers3, "Containers3"},
        {E::Containers4, "Containers4"},
        {E::Containers5, "Containers5"},
        {E::ContainersWithTray4, "ContainersWithTray4"},
        {E::ContainersWithTray3, "ContainersWithTray3"},
        {E::ContainersWithTray2, "ContainersWithTray2"},
    };
};

}  // namespace kitchen
