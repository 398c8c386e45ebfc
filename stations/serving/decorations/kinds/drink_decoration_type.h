#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Decorations of the drink decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(DrinkDecorationType, int32_t,
    (None, 0),
    (Umbrella1, 1),
    (Umbrella2, 2),
    (Umbrella3, 3),
);

}  // namespace kitchen
