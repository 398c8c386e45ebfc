#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scriptable_object.h"
#include "foundation/assets/asset_link.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A piece of kitchen equipment that a recipe unlocks and the content room
// delivers: its name key, kind, model and icon. Its open flag is stored
// under its identification key followed by "_is_open".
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

    const std::string& ItemKey() const { return itemKey; }
    ContentItemType ItemType() const { return itemType; }
    // The localised name.
    std::string ItemName() const;
    // The key and the kind's name: a pan of kind FryingPan is "pan_FryingPan".
    std::string IdentificationKey() const;
    // The model shown in the delivery box; none when it can't be loaded.
    engine::GameObject* Template();
    const std::string& IconSprite() const { return iconSprite; }
    // isDefaultOpen while nothing is stored; set without a flush.
    bool IsOpen() const;
    void SetIsOpen(bool value);

    void FromJson(const nlohmann::json& data) override;

    std::string itemName;
    bool isDefaultOpen = false;
    std::string itemKey;
    ContentItemType itemType = ContentItemType::None;
    AssetLink templateAsset;
    std::string iconSprite;
};

}  // namespace kitchen
