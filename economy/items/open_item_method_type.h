#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How an item was opened: free, for a rewarded ad, for coins or for gems.
KITCHEN_NAMED_ENUM(OpenItemMethodType, int32_t,
    (Free, 0),
    (RewardedVideo, 1),
    (SoftMoney, 2),
    (HardMoney, 3),
);

}  // namespace kitchen
