#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Whether a decoration tool is in use: Active while it works over the dish,
// Inactive once it is back on its plate; an object decoration stays None.
KITCHEN_NAMED_ENUM(FoodDecorationState, int32_t,
    (None, 0),
    (Inactive, 1),
    (Active, 2),
);

}  // namespace kitchen
