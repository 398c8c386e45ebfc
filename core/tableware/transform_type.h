#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The anchor by which a container is placed: its pouring point, its resting
// point or its own pivot.
KITCHEN_NAMED_ENUM(TransformType, int32_t,
    (Unload, 0),
    (Default, 1),
    (Current, 2),
);

}  // namespace kitchen
