#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A customer's reaction to a dish: the result tiers give one, the day
// progress stores it.
KITCHEN_NAMED_ENUM(CustomerReactionType, int32_t,
    (None, 0),
    (VeryHappy, 1),
    (Happy, 2),
    (Sad, 3),
    (VerySad, 4),
);

}  // namespace kitchen
