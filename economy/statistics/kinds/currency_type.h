#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The game's currencies: coins are the soft currency, gems the hard one.
KITCHEN_NAMED_ENUM(CurrencyType, int32_t,
    (None, 0),
    (Coins, 1),
    (Gems, 2),
);

}  // namespace kitchen
