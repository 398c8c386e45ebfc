#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How many rows of the fridge stand open; the fridge stage places its camera by it.
KITCHEN_NAMED_ENUM(FridgeOpeningType, int32_t,
    (None, 0),
    (OneRow, 1),
    (TwoRows, 2),
    (ThreeRows, 3),
);

}  // namespace kitchen
