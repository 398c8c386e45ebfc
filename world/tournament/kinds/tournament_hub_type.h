#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The three podium scenes of the tournament, by league.
KITCHEN_NAMED_ENUM(TournamentHubType, int32_t,
    (None, 0),
    (Bronze, 1),
    (Silver, 2),
    (Gold, 3),
);

}  // namespace kitchen
