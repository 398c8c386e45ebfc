#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// How a hand-held tool follows the finger: Default drags it by the finger's
// motion, New chases the finger's point on the table.
KITCHEN_NAMED_ENUM(MoverType, int32_t,
    (Default, 0),
    (New, 1),
);

}  // namespace kitchen
