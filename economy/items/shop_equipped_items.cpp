/*
 * Keeps the equipped item of each type as one JSON text in the preferences. EquipItem changes the
 * record it is called on and writes that whole record, so two copies changed apart do not merge:
 * the last save wins.
 */
#include "economy/items/shop_equipped_items.h"

#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

ShopEquippedItems ShopEquippedItems::LoadData() {
    const std::string text = CustomPrefs::GetString(SHOP_EQUIPPED_ITEMS_KEY);
    ShopEquippedItems record;
    if (text.empty()) return record;
    std::string error;
    if (!engine::json::FromJson(text, record, &error)) {
        engine::Log::Warning("Stored equipped items do not parse (" + error +
                             "); starting with none equipped");
        // A new record, as the failed parse may have filled part of the other one.
        return ShopEquippedItems{};
    }
    return record;
}

void ShopEquippedItems::SaveData(const ShopEquippedItems* record) {
    if (!record) return;
    const std::string text = engine::json::ToJson(*record);
    if (text.empty()) return;
    CustomPrefs::SetString(SHOP_EQUIPPED_ITEMS_KEY, text, false);
}

void ShopEquippedItems::EquipItem(ItemType type, std::string_view key) {
    bool found = false;
    for (auto& entry : equippedShopItems)
        if (entry.itemType == type) {
            entry.itemKey = std::string(key);
            found = true;
            break;
        }
    if (!found) equippedShopItems.push_back({type, std::string(key)});
    // Saved before the event, so a listener that calls LoadData gets the new key.
    SaveData(this);
    OnItemEquipped.Invoke(type, std::string(key));
}

bool ShopEquippedItems::TryGetEquippedItem(ItemType type, std::string& key) const {
    key.clear();
    for (const auto& entry : equippedShopItems)
        if (entry.itemType == type) {
            key = entry.itemKey;
            break;
        }
    return true;
}

}  // namespace kitchen
