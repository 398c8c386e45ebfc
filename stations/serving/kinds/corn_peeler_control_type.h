#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The two ways the popcorn peeler is steered.
KITCHEN_NAMED_ENUM(CornPeelerControlType, int32_t,
    (Default, 0),
    (New, 1),
);

}  // namespace kitchen
