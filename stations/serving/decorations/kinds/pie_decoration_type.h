#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"
#include "stations/serving/decorations/kinds/shared_decorations.h"

namespace kitchen {

// Decorations of the pie decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(PieDecorationType, int32_t,
    KITCHEN_SWEET_DECORATIONS_0_29,
    (DeathCap, 30),
    (Skull, 31),
    (Spider, 32),
    (Eye, 33),
    (Pumpkin, 34),
);

}  // namespace kitchen
