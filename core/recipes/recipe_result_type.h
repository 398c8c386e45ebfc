#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The dish kind of a recipe. Stored as its number, so the numbers are fixed.
KITCHEN_NAMED_ENUM(RecipeResultType, int32_t,
    (None, 0),
    (HotDish, 1),
    (Drink, 2),
    (Salad, 3),
    (Pie, 4),
    (Waffle, 5),
    (IceCream, 6),
    (Kebab, 7),
    (Chocobox, 8),
    (Popcorn, 9),
);

}  // namespace kitchen
