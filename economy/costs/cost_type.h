#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kinds of prices; a cost is paid through the shop of its type.
KITCHEN_NAMED_ENUM(CostType, int32_t,
    (Coins, 0),
    (Gems, 1),
    (RewardedVideo, 2),
    (CoinsUpgradable, 3),
    (GemsUpgradable, 4),
);

}  // namespace kitchen
