#pragma once

#include <vector>

#include "economy/items/item_type.h"
#include "economy/popups/wardrobe_popup_cell.h"
#include "economy/shop/wardrobe_shop_info.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// A page of up to maxCellsCount skins; its cells are made on first demand.
class WardrobePopupPage : public engine::Component {
public:
    void SetInfos(std::vector<WardrobeShopInfo::ShopItemInfo> infos) { _infos = std::move(infos); }
    // Once per page.
    void CreateCells();
    void DeselectCells();
    bool AreCellsCreated() const { return _areCellsCreated; }
    int MaxCellsCount() const { return maxCellsCount; }
    std::vector<WardrobePopupCell*> Cells() const;

    engine::Ref<WardrobePopupCell> cellTemplate;
    engine::Ref<engine::Transform> cellParent;
    int maxCellsCount = 6;

private:
    std::vector<WardrobeShopInfo::ShopItemInfo> _infos;
    bool _areCellsCreated = false;
    std::vector<engine::Ref<WardrobePopupCell>> _cells;
};

// One catalogue group of a wardrobe tab, cut into pages from the front.
class WardrobePopupGroup : public engine::Component {
public:
    void Initialize(const WardrobeShopInfo::GroupInfo& info, engine::ScrollSnap* scroll);
    void CreateCells();
    void DeselectCells();
    const WardrobeShopInfo::GroupInfo& Info() const { return _info; }
    std::vector<WardrobePopupPage*> Pages() const;

    engine::Ref<WardrobePopupPage> pageTemplate;

private:
    WardrobeShopInfo::GroupInfo _info;
    std::vector<engine::Ref<WardrobePopupPage>> _pages;
};

// One skin type of the wardrobe: its groups as pages in one horizontal
// scroll, drawn and touchable only while it is the shown tab.
class WardrobePopupTab : public engine::Component {
public:
    void Initialize(const WardrobeShopInfo::TypeInfo& info);
    // Makes the cells on the first showing, then draws and takes touches.
    void Show();
    void Hide();
    void DeselectCells();
    // Selects the item's cell and jumps to its page, the dots without their
    // transition; nothing when no cell holds it.
    void ShowPage(const ShopItemBase* item);

    kitchen::ItemType ItemType() const { return _info.type; }
    int PagesCount() const;
    std::vector<WardrobePopupGroup*> Groups() const;
    std::vector<WardrobePopupCell*> AllCells() const;

    engine::Ref<engine::ScrollSnap> horizontalScrollSnap;
    engine::Ref<UIAnimatedButtonWrapper> previousPageButton;
    engine::Ref<UIAnimatedButtonWrapper> nextPageButton;
    engine::Ref<WardrobePopupGroup> groupTemplate;
    engine::Ref<engine::Toggle> toggleTemplate;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateArrows(int index, bool immediately);

    WardrobeShopInfo::TypeInfo _info;
    std::vector<engine::Ref<WardrobePopupGroup>> _groups;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
};

}  // namespace kitchen
