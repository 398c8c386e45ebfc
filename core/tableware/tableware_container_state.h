#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Which authored objects of a container are shown.
KITCHEN_NAMED_ENUM(TablewareContainerState, int32_t,
    (None, 0),
    (Default, 1),
    (Loading, 2),
    (Unloading, 3),
    (Free, 4),
    (Decoration, 5),
);

}  // namespace kitchen
