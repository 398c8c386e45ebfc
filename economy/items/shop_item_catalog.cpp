/*
 * Keeps one catalogue reference in a function-local static, built on first use; Set replaces it
 * and Current reads it back.
 */
#include "economy/items/shop_item_catalog.h"

#include "engine/core/object.h"

namespace kitchen {

namespace {

engine::Ref<IShopItemCatalog>& Slot() {
    static engine::Ref<IShopItemCatalog> catalog;
    return catalog;
}

}  // namespace

void ShopItemCatalog::Set(IShopItemCatalog* catalog) {
    Slot() = engine::Ref<IShopItemCatalog>(catalog);
}

IShopItemCatalog* ShopItemCatalog::Current() {
    return Slot().Get();
}

}  // namespace kitchen
