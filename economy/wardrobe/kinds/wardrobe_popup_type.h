#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The two layouts of the wardrobe popup (the popup names it WardrobePopup::Type).
KITCHEN_NAMED_ENUM(WardrobePopupType, int32_t,
    (Default, 0),
    (New, 1),
);

}  // namespace kitchen
