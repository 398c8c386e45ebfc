#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The layouts of the level result screen.
KITCHEN_NAMED_ENUM(ResultScreenType, int32_t,
    (Default, 0),
    (SkinsOffer, 1),
    (SkinsOfferAndNewProgress, 2),
    (OnlySkinsOffer, 3),
);

}  // namespace kitchen
