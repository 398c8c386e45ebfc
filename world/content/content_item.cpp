/*
 * Loads an item's authored fields from JSON and keeps its open flag in the custom preferences,
 * under a name built from the identification key.
 */
#include "world/content/kinds/content_item.h"

#include "engine/sdk/plovix.h"
#include "engine/util/json_fields.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

std::string ContentItem::ItemName() const { return engine::sdk::Plovix::getLocalizedString(itemName); }

// Key "pan" with type FryingPan gives "pan_FryingPan", and its flag is stored as
// "pan_FryingPan_is_open". Changing either part loses touch with the stored flag and with box
// descriptions that name the item by this key.
std::string ContentItem::IdentificationKey() const { return itemKey + "_" + EnumToString(itemType); }

// Null when the asset is not a game object.
engine::GameObject* ContentItem::Template() { return dynamic_cast<engine::GameObject*>(templateAsset.GetAsset()); }

bool ContentItem::IsOpen() const { return CustomPrefs::GetBool(IdentificationKey() + "_is_open", isDefaultOpen); }

void ContentItem::SetIsOpen(bool value) { CustomPrefs::SetBool(IdentificationKey() + "_is_open", value, false); }

void ContentItem::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "itemName", itemName);
    engine::json::ReadField(data, "isDefaultOpen", isDefaultOpen);
    engine::json::ReadField(data, "itemKey", itemKey);
    engine::json::ReadField(data, "itemType", itemType);
    engine::json::ReadField(data, "template", templateAsset);
    engine::json::ReadField(data, "iconSprite", iconSprite);
}

}  // namespace kitchen
