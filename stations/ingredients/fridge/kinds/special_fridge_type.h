#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The premium ingredient a special compartment offers.
KITCHEN_NAMED_ENUM(SpecialFridgeType, int32_t,
    (None, 0),
    (Pineapple, 1),
    (Clam, 2),
    (Avocado, 3),
    (Lobster, 4),
    (Eel, 5),
    (Crab, 6),
    (Artichoke, 7),
);

// How the special compartment is bought: its 3D price button, or a tap on the compartment.
KITCHEN_NAMED_ENUM(SpecialFridgePurchaseType, int32_t,
    (Button, 0),
    (Container, 1),
);

}  // namespace kitchen
