#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How the cutting board is emptied: Default, the player scrapes it with the
// knife; Auto, the board tips its content off by itself.
KITCHEN_NAMED_ENUM(CuttingBoardCleanType, int32_t,
    (Default, 0),
    (Auto, 1),
);

}  // namespace kitchen
