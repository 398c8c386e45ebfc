#pragma once

#include <cstdint>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The windows that open over the current screen; several may be open.
KITCHEN_NAMED_ENUM(PopupType, int32_t,
    (None, 0),
    (Shop, 1),
    (Settings, 2),
    (SurpriseBox, 3),
    (Hub, 4),
    (HubNew, 5),
    (Event, 6),
    (Message, 9),
    (Wardrobe, 10),
);

}  // namespace kitchen
