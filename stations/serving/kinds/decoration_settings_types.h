#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The gesture that picks and places a decoration, the same on every
// decoration stage.
KITCHEN_NAMED_ENUM(DecorationSelectionType, int32_t,
    (DownAndUp, 0),
    (Down, 1),
    (DownAndSwipe, 2),
);

// How the decoration desk lays out its default and premium decorations.
KITCHEN_NAMED_ENUM(DecorationDeskType, int32_t,
    (ThreeDefaultOnePremium, 0),
    (TwoDefaultOnePremium, 1),
    (DefaultPremiumDefault, 2),
);

}  // namespace kitchen
