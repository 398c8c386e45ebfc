/*
 * Builds one wardrobe tab as a tree of groups, pages and cells, and moves between its pages.
 * Initialize creates the groups, their pages and the page dots from templates, but cells wait
 * until Show, which keeps unopened tabs light. All groups feed one horizontal scroll, so a page
 * index runs across the whole tab and not within a group. ShowPage searches existing cells, so it
 * finds an item only after Show has created them.
 */
#include "economy/popups/wardrobe_popup_tab.h"

#include <algorithm>

#include "economy/popups/page_arrows.h"
#include "engine/core/game_object.h"

namespace kitchen {

void WardrobePopupPage::CreateCells() {
    if (_areCellsCreated) return;
    // Set before the template check, so a page gets one attempt: later calls return at once and
    // cannot add duplicate cells.
    _areCellsCreated = true;
    WardrobePopupCell* source = cellTemplate.Get();
    if (!source) return;
    for (const WardrobeShopInfo::ShopItemInfo& info : _infos)
        if (WardrobePopupCell* cell = engine::Instantiate(source, cellParent.Get(), false)) {
            cell->Initialize(info.shopItem, info.costValue);
            _cells.emplace_back(cell);
        }
}

// Leaves out cells that have been destroyed since creation, so callers can use the pointers
// without null checks. The list is a fresh snapshot on each call.
std::vector<WardrobePopupCell*> WardrobePopupPage::Cells() const {
    std::vector<WardrobePopupCell*> out;
    for (const auto& cell : _cells)
        if (cell) out.push_back(cell.Get());
    return out;
}

void WardrobePopupPage::DeselectCells() {
    for (WardrobePopupCell* cell : Cells()) cell->Deselect(true);
}

void WardrobePopupGroup::Initialize(const WardrobeShopInfo::GroupInfo& info, engine::ScrollSnap* scroll) {
    _info = info;
    WardrobePopupPage* source = pageTemplate.Get();
    if (!source) return;
    const std::vector<WardrobeShopInfo::ShopItemInfo>& items = info.shopItemInfos;
    size_t from = 0;
    while (from < items.size()) {
        WardrobePopupPage* page = engine::Instantiate(source);
        // Without a page there is nothing to hold the remaining items, so building stops and keeps
        // the pages already made.
        if (!page) break;
        if (scroll) scroll->AddChild(page->GetGameObject());
        // Cuts the items into pages in order: 14 items at 6 per page give pages of 6, 6 and 2. The
        // lower bound of 1 matters because a page size of 0 would take nothing and the loop would
        // never end.
        const size_t take = std::min(static_cast<size_t>(std::max(1, page->MaxCellsCount())), items.size() - from);
        page->SetInfos({items.begin() + static_cast<long>(from), items.begin() + static_cast<long>(from + take)});
        from += take;
        _pages.emplace_back(page);
    }
}

std::vector<WardrobePopupPage*> WardrobePopupGroup::Pages() const {
    std::vector<WardrobePopupPage*> out;
    for (const auto& page : _pages)
        if (page) out.push_back(page.Get());
    return out;
}

void WardrobePopupGroup::CreateCells() {
    for (WardrobePopupPage* page : Pages()) page->CreateCells();
}

void WardrobePopupGroup::DeselectCells() {
    for (WardrobePopupPage* page : Pages()) page->DeselectCells();
}

void WardrobePopupTab::Awake() {
    if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get())
        scroll->OnPageChange.AddListener([this](int index) { UpdateArrows(index, false); }, this);
    page_arrows::Connect(*this, horizontalScrollSnap, previousPageButton.Get(), nextPageButton.Get());
}

void WardrobePopupTab::OnDestroy() {
    // Removes all listeners of the scroll's page event, including those added by other code.
    if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get()) scroll->OnPageChange.RemoveAllListeners();
    page_arrows::RemoveClickListeners({previousPageButton.Get(), nextPageButton.Get()});
}

void WardrobePopupTab::Initialize(const WardrobeShopInfo::TypeInfo& info) {
    _info = info;
    engine::ScrollSnap* scroll = horizontalScrollSnap.Get();
    if (WardrobePopupGroup* source = groupTemplate.Get())
        for (const WardrobeShopInfo::GroupInfo& record : info.groupInfos)
            if (WardrobePopupGroup* group = engine::Instantiate(source, GetTransform(), false)) {
                group->Initialize(record, scroll);
                _groups.emplace_back(group);
            }
    // Dots come after the groups because PagesCount counts pages that already exist; run earlier,
    // this loop would make none.
    if (engine::Toggle* dot = toggleTemplate.Get())
        for (int i = 0; i < PagesCount(); ++i)
            if (engine::Toggle* made = engine::Instantiate(dot, scroll ? scroll->pagination.Get() : nullptr, false))
                _toggles.emplace_back(made);
    // A single page leaves nowhere to scroll, so the arrows are set here without waiting for a
    // page change.
    if (PagesCount() == 1) page_arrows::Update(previousPageButton.Get(), nextPageButton.Get(), 0, 1, true);
}

std::vector<WardrobePopupGroup*> WardrobePopupTab::Groups() const {
    std::vector<WardrobePopupGroup*> out;
    for (const auto& group : _groups)
        if (group) out.push_back(group.Get());
    return out;
}

std::vector<WardrobePopupCell*> WardrobePopupTab::AllCells() const {
    std::vector<WardrobePopupCell*> out;
    for (WardrobePopupGroup* group : Groups())
        for (WardrobePopupPage* page : group->Pages())
            for (WardrobePopupCell* cell : page->Cells()) out.push_back(cell);
    return out;
}

int WardrobePopupTab::PagesCount() const {
    int count = 0;
    for (WardrobePopupGroup* group : Groups()) count += static_cast<int>(group->Pages().size());
    return count;
}

void WardrobePopupTab::Show() {
    // Cells are made before the canvas is enabled, so the tab is not drawn empty first. On later
    // showings the pages skip this work.
    for (WardrobePopupGroup* group : Groups()) group->CreateCells();
    if (engine::GraphicRaycaster* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(true);
    if (engine::Canvas* drawn = canvas.Get()) drawn->SetEnabled(true);
}

// Only drawing and touch input are switched off; pages, cells and the scroll position are not
// touched here, so showing the tab again is cheap.
void WardrobePopupTab::Hide() {
    if (engine::Canvas* drawn = canvas.Get()) drawn->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(false);
}

void WardrobePopupTab::DeselectCells() {
    for (WardrobePopupGroup* group : Groups()) group->DeselectCells();
}

void WardrobePopupTab::UpdateArrows(int index, bool immediately) {
    page_arrows::Update(previousPageButton.Get(), nextPageButton.Get(), index, PagesCount(), immediately);
}

void WardrobePopupTab::ShowPage(const ShopItemBase* item) {
    int index = 0;
    for (WardrobePopupGroup* group : Groups())
        for (WardrobePopupPage* page : group->Pages()) {
            for (WardrobePopupCell* cell : page->Cells()) {
                if (!item || cell->ShopItem() != item) continue;
                cell->Select(true);
                // The dots jump to the page without their transition.
                const engine::Toggle* source = toggleTemplate.Get();
                // The template's transition is the value put back below, since every dot was
                // instantiated from it.
                const auto normal = source ? source->transition : engine::Toggle::Transition::None;
                for (const auto& dot : _toggles)
                    if (dot) dot->transition = engine::Toggle::Transition::None;
                if (engine::ScrollSnap* scroll = horizontalScrollSnap.Get()) {
                    // The jump happens while the dot transitions are off; restoring them before
                    // this point would let the dots animate.
                    scroll->SetCurrentScreen(index);
                    scroll->UpdateLayout();
                }
                UpdateArrows(index, true);
                for (const auto& dot : _toggles)
                    if (dot) dot->transition = normal;
                return;
            }
            // Counts pages over all groups: with groups of 2 and 3 pages, the second page of the
            // second group has index 3.
            ++index;
        }
}

}  // namespace kitchen
