#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kind of level a recipe makes; carried and passed on, nothing depends on it.
KITCHEN_NAMED_ENUM(LevelType, int32_t,
    (None, 0),
    (Default, 1),
    (Rewarded, 2),
);

}  // namespace kitchen
