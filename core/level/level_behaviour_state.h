#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The life state of a level stage.
KITCHEN_NAMED_ENUM(LevelBehaviourState, int32_t,
    (None, 0),
    (Starting, 1),
    (Started, 2),
    (Finishing, 3),
    (Finished, 4),
);

}  // namespace kitchen
