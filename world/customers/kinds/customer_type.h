#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kind of a day's customers.
KITCHEN_NAMED_ENUM(CustomerType, int32_t,
    (Default, 0),
    (Reward, 1),
    (Sweet, 2),
    (Tropical, 3),
    (Pirate, 4),
    (Boss1, 5),
    (Boss2, 6),
    (North, 100),
    (WildWest, 101),
    (Asia, 102),
    (Halloween, 103),
    (Boss3, 200),
    (Boss4, 201),
    (Boss5, 202),
);

}  // namespace kitchen
