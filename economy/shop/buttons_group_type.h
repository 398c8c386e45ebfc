#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Which set of purchase buttons the shop shows under a group of items.
KITCHEN_NAMED_ENUM(ButtonsGroupType, int32_t,
    (Coins, 0),
    (CoinsAndCoinsForAds, 1),
    (Gems, 2),
    (Progression, 3),
);

}  // namespace kitchen
