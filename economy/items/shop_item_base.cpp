/*
 * Loads the icon and preview of a shop item and reports its opening to analytics. The report
 * counts the catalogue's open items of the type, so it relies on the flag that Open stores before
 * it calls OpenInternal.
 */
#include "economy/items/shop_item_base.h"

#include <vector>

#include "core/sdk/plovix_manager.h"
#include "economy/items/shop_item_catalog.h"
#include "engine/core/assets.h"
#include "engine/util/json_fields.h"

namespace kitchen {

engine::Sprite* ShopItemBase::OpenIcon() const {
    if (openIcon.empty()) return nullptr;
    return engine::Assets::Load<engine::Sprite>(openIcon);
}

engine::GameObject* ShopItemBase::PreviewTemplate() {
    return previewAsset.LoadTemplate();
}

void ShopItemBase::OpenInternal(OpenItemMethodType method, engine::Transform* /*transform*/) {
    const ItemType type = CurrentItemType();
    if (type == ItemType::Coins || type == ItemType::Gems) return;
    IShopItemCatalog* catalog = ShopItemCatalog::Current();
    if (!catalog) return;
    std::vector<ShopItemBase*> open;
    // An empty list ends here, so the count sent is never below 0: with three knives open, the one
    // just opened included, it is 2.
    if (!catalog->TryGetAll(type, true, open) || open.empty()) return;
    if (auto* sdk = PlovixManager::Instance())
        sdk->TrackEvent("item", static_cast<int>(open.size()) - 1, static_cast<int>(method), shopItemName,
                        EnumToString(type));
}

void ShopItemBase::FromJson(const nlohmann::json& data) {
    ContentItemBase::FromJson(data);
    engine::json::ReadField(data, "shopItemName", shopItemName);
    engine::json::ReadField(data, "openIcon", openIcon);
    engine::json::ReadField(data, "previewAsset", previewAsset);
}

}  // namespace kitchen
