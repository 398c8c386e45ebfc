#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Decorations of the waffle decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(WaffleDecorationType, int32_t,
    (None, 0),
    (Berry, 1),
    (Cream, 2),
    (Star, 3),
    (Barbeque, 4),
    (ChocoSyrup, 5),
    (CreamSauce, 6),
    (Ketchup, 7),
    (MapleSyrup, 8),
    (Mayo, 9),
    (Tabasco, 10),
    (Yogurt, 11),
    (CherryPart, 12),
    (ChocoChip, 13),
    (DryChili, 14),
    (Flowers, 15),
    (Greens, 16),
    (MMS, 17),
    (Pepper, 18),
    (Salt, 19),
    (Sesame, 20),
    (Sprinkles, 21),
    (Bacon, 22),
    (CandyCorn, 23),
    (Olives, 24),
    (Pretzels, 25),
    (Anchovies, 26),
    (Blueberry, 27),
    (Mints, 28),
    (PotatoChips, 29),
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
