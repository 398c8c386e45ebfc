#include "economy/items/tableware_shop_items.h"

#include "engine/util/log.h"

namespace kitchen {

namespace {

template <class T>
void Resolve(const std::string& packKey, const std::string& key, engine::Ref<T>& slot,
             const std::function<ShopItemBase*(const std::string&)>& findByKey) {
    slot = nullptr;
    if (key.empty()) return;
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
    plateShopItemKey = data.value("plateShopItem", plateShopItemKey);
    piePlateShopItemKey = data.value("piePlateShopItem", piePlateShopItemKey);
    wafflePlateShopItemKey = data.value("wafflePlateShopItem", wafflePlateShopItemKey);
    bowlShopItemKey = data.value("bowlShopItem", bowlShopItemKey);
    trayShopItemKey = data.value("trayShopItem", trayShopItemKey);
}

}  // namespace kitchen
