#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"
#include "stations/serving/decorations/kinds/shared_decorations.h"

namespace kitchen {

// Decorations of the salad and the kebab decoration stages, numbered from 0 in order.
KITCHEN_NAMED_ENUM(SaladDecorationType, int32_t,
    (None, 0),
    (Ketchup, 1),
    (Oil, 2),
    (Tabasco, 3),
    (Barbeque, 4),
    (ChocoSyrop, 5),
    (Cream, 6),
    (MapleSyrop, 7),
    (Yogurt, 8),
    KITCHEN_TOPPINGS_9_26,
    (Hearts, 27),
    (JellyBean, 28),
    (Popcorn, 29),
    (Stick, 30),
    (Almond, 31),
    (Biscuit, 32),
    (Bow, 33),
    (Candy01, 34),
    (Candy02, 35),
    (Candy04, 36),
    (Cashew, 37),
    (Cheese, 38),
    (Cinnamon, 39),
    (Clove, 40),
    (Gooseberry, 41),
    (Hazelnut, 42),
    (Marshmellow, 43),
    (Peanut, 44),
    (Pistachios, 45),
    (Walnut, 46),
    (DeathCap, 47),
    (Skull, 48),
    (Spider, 49),
    (Eye, 50),
    (Pumpkin, 51),
);

}  // namespace kitchen
