#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The event of an in-game day of the recipe schedule. Stored as its number.
KITCHEN_NAMED_ENUM(DayEventType, int32_t,
    (None, 0),
    (SweetDay, 1),
    (ExoticTreats, 2),
    (FishDay, 3),
    (TropicThunder, 4),
    (Halloween, 5),
);

}  // namespace kitchen
