#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/items/item_type.h"
#include "engine/core/event.h"
#include "engine/util/json.h"

namespace kitchen {

// Which item of each item type the player uses, persisted as JSON. At most
// one entry per type, in the order the types were first equipped; a type
// without an entry falls back to its default item.
class ShopEquippedItems {
public:
    struct EquippedShopItem {
        ItemType itemType = ItemType::Knife;
        // The contentKey of the equipped item.
        std::string itemKey;

        bool operator==(const EquippedShopItem&) const = default;
        ENGINE_JSON_RECORD(EquippedShopItem, itemType, itemKey)
    };

    static constexpr std::string_view SHOP_EQUIPPED_ITEMS_KEY = "shop_equipped_items_key";

    // Raised after every EquipItem with the type and the key.
    static inline engine::Action<ItemType, std::string> OnItemEquipped;

    // The stored record; an absent or empty text gives an empty record, and
    // so does a text that does not parse (with a warning).
    static ShopEquippedItems LoadData();
    // Writes the record under the key without flushing; nothing for none.
    static void SaveData(const ShopEquippedItems* record);

    // Records the key for the type (replacing the type's entry or appending
    // one), saves and raises OnItemEquipped. Tests nothing about the key.
    void EquipItem(ItemType type, std::string_view key);
    // The key of the type's entry, or empty when there is none; always true.
    bool TryGetEquippedItem(ItemType type, std::string& key) const;
    const std::vector<EquippedShopItem>& EquippedShopItems() const { return equippedShopItems; }

    std::vector<EquippedShopItem> equippedShopItems;

    ENGINE_JSON_RECORD(ShopEquippedItems, equippedShopItems)
};

}  // namespace kitchen
