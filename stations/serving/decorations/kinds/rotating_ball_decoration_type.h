#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Decorations of the ice-cream ball decoration stage, numbered from 0 in order.
KITCHEN_NAMED_ENUM(RotatingBallDecorationType, int32_t,
    (None, 0),
    (Anchovies, 1),
    (Bacon, 2),
    (Blueberry, 3),
    (CandyCorn, 4),
    (Cherry, 5),
    (ChocoChip, 6),
    (DryChili, 7),
    (Flowers, 8),
    (Greens, 9),
    (Mints, 10),
    (MMS, 11),
    (Olives, 12),
    (Pepper, 13),
    (PotatoChips, 14),
    (Pretzels, 15),
    (Salt, 16),
    (Sesame, 17),
    (Sprinkles, 18),
    (Heart, 19),
    (JellyBean, 20),
    (Popcorn, 21),
    (Stick, 22),
);

}  // namespace kitchen
