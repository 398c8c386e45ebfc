#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The complaints a stage's rating can hold. Stored as numbers in remote records.
KITCHEN_NAMED_ENUM(LevelStageNegativeRatingType, int32_t,
    (None, 0),
    (IncompatiblePairs, 1),
    (Cutting, 2),
    (FryingQte, 3),
    (BlenderQte, 4),
    (OvenQte, 5),
    (UnsuitableFryingIngredient, 6),
    (UnsuitableBlenderIngredient, 7),
    (UnsuitableSaladIngredient, 8),
    (MissedIngredients, 9),
    (IncorrectIngredients, 10),
    (IncompatibleFoodDecoration, 11),
);

}  // namespace kitchen
