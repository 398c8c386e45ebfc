#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The hub locations.
KITCHEN_NAMED_ENUM(HubType, int32_t,
    (None, 0),
    (Default, 1),
    (Beach, 2),
    (Boss, 3),
    (North, 4),
    (WildWest, 5),
    (Asia, 6),
    (TournamentBronze, 7),
    (TournamentSilver, 8),
    (TournamentGold, 9),
);

}  // namespace kitchen
