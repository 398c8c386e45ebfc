#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"
#include "stations/serving/decorations/kinds/shared_decorations.h"

namespace kitchen {

// Decorations of the waffle decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(WaffleDecorationType, int32_t,
    KITCHEN_SWEET_DECORATIONS_0_29,
    (Almond, 30),
    (Biscuit, 31),
    (Bow, 32),
    (Candy01, 33),
    (Candy02, 34),
    (Candy04, 35),
    (Cashew, 36),
    (Cheese, 37),
    (Cinnamon, 38),
    (Clove, 39),
    (Gooseberry, 40),
    (Hazelnut, 41),
    (Marshmellow, 42),
    (Peanut, 43),
    (Pistachios, 44),
    (Walnut, 45),
);

}  // namespace kitchen
