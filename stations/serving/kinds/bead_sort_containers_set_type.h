#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The board kinds of the bead-sort puzzle.
KITCHEN_NAMED_ENUM(BeadSortContainersSetType, int32_t,
    (Containers3, 0),
    (Containers4, 1),
    (Containers5, 2),
    (ContainersWithTray4, 3),
    (ContainersWithTray3, 4),
    (ContainersWithTray2, 5),
);

}  // namespace kitchen
