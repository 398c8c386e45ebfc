/*
 * Reads the keys of a pack's five parts and later turns them into references to loaded items.
 * FromJson must come first, because ResolveItems works from the keys it stores. Until both have
 * run, the part getters and the skewer template have nothing to return.
 */
#include "economy/items/tableware_shop_items.h"

#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

template <class T>
void Resolve(const std::string& packKey, const std::string& key, engine::Ref<T>& slot,
             const std::function<ShopItemBase*(const std::string&)>& findByKey) {
    // Cleared up front, so resolving again with a key that now fails does not keep the earlier
    // item.
    slot = nullptr;
    if (key.empty()) return;
    // The cast enforces the slot's type: a bowl's key in the plate field gives null and the
    // warning below, as does an empty findByKey.
    T* item = findByKey ? dynamic_cast<T*>(findByKey(key)) : nullptr;
    if (!item) {
        engine::Log::Warning("Tableware pack " + packKey + ": item " + key +
                             " is missing or of another kind");
        return;
    }
    slot = item;
}

}  // namespace

engine::GameObject* TablewarePackShopItem::SkewerPlateTemplate() const {
    auto* plate = plateShopItem.Get();
    return plate ? plate->LoadTemplate() : nullptr;
}

void TablewarePackShopItem::ResolveItems(
    const std::function<ShopItemBase*(const std::string& key)>& findByKey) {
    Resolve(contentKey, plateShopItemKey, plateShopItem, findByKey);
    Resolve(contentKey, piePlateShopItemKey, piePlateShopItem, findByKey);
    Resolve(contentKey, wafflePlateShopItemKey, wafflePlateShopItem, findByKey);
    Resolve(contentKey, bowlShopItemKey, bowlShopItem, findByKey);
    Resolve(contentKey, trayShopItemKey, trayShopItem, findByKey);
}

void TablewarePackShopItem::FromJson(const nlohmann::json& data) {
    ShopItemBase::FromJson(data);
    engine::json::ReadField(data, "plateShopItem", plateShopItemKey);
    engine::json::ReadField(data, "piePlateShopItem", piePlateShopItemKey);
    engine::json::ReadField(data, "wafflePlateShopItem", wafflePlateShopItemKey);
    engine::json::ReadField(data, "bowlShopItem", bowlShopItemKey);
    engine::json::ReadField(data, "trayShopItem", trayShopItemKey);
}

}  // namespace kitchen
