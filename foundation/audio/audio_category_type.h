#pragma once

#include <cstddef>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// Each category plays into one mixer group and is muted through one exposed
// mixer parameter.
KITCHEN_NAMED_ENUM(AudioCategoryType, int, (Master, 0), (Music, 1), (UI, 2), (Effects, 3));

// Key equality and hash of the category maps: by the value itself.
struct AudioCategoryTypeComparer {
    bool operator()(AudioCategoryType a, AudioCategoryType b) const { return a == b; }
    size_t operator()(AudioCategoryType type) const { return static_cast<size_t>(type); }
};

}  // namespace kitchen
