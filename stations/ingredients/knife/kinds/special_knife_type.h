#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The bonus knives a rewarded ad can swap in at the cutting board.
KITCHEN_NAMED_ENUM(SpecialKnifeType, int32_t,
    (None, 0),
    (Crystal, 1),
    (Lava, 2),
    (Twig, 3),
    (Tech, 4),
);

}  // namespace kitchen
