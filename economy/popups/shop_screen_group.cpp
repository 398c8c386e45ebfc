/*
 * Turns one catalogue group into scroll pages, each filled from the next slice of the group's
 * items, and passes interactivity on to the pages still alive.
 */
#include "economy/popups/shop_screen_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace kitchen {

void ShopScreenGroup::Initialize(const ShopInfo::ShopItemsGroupInfo& info, ShopScreenTab* tab,
                                 engine::ScrollSnap* scroll) {
    _info = info;
    // Old pages go first, so a group without a template ends up empty.
    for (auto& page : _pages)
        if (page) engine::Destroy(page->GetGameObject());
    _pages.clear();
    ShopScreenPage* source = pageTemplate.Get();
    if (!source) return;
    std::vector<ShopItemBase*> items = info.shopItems;
    size_t from = 0;
    while (from < items.size()) {
        ShopScreenPage* page = engine::Instantiate(source);
        if (!page) break;
        if (scroll) scroll->AddChild(page->GetGameObject());
        // At least one item is taken per page, because a page size of 0 would keep this loop from
        // ending. With 20 items and 9 cells a page the slices hold 9, 9 and 2.
        const size_t take = std::min(static_cast<size_t>(std::max(1, page->MaxCellsCount())), items.size() - from);
        page->Initialize(std::vector<ShopItemBase*>(items.begin() + static_cast<long>(from),
                                                    items.begin() + static_cast<long>(from + take)),
                         tab, info);
        from += take;
        _pages.emplace_back(page);
    }
}

std::vector<ShopScreenPage*> ShopScreenGroup::Pages() const {
    std::vector<ShopScreenPage*> out;
    for (const auto& page : _pages)
        if (page) out.push_back(page.Get());
    return out;
}

void ShopScreenGroup::SetIsInteractable(bool interactable) {
    for (ShopScreenPage* page : Pages()) page->SetIsInteractable(interactable);
}

}  // namespace kitchen
