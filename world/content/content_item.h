#pragma once

#include <cstdint>

#include "engine/core/scriptable_object.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A piece of kitchen equipment that a recipe unlocks. Only its kinds are
// declared yet, for the recipes; the item itself comes with the content road.
class ContentItem : public engine::ScriptableObject {
public:
    enum class ContentItemType : int32_t {
        None = 0,
        FryingPan = 1,
        Blender = 2,
        Baker = 3,
        Wafflemaker = 4,
        IceCream = 5,
        KebabGrill = 6,
    };
};

template <>
struct EnumNames<ContentItem::ContentItemType> {
    using E = ContentItem::ContentItemType;
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::FryingPan, "FryingPan"},
        {E::Blender, "Blender"},
        {E::Baker, "Baker"},
        {E::Wafflemaker, "Wafflemaker"},
        {E::IceCream, "IceCream"},
        {E::KebabGrill, "KebabGrill"},
    };
};

}  // namespace kitchen
