#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The look of a fridge page.
KITCHEN_NAMED_ENUM(FridgeViewType, int32_t,
    (Default, 0),
    (Tropical, 1),
    (Pirate, 2),
    (Halloween, 3),
);

}  // namespace kitchen
