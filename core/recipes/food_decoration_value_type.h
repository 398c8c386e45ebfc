#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Whether a food decoration is an ordinary one or a premium one.
KITCHEN_NAMED_ENUM(FoodDecorationValueType, int32_t,
    (None, 0),
    (Default, 1),
    (Premium, 2),
);

}  // namespace kitchen
