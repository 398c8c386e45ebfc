#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The class of an ingredient for the recipe book's compatibility rules.
KITCHEN_NAMED_ENUM(IngredientCategory, int32_t,
    (Universal, 0),
    (Fruit, 1),
    (Vegetables, 2),
    (Meat, 3),
    (Fish, 4),
    (Mushrooms, 5),
    (Cheese, 6),
    (Greens, 7),
    (UniversalSauce, 8),
    (FruitSauce, 9),
    (VegetableSauce, 10),
    (Egg, 11),
    (Choco, 12),
    (Halloween, 13),
);

}  // namespace kitchen
