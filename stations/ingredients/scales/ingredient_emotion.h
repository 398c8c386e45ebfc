#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How an ingredient on the scales sits with the order: wanted, not part of
// it, or one to keep out.
KITCHEN_NAMED_ENUM(IngredientEmotion, int32_t,
    (Good, 0),
    (NoMatter, 1),
    (Bad, 2),
);

}  // namespace kitchen
