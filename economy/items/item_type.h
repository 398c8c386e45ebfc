#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kinds of shop items. The numbers are stored in the equipped items and
// the remote catalogues, and the names go to analytics, so both are fixed.
KITCHEN_NAMED_ENUM(ItemType, int32_t,
    (Knife, 0),
    (FryingPan, 1),
    (Blender, 2),
    (TablewarePack, 3),
    (Plate, 4),
    (PiePlate, 6),
    (WafflePlate, 7),
    (Bowl, 8),
    (Tray, 9),
    (Kitchen, 10),
    (Coins, 20),
    (Ingredient, 21),
    (Gems, 22),
    (CookBody, 25),
    (CookExtra, 26),
    (CookHead, 27),
);

// Equality and hash of item types by number, for maps keyed by item type.
struct ItemTypeComparer {
    bool operator()(ItemType x, ItemType y) const {
        return static_cast<int32_t>(x) == static_cast<int32_t>(y);
    }
    size_t operator()(ItemType type) const { return static_cast<size_t>(static_cast<int32_t>(type)); }
};

}  // namespace kitchen
