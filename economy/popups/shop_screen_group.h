#pragma once

#include <vector>

#include "economy/popups/shop_screen_page.h"
#include "economy/shop/shop_info.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_snap.h"

namespace kitchen {

class ShopScreenTab;

// One catalogue group of a shop tab, cut into pages from the front; its
// pages are screens of the tab's scroll.
class ShopScreenGroup : public engine::Component {
public:
    void Initialize(const ShopInfo::ShopItemsGroupInfo& info, ShopScreenTab* tab, engine::ScrollSnap* scroll);
    void SetIsInteractable(bool interactable);

    const ShopInfo::ShopItemsGroupInfo& Info() const { return _info; }
    std::vector<ShopScreenPage*> Pages() const;

    engine::Ref<ShopScreenPage> pageTemplate;

private:
    ShopInfo::ShopItemsGroupInfo _info;
    std::vector<engine::Ref<ShopScreenPage>> _pages;
};

}  // namespace kitchen
