#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The waffle shape a waffle-maker recipe stage asks for.
KITCHEN_NAMED_ENUM(WaffleType, int32_t,
    (None, 0),
    (Default, 1),
    (Cat, 2),
    (Flower, 3),
    (Heart, 4),
    (Leaf, 5),
);

}  // namespace kitchen
