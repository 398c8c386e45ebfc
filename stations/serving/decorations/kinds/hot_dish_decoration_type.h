#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"
#include "stations/serving/decorations/kinds/shared_decorations.h"

namespace kitchen {

// Decorations of the hot-dish decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(HotDishDecorationType, int32_t,
    (None, 0),
    (Barbeque, 1),
    (ChocoSyrup, 2),
    (Cream, 3),
    (Ketchup, 4),
    (MapleSyrup, 5),
    (Mayo, 6),
    (Tabasco, 7),
    (Yogurt, 8),
    KITCHEN_TOPPINGS_9_26,
    (Almond, 27),
    (Biscuit, 28),
    (Bow, 29),
    (Candy01, 30),
    (Candy02, 31),
    (Candy04, 32),
    (Cashew, 33),
    (Cheese, 34),
    (Cinnamon, 35),
    (Clove, 36),
    (Gooseberry, 37),
    (Hazelnut, 38),
    (Marshmellow, 39),
    (Peanut, 40),
    (Pistachios, 41),
    (Walnut, 42),
    (DeathCap, 43),
    (Skull, 44),
    (Spider, 45),
    (Eye, 46),
    (Pumpkin, 47),
);

}  // namespace kitchen
