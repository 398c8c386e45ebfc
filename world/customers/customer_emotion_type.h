#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The kind of face a customer or the cook shows.
KITCHEN_NAMED_ENUM(CustomerEmotionType, int32_t,
    (None, 0),
    (Default, 1),
    (Happy, 2),
    (Sad, 3),
    (Surprised, 4),
    (Angry, 5),
);

}  // namespace kitchen
