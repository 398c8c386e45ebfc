#pragma once

#include <cstdint>

#include "engine/core/scriptable_object.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A piece of kitchen equipment that a recipe unlocks. Only its kinds are
// declared yet, for the recipes; the item itself comes with the content road.
class ContentItem : public engine::ScriptableObject {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(ContentItemType, int32_t,
        (None, 0),
        (FryingPan, 1),
        (Blender, 2),
        (Baker, 3),
        (Wafflemaker, 4),
        (IceCream, 5),
        (KebabGrill, 6),
    );
};

}  // namespace kitchen
